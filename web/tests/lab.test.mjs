// Seeded runs of the whole lab in the page, in a comma and a point locale: what the page shows
// and the report it downloads must be exactly what the C++ program gives for the same inputs.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, moveM, openLab, save, settled, shownTexts, typeInto } from './lab.mjs';
import { needlesslySmallTexts, overflowingTexts } from './layoutchecks.mjs';
import { referenceReport, textsOfReport } from './reference.mjs';

// The page's language follows the browser's here; the separator the locale's, whatever the
// language, so the English page with a comma is tried too.
const LOCALES = [
  { locale: 'ru-RU', separator: ',', lang: 'ru' },
  { locale: 'en-US', separator: '.', lang: 'en' },
  { locale: 'ru-RU', separator: ',', lang: 'en' },
];
const DECISIONS = { ru: ['ПРИНЯТО', 'НЕ ПРИНЯТО'], en: ['ACCEPTED', 'REJECTED'] };

// Each case: a seed, M, N, the text typed for a (none: the box keeps its "0,1"), auto-check.
const CASES = [
  { name: 'the worked example, M 7, N 100', seed: 33, m: 7, n: 100 },
  { name: 'M 50, N 1000, a typed as 0<sep>05', seed: 2024, m: 50, n: 1000, alpha: '0{sep}05' },
  { name: 'M 1, the largest N', seed: 7, m: 1, n: 100000 },
  { name: 'M 95, one draw, the largest seed', seed: 4294967295, m: 95, n: 1 },
  { name: 'N 0, no draws', seed: 0, m: 12, n: 0 },
  { name: 'auto-check off, M 30, N 500', seed: 123456, m: 30, n: 500, autoCheck: false },
  { name: 'rejected at a 0<sep>5, M 2, N 5000', seed: 99, m: 2, n: 5000, alpha: '0{sep}5' },
];

for (const { locale, separator, lang } of LOCALES) {
  describe(`the lab in ${locale}, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });

    for (const testCase of CASES) {
      test(testCase.name, async () => {
        const alpha = testCase.alpha?.replace('{sep}', separator);
        const check = testCase.autoCheck !== false;
        const reference = referenceReport({ ...testCase, separator, alpha, check });
        const expected = textsOfReport(reference);

        const { page, errors } = await openLab(browser.context, testCase.seed, null, { lang });
        await moveM(page, testCase.m);
        assert.equal(await page.inputValue('#edMCount'), String(testCase.m));
        await typeInto(page, 'spedTestCount', String(testCase.n));
        if (alpha !== undefined) {
          await typeInto(page, 'edRejectProb', alpha);
        }
        if (!check) {
          await page.click('#chbAutoCheckD');
        }
        await clickAndSettle(page, 'spbtnExpRun');

        const shown = await shownTexts(page);
        assert.deepEqual(shown.expRes, expected.expRes);
        assert.deepEqual(shown.distrRes, expected.distrRes);
        assert.deepEqual(shown.statVals, expected.statVals);
        assert.equal(shown.maxFreqDif, expected.maxFreqDif);
        assert.equal(shown.maxDistrDif, expected.maxDistrDif);
        if (check) {
          assert.equal(shown.expR0, expected.expR0);
          assert.equal(shown.probRecv, expected.probRecv);
          assert.equal(shown.gauge, expected.gauge);
          assert.equal(shown.decision, DECISIONS[lang][expected.accepted ? 0 : 1]);
        } else {
          assert.deepEqual([shown.expR0, shown.probRecv, shown.gauge, shown.decision], ['', '', '0', '']);
        }

        const saved = await save(page);
        assert.equal(saved.name, 'Orvenna.ORV');
        assert.equal(saved.bytes.toString('latin1'), reference.toString('latin1'));
        assert.ok(saved.bytes.equals(reference), 'the downloaded bytes equal the program\'s');
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('a check after a run without one adds the test section, as the program writes it', async () => {
      const seed = 555;
      const { page, errors } = await openLab(browser.context, seed);
      await page.click('#chbAutoCheckD');
      await clickAndSettle(page, 'spbtnExpRun');
      await clickAndSettle(page, 'spbtnChkDistr');
      const saved = await save(page);
      assert.ok(saved.bytes.equals(referenceReport({ seed, m: 7, n: 100, separator })));
      assert.deepEqual(errors, []);
      await page.close();
    });

    // The page compiles its core on its own thread where the browser allows it, and readies the
    // compiled code on a second instance once it takes input: neither may change a number.
    const STARTS = [
      { name: 'after the warm-up', beforePage: null },
      {
        name: 'in a browser that compiles only in the background',
        beforePage: () => {
          const refused = (constructor) => new Proxy(constructor, {
            construct() {
              throw new RangeError('compiling on this thread is not allowed');
            },
          });
          WebAssembly.Module = refused(WebAssembly.Module);
          WebAssembly.Instance = refused(WebAssembly.Instance);
        },
      },
    ];
    for (const { name, beforePage } of STARTS) {
      test(`the first run ${name} is the program's`, async () => {
        const seed = 4242;
        const { page, errors } = await openLab(browser.context, seed, beforePage);
        await page.evaluate(() => window.orvenna.warmedUp);
        await typeInto(page, 'spedTestCount', '2000');
        await clickAndSettle(page, 'spbtnExpRun');
        const saved = await save(page);
        assert.ok(saved.bytes.equals(referenceReport({ seed, m: 7, n: 2000, separator })));
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('runs continue the sequence of the one seeding', async () => {
      // The second run of a page differs from a fresh page's first, and each report agrees
      // with the texts shown at its moment.
      const { page, errors } = await openLab(browser.context, 33);
      await clickAndSettle(page, 'spbtnExpRun');
      const first = (await shownTexts(page)).expRes[0];
      await clickAndSettle(page, 'spbtnExpRun');
      const second = (await shownTexts(page)).expRes[0];
      assert.deepEqual(first, textsOfReport(referenceReport({ seed: 33, m: 7, n: 100, separator })).expRes[0]);
      assert.notDeepEqual(second, first);
      const saved = await save(page);
      assert.deepEqual(textsOfReport(saved.bytes).expRes[0], second);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

// What the page shows of an experiment: every text, box value, font size set on a text that
// is drawn, colour and the chart's parts, as a snapshot to compare. A blank draws nothing in
// any font.
function pageState() {
  const main = document.getElementById('MainForm');
  const drawsText = (e) => (e instanceof HTMLInputElement ? e.value : e.textContent) !== '';
  return {
    texts: [...main.querySelectorAll('td, th, .label, .caption, figcaption, .gauge-text')].map((e) => e.textContent),
    values: [...main.querySelectorAll('input')].map((e) => e.value),
    fontSizes: [...main.querySelectorAll('*')].map((e) => (drawsText(e) ? e.style.fontSize : null)),
    colours: [...main.querySelectorAll('.label, .gauge-bar')].map((e) => {
      const style = getComputedStyle(e);
      return `${style.color} ${style.backgroundColor} ${e.style.width}`;
    }),
    chartParts: document.querySelector('#chartGraphs svg').childElementCount,
    gauge: document.getElementById('cGaugeP0').getAttribute('aria-valuenow'),
  };
}

describe('the page readied for its first run', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('is left as it was when it took input', async () => {
    // The state is taken as the page marks itself ready, before anything it does after.
    const takeAtReady = `window.pageState = ${pageState.toString()};
      new MutationObserver((_, observer) => {
        if (document.documentElement.dataset.ready === 'true') {
          observer.disconnect();
          window.atReady = window.pageState();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });`;
    const { page, errors } = await openLab(browser.context, 77, takeAtReady);
    await page.evaluate(() => window.orvenna.warmedUp);
    const atReady = await page.evaluate(() => window.atReady);
    // The chart's axes stand from the start; only a run adds its lines.
    assert.ok(atReady.chartParts > 0);
    assert.deepEqual(await page.evaluate(() => window.pageState()), atReady);
    assert.deepEqual(errors, []);
    await page.close();
  });

  // The spare run's texts are blanked in the fonts they were fitted in; a first run's own
  // texts, as long or shorter, decide the fonts they are drawn in.
  for (const { m, n } of [{ m: 7, n: '100000' }, { m: 95, n: '7' }]) {
    test(`fits a first run's texts at M ${m}, N ${n} in the fonts they need`, async () => {
      const { page, errors } = await openLab(browser.context, 79);
      await page.evaluate(() => window.orvenna.warmedUp);
      await moveM(page, m);
      await typeInto(page, 'spedTestCount', n);
      await clickAndSettle(page, 'spbtnExpRun');
      assert.deepEqual(await page.evaluate(overflowingTexts), []);
      const { problems, smaller } = await page.evaluate(needlesslySmallTexts);
      assert.deepEqual(problems, []);
      // The relative frequencies' six decimals are always drawn smaller.
      assert.ok(smaller >= 18, `${smaller} texts drawn smaller`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('keeps a run clicked as soon as the page took input', async () => {
    const seed = 78;
    const { page, errors } = await openLab(browser.context, seed);
    await page.click('#spbtnExpRun');
    await page.evaluate(() => window.orvenna.warmedUp);
    await settled(page);
    const expected = textsOfReport(referenceReport({ seed, m: 7, n: 100, separator: ',', check: true }));
    const shown = await shownTexts(page);
    assert.deepEqual(shown.expRes, expected.expRes);
    assert.deepEqual(shown.distrRes, expected.distrRes);
    assert.deepEqual(shown.statVals, expected.statVals);
    assert.equal(shown.probRecv, expected.probRecv);
    assert.equal(await page.evaluate(() => document.querySelector('#chartGraphs svg .series') !== null), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
