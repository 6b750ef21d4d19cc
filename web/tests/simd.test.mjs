// The page carries one build of its core, with SIMD128, compressed: Chromium unpacks and runs
// it, and every run is the program's own, byte for byte; a browser without SIMD128 or without
// DecompressionStream is told that it cannot run the lab, with the reason, as a browser without
// WebAssembly is.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pageAddress } from './browser.mjs';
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

const NO_CORE = 'Этот браузер не смог запустить расчёты лаборатории:';

describe('the core the page carries', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('Chromium runs its SIMD128 build, with the program\'s reports', async () => {
    for (const [index, { m, n }] of RUNS.entries()) {
      const seed = SEED + index;
      const { page, errors } = await openLab(browser.context, seed);
      assert.equal(await page.evaluate(() => window.orvenna.form.core.simdPath), 'simd128');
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

  const LACKING = [
    {
      name: 'SIMD128',
      // Such a browser refuses every module with a SIMD128 instruction, as it refuses the core.
      beforePage: () => {
        const refuse = () => {
          throw new WebAssembly.CompileError('invalid value type 0x7b');
        };
        WebAssembly.Module = new Proxy(WebAssembly.Module, { construct: refuse });
        WebAssembly.compile = refuse;
      },
      reason: 'invalid value type 0x7b',
    },
    {
      name: 'DecompressionStream',
      beforePage: () => {
        delete window.DecompressionStream;
      },
      reason: 'DecompressionStream is not supported',
    },
  ];
  for (const lacking of LACKING) {
    test(`a browser without ${lacking.name} is told it cannot run the lab`, async () => {
      const page = await browser.context.newPage();
      await page.addInitScript(lacking.beforePage);
      await page.goto(pageAddress('?seed=33'));
      await page.locator('#messageBox').waitFor({ state: 'visible' });
      assert.equal(await page.textContent('#messageBox p'), `${NO_CORE} ${lacking.reason}`);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
      await page.close();
    });
  }
});
