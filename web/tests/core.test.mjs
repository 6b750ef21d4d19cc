// The core as the page runs it, compiled to WebAssembly, without a browser: the JSON of seeded
// runs must be byte for byte what orvenna-report wrote on x86-64 (the fixture every build
// passes), so the page's numbers are the program's on every processor.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { OrvennaCore } from '../src/core.js';

const here = dirname(fileURLToPath(import.meta.url));
const CORE = resolve(process.env.ORVENNA_CORE ?? join(here, '..', '..', 'build', 'wasm-simd128', 'web', 'bridge', 'orvenna-core.wasm'));
const FIXTURE = join(here, '..', '..', 'tests', 'report', 'fixtures', 'seeded_json.txt');

// Each case: "== NAME M N SEED CHECK SEPARATOR ALPHA", then its JSON.
function seededCases() {
  const lines = readFileSync(FIXTURE, 'utf8').split('\n');
  const cases = [];
  for (let i = 0; i + 1 < lines.length; i += 2) {
    const [mark, name, m, n, seed, check, separator, alpha] = lines[i].split(' ');
    assert.equal(mark, '==');
    cases.push({ name, m: Number(m), n: Number(n), seed: Number(seed), check: check === '1', separator, alpha, json: `${lines[i + 1]}\n` });
  }
  return cases;
}

test('the core in WebAssembly gives the seeded JSON of x86-64 byte for byte', async () => {
  const core = await OrvennaCore.load(readFileSync(CORE));
  const cases = seededCases();
  assert.equal(cases.length, 13);
  for (const c of cases) {
    core.open(`?seed=${c.seed}&m=${c.m}&n=${c.n}`, 0, c.separator);
    core.pressRun({ m: c.m, n: c.n, rejectText: c.alpha, autoCheck: c.check }, -1);
    assert.equal(new TextDecoder().decode(core.resultBytes(c.alpha)), c.json, c.name);
  }
});
