// The lab on the screens of a phone, a tablet, a laptop and large monitors: laid out whole in
// either language with its longest texts, every control reached by Tab and worked by taps and
// keys, and the report saved the program's to the byte.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, moveM, openLab, save, settled, TAB_ORDER, tabOrder, typeInto } from './lab.mjs';
import { narrowScreenProblems, overflowingTexts, PLACES, textsSmallerThan, windowPlaces } from './layoutchecks.mjs';
import { referenceReport } from './reference.mjs';
import { SCREENS, screenOptions } from './screens.mjs';

// The groups and controls on a narrow screen, one below another in the window's order.
const NARROW_ORDER = [
  'gbTaskText', 'gbParametrs', 'spbtnExpRun', 'strgExpRes', 'strgDistrRes', 'strgStatVals', 'chartGraphs',
  'GroupBox1', 'edMaxFreqDif', 'edMaxDistrDif', 'gbPiterson', 'gbIndicate', 'gbAbout',
];
const VIEW_TABS = ['tabDetails', 'tabRepeat', 'tabConvergence', 'tabReplay', 'tabHelp'];

// The window's layout takes the screen only where its smallest text, 8.5 pixels at its own
// size, is drawn at 12 or more: at a scale of 1.42 or more.
function isNarrow({ width, height }) {
  return width < 1125 || height < 776;
}

const SMALLEST_TEXT = 12; // CSS px, on every screen

async function tapAndSettle(page, id) {
  await page.tap(`#${id}`);
  await settled(page);
}

// What is wrong with the layout on this screen: the narrow screen's rules there, the window's
// places elsewhere; texts cut or running over on both.
async function layoutProblems(page, screen) {
  const problems = await page.evaluate(overflowingTexts);
  problems.push(...await page.evaluate(textsSmallerThan, SMALLEST_TEXT));
  if (isNarrow(screen)) {
    problems.push(...await narrowScreenProblems(page));
  } else {
    assert.deepEqual(await windowPlaces(page), PLACES);
  }
  return problems;
}

for (const [name, screen] of Object.entries(SCREENS)) {
  describe(`on a ${name} screen, ${screen.width} x ${screen.height}`, () => {
    const browser = chromiumForGroup({ locale: 'ru-RU', ...screenOptions(screen) });

    for (const lang of ['ru', 'en']) {
      test(`the lab and its second window are laid out whole, in ${lang}`, async () => {
        const { page, errors } = await openLab(browser.context, 7, null, { lang });
        const layout = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim());
        assert.equal(layout, isNarrow(screen) ? 'narrow' : 'window');
        if (isNarrow(screen)) {
          const tops = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).getBoundingClientRect().top), NARROW_ORDER);
          const outOfOrder = NARROW_ORDER.filter((id, i) => i > 0 && tops[i] <= tops[i - 1]);
          assert.deepEqual(outOfOrder, [], `tops ${tops}`);
          // The three actions side by side, the chart across the column, which takes the screen's
          // width up to a reading width.
          const row = await page.evaluate(() => ['spbtnExpRun', 'spbtnChkDistr', 'spbtnSavDat'].map((id) => document.getElementById(id).getBoundingClientRect().top));
          assert.deepEqual(new Set(row).size, 1, `the actions' tops ${row}`);
          const chart = await page.locator('#chartGraphs').boundingBox();
          const column = await page.locator('#MainForm').boundingBox();
          assert.ok(chart.width > column.width - 40 && column.width > Math.min(screen.width, 860) - 20,
            `the chart is ${chart.width} wide in a column of ${column.width}`);
        }
        assert.deepEqual(await layoutProblems(page, screen), []);
        // M 1 at the largest N: the longest counts, and R0 above 100; then the functions' chart.
        await moveM(page, 1);
        await typeInto(page, 'spedTestCount', '100000');
        await tapAndSettle(page, 'spbtnExpRun');
        assert.match(await page.inputValue('#edExpR0'), /^\d{3}[,.]\d{9}$/);
        assert.deepEqual(await layoutProblems(page, screen), []);
        await tapAndSettle(page, 'rbtnFuncDistr');
        assert.deepEqual(await layoutProblems(page, screen), []);
        if (isNarrow(screen)) {
          // N's caption keeps to one line, and no run of dashes wraps onto a line of its own:
          // each still points from its words at the box.
          const captions = await page.evaluate(() => ['labExpCount', 'Label5'].map((id) => {
            const text = document.getElementById(id).firstChild;
            const lineOf = (from, to) => {
              const range = document.createRange();
              range.setStart(text, from);
              range.setEnd(text, to);
              return range.getClientRects()[0].top;
            };
            const run = text.data.search(/-+>$/);
            const whole = document.createRange();
            whole.selectNodeContents(text);
            return { id, text: text.data, lines: whole.getClientRects().length, wordsTop: lineOf(run - 2, run - 1), runTop: lineOf(run, text.data.length) };
          }));
          for (const caption of captions) {
            assert.match(caption.text, /[^-]+ -+>$/, caption.id);
            assert.equal(caption.runTop, caption.wordsTop, `${caption.id}: ${caption.text}`);
          }
          assert.equal(captions[0].lines, 1, captions[0].text);
        }
        await page.tap('#btnLabViews');
        for (const tab of VIEW_TABS) {
          await page.tap(`#${tab}`);
          assert.equal(await page.getAttribute(`#${tab}`, 'aria-selected'), 'true');
          assert.deepEqual(await page.evaluate(textsSmallerThan, SMALLEST_TEXT), [], tab);
          // A chart of the second window fills its frame, at the window's scale.
          const frames = await page.evaluate(() => [...document.querySelectorAll('#LabViews .density')]
            .filter((frame) => frame.getClientRects().length > 0)
            .map((frame) => frame.querySelector('svg').getBoundingClientRect().width / frame.getBoundingClientRect().width));
          assert.ok(frames.every((filled) => filled > 0.97), `${tab}: ${frames}`);
          if (isNarrow(screen)) {
            assert.deepEqual(await narrowScreenProblems(page), [], tab);
            // The tabs stand in one row, scrolled sideways where they do not fit.
            const tops = await page.evaluate(() => [...document.querySelectorAll('.views-tabs button')].map((tab) => tab.getBoundingClientRect().top));
            assert.equal(new Set(tops).size, 1, `the tabs' tops ${tops}`);
          }
        }
        await page.tap('#LabViews-close');
        assert.equal(await page.evaluate(() => document.getElementById('LabViews').open), false);
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('every control is reached by Tab and worked by taps, and the report is the program\'s', async () => {
      const lab = { seed: 4711, m: 23, n: 2500, alpha: '0,2' };
      const { page, errors } = await openLab(browser.context, lab.seed);
      assert.deepEqual(await tabOrder(page), TAB_ORDER);
      await moveM(page, lab.m);
      await page.tap('#spedTestCount');
      await page.keyboard.press('Control+A');
      await page.keyboard.type(String(lab.n));
      await page.tap('#edRejectProb');
      await page.keyboard.press('Control+A');
      await page.keyboard.type(lab.alpha);
      // The check box taken off and put back, each by a tap on its caption.
      for (const checked of [false, true]) {
        await page.tap('#chbAutoCheckD + span');
        assert.equal(await page.isChecked('#chbAutoCheckD'), checked);
      }
      await tapAndSettle(page, 'spbtnExpRun');
      await tapAndSettle(page, 'rbtnFuncDistr');
      assert.equal(await page.isChecked('#rbtnFuncDistr'), true);
      await tapAndSettle(page, 'spbtnChkDistr');
      const reference = referenceReport({ ...lab, separator: ',' });
      const byTap = await save(page, () => page.tap('#spbtnSavDat'));
      assert.ok(byTap.bytes.equals(reference), `${byTap.bytes}\n---\n${reference}`);
      const byKeys = await save(page, () => page.keyboard.press('Control+S'));
      assert.ok(byKeys.bytes.equals(reference));
      // The track bar tapped near its right end moves M up, and its box shows it. In the
      // window's layout M's box stands over the bar's last pixels.
      const slider = await page.locator('#tbMCount').boundingBox();
      await page.touchscreen.tap(slider.x + slider.width * 0.9, slider.y + slider.height / 2);
      const [position, shown] = await page.evaluate(() => [document.getElementById('tbMCount').value, document.getElementById('edMCount').value]);
      assert.ok(Number(position) > lab.m, `M ${position}`);
      assert.equal(shown, position);
      await page.tap('#langSwitch button[lang="en"]');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}
