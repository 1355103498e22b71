// finwater-headless for the browser tests: the same answers in a scratch copy of the play
// directory, with its shots read back as pictures.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { readPngRgb } from './png.mjs';

// Runs the harness on `keys` (its own script notation) in a scratch copy of the play
// directory, then hands the directory to `read`.
function runHeadless({headless, play, keys, args = []}, read) {
  const dir = mkdtempSync(join(tmpdir(), 'finwater-headless-'));
  try {
    cpSync(play, dir, {recursive: true});
    execFileSync(headless, [...args, '--keys', keys, '--shots', 'shots', '--sound-log', 'sound'],
                 {cwd: dir});
    return read(dir);
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// The shots the keys take, by name, as red, green and blue bytes.
export function headlessShots(run) {
  return runHeadless(run, (dir) => {
    const shots = {};
    for (const name of run.keys.matchAll(/\{SHOT ([^}]+)\}/g)) {
      shots[name[1]] = readPngRgb(join(dir, 'shots', `${name[1]}.png`)).rgb;
    }
    return shots;
  });
}

// Every change of the speaker, as [virtual ms, Hz].
export function headlessSoundLog(run) {
  return runHeadless(run, (dir) => readFileSync(join(dir, 'sound'), 'utf8').trim().split('\n')
                                       .map((line) => line.split(' ').map(Number)));
}
