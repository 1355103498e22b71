// finwater-headless for the browser tests: the same answers in a scratch copy of the play
// directory, with its shots read back as pictures.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { readPngRgb } from './png.mjs';

// Runs the harness on `keys` (its own script notation) and returns the shots by name.
export function headlessShots({headless, play, keys, args = []}) {
  const dir = mkdtempSync(join(tmpdir(), 'finwater-headless-'));
  try {
    cpSync(play, dir, {recursive: true});
    execFileSync(headless, [...args, '--keys', keys, '--shots', 'shots'], {cwd: dir});
    const shots = {};
    for (const name of keys.matchAll(/\{SHOT ([^}]+)\}/g)) {
      shots[name[1]] = readPngRgb(join(dir, 'shots', `${name[1]}.png`)).rgb;
    }
    return shots;
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}
