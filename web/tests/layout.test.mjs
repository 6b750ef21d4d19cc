// The page keeps the window's layout: each control at the window's place and size, every text
// whole within its room after runs with the longest texts, and the whole window scaled down on
// a screen smaller than it.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pageAddress } from './browser.mjs';
import { chromiumForGroup, clickAndSettle, moveM, openLab, typeInto } from './lab.mjs';
import { drawnScale, narrowScreenProblems, overflowingTexts, PLACES, textsSmallerThan, waitForScale, windowPlaces } from './layoutchecks.mjs';

// Each language with a locale of its own separator; English captions are the longer ones.
for (const [locale, lang] of [['ru-RU', 'ru'], ['en-US', 'en']]) {
  describe(`the window's layout in ${locale}, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });

    test('each control stands at the window\'s place with its size', async () => {
      const { page, errors } = await openLab(browser.context, 1, null, { lang });
      await page.setViewportSize({ width: 1200, height: 900 });
      await waitForScale(page, 1200 / 792);
      assert.deepEqual(await windowPlaces(page), PLACES);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('every text stays whole in its room, before and after the longest texts', async () => {
      const { page, errors } = await openLab(browser.context, 7, null, { lang });
      assert.deepEqual(await page.evaluate(overflowingTexts), []);
      // M 1 at the largest N: five-digit counts, and R0 above 100.
      await moveM(page, 1);
      await typeInto(page, 'spedTestCount', '100000');
      await clickAndSettle(page, 'spbtnExpRun');
      assert.match(await page.inputValue('#edExpR0'), /^\d{3}[,.]\d{9}$/);
      assert.deepEqual(await page.evaluate(overflowingTexts), []);
      await clickAndSettle(page, 'rbtnFuncDistr');
      assert.deepEqual(await page.evaluate(overflowingTexts), []);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

// The window is drawn as large as the screen allows, up to 2.5 times, and centred; where its
// smallest text, the grids' first-column headings fitted at 8.5 pixels, would be drawn under 12
// (a scale under 1.42), the narrow screen's layout takes over.
const SIZES = [
  { width: 1125, height: 776, scale: 1125 / 792 },
  { width: 1300, height: 900, scale: 1300 / 792 },
  { width: 1124, height: 900, scale: null },
  { width: 1366, height: 650, scale: null },
  { width: 1600, height: 775, scale: null },
  { width: 1000, height: 700, scale: null },
  { width: 864, height: 596, scale: null },
  { width: 1600, height: 800, scale: 800 / 546 },
  { width: 3840, height: 2160, scale: 2.5 },
  { width: 396, height: 600, scale: null },
  { width: 800, height: 273, scale: null },
  { width: 360, height: 640, scale: null },
];

describe('the screen\'s size', () => {
  const browser = chromiumForGroup();

  test('scales the window up and centres it, or lays the page out for a narrow screen', async () => {
    const { page, errors } = await openLab(browser.context, 1);
    for (const { width, height, scale } of SIZES) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction(([w, h]) => window.innerWidth === w && window.innerHeight === h, [width, height]);
      const layout = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim());
      assert.equal(layout, scale === null ? 'narrow' : 'window', `${width} x ${height}`);
      if (scale === null) {
        assert.deepEqual(await narrowScreenProblems(page), [], `${width} x ${height}`);
        continue;
      }
      await waitForScale(page, scale);
      const box = await page.locator('#MainForm').boundingBox();
      assert.ok(Math.abs(box.height - 546 * scale) < 1, `${width} x ${height}: ${box.width} x ${box.height}`);
      assert.ok(Math.abs(box.x - (width - box.width) / 2) < 1 && Math.abs(box.y - (height - box.height) / 2) < 1,
        `${width} x ${height}: centred, at ${box.x}, ${box.y}`);
      const drawn = await drawnScale(page);
      assert.ok(Math.abs(drawn - scale) < 1e-4, `${width} x ${height}: drawn at ${drawn}, not ${scale}`);
      assert.deepEqual(await windowPlaces(page), PLACES, `${width} x ${height}`);
      assert.deepEqual(await page.evaluate(textsSmallerThan, 12), [], `${width} x ${height}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const lang of ['ru', 'en']) {
  test(`opened large, keeps every text whole in its room, in ${lang}`, async () => {
    // Texts fitted while the window is drawn scaled up are measured in the window's own
    // pixels, as at its own size.
    const page = await browser.context.newPage();
    await page.setViewportSize({ width: 1920, height: 1080 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pageAddress(`?seed=7&lang=${lang}`));
    await page.waitForSelector('html[data-ready="true"]');
    assert.ok((await page.locator('#MainForm').boundingBox()).width > 1500);
    assert.deepEqual(await page.evaluate(overflowingTexts), []);
    await moveM(page, 1);
    await typeInto(page, 'spedTestCount', '100000');
    await clickAndSettle(page, 'spbtnExpRun');
    // A font wider than this machine's, as another system may have, makes the legend too long.
    await page.addStyleTag({ content: '#labTheor, #labExper { font-family: "Liberation Mono", monospace; }' });
    await clickAndSettle(page, 'rbtnFuncDistr');
    assert.deepEqual(await page.evaluate(overflowingTexts), []);
    assert.notEqual(await page.evaluate(() => document.getElementById('labTheor').style.fontSize), '');
    assert.deepEqual(errors, []);
    await page.close();
  });
  }

  test('fits the decision in a font too large for its place, measured as it changes', async () => {
    // The decision is measured on a canvas in its own font, not as the page lays it out: drawn
    // from the page's opening on in a font too large for its place, it must still be drawn
    // small enough to keep to it, in each language.
    // Parsed, and before the page's own script runs.
    const larger = () => document.addEventListener('readystatechange', () => {
      const style = document.createElement('style');
      style.textContent = 'html body #MainForm #gbPiterson #labDecision { font-size: 60px; }';
      document.head.append(style);
    }, { once: true });
    for (const lang of ['ru', 'en']) {
      const { page, errors } = await openLab(browser.context, 7, larger, { lang });
      await page.setViewportSize({ width: 1200, height: 900 });
      await waitForScale(page, 1200 / 792);
      await typeInto(page, 'spedTestCount', '100000');
      await clickAndSettle(page, 'spbtnExpRun');
      await clickAndSettle(page, 'spbtnChkDistr');
      const decision = await page.evaluate(() => {
        const label = document.getElementById('labDecision');
        return { text: label.textContent.trim(), size: Number.parseFloat(label.style.fontSize) };
      });
      assert.notEqual(decision.text, '', lang);
      assert.ok(decision.size < 60, `${lang}: ${decision.size}`);
      assert.deepEqual(await page.evaluate(overflowingTexts), [], lang);
      assert.deepEqual(errors, [], lang);
      await page.close();
    }
  });

  test('going narrow and back fits the window\'s texts again', async () => {
    const { page, errors } = await openLab(browser.context, 7, null, { lang: 'en' });
    await page.setViewportSize({ width: 1200, height: 900 });
    await moveM(page, 1);
    await typeInto(page, 'spedTestCount', '100000');
    // The window's layout draws the run's longest texts smaller; the narrow one draws them whole.
    await clickAndSettle(page, 'spbtnExpRun');
    await page.setViewportSize({ width: 390, height: 700 });
    await page.waitForFunction(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'narrow');
    assert.deepEqual(await narrowScreenProblems(page), []);
    await clickAndSettle(page, 'spbtnExpRun');
    await clickAndSettle(page, 'rbtnFuncDistr');
    assert.deepEqual(await narrowScreenProblems(page), []);
    await page.setViewportSize({ width: 1200, height: 900 });
    await page.waitForFunction(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'window');
    await waitForScale(page, 1200 / 792);
    assert.deepEqual(await page.evaluate(overflowingTexts), []);
    assert.deepEqual(await windowPlaces(page), PLACES);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
