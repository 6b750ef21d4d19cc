// The N field reads as the window's spin field: a text that is no whole number counts as 0 and
// is shown so, a value beyond 0..100000 is brought back into it, and the arrow keys step by 1
// within it. A run, or leaving the field, shows the N read in its plain form.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, openLab, save, settled, typeInto } from './lab.mjs';
import { referenceReport } from './reference.mjs';

// Each case: what is typed, the keys pressed after it, and the N the run then takes.
const CASES = [
  { typed: '1.5', keys: [], n: 0 },
  { typed: '', keys: [], n: 0 },
  { typed: '-5', keys: [], n: 0 },
  { typed: '250000', keys: [], n: 100000 },
  { typed: '100000', keys: ['ArrowUp'], n: 100000 },
  { typed: '0', keys: ['ArrowDown'], n: 0 },
  { typed: '41', keys: ['ArrowUp', 'ArrowUp'], n: 43 },
  { typed: '1e3', keys: [], n: 1000 },
];

// Each case: what is typed, the key that follows while the field has the focus (F5 runs, Tab
// leaves it), and what the field shows then: the N the run took or would take, in its plain form.
const SHOWN = [
  { typed: '007', key: 'F5', shown: '7' },
  { typed: '1e3', key: 'F5', shown: '1000' },
  { typed: '-0', key: 'F5', shown: '0' },
  { typed: '250000', key: 'F5', shown: '100000' },
  { typed: '007', key: 'Tab', shown: '7' },
  { typed: '--1', key: 'Tab', shown: '0' },
  { typed: '1e', key: 'Tab', shown: '0' },
];

describe('the N field', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  for (const { typed, keys, n } of CASES) {
    test(`"${typed}"${keys.length ? ` then ${keys.join(', ')}` : ''} runs ${n} draws`, async () => {
      const { page, errors } = await openLab(browser.context, 77);
      await typeInto(page, 'spedTestCount', typed);
      for (const key of keys) {
        await page.keyboard.press(key);
      }
      await clickAndSettle(page, 'spbtnExpRun');
      assert.equal(await page.inputValue('#spedTestCount'), String(n));
      const saved = await save(page);
      assert.ok(saved.bytes.equals(referenceReport({ seed: 77, m: 7, n, separator: ',' })));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  for (const { typed, key, shown } of SHOWN) {
    test(`"${typed}" then ${key} shows ${shown}`, async () => {
      const { page, errors } = await openLab(browser.context, 78);
      await typeInto(page, 'spedTestCount', typed);
      await page.keyboard.press(key);
      await settled(page);
      assert.equal(await page.inputValue('#spedTestCount'), shown);
      const focused = await page.evaluate(() => document.activeElement.id);
      assert.equal(focused === 'spedTestCount', key === 'F5', `the focus is on ${focused}`);
      if (key === 'F5') {
        const saved = await save(page);
        assert.ok(saved.bytes.equals(referenceReport({ seed: 78, m: 7, n: Number(shown), separator: ',' })));
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
