// The page around the game: loading it with its progress, one tab playing at a time, the
// canvas and its scaling, the text screen, full screen, the printout link, the page's
// notices and the question before unsaved play is left. The game's backend (platform/web)
// calls the functions of `page`; finwater.js, which this file loads, takes `Module` from
// here.
'use strict';

const page = (() => {
  const kWidth = 640, kHeight = 350, kMaxFactor = 8;
  const game = document.getElementById('game');
  const canvas = document.getElementById('screen');
  const textScreen = document.getElementById('text-screen');
  const textLines = document.getElementById('text-lines');
  const playAgain = document.getElementById('play-again');
  const takeOver = document.getElementById('take-over');
  const loading = document.getElementById('loading');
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
  let storageLost = false;  // the browser keeps no files: said once, and it stays said
  // A key or a click reached the game since the title or since the save file was last
  // written: leaving the page then asks first.
  let unsaved = false;
  let reloading = false;  // the page starts again by itself, with nothing of the game's to lose
  const stats = {running: false, presents: 0, firstFrameMs: null, lastPresentMs: null, ended: false,
                 written: 0, refusals: 0};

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
      loading.hidden = true;
      loadedText = false;
    }
    textLines.textContent += line + '\n';
  }

  // The end of the game on this page; `again` offers the button to play again.
  function stop(message, again = true) {
    stats.ended = true;
    loading.hidden = true;
    if (message) addLine(message);
    showText(true);
    playAgain.hidden = !again;
    if (again) playAgain.focus();
  }

  // The notice sits above the picture, which leaves it room.
  function say(text) {
    notice.textContent = text;
    document.documentElement.style.setProperty('--notice-height', `${notice.offsetHeight}px`);
  }
  new ResizeObserver(() => {
    document.documentElement.style.setProperty('--notice-height', `${notice.offsetHeight}px`);
  }).observe(notice);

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

  window.addEventListener('load', () => {
    if (!canvas.hidden) canvas.focus();
  });

  // CTRL-W, ALT-Left and the like leave the page at once; while play is unsaved the browser
  // asks first.
  window.addEventListener('beforeunload', (event) => {
    if (!unsaved || stats.ended || reloading) return;
    event.preventDefault();
    event.returnValue = '';
  });

  return {
    displayOpened() {
      showText(false);
      canvas.focus();
    },
    // The bytes of the bundle loaded so far, and all there is to load (null: not known yet).
    loaded(bytes, total) {
      if (!loadedText) return;
      const kib = (n) => Math.round(n / 1024);
      textLines.textContent = total ? `Loading Finwater... ${kib(bytes)} of ${kib(total)} KiB`
                                    : `Loading Finwater... ${kib(bytes)} KiB`;
      loading.hidden = false;
      if (total) {
        loading.max = total;
        loading.value = bytes;
      } else {
        loading.removeAttribute('value');
      }
    },
    // What cannot work here, said plainly, with no button that cannot help.
    unsupported(message) {
      stop(message, false);
    },
    // Another tab plays: this one waits, with a button to play here instead.
    otherTabPlays(onTakeOver) {
      addLine('Finwater is open in another tab of this browser.');
      addLine('One tab plays at a time, so that neither writes over the other\'s saved game.');
      showText(true);
      takeOver.hidden = false;
      takeOver.onclick = onTakeOver;
      takeOver.focus();
    },
    // This tab plays after all: back to the loading line.
    otherTabGone() {
      if (takeOver.hidden) return;
      takeOver.hidden = true;
      loadedText = true;
      this.loaded(0, null);
    },
    // Another tab took the game over: this one stops, every file it wrote already kept.
    takenOver(onTakeBack) {
      Module.fwStopped = true;  // the game's next wait never ends
      storage.stop();  // and a write it makes before then keeps nothing
      const audio = Module.fwAudio;
      if (audio) {
        audio.gain.disconnect();
        audio.context.suspend();
      }
      textLines.textContent = '';
      loadedText = false;
      stop('Finwater was opened in another tab, which plays now.', false);
      addLine('This tab has stopped; everything it saved is kept.');
      takeOver.hidden = false;
      takeOver.onclick = onTakeBack;
      takeOver.focus();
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
    // The browser keeps no files for this page.
    storageTrouble(reason) {
      if (storageLost) return;
      storageLost = true;
      say('This browser cannot keep your saved game and records: ' + reason +
          '. The game plays on, but what it saves is lost when the page closes.');
    },
    // The storage refused one file; the game reported the failed write, the copy kept
    // before stays.
    writeRefused(name, reason) {
      stats.refusals += 1;
      if (storageLost) return;
      say(`This browser did not keep ${name}: ${reason}. What it kept before is unchanged.`);
    },
    fileWritten(path) {
      stats.written += 1;
      const name = path.substring(path.lastIndexOf('/') + 1);
      if (name.toUpperCase() === 'FINWTR.SAV') unsaved = false;
      this.filesChanged();
    },
    inputReached() {
      unsaved = true;
    },
    // Starts the page again without the question about unsaved play: for a reload that
    // loses nothing, such as the one after files were imported at the title (keys that
    // moved the lake list's highlight there leave nothing unsaved worth asking about).
    reloadQuietly() {
      reloading = true;
      location.reload();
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

// The game's three files, fetched with their bytes counted for the loading line: the
// script, its WebAssembly and the play data. Sizes are known from the server's lengths,
// unless it compresses them.
async function fetchBundle(names) {
  const loaded = names.map(() => 0), totals = names.map(() => null);
  const report = () => {
    const known = totals.every((total) => total !== null);
    page.loaded(loaded.reduce((a, b) => a + b, 0),
                known ? totals.reduce((a, b) => a + b, 0) : null);
  };
  report();
  return Promise.all(names.map(async (name, i) => {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const length = Number(response.headers.get('Content-Length'));
    if (length > 0 && !response.headers.get('Content-Encoding')) totals[i] = length;
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded[i] += value.length;
      report();
    }
    totals[i] = loaded[i];
    report();
    const bytes = new Uint8Array(loaded[i]);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }));
}

async function loadGame() {
  let script, wasm, data;
  try {
    [script, wasm, data] = await fetchBundle(['finwater.js', 'finwater.wasm', 'finwater.data']);
  } catch (error) {
    page.fatal(`Finwater could not be loaded: ${error.message}`);
    return;
  }
  Module.wasmBinary = wasm;
  Module.getPreloadedPackage = () => data.buffer;
  const element = document.createElement('script');
  element.textContent = new TextDecoder().decode(script);
  document.body.appendChild(element);
}

// One tab plays at a time: two would each write their own copy of the player's files over
// the other's. The tab that holds the lock plays. Another waits for it; after a moment it
// offers to take the game over, and the tab it is taken from stops; when the playing tab
// closes, the waiting one starts by itself. Without Web Locks (an older browser, or one that
// keeps no site data, where no files are shared) every tab plays.
const kPlayLock = 'finwater-play', kTakeOverFlag = 'finwater-take-over';
// A reload lets the lock go a moment after the new page asks for it: no offer before this.
const kOfferAfterMs = 1000;

// The stopped tab's button: it takes the game back once reloaded.
function takeBack() {
  try {
    sessionStorage.setItem(kTakeOverFlag, '1');
  } catch {
    // without session storage the reloaded page offers to take over instead
  }
  // Not from inside the click's handler: Chromium has been seen to crash reloading there.
  setTimeout(() => location.reload(), 0);
}

// Resolves once this tab holds the lock, which it keeps for its life unless another tab
// takes it; rejects when the request is given up or refused.
function requestPlayLock(options) {
  return new Promise((granted, refused) => {
    let held = false;
    navigator.locks.request(kPlayLock, options, () => {
      held = true;
      granted();
      return new Promise(() => {});
    }).catch((error) => {
      if (held) {
        page.takenOver(takeBack);
      } else {
        refused(error);
      }
    });
  });
}

// Whether this tab was asked to take the game back (its button, before the reload).
function askedToTakeOver() {
  try {
    const asked = sessionStorage.getItem(kTakeOverFlag) === '1';
    sessionStorage.removeItem(kTakeOverFlag);
    return asked;
  } catch {
    return false;
  }
}

async function waitForPlayLock() {
  if (askedToTakeOver()) return requestPlayLock({steal: true});
  const waiting = new AbortController();
  const offer = setTimeout(() => page.otherTabPlays(() => waiting.abort()), kOfferAfterMs);
  try {
    await requestPlayLock({signal: waiting.signal});
  } catch (error) {
    if (!waiting.signal.aborted) throw error;
    await requestPlayLock({steal: true});  // the player took the game over
  } finally {
    clearTimeout(offer);
  }
  page.otherTabGone();
  return undefined;
}

async function start() {
  page.loaded(0, null);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    page.unsupported('Finwater cannot run in this browser: it needs WebAssembly, which this ' +
                     'browser does not have or has switched off.');
    return;
  }
  if (navigator.locks?.request) {
    try {
      await waitForPlayLock();
    } catch {
      // locks refused (the browser keeps no site data): play on
    }
  }
  loadGame();
}

start();
