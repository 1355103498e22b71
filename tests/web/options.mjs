// The browser tests' command line: --bundle DIR (the browser build), --headless PROGRAM and
// --play DIR (the native build's harness and play directory, for the tests that compare).
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';

export function testOptions() {
  const {values} = parseArgs({
    options: {bundle: {type: 'string'}, headless: {type: 'string'}, play: {type: 'string'}},
  });
  for (const name of ['bundle', 'headless', 'play']) {
    if (values[name]) values[name] = resolve(values[name]);
  }
  if (!values.bundle) throw new Error('usage: node TEST --bundle DIR [--headless PROGRAM --play DIR]');
  return values;
}
