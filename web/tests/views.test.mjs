// The page's second window: the check in detail and the help, reached by F7, F1 and its button,
// showing the numbers orvenna-report prints for the same run, and following every run.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, openLab, typeInto } from './lab.mjs';
import { ORVENNA_REPORT } from './reference.mjs';

function programsCheck(seed, separator, n = 100) {
  const out = execFileSync(ORVENNA_REPORT, ['--mcount', '7', '--tests', String(n), '--seed', String(seed),
    '--separator', separator, '--alpha', `0${separator}1`, '--json']);
  return JSON.parse(out.toString()).check;
}

// The class table as the page shows it: each row's cells.
function classRows() {
  return [...document.querySelectorAll('#tblCheckClasses tbody tr')].map((row) =>
    [...row.cells].map((cell) => cell.textContent));
}

for (const [locale, separator] of [['ru-RU', ','], ['en-US', '.']]) {
  describe(`the check in detail in ${locale}`, () => {
    const browser = chromiumForGroup({ locale });

    test('shows the numbers of the program\'s JSON, each to its digits', async () => {
      const { page, errors } = await openLab(browser.context, 33);
      await clickAndSettle(page, 'spbtnExpRun');
      await page.keyboard.press('F7');
      assert.equal(await page.evaluate(() => document.getElementById('LabViews').open), true);
      assert.equal(await page.getAttribute('#tabDetails', 'aria-selected'), 'true');
      const check = programsCheck(33, separator);
      const rows = await page.evaluate(classRows);
      assert.equal(rows.length, 6);
      const number = (text) => Number(text.replace(separator, '.'));
      const columns = [['expected', 2, 1e-6], ['deviations', 3, 1e-6], ['contributions', 4, 1e-9], ['grid_p', 6, 1e-8]];
      for (const [key, column, digits] of columns) {
        rows.forEach((cells, row) => {
          assert.ok(Math.abs(number(cells[column]) - check[key][row]) <= digits / 2 + 1e-15,
            `${key} ${row}: ${cells[column]} against ${check[key][row]}`);
        });
      }
      assert.deepEqual(rows.flatMap((cells, row) => (cells[8] === '' ? [] : [row])), check.sparse);
      const findings = await page.textContent('#labDetailsFindings');
      assert.ok(findings.includes(check.r0.toFixed(9).replace('.', separator)), findings);
      assert.equal(await page.evaluate(() => document.querySelectorAll('#tblMergedClasses tbody tr').length),
        check.merged.classes.length);
      assert.deepEqual(errors, []);
      await page.close();
    });

    // The tests beside Pearson's come from a worker a moment later: at N = 20 the exact P-value
    // by enumeration, at N = 100 the Monte-Carlo one; both as the program's JSON gives them.
    for (const n of [20, 100]) {
      test(`adds the tests beside Pearson's at N = ${n}, as the program makes them`, async () => {
        const { page, errors } = await openLab(browser.context, 33);
        await typeInto(page, 'spedTestCount', String(n));
        await clickAndSettle(page, 'spbtnExpRun');
        await page.keyboard.press('F7');
        await page.waitForSelector('#labOtherTests', { state: 'visible' });
        const others = await page.textContent('#labOtherTests');
        const check = programsCheck(33, separator, n);
        const number = (pattern) => Number(others.match(pattern)[1].replace(separator, '.'));
        assert.ok(Math.abs(number(/\) = ([\d.,]+), P = /) - check.g) <= 5e-10, others);
        assert.ok(Math.abs(number(/ w = \S+ = ([\d.,]+)/) - check.effect_w) <= 5e-5, others);
        if (check.monte_carlo === null) {
          assert.ok(Math.abs(number(/(?:исходов|outcomes)[^:]*: ([\d.,]+)/) - check.p_enumerated) <= 5e-10, others);
        } else {
          assert.ok(others.includes(` ${check.monte_carlo.at_least} `), others);
          assert.ok(others.includes(` ${check.monte_carlo.runs} `), others);
        }
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  });
}

describe('the second window of the page', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('opens by its button, F7 and F1, switches tabs by the arrows and closes with Escape', async () => {
    const { page, errors } = await openLab(browser.context, 33);
    await page.click('#btnLabViews');
    assert.equal(await page.evaluate(() => document.getElementById('LabViews').open), true);
    // Before a check there is nothing to take apart.
    assert.equal(await page.isVisible('#labDetailsStatus'), true);
    assert.equal(await page.isVisible('#tblCheckClasses'), false);
    // The help is the last tab: left of the first.
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.getAttribute('#tabHelp', 'aria-selected'), 'true');
    assert.equal(await page.isVisible('#labHelp'), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('LabViews').open), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnLabViews');
    await page.keyboard.press('F1');
    assert.equal(await page.getAttribute('#tabHelp', 'aria-selected'), 'true');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('follows every run and check while it is open, and the page stays usable', async () => {
    const { page, errors } = await openLab(browser.context, 33);
    await page.keyboard.press('F7');
    await clickAndSettle(page, 'spbtnExpRun');
    const first = await page.evaluate(classRows);
    await typeInto(page, 'spedTestCount', '500');
    await page.click('#chbAutoCheckD');
    await clickAndSettle(page, 'spbtnExpRun');
    assert.equal(await page.isVisible('#tblCheckClasses'), false, 'a new run clears the check');
    await clickAndSettle(page, 'spbtnChkDistr');
    const second = await page.evaluate(classRows);
    assert.notDeepEqual(second, first);
    assert.equal(second[0][1], await page.evaluate(() => document.getElementById('strgExpRes').rows[1].cells[1].textContent));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
