// The page around the game: the canvas and its scaling, the text screen, full screen, the
// printout link and the page's notices. The game's backend (platform/web) calls the
// functions of `page`; finwater.js, loaded after this file, takes `Module` from here.
'use strict';

const page = (() => {
  const kWidth = 640, kHeight = 350, kMaxFactor = 8;
  const game = document.getElementById('game');
  const canvas = document.getElementById('screen');
  const textScreen = document.getElementById('text-screen');
  const textLines = document.getElementById('text-lines');
  const playAgain = document.getElementById('play-again');
  const printout = document.getElementById('printout');
  const notice = document.getElementById('notice');

  // The page as the game drew it, 640 x 350; the canvas shows it blown up by whole factors
  // with nearest pixels, and the browser scales that smoothly to the canvas' size.
  const picture = document.createElement('canvas');
  picture.width = kWidth;
  picture.height = kHeight;
  const pictureContext = picture.getContext('2d', {willReadFrequently: true});
  const screenContext = canvas.getContext('2d', {alpha: false});

  let loadedText = true;  // the text screen still shows the loading line
  let troubleShown = false;
  const stats = {running: false, presents: 0, firstFrameMs: null, lastPresentMs: null, ended: false};

  function drawScaled() {
    screenContext.imageSmoothingEnabled = false;
    screenContext.drawImage(picture, 0, 0, canvas.width, canvas.height);
  }

  // Whole factors that make the picture at least as large as the canvas on the screen.
  function fitCanvas(deviceWidth, deviceHeight) {
    const factor = (size, page) => Math.min(Math.max(Math.ceil(size / page), 1), kMaxFactor);
    const width = kWidth * factor(deviceWidth, kWidth);
    const height = kHeight * factor(deviceHeight, kHeight);
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    drawScaled();
  }

  new ResizeObserver((entries) => {
    for (const entry of entries) {
      const box = entry.devicePixelContentBoxSize?.[0];
      if (box) {
        fitCanvas(box.inlineSize, box.blockSize);
      } else {
        const ratio = window.devicePixelRatio || 1;
        fitCanvas(entry.contentRect.width * ratio, entry.contentRect.height * ratio);
      }
    }
  }).observe(canvas);

  function showText(show) {
    textScreen.hidden = !show;
    canvas.hidden = show;
  }

  function addLine(line) {
    if (loadedText) {
      textLines.textContent = '';
      loadedText = false;
    }
    textLines.textContent += line + '\n';
  }

  function stop(message) {
    stats.ended = true;
    if (message) addLine(message);
    showText(true);
    playAgain.hidden = false;
    playAgain.focus();
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (game.requestFullscreen) {
      game.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
    }
  }

  // In full screen the page asks for the keys the desktop would keep (ALT-F4 and the like).
  document.addEventListener('fullscreenchange', () => {
    const keyboard = navigator.keyboard;
    if (document.fullscreenElement) {
      if (keyboard?.lock) keyboard.lock().catch(() => {});
    } else if (keyboard?.unlock) {
      keyboard.unlock();
    }
    canvas.focus();
  });

  document.getElementById('full-screen').addEventListener('click', () => {
    toggleFullScreen();
    canvas.focus();
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  playAgain.addEventListener('click', () => location.reload());

  // The printout is made when the link is followed, so it always holds every page printed.
  printout.addEventListener('click', () => {
    const data = Module.FS.readFile('/finwater/PRINTER.TXT');
    if (printout.href.startsWith('blob:')) URL.revokeObjectURL(printout.href);
    printout.href = URL.createObjectURL(new Blob([data], {type: 'text/plain'}));
  });

  window.addEventListener('load', () => canvas.focus());

  return {
    displayOpened() {
      showText(false);
      canvas.focus();
    },
    displayClosed() {
      showText(true);
    },
    present(pixels, width, height) {
      const view = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, width * height * 4);
      pictureContext.putImageData(new ImageData(view, width, height), 0, 0);
      drawScaled();
      const now = performance.now();
      stats.presents += 1;
      stats.lastPresentMs = now;
      if (stats.firstFrameMs === null) stats.firstFrameMs = now;
    },
    textLine: addLine,
    ended() {
      stop(null);
    },
    fatal(message) {
      stop(message);
    },
    storageTrouble(reason) {
      if (troubleShown) return;
      troubleShown = true;
      notice.textContent = 'This browser cannot keep your saved game and records: ' + reason +
          '. The game plays on, but what it saves is lost when the page closes.';
    },
    filesChanged() {
      printout.hidden = !Module.FS.analyzePath('/finwater/PRINTER.TXT').exists;
    },
    toggleFullScreen,
    // For the browser tests: the page as drawn, 640 x 350 pixels of red, green and blue,
    // in base 64.
    pictureRgb() {
      const data = pictureContext.getImageData(0, 0, kWidth, kHeight).data;
      const rgb = new Uint8Array(kWidth * kHeight * 3);
      for (let i = 0, o = 0; i < data.length; i += 4, o += 3) rgb.set(data.subarray(i, i + 3), o);
      let text = '';
      for (let i = 0; i < rgb.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
    stats,
  };
})();

// The Print button beside the printout's link: the browser's print dialog on the printouts,
// laid out as the printer would lay them out, in a fixed-width font, each form feed the end
// of a page. It shows whenever the link does.
function setUpPrintButton() {
  const button = document.getElementById('print-printout');
  const link = document.getElementById('printout');
  new MutationObserver(() => {
    button.hidden = link.hidden;
  }).observe(link, {attributes: true, attributeFilter: ['hidden']});

  // The text between the form feeds, its CR LF line ends read as lines; the empty page after
  // the last form feed is no page.
  function pagesOf(text) {
    const pages = text.replace(/\r\n/g, '\n').split('\f').map((sheet) => sheet.replace(/^\n/, ''));
    return pages.filter((sheet, i) => i < pages.length - 1 || sheet.trim() !== '');
  }

  button.addEventListener('click', () => {
    for (const old of document.querySelectorAll('iframe.printout')) old.remove();
    const text = Module.FS.readFile('/finwater/PRINTER.TXT', {encoding: 'utf8'});
    const frame = document.createElement('iframe');
    frame.className = 'printout';
    frame.title = 'Printout';
    frame.style.cssText = 'position: fixed; right: 0; bottom: 0; width: 0; height: 0; border: 0';
    frame.srcdoc = '<!doctype html><title>Finwater printout</title><style>' +
        '@page { margin: 15mm } body { margin: 0 }' +
        ' pre { font: 10pt/1.25 "DejaVu Sans Mono", monospace; margin: 0; white-space: pre;' +
        ' break-after: page } pre:last-child { break-after: auto }</style>';
    frame.addEventListener('load', () => {
      const sheets = frame.contentDocument;
      for (const sheet of pagesOf(text)) {
        const pre = sheets.createElement('pre');
        pre.textContent = sheet;  // the printout's text as text, never as markup
        sheets.body.append(pre);
      }
      frame.contentWindow.addEventListener('afterprint', () => frame.remove());
      frame.contentWindow.print();
      document.getElementById('screen').focus();
    }, {once: true});
    document.body.append(frame);
  });
}
setUpPrintButton();

// The page's address may name a seed and a date for a test run: ?seed=N&date=YYYY-MM-DD.
function testArguments() {
  const query = new URLSearchParams(location.search);
  const args = [];
  for (const name of ['seed', 'date']) {
    if (query.has(name)) args.push(`--${name}=${query.get(name)}`);
  }
  return args;
}

var Module = {
  canvas: document.getElementById('screen'),
  arguments: testArguments(),
  fwPage: page,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // A failure of the program itself is shown on the page, never a blank canvas.
  onAbort: (what) => page.fatal('Finwater stopped: ' + what),
  onRuntimeInitialized: () => {
    page.stats.running = true;
  },
};

window.addEventListener('error', (event) => page.fatal('Finwater stopped: ' + event.message));
window.addEventListener('unhandledrejection',
                        (event) => page.fatal('Finwater stopped: ' + event.reason));

// What the browser tests read.
window.finwater = {
  quietMs: () => (page.stats.running ? Module._fw_web_quiet_ms() : 0),
  pictureRgb: page.pictureRgb,
  stats: page.stats,
  readFile: (name) => {
    const path = '/finwater/' + name;
    return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, {encoding: 'utf8'}) : null;
  },
};
