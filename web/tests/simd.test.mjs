// The page carries its core twice: built with SIMD128 and without. Chromium has SIMD128, so the
// page takes that build unless its address asks for the scalar one; a browser without SIMD128
// takes the scalar one. Whichever it takes, every run is the program's own, byte for byte.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, moveM, openLab, save, typeInto } from './lab.mjs';
import { referenceReport } from './reference.mjs';

// The largest N on M = 1 and M = 50 runs every lane loop many times over, and a draw count
// that is no multiple of four or of the 624 words of a regeneration leaves a tail for the
// scalar code after the lanes.
const RUNS = [
  { m: 1, n: 100000 },
  { m: 50, n: 99999 },
  { m: 7, n: 627 },
  { m: 95, n: 1 },
];
const SEED = 2718281828;

const WAYS = [
  { name: 'Chromium as it is', path: 'simd128' },
  { name: 'the address asking for ?simd=scalar', params: { simd: 'scalar' }, path: 'scalar' },
  {
    name: 'a browser without SIMD128',
    // Such a browser refuses every module with a SIMD128 instruction, the page's probe first.
    beforePage: () => {
      const validate = WebAssembly.validate.bind(WebAssembly);
      WebAssembly.validate = (bytes) => (bytes.byteLength === 31 ? false : validate(bytes));
    },
    path: 'scalar',
  },
];

describe('the build of the core the page takes', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  for (const way of WAYS) {
    test(`${way.name}: ${way.path}, with the program's reports`, async () => {
      for (const [index, { m, n }] of RUNS.entries()) {
        const seed = SEED + index;
        const { page, errors } = await openLab(browser.context, seed, way.beforePage ?? null, { params: way.params ?? {} });
        assert.equal(await page.evaluate(() => window.orvenna.form.core.simdPath), way.path);
        await moveM(page, m);
        await typeInto(page, 'spedTestCount', String(n));
        // The second press continues the generator where the first left it, tail included.
        for (const runs of [1, 2]) {
          await clickAndSettle(page, 'spbtnExpRun');
          const saved = await save(page);
          const reference = referenceReport({ seed, m, n, separator: ',', runs });
          assert.ok(saved.bytes.equals(reference), `press ${runs} at M ${m}, N ${n}`);
        }
        assert.deepEqual(errors, []);
        await page.close();
      }
    });
  }
});
