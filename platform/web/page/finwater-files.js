// The player's files, taken along: "Export my files" downloads every file the game keeps in
// this browser (the save, the honor rolls, the printouts, whatever else it writes) as one
// JSON file; "Import my files" reads such a file back, at the title only, after a
// confirmation that names what it replaces, and reloads the page so that the game never
// writes over it from memory; "Clear printouts" empties PRINTER.TXT. A damaged or foreign
// file changes nothing.
'use strict';

const playerFiles = (() => {
  const kGame = '/finwater';         // where the game plays
  const kFormat = 'finwater-files', kVersion = 1;
  const kMaxFiles = 64, kMaxBytes = 8 << 20;  // far above what the game writes
  const kName = /^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$/;
  const kBase64 = /^[A-Za-z0-9+/]*={0,2}$/;
  const notice = document.getElementById('notice');

  // The kept files, one record each in the browser's storage (finwater-storage.js); a write
  // the storage refuses throws with its reason.
  const kept = {
    available: () => storage.available(),
    files: () => storage.files(),
    async write(name, data) {
      const refused = await storage.keep(name, data);
      if (refused) throw new Error(refused);
    },
  };

  // CRC-32 (the one of zip and PNG), so that a damaged export is known as damaged.
  const crcTable = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
    return ((c ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, '0');
  }

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }
  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

  async function exportFiles() {
    if (!kept.available()) {
      notice.textContent = 'This browser keeps no files for this page: there is nothing to export.';
      return;
    }
    const files = (await kept.files()).map(([name, data]) => {
      return {name, size: data.length, crc32: crc32(data), data: toBase64(data)};
    });
    const text = JSON.stringify({format: kFormat, version: kVersion, files}, null, 1);
    downloadBlob(stampedFileName('Finwater-files', 'json'), new Blob([text], {type: 'application/json'}));
    notice.textContent = `Exported ${files.length} file${files.length === 1 ? '' : 's'}: ` +
                         files.map((file) => file.name).join(', ') + '.';
  }

  // The files of an export, checked whole before anything is written; throws with the
  // reason otherwise.
  function parseExport(text) {
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      throw new Error('it is not a file of exported Finwater files (or it is damaged)');
    }
    if (parsed?.format !== kFormat || !Array.isArray(parsed.files)) {
      throw new Error('it is not a file of exported Finwater files');
    }
    if (parsed.version !== kVersion) throw new Error('it comes from another version of the page');
    if (parsed.files.length === 0 || parsed.files.length > kMaxFiles) {
      throw new Error(`it holds ${parsed.files.length} files`);
    }
    const seen = new Set();
    let total = 0;
    return parsed.files.map((file) => {
      const name = file?.name;
      if (typeof name !== 'string' || !kName.test(name) || seen.has(name)) {
        throw new Error('a file in it has a name the game cannot use');
      }
      seen.add(name);
      if (typeof file.data !== 'string' || !kBase64.test(file.data)) {
        throw new Error(`${name} in it is damaged`);
      }
      const data = fromBase64(file.data);
      total += data.length;
      if (data.length !== file.size || crc32(data) !== file.crc32 || total > kMaxBytes) {
        throw new Error(`${name} in it is damaged`);
      }
      return {name, data};
    });
  }

  let pastTitle = false;  // an answer was given: the game has left the title
  const importButton = button('import-files', 'Import my files');
  function leaveTitle() {
    pastTitle = true;
    importButton.disabled = true;
    importButton.title = 'Files can be imported at the title: reload the page to get there';
  }
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.altKey) leaveTitle();
  }, true);

  async function importFile(file) {
    const refuse = (reason) => {
      notice.textContent = `${file.name} cannot be imported: ${reason}. Nothing was changed.`;
    };
    if (pastTitle) return refuse('files can be imported at the title only');
    if (!kept.available()) return refuse('this browser keeps no files for this page');
    if (file.size > 2 * kMaxBytes) return refuse('it is far too large');
    let files;
    try {
      files = parseExport(await file.text());
    } catch (error) {
      return refuse(error.message);
    }
    const present = new Set((await kept.files()).map(([name]) => name));
    const replaced = files.filter((f) => present.has(f.name)).map((f) => f.name);
    const added = files.filter((f) => !present.has(f.name)).map((f) => f.name);
    const lines = [`Import ${file.name} into this browser?`];
    if (replaced.length) lines.push(`It replaces your ${replaced.join(', ')}.`);
    if (added.length) lines.push(`It adds ${added.join(', ')}.`);
    lines.push('The page then starts again.');
    if (!window.confirm(lines.join('\n'))) return;
    try {
      for (const f of files) await kept.write(f.name, f.data);
    } catch (error) {
      notice.textContent = `${file.name} could not be kept: ${error.message}.`;
      return;
    }
    page.reloadQuietly();
  }

  async function clearPrintouts() {
    if (!Module.FS?.analyzePath(`${kGame}/PRINTER.TXT`).exists) {
      notice.textContent = 'There are no printouts to clear.';
      return;
    }
    if (!window.confirm('Empty PRINTER.TXT? Every page printed so far is gone for good.')) return;
    Module.FS.writeFile(`${kGame}/PRINTER.TXT`, new Uint8Array(0));
    try {
      if (kept.available()) await kept.write('PRINTER.TXT', new Uint8Array(0));
      notice.textContent = 'The printouts are cleared.';
    } catch (error) {
      notice.textContent = `The cleared printouts could not be kept: ${error.message}.`;
    }
  }

  function button(id, text) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = text;
    return element;
  }

  const chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.accept = '.json,application/json';
  chooser.hidden = true;
  chooser.setAttribute('aria-label', 'The exported files to import');
  chooser.addEventListener('change', () => {
    if (chooser.files[0]) importFile(chooser.files[0]);
    chooser.value = '';
  });
  const exportButton = button('export-files', 'Export my files');
  exportButton.addEventListener('click', exportFiles);
  importButton.addEventListener('click', () => chooser.click());
  const clearButton = button('clear-printouts', 'Clear printouts');
  clearButton.addEventListener('click', clearPrintouts);

  const section = document.createElement('section');
  section.id = 'files';
  section.setAttribute('aria-labelledby', 'files-title');
  const heading = document.createElement('h2');
  heading.id = 'files-title';
  heading.textContent = 'Your files';
  const about = document.createElement('p');
  about.textContent = 'Your saved game, honor rolls and printouts stay in this browser. ' +
                      'Export them to take them to another browser or machine; import them ' +
                      'there at the title.';
  section.append(heading, about, exportButton, ' ', importButton, ' ', clearButton, chooser);
  document.getElementById('start').after(section);

  return {parseExport};
})();
