// The page answers a wrong a as the window does: a modal box with the window's text and one OK
// button, the default 0.1 for that check, the box keeping what was typed. Before a run the
// check and the save do nothing.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pageAddress } from './browser.mjs';
import { chromiumForGroup, clickAndSettle, openLab, save, settled, shownTexts, typeInto } from './lab.mjs';
import { referenceMessage, referenceReport } from './reference.mjs';

const NOT_A_NUMBER = 'Вероятность отвержения гипотезы введена неверно! Принято значение по умолчанию - 0.1';
const OUTSIDE = 'Вероятность отвержения гипотезы должна лежать в интервале (0,1)! Принято значение по умолчанию - 0.1';
// orvenna-report says the same in English, the translation the window's English shows.
const IN_ENGLISH = {
  [NOT_A_NUMBER]: 'The rejection probability is typed wrongly! The default value 0.1 is taken.',
  [OUTSIDE]: 'The rejection probability must lie in the interval (0,1)! The default value 0.1 is taken.',
};

// Each case: the locale, the text typed for a, the message it must bring (none: ''), and the
// key that closes the box.
const CASES = [
  { locale: 'ru-RU', separator: ',', alpha: '0.1', message: NOT_A_NUMBER, key: 'Enter' },
  { locale: 'ru-RU', separator: ',', alpha: 'abc', message: NOT_A_NUMBER, key: 'Escape' },
  { locale: 'ru-RU', separator: ',', alpha: '', message: NOT_A_NUMBER, key: 'Enter' },
  { locale: 'ru-RU', separator: ',', alpha: '0', message: OUTSIDE, key: 'Escape' },
  { locale: 'ru-RU', separator: ',', alpha: '1', message: OUTSIDE, key: 'Enter' },
  { locale: 'ru-RU', separator: ',', alpha: '-0,5', message: OUTSIDE, key: 'Enter' },
  { locale: 'ru-RU', separator: ',', alpha: '1,5', message: OUTSIDE, key: 'Space' },
  { locale: 'ru-RU', separator: ',', alpha: '1E400', message: OUTSIDE, key: 'Enter' },
  { locale: 'ru-RU', separator: ',', alpha: ' 0,05 ', message: '' },
  { locale: 'ru-RU', separator: ',', alpha: '5E-2', message: '' },
  { locale: 'en-US', separator: '.', alpha: '0,1', message: NOT_A_NUMBER, key: 'Enter' },
  { locale: 'en-US', separator: '.', alpha: '0.05', message: '' },
];

const SEED = 2024;
const M = 7;
const N = 100;

for (const locale of ['ru-RU', 'en-US']) {
  describe(`the text of a in ${locale}`, () => {
    const browser = chromiumForGroup({ locale });

    for (const testCase of CASES.filter((c) => c.locale === locale)) {
      test(`"${testCase.alpha}" ${testCase.message ? `is answered, closed by ${testCase.key}` : 'is taken as typed'}`, async () => {
        const { page, errors } = await openLab(browser.context, SEED);
        await typeInto(page, 'edRejectProb', testCase.alpha);
        await page.click('#spbtnExpRun');
        const dialog = page.locator('#messageBox');
        if (testCase.message) {
          assert.equal(referenceMessage({ seed: SEED, m: M, n: N, ...testCase }), IN_ENGLISH[testCase.message]);
          await dialog.waitFor({ state: 'visible' });
          assert.equal(await page.textContent('#messageBox p'), testCase.message);
          assert.equal(await dialog.locator('button').count(), 1);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'messageBox-ok');
          // R0 and P0 stand while the box is up; the decision comes once it is closed.
          const whileUp = await shownTexts(page);
          assert.notEqual(whileUp.expR0, '');
          assert.notEqual(whileUp.probRecv, '');
          assert.equal(whileUp.decision, '');
          await page.keyboard.press(testCase.key);
          await dialog.waitFor({ state: 'hidden' });
        }
        await settled(page);
        assert.equal(await dialog.isVisible(), false);
        assert.equal(await page.inputValue('#edRejectProb'), testCase.alpha);
        const saved = await save(page);
        const reference = referenceReport({ seed: SEED, m: M, n: N, separator: testCase.separator, alpha: testCase.alpha });
        assert.ok(saved.bytes.equals(reference), `${saved.bytes}\n---\n${reference}`);
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('the same message comes again at the next check', async () => {
      const { page, errors } = await openLab(browser.context, SEED);
      await typeInto(page, 'edRejectProb', 'x');
      for (const button of ['spbtnExpRun', 'spbtnChkDistr']) {
        await page.click(`#${button}`);
        await page.locator('#messageBox').waitFor({ state: 'visible' });
        assert.equal(await page.textContent('#messageBox p'), NOT_A_NUMBER);
        await page.click('#messageBox-ok');
        await settled(page);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

describe('a message box clicked inside', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU', hasTouch: true });

  // Each case: where the box is clicked or tapped first (or Tab pressed, which may take the
  // focus out of it), and the key that then closes it.
  for (const { first, key } of [
    { first: 'click #messageBox p', key: 'Enter' },
    { first: 'tap #messageBox p', key: 'Space' },
    { first: 'click #messageBox form', key: 'Space' },
    { first: 'tap #messageBox', key: 'Enter' },
    { first: 'Tab Tab', key: 'Enter' },
    { first: 'Tab', key: 'Space' },
    { first: 'click #messageBox p', key: 'Escape' },
  ]) {
    test(`after ${first}, ${key} closes the box and the run is made once`, async () => {
      const { page, errors } = await openLab(browser.context, SEED);
      await typeInto(page, 'edRejectProb', 'abc');
      await page.keyboard.press('F5');
      await page.locator('#messageBox').waitFor({ state: 'visible' });
      const [how, target] = first.split(' ');
      if (how === 'Tab') {
        for (const tab of first.split(' ')) {
          await page.keyboard.press(tab);
        }
      } else {
        // Off the button: its text, or the box's frame or the form beside the button.
        await page[how](target, { position: { x: 2, y: 2 } });
      }
      await page.keyboard.press(key);
      await page.locator('#messageBox').waitFor({ state: 'hidden' });
      await settled(page);
      const saved = await save(page);
      assert.ok(saved.bytes.equals(referenceReport({ seed: SEED, m: M, n: N, separator: ',', alpha: 'abc' })));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('before the first run', () => {
  const browser = chromiumForGroup();

  test('the check and the save do nothing', async () => {
    const { page, errors, downloads } = await openLab(browser.context, 33);
    await typeInto(page, 'edRejectProb', 'abc');
    await clickAndSettle(page, 'spbtnChkDistr');
    await clickAndSettle(page, 'spbtnSavDat');
    await page.keyboard.press('Control+S');
    await settled(page);
    assert.equal(await page.locator('#messageBox').isVisible(), false);
    const shown = await shownTexts(page);
    assert.deepEqual([shown.expR0, shown.probRecv, shown.gauge, shown.decision.trim()], ['', '', '0', '']);
    assert.ok(shown.expRes.flat().every((text) => text === ''));
    // The first download is the one after a run: the saves before it gave none.
    await typeInto(page, 'edRejectProb', '0,1');
    await clickAndSettle(page, 'spbtnExpRun');
    const saved = await save(page);
    assert.equal(downloads.length, 1);
    assert.ok(saved.bytes.equals(referenceReport({ seed: 33, m: 7, n: 100, separator: ',' })));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a fault inside a handler is shown in a box and the page stays usable', async () => {
    const { page, errors } = await openLab(browser.context, 33);
    await page.evaluate(() => {
      const { core } = window.orvenna.form;
      core.workingRun = core.pressRun;
      core.pressRun = () => {
        throw new Error('the core is out of order');
      };
    });
    await page.click('#spbtnExpRun');
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.textContent('#messageBox p'), 'the core is out of order');
    await page.keyboard.press('Enter');
    await settled(page);
    await page.evaluate(() => {
      const { core } = window.orvenna.form;
      core.pressRun = core.workingRun;
    });
    await clickAndSettle(page, 'spbtnExpRun');
    const saved = await save(page);
    // The failed run drew nothing: the first run that worked is the generator's first.
    assert.ok(saved.bytes.equals(referenceReport({ seed: 33, m: 7, n: 100, separator: ',' })));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a browser that cannot run the core is told so in a box', async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => {
      const refuse = () => {
        throw new Error('no WebAssembly here');
      };
      WebAssembly.Module = new Proxy(WebAssembly.Module, { construct: refuse });
      WebAssembly.compile = refuse;
    });
    await page.goto(pageAddress('?seed=33'));
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.textContent('#messageBox p'),
      'Этот браузер не смог запустить расчёты лаборатории: no WebAssembly here');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
    await page.close();
  });
});
