// The controls for a touch screen: the keys a keyboard would give, the phone's own keyboard
// for typed answers, and taps on the picture as the mouse's clicks.
//
// Every control hands the game a key press as the keyboard does (a keydown event with the
// browser's key name), so the one key table of the backend turns it into the code the game
// knows. The controls are shown once the page is used by touch and cost nothing at rest:
// no timer runs but while a repeating key is held.
'use strict';

const touch = (() => {
  const kRepeatDelayMs = 400, kRepeatEveryMs = 100;  // a keyboard's own typematic pace
  const kLongPressMs = 500;                           // a press held this long is the right button
  const canvas = document.getElementById('screen');

  // The keys by their browser names; `alt` or `ctrl` is held with the key.
  const kMoves = [
    ['q', 'Q', 'Move north-west'], ['w', 'W', 'Move north'], ['e', 'E', 'Move north-east'],
    ['a', 'A', 'Move west'], null, ['d', 'D', 'Move east'],
    ['z', 'Z', 'Move south-west'], ['x', 'X', 'Move south'], ['c', 'C', 'Move south-east'],
  ];
  const kArrows = [
    null, ['ArrowUp', '\u2191', 'Up'], null,
    ['ArrowLeft', '\u2190', 'Left'], null, ['ArrowRight', '\u2192', 'Right'],
    null, ['ArrowDown', '\u2193', 'Down'], null,
  ];
  const kActions = [
    [' ', 'Space', 'Space: cast and reel'], ['Enter', 'ENTER', 'Enter'],
    ['Escape', 'ESC', 'Escape'], ['y', 'Y', 'Yes'], ['n', 'N', 'No'],
  ];
  // The game's commands that have no letter of their own, for the list behind "More keys".
  const kMoreKeys = [
    ['s', 'ALT-S', 'Save the game', {alt: true}], ['w', 'ALT-W', 'Weigh in', {alt: true}],
    ['c', 'ALT-C', 'Cast mode', {alt: true}], ['l', 'ALT-L', 'Change lake', {alt: true}],
    ['z', 'ALT-Z', 'Boss screen', {alt: true}], ['q', 'ALT-Q', 'Quit', {alt: true}],
    ['F1', 'F1', 'Aerator'], ['F2', 'F2', 'Trolling motor'], ['F3', 'F3', 'Live well'],
    ['F4', 'F4', 'Sound on and off'], ['F5', 'F5', 'Cast mode'], ['F8', 'F8', 'Anchor'],
    ['F9', 'F9', 'Rod box'], ['F10', 'F10', 'Tackle box'],
    ['Insert', 'INS', 'Outboard faster'], ['Delete', 'DEL', 'Outboard slower'],
    ['+', '+', 'Forward'], ['-', '-', 'Backward'],
    ['ArrowLeft', 'CTRL-\u2190', 'Turn the boat left', {ctrl: true}],
    ['ArrowRight', 'CTRL-\u2192', 'Turn the boat right', {ctrl: true}],
    ['F4', 'ALT-F4', 'Weather report', {alt: true}], ['F10', 'ALT-F10', 'Equipment status', {alt: true}],
    ['Backspace', 'BKSP', 'Backspace'],
  ];
  const kRepeating = new Set(['q', 'w', 'e', 'a', 'd', 'z', 'x', 'c', ' ', 'ArrowUp', 'ArrowDown',
                              'ArrowLeft', 'ArrowRight']);

  function codeOf(key) {
    if (/^[a-z]$/.test(key)) return 'Key' + key.toUpperCase();
    return {' ': 'Space', '+': 'NumpadAdd', '-': 'Minus'}[key] ?? key;
  }

  // One key press, as the keyboard gives it to the page.
  // The key is the game's wherever the focus is: a control of the page keeps it after a
  // tap (More keys, say), and its Enter or Space would otherwise press that control.
  function sendKey(key, {alt = false, ctrl = false} = {}) {
    Module.fwTouchKey = true;
    try {
      window.dispatchEvent(new KeyboardEvent('keydown', {
        key, code: codeOf(key), altKey: alt, ctrlKey: ctrl, bubbles: true, cancelable: true,
      }));
    } finally {
      Module.fwTouchKey = false;
    }
  }

  let repeatTimer = null;
  function stopRepeat() {
    clearTimeout(repeatTimer);
    repeatTimer = null;
  }

  function keyButton([key, label, name, mods], repeats) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.setAttribute('aria-label', name === label ? name : `${name} (${label})`);
    button.dataset.key = key;
    // The key goes on the press, not on the click, so a held key repeats as on a keyboard;
    // the press keeps the focus where it was (the phone's keyboard stays up).
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      stopRepeat();
      sendKey(key, mods);
      if (!repeats) return;
      const again = () => {
        sendKey(key, mods);
        repeatTimer = setTimeout(again, kRepeatEveryMs);
      };
      repeatTimer = setTimeout(again, kRepeatDelayMs);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
      button.addEventListener(end, stopRepeat);
    }
    // A click from the keyboard (ENTER or Space on a focused control) has no press before it.
    button.addEventListener('click', (event) => {
      if (event.detail === 0) sendKey(key, mods);
    });
    return button;
  }

  function grid(label, rows, repeats) {
    const box = document.createElement('div');
    box.className = 'touch-grid';
    box.setAttribute('role', 'group');
    box.setAttribute('aria-label', label);
    for (const row of rows) {
      box.append(row ? keyButton(row, repeats) : document.createElement('span'));
    }
    return box;
  }

  // The phone's own keyboard: a text field whose typed characters become key presses. Keys
  // the browser names (ENTER, Backspace) reach the page as key presses already; characters an
  // input method composes arrive only as text.
  function textField() {
    const field = document.createElement('input');
    field.id = 'touch-text';
    field.type = 'text';
    field.setAttribute('aria-label', 'Type to the game');
    for (const [name, value] of [['autocomplete', 'off'], ['autocapitalize', 'off'],
                                 ['autocorrect', 'off'], ['spellcheck', 'false'],
                                 ['enterkeyhint', 'done']]) {
      field.setAttribute(name, value);
    }
    const flush = () => {
      for (const character of field.value) sendKey(character);
      field.value = '';
    };
    field.addEventListener('input', (event) => {
      if (!event.isComposing) flush();
    });
    field.addEventListener('compositionend', flush);
    field.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward' && field.value === '') sendKey('Backspace');
    });
    return field;
  }

  function panel(id, label, parts) {
    const box = document.createElement('section');
    box.id = id;
    box.className = 'touch-panel';
    box.setAttribute('aria-label', label);
    box.hidden = true;
    box.append(...parts);
    return box;
  }

  const field = textField();
  const keyboardButton = document.createElement('button');
  keyboardButton.type = 'button';
  keyboardButton.id = 'touch-keyboard';
  keyboardButton.textContent = 'Keyboard';
  keyboardButton.setAttribute('aria-label', 'Keyboard: type names, numbers and command letters');
  keyboardButton.addEventListener('click', () => field.focus());

  const moreList = document.createElement('div');
  moreList.id = 'touch-more-keys';
  moreList.className = 'touch-list';
  moreList.setAttribute('role', 'group');
  moreList.setAttribute('aria-label', 'More keys');
  moreList.hidden = true;
  const closeList = document.createElement('button');
  closeList.type = 'button';
  closeList.textContent = 'Close the list';
  moreList.append(closeList);
  for (const row of kMoreKeys) {
    const button = keyButton(row, false);
    button.textContent = '';
    const keyName = document.createElement('kbd');
    keyName.textContent = row[1];
    button.append(keyName, ' ' + row[2]);
    button.addEventListener('pointerup', () => showList(false));
    moreList.append(button);
  }
  const moreButton = document.createElement('button');
  moreButton.type = 'button';
  moreButton.id = 'touch-more';
  moreButton.textContent = 'More keys';
  moreButton.setAttribute('aria-expanded', 'false');
  moreButton.setAttribute('aria-controls', moreList.id);
  function showList(show) {
    moreList.hidden = !show;
    moreButton.setAttribute('aria-expanded', String(show));
  }
  moreButton.addEventListener('click', () => showList(moreList.hidden));
  closeList.addEventListener('click', () => showList(false));

  const movePanel = panel('touch-moves', 'Boat and cursor keys',
                          [grid('Move the boat', kMoves, true), grid('Arrows', kArrows, true)]);
  const actionRows = kActions.map((row) => keyButton(row, kRepeating.has(row[0])));
  const actionBox = document.createElement('div');
  actionBox.className = 'touch-actions';
  actionBox.setAttribute('role', 'group');
  actionBox.setAttribute('aria-label', 'Answers');
  actionBox.append(...actionRows, keyboardButton, moreButton);
  const actionPanel = panel('touch-keys', 'Answer keys', [actionBox, field, moreList]);
  const game = document.getElementById('game');
  game.after(movePanel, actionPanel);

  // A tap on the picture is a click of the left button where the finger was, a long press
  // the right button held until the finger lifts; a finger moved while down moves the
  // pointer. The mouse driver takes them as it takes the mouse's own events.
  function mouseEvent(type, touchEvent, button) {
    const target = type === 'mousedown' ? canvas : window;
    target.dispatchEvent(new MouseEvent(type, {
      clientX: touchEvent.clientX, clientY: touchEvent.clientY, button,
      buttons: type === 'mouseup' ? 0 : 1 << (button === 2 ? 1 : 0), bubbles: true, cancelable: true,
    }));
  }

  let press = null;  // the finger on the picture: its id, its timer, and its button once pressed
  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch' || press) return;
    event.preventDefault();  // no mouse events of the browser's own after it
    const timer = setTimeout(() => {
      press.button = 2;
      mouseEvent('mousedown', press.last, 2);
    }, kLongPressMs);
    press = {id: event.pointerId, timer, button: null, last: event};
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!press || event.pointerId !== press.id) return;
    press.last = event;
    mouseEvent('mousemove', event, press.button ?? 0);
  });
  const lift = (event) => {
    if (!press || event.pointerId !== press.id) return;
    clearTimeout(press.timer);
    if (event.type === 'pointerup' && press.button === null) {
      mouseEvent('mousedown', event, 0);
      mouseEvent('mouseup', event, 0);
    } else if (press.button !== null) {
      mouseEvent('mouseup', event, press.button);
    }
    press = null;
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);

  // Shown for a touch screen, from the start when the browser says its pointer is coarse, or
  // at the next touch; hidden again while a mouse is used.
  function showControls(show) {
    if (document.body.classList.contains('touch') === show) return;
    document.body.classList.toggle('touch', show);
    movePanel.hidden = !show;
    actionPanel.hidden = !show;
    if (!show) showList(false);
  }
  if (matchMedia('(pointer: coarse)').matches) showControls(true);
  window.addEventListener('pointerdown', (event) => {
    showControls(event.pointerType !== 'mouse');
  }, {passive: true, capture: true});

  return {sendKey, showControls};
})();
