// The page keeps the window's layout: each control at the window's place and size, every text
// whole within its room after runs with the longest texts, and the whole window scaled down on
// a screen smaller than it.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pageAddress } from './browser.mjs';
import { chromiumForGroup, clickAndSettle, moveM, openLab, typeInto } from './lab.mjs';

// The window's places on its client area: a group's own place plus the control's within it.
const PLACES = [
  ['gbParametrs', 288, 0, 501, 67],
  ['tbMCount', 288 + 203, 10, 260, 31],
  ['edMCount', 288 + 460, 12, 35, 21],
  ['spedTestCount', 288 + 422, 39, 73, 22],
  ['gbExperiments', 0, 70, 689, 475],
  ['spbtnExpRun', 10, 70 + 20, 70, 70],
  ['spbtnChkDistr', 10, 70 + 93, 70, 70],
  ['spbtnSavDat', 10, 70 + 166, 70, 70],
  ['strgExpRes', 89, 70 + 16, 340, 119],
  ['strgDistrRes', 89, 70 + 142, 340, 96],
  ['strgStatVals', 5, 70 + 241, 424, 50],
  ['chartGraphs', 433, 70 + 17, 251, 266],
  ['edMaxFreqDif', 165, 70 + 301, 90, 18],
  ['edMaxDistrDif', 165, 70 + 325, 90, 18],
  ['edRejectProb', 5 + 204, 70 + 354 + 30, 73, 18],
  ['edFreeR', 5 + 204, 70 + 354 + 52, 73, 18],
  ['edProbRecv', 5 + 319, 70 + 354 + 52, 73, 18],
  ['edExpR0', 5 + 204, 70 + 354 + 74, 73, 18],
  ['cGaugeP0', 432 + 4, 70 + 408 + 21, 244, 29],
  ['shpTheor', 433 + 5, 70 + 288 + 74, 25, 17],
  ['gbAbout', 695, 70, 95, 474],
  ['imProgLogo', 695 + 7, 70 + 15, 80, 80],
  ['Image1', 695 + 8, 70 + 389, 80, 80],
];

// Texts that do not fit their room: a caption running past the next control on its line, a
// cell or box whose text is cut.
function overflowingTexts() {
  const problems = [];
  const textWidth = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width;
  };
  for (const element of document.querySelectorAll('td, th, input[type="text"], input[type="number"]')) {
    if (element.scrollWidth > element.clientWidth) {
      problems.push(`${element.id || element.textContent}: ${element.scrollWidth} > ${element.clientWidth}`);
    }
  }
  for (const caption of document.querySelectorAll('.label, .choice span, .caption')) {
    const box = caption.getBoundingClientRect();
    const right = box.left + textWidth(caption);
    const holder = caption.closest('.choice') ?? caption;
    const parent = holder.offsetParent;
    for (const other of parent.children) {
      if (other === holder || other.classList.contains('frame') || other.contains(caption)) {
        continue;
      }
      const place = other.getBoundingClientRect();
      const sameLine = place.top < box.bottom - 1 && box.top < place.bottom - 1;
      if (sameLine && place.left > box.left && right > place.left + 0.5) {
        problems.push(`"${caption.textContent}" runs into ${other.id || other.className}`);
      }
    }
    if (right > parent.getBoundingClientRect().right + 0.5) {
      problems.push(`"${caption.textContent}" runs out of its group`);
    }
  }
  return problems;
}

// Each language with a locale of its own separator; English captions are the longer ones.
for (const [locale, lang] of [['ru-RU', 'ru'], ['en-US', 'en']]) {
  describe(`the window's layout in ${locale}, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });

    test('each control stands at the window\'s place with its size', async () => {
      const { page, errors } = await openLab(browser.context, 1, null, { lang });
      await page.setViewportSize({ width: 1000, height: 700 });
      const origin = await page.locator('#MainForm').boundingBox();
      for (const [id, left, top, width, height] of PLACES) {
        const box = await page.locator(`#${id}`).boundingBox();
        assert.deepEqual(
          [box.x - origin.x, box.y - origin.y, box.width, box.height].map(Math.round),
          [left, top, width, height], id);
      }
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

describe('a small screen', () => {
  const browser = chromiumForGroup();

  test('shows the whole window, scaled down', async () => {
    const { page, errors } = await openLab(browser.context, 1);
    for (const [width, height] of [[396, 600], [800, 273], [360, 640]]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction(([w, h]) => window.innerWidth === w && window.innerHeight === h, [width, height]);
      const box = await page.locator('#MainForm').boundingBox();
      const scale = Math.min(width / 792, height / 546);
      assert.ok(Math.abs(box.width - 792 * scale) < 1 && Math.abs(box.height - 546 * scale) < 1,
        `${width} x ${height}: ${box.width} x ${box.height}`);
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const lang of ['ru', 'en']) {
  test(`opened on it, keeps every text whole in its room, in ${lang}`, async () => {
    // Texts fitted while the window is drawn scaled down are measured in the window's own
    // pixels, as on a large screen.
    const page = await browser.context.newPage();
    await page.setViewportSize({ width: 396, height: 600 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pageAddress(`?seed=7&lang=${lang}`));
    await page.waitForSelector('html[data-ready="true"]');
    assert.ok((await page.locator('#MainForm').boundingBox()).width < 400);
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
});
