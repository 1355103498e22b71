// The "Screenshot" button: the screen as the game drew it, 640 x 350, saved as a PNG named
// as the window's Print Screen names its pictures (Finwater-YYYYMMDD-HHMMSS.png, local time).
'use strict';

// A name of the moment the file is made, local time: PREFIX-YYYYMMDD-HHMMSS.EXTENSION. This
// and the download below serve the exported files (finwater-files.js) too.
function stampedFileName(prefix, extension, now = new Date()) {
  const two = (n) => String(n).padStart(2, '0');
  return `${prefix}-${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
         `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}.${extension}`;
}

// Hands a file to the browser's downloads.
function downloadBlob(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

(() => {
  const kWidth = 640, kHeight = 350;
  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'screenshot';
  button.textContent = 'Screenshot';
  document.getElementById('full-screen').after(button);

  function pictureCanvas() {
    const rgb = atob(window.finwater.pictureRgb());
    const shot = document.createElement('canvas');
    shot.width = kWidth;
    shot.height = kHeight;
    const context = shot.getContext('2d');
    const image = context.createImageData(kWidth, kHeight);
    for (let i = 0, o = 0; i < rgb.length; i += 3, o += 4) {
      image.data[o] = rgb.charCodeAt(i);
      image.data[o + 1] = rgb.charCodeAt(i + 1);
      image.data[o + 2] = rgb.charCodeAt(i + 2);
      image.data[o + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    return shot;
  }

  button.addEventListener('click', () => {
    const name = stampedFileName('Finwater', 'png');
    pictureCanvas().toBlob((blob) => downloadBlob(name, blob), 'image/png');
    document.getElementById('screen').focus();
  });
})();
