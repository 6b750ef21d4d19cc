// The law at work in the page's second window: the experiment repeated K times (in a worker, or
// on the page's thread where there is none), convergence within the last run, and its draws one
// at a time; each against what orvenna-report prints for the same seed.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, moveM, openLab, save, settled, shownTexts, typeInto } from './lab.mjs';
import { referenceDraws, referenceJson, referenceReport, textsOfReport } from './reference.mjs';

const DECISIONS = { ru: ['ПРИНЯТО', 'НЕ ПРИНЯТО'], en: ['ACCEPTED', 'REJECTED'] };
const REFUSED = {
  ru: 'Число прогонов введено неверно! Введите целое число от 1 до 10000.',
  en: 'The number of runs is entered incorrectly! Enter a whole number from 1 to 10000.',
};

// The lab's M, N, a and auto-check set as a user sets them.
async function setUp(page, { m, n, alpha, autoCheck = true }) {
  await moveM(page, m);
  await typeInto(page, 'spedTestCount', String(n));
  if (alpha !== undefined) {
    await typeInto(page, 'edRejectProb', alpha);
  }
  if (!autoCheck) {
    await page.click('#chbAutoCheckD');
  }
}

async function openTab(page, tab) {
  if (!await page.evaluate(() => document.getElementById('LabViews').open)) {
    await page.keyboard.press('F7');
  }
  await page.click(`#${tab}`);
}

function repeatFinished() {
  return !window.orvenna.form.views.repeat.isRunning && window.orvenna.form.running === null;
}

// A repeat of `runs` started from its tab, waited for until the page shows its last run.
async function repeat(page, runs) {
  await openTab(page, 'tabRepeat');
  await typeInto(page, 'edRepeatCount', String(runs));
  await page.click('#btnRepeatStart');
  await page.waitForFunction(repeatFinished);
}

// What the repeat's tab shows: its heading and rate lines, and the histogram's bars as drawn.
function repeatShown() {
  const lines = (id) => [...document.querySelectorAll(`#${id} p`)].map((p) => ({
    text: p.textContent, marked: p.classList.contains('marked'),
  }));
  return {
    heading: document.getElementById('labRepeatHeading').textContent,
    rates: lines('labRepeatRates'),
    findings: lines('labRepeatFindings').map(({ text }) => text),
    bars: [...document.querySelectorAll('#chartRepeat .density-bar')].map((bar) =>
      ['low', 'high', 'height'].map((key) => Number(bar.dataset[key]))),
  };
}

function number(text, separator) {
  return Number(text.replace(separator, '.'));
}

// Each rate line: rejected, of how many, the share in percent (null for a dash: none tested)
// and a, in either language.
function rateNumbers(text, separator) {
  const found = text.match(/(\d+) (?:из|of) (\d+) — (?:(\S+) %|—) (?:при|at) a = (\S+)$/);
  assert.ok(found, text);
  const share = found[3] === undefined ? null : number(found[3], separator);
  return [Number(found[1]), Number(found[2]), share, number(found[4], separator)];
}

// The program's R0 of every run in the histogram's bars: each bar as tall as the share of runs
// in it per unit of R0.
function assertBarsHold(bars, r0) {
  assert.ok(bars.length > 0);
  for (const [low, high, height] of bars) {
    const inBar = r0.filter((value) => value >= low && value < high).length;
    assert.ok(Math.abs(height * r0.length * (high - low) - inBar) < 1e-9, `[${low}, ${high}): ${height} for ${inBar} of ${r0.length}`);
  }
}

const REPEATS = [
  { name: 'M 7, N 2000, 20 runs', seed: 5, m: 7, n: 2000, runs: 20 },
  { name: 'M 50 at a 0<sep>01, 12 runs', seed: 2718281828, m: 50, n: 3000, runs: 12, alpha: '0{sep}01' },
  { name: 'sparse classes, M 10, N 100000, 5 runs', seed: 1, m: 10, n: 100000, runs: 5 },
  { name: 'no draws, M 95, N 0, 4 runs', seed: 3, m: 95, n: 0, runs: 4 },
  { name: 'auto-check off, M 20, N 500, 3 runs', seed: 77, m: 20, n: 500, runs: 3, autoCheck: false },
];

for (const { locale, separator, lang } of [
  { locale: 'ru-RU', separator: ',', lang: 'ru' },
  { locale: 'en-US', separator: '.', lang: 'en' },
]) {
  describe(`the experiment repeated, in ${locale}, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });

    for (const testCase of REPEATS) {
      test(`${testCase.name}: the program's rates and R0, and its last run on the page`, async () => {
        const options = { ...testCase, alpha: testCase.alpha?.replace('{sep}', separator), separator };
        const expected = referenceJson(options);
        const lastReport = referenceReport({ ...options, check: testCase.autoCheck !== false });
        const { page, errors } = await openLab(browser.context, testCase.seed, null, { lang });
        await setUp(page, options);
        await repeat(page, testCase.runs);

        const shown = await page.evaluate(repeatShown);
        const heading = shown.heading.match(/(\d+)\D+N = (\d+)\D+M = (\d+)\D+a = (\S+)\.$/);
        assert.deepEqual([Number(heading[1]), Number(heading[2]), Number(heading[3]), number(heading[4], separator)],
          [testCase.runs, testCase.n, testCase.m, expected.a], shown.heading);
        const tested = [testCase.runs, testCase.runs, testCase.runs - expected.merged_untested];
        const rejected = [expected.rejected_table, expected.rejected_exact, expected.rejected_merged];
        assert.equal(shown.rates.length, 3);
        shown.rates.forEach(({ text }, i) => {
          const [count, of, percent, a] = rateNumbers(text, separator);
          assert.deepEqual([count, of, a], [rejected[i], tested[i], expected.a], text);
          if (tested[i] === 0) {
            assert.equal(percent, null, text);
          } else {
            assert.ok(Math.abs(percent - (100 * rejected[i]) / tested[i]) <= 0.05 + 1e-9, text);
          }
        });
        assertBarsHold(shown.bars, expected.r0);

        // The K-th run as its press would show it, and its report.
        const texts = textsOfReport(lastReport);
        const onPage = await shownTexts(page);
        for (const key of ['expRes', 'distrRes', 'statVals', 'maxFreqDif', 'maxDistrDif']) {
          assert.deepEqual(onPage[key], texts[key], key);
        }
        if (testCase.autoCheck === false) {
          assert.deepEqual([onPage.expR0, onPage.probRecv, onPage.decision], ['', '', '']);
        } else {
          assert.deepEqual([onPage.expR0, onPage.probRecv, onPage.gauge], [texts.expR0, texts.probRecv, texts.gauge]);
          assert.equal(onPage.decision, DECISIONS[lang][texts.accepted ? 0 : 1]);
        }
        assert.ok((await save(page)).bytes.equals(lastReport));
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('a refused K is answered with the lab\'s message and changes nothing', async () => {
      const { page, errors } = await openLab(browser.context, 33, null, { lang });
      await clickAndSettle(page, 'spbtnExpRun');
      const before = await shownTexts(page);
      const generator = await page.evaluate(() => window.orvenna.form.core.generator());
      await openTab(page, 'tabRepeat');
      for (const typed of ['0', '10001', 'abc', '', '2,5', '-3', '1e3']) {
        await typeInto(page, 'edRepeatCount', typed);
        await page.keyboard.press('Enter');
        await page.locator('#messageBox').waitFor({ state: 'visible' });
        assert.equal(await page.textContent('#messageBox p'), REFUSED[lang], typed);
        await page.keyboard.press('Enter');
        await page.locator('#messageBox').waitFor({ state: 'hidden' });
        assert.equal(await page.evaluate(() => document.activeElement.id), 'edRepeatCount');
        assert.equal(await page.inputValue('#edRepeatCount'), typed);
        assert.equal(await page.isVisible('#repeatProgress'), false);
        assert.equal(await page.isVisible('#labRepeatHeading'), false);
      }
      assert.deepEqual(await shownTexts(page), before);
      assert.equal(await page.evaluate(() => window.orvenna.form.core.generator()), generator);
      // The next run is the seed's second, as if no repeat had been asked for.
      await clickAndSettle(page, 'spbtnExpRun');
      assert.ok((await save(page)).bytes.equals(referenceReport({ seed: 33, m: 7, n: 100, separator, runs: 2 })));
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

// The test's power: the page's rates are orvenna-report's power for the same seed, M' and K,
// and the page's run, report and generator stay as the run left them.
describe('the test\'s power', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const lab = { seed: 5, m: 7, n: 300, separator: ',' };

  test('M\' 9, K 12: the program\'s rejections of each test; the session untouched', async () => {
    const expected = JSON.parse(
      referenceReport({ ...lab, runs: 12 }, ['--json', '--true-mcount', '9']).toString()).power;
    const { page, errors } = await openLab(browser.context, lab.seed, null, { lang: 'ru' });
    await setUp(page, lab);
    await clickAndSettle(page, 'spbtnExpRun');
    const before = await shownTexts(page);
    const generator = await page.evaluate(() => window.orvenna.form.core.generator());
    await openTab(page, 'tabPower');
    assert.equal(await page.inputValue('#edTrueMCount'), '8');
    await typeInto(page, 'edTrueMCount', '9');
    await typeInto(page, 'edPowerCount', '12');
    await page.click('#btnPowerStart');
    await page.waitForFunction(() => !window.orvenna.form.views.power.isRunning);
    const rates = await page.evaluate(() =>
      [...document.querySelectorAll('#labPowerRates p')].map((p) => p.textContent));
    const tested = [12, 12, 12 - expected.merged_untested];
    const rejected = [expected.rejected_table, expected.rejected_exact, expected.rejected_merged];
    assert.equal(rates.length, 3);
    rates.forEach((text, i) => {
      const found = text.match(/отвергнуто (\d+) из (\d+)/);
      assert.ok(found, text);
      assert.deepEqual([Number(found[1]), Number(found[2])], [rejected[i], tested[i]], text);
    });
    for (const id of ['chartPowerTrueM', 'chartPowerN']) {
      assert.equal(await page.isVisible(`#${id}`), true, id);
    }
    assert.deepEqual(await shownTexts(page), before);
    assert.equal(await page.evaluate(() => window.orvenna.form.core.generator()), generator);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a repeat under way', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const lab = { seed: 33, m: 7, n: 100000, separator: ',' };

  test('cancelled, or ended by a run, leaves the session as it was', async () => {
    const { page, errors } = await openLab(browser.context, lab.seed);
    await setUp(page, lab);
    await openTab(page, 'tabRepeat');
    await typeInto(page, 'edRepeatCount', '10000');
    await page.click('#btnRepeatStart');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnRepeatCancel');
    assert.equal(await page.isDisabled('#btnRepeatStart'), true);
    await page.waitForFunction(() => document.getElementById('pbRepeat').value >= 2);
    await page.click('#btnRepeatCancel');
    const progress = await page.evaluate(() => document.getElementById('pbRepeat').value);
    assert.ok(progress < 10000, `cancelled after ${progress} runs`);
    assert.equal(await page.isVisible('#repeatProgress'), false);
    assert.equal(await page.isEnabled('#btnRepeatStart'), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnRepeatStart');
    // Nothing of it reached the page: no run, no result, and the first run is the seed's.
    assert.equal(await page.inputValue('#edMaxFreqDif'), '');
    assert.equal(await page.isVisible('#labRepeatHeading'), false);
    await page.waitForTimeout(300);
    assert.equal(await page.inputValue('#edMaxFreqDif'), '');
    await clickAndSettle(page, 'spbtnExpRun');
    assert.ok((await save(page)).bytes.equals(referenceReport(lab)));

    // A run pressed during a repeat ends it: the run is the seed's second.
    await page.click('#btnRepeatStart');
    await page.waitForFunction(() => document.getElementById('pbRepeat').value >= 1);
    await page.keyboard.press('F5');
    await settled(page);
    assert.equal(await page.evaluate(() => window.orvenna.form.views.repeat.isRunning), false);
    assert.equal(await page.isVisible('#repeatProgress'), false);
    await page.waitForTimeout(300);
    assert.ok((await save(page)).bytes.equals(referenceReport({ ...lab, runs: 2 })));
    assert.deepEqual(errors, []);
    await page.close();
  });

  // Found by random use: a repeat that ended while the user had scrolled back up to the run
  // and check buttons gave the focus back to its start button and scrolled the page down to it,
  // away from under the finger about to tap.
  test('ending on its own leaves a phone\'s page where it is scrolled', async () => {
    const { page, errors } = await openLab(browser.context, lab.seed);
    await page.setViewportSize({ width: 390, height: 844 });
    await setUp(page, lab);
    await openTab(page, 'tabRepeat');
    await typeInto(page, 'edRepeatCount', '2000');
    await page.click('#btnRepeatStart');
    await page.waitForFunction(() => document.getElementById('pbRepeat').value >= 1);
    await page.evaluate(() => window.scrollTo(0, 0));
    assert.equal(await page.evaluate(() => window.orvenna.form.views.repeat.isRunning), true);
    await page.waitForFunction(repeatFinished);
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnRepeatStart');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('in a worker and on the page\'s thread gives the same', async () => {
    const lab30 = { seed: 4711, m: 12, n: 3000, separator: ',', runs: 30 };
    const results = [];
    // The page counts the workers it makes; the second page has no Worker at all.
    const counting = () => {
      const Made = window.Worker;
      window.workersMade = 0;
      window.Worker = class extends Made {
        constructor(...args) {
          super(...args);
          window.workersMade += 1;
        }
      };
    };
    const withoutWorkers = () => {
      delete window.Worker;
      window.workersMade = 0;
    };
    for (const beforePage of [counting, withoutWorkers]) {
      const { page, errors } = await openLab(browser.context, lab30.seed, beforePage);
      await setUp(page, lab30);
      await repeat(page, lab30.runs);
      results.push({
        shown: await page.evaluate(repeatShown),
        texts: await shownTexts(page),
        report: (await save(page)).bytes,
        workers: await page.evaluate(() => window.workersMade),
      });
      assert.deepEqual(errors, []);
      await page.close();
    }
    const [inWorker, onThread] = results;
    assert.deepEqual([inWorker.workers, onThread.workers], [1, 0]);
    assert.deepEqual(onThread.shown, inWorker.shown);
    assert.deepEqual(onThread.texts, inWorker.texts);
    assert.ok(onThread.report.equals(inWorker.report));
    assert.ok(inWorker.report.equals(referenceReport(lab30)));
  });

  test('the reason\'s button leads to the check in detail when the window\'s check rejects too often', async () => {
    // At M 10 and N 100000 the sparse classes make the table's check reject far more often than a.
    const sparse = { seed: 1, m: 10, n: 100000, separator: ',', runs: 60 };
    const expected = referenceJson(sparse);
    const { page, errors } = await openLab(browser.context, sparse.seed);
    await setUp(page, sparse);
    await repeat(page, sparse.runs);
    const { rates } = await page.evaluate(repeatShown);
    assert.ok(expected.rejected_table / sparse.runs > 0.2, 'the case rejects too often');
    assert.equal(rates[0].marked, true);
    assert.equal(rates[2].marked, false);
    await page.click('#btnRepeatReason');
    assert.equal(await page.getAttribute('#tabDetails', 'aria-selected'), 'true');
    assert.equal(await page.isVisible('#tblCheckClasses'), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// The convergence table's rows and the charts' lines as the page shows them.
function convergenceShown() {
  const lines = (id) => [...document.querySelectorAll(`#${id} svg polyline`)].map((line) => ({
    points: line.getAttribute('points').split(' ').length,
    dashed: line.classList.contains('dashed'),
    stroke: line.getAttribute('stroke'),
  }));
  const legend = (id) => [...document.querySelectorAll(`#${id} .chart-legend line`)].map((line) => ({
    dashed: line.classList.contains('dashed'), stroke: line.getAttribute('stroke'),
  }));
  return {
    rows: [...document.querySelectorAll('#tblConvergence tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
    frequencies: lines('chartFrequencies'),
    frequenciesLegend: legend('chartFrequencies'),
    deviation: lines('chartDeviation'),
    ticks: [...document.querySelectorAll('#chartFrequencies .tick')].map((tick) => tick.textContent),
  };
}

describe('convergence within the last run', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  for (const lab of [
    { seed: 33, m: 7, n: 100, separator: ',' },
    { seed: 7, m: 1, n: 100000, separator: ',' },
    { seed: 2024, m: 50, n: 1, separator: ',' },
  ]) {
    test(`M ${lab.m}, N ${lab.n}: the program's P*(i) and B at every checkpoint`, async () => {
      const { convergence } = referenceJson(lab);
      const { page, errors } = await openLab(browser.context, lab.seed);
      await openTab(page, 'tabConvergence');
      assert.equal(await page.isVisible('#labConvergenceStatus'), true);
      assert.equal(await page.isVisible('#chartFrequencies'), false);
      await setUp(page, lab);
      await clickAndSettle(page, 'spbtnExpRun');
      assert.equal(await page.isVisible('#labConvergenceStatus'), false);
      const shown = await page.evaluate(convergenceShown);
      assert.deepEqual(shown.rows.map((cells) => Number(cells[0])), convergence.n);
      shown.rows.forEach((cells, row) => {
        const pStar = cells.slice(1, 7).map((text) => number(text, ','));
        pStar.forEach((value, i) => assert.ok(Math.abs(value - convergence.p_star[row][i]) <= 5e-7, `${row} ${i}`));
        assert.ok(Math.abs(number(cells[7], ',') - convergence.b[row]) <= 5e-7, `B ${row}`);
        assert.ok(Math.abs(number(cells[8], ',') - 1 / Math.sqrt(convergence.n[row])) <= 5e-7, `1/√n ${row}`);
      });
      // Six lines of P*(i) through every checkpoint, six dashed levels, each in its colour,
      // and the legend drawn as the lines are.
      const solid = shown.frequencies.filter(({ dashed }) => !dashed);
      const levels = shown.frequencies.filter(({ dashed }) => dashed);
      assert.deepEqual(solid.map(({ points }) => points), Array(6).fill(convergence.n.length));
      assert.deepEqual(levels.map(({ points }) => points), Array(6).fill(2));
      assert.deepEqual(levels.map(({ stroke }) => stroke), solid.map(({ stroke }) => stroke));
      assert.equal(new Set(solid.map(({ stroke }) => stroke)).size, 6);
      assert.deepEqual(shown.frequenciesLegend, shown.frequencies.map(({ dashed, stroke }) => ({ dashed, stroke })));
      assert.deepEqual(shown.deviation.map(({ points, dashed }) => [points, dashed]),
        [[convergence.n.length, false], [convergence.n.length, true]]);
      // The axis of n in decades, up to the first at or above N.
      const decades = shown.ticks.filter((tick) => /^10*$/.test(tick)).map(Number);
      assert.equal(decades[0], 1);
      assert.equal(decades.at(-1), 10 ** Math.max(1, Math.ceil(Math.log10(lab.n))));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a run of N 0 has none, and says so', async () => {
    const { page, errors } = await openLab(browser.context, 3);
    await typeInto(page, 'spedTestCount', '0');
    await clickAndSettle(page, 'spbtnExpRun');
    await openTab(page, 'tabConvergence');
    assert.equal(await page.isVisible('#labConvergenceStatus'), true);
    assert.equal(await page.isVisible('#tblConvergence'), false);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

function replayShown() {
  const chart = document.getElementById('chartReplay');
  const dot = chart.querySelector('.replay-value');
  return {
    status: document.getElementById('labReplayStatus').textContent,
    progress: document.getElementById('labReplayProgress').textContent,
    counts: [...document.querySelectorAll('#tblReplayCounts tbody tr')].map((row) => [...row.cells].map((cell) => Number(cell.textContent))),
    marked: [...document.querySelectorAll('#tblReplayCounts tbody tr')].map((row) => row.classList.contains('marked')),
    path: chart.querySelector('.replay-path')?.getAttribute('points').split(' ').length ?? 0,
    staircase: chart.querySelectorAll('.replay-staircase').length,
    value: dot ? Number(dot.dataset.value) : null,
    step: document.getElementById('btnReplayStep').disabled,
    play: document.getElementById('btnReplayPlay').textContent,
  };
}

async function steps(page, count) {
  await page.evaluate((times) => {
    for (let i = 0; i < times; ++i) {
      document.getElementById('btnReplayStep').click();
    }
  }, count);
}

for (const lang of ['ru', 'en']) {
  describe(`one draw at a time, in ${lang}`, () => {
    const browser = chromiumForGroup({ locale: 'ru-RU' });

    test('steps through the program\'s draws and plays to the run\'s counts', async () => {
      const lab = { seed: 33, m: 7, n: 100, separator: ',' };
      const draws = referenceDraws(lab, lab.n);
      const { counts } = referenceJson(lab);
      const { page, errors } = await openLab(browser.context, lab.seed, null, { lang });
      await openTab(page, 'tabReplay');
      assert.equal(await page.isDisabled('#btnReplayStep'), true);
      await clickAndSettle(page, 'spbtnExpRun');
      assert.equal(await page.isDisabled('#btnReplayStep'), false);
      for (const done of [1, 2, 3, 40]) {
        await steps(page, done - (await page.evaluate(replayShown)).counts.reduce((sum, row) => sum + row[1], 0));
        const shown = await page.evaluate(replayShown);
        const draw = draws[done - 1];
        assert.ok(shown.status.includes(` r = ${draw.r}, `) && shown.status.includes(` = ${draw.x} `), `${shown.status} for ${JSON.stringify(draw)}`);
        assert.ok(shown.status.endsWith(`y = ${draw.y}.`), shown.status);
        assert.ok(shown.progress.endsWith(`${done} ${lang === 'ru' ? 'из' : 'of'} ${lab.n}`), shown.progress);
        const sofar = [0, 1, 2, 3, 4, 5].map((y) => draws.slice(0, done).filter((d) => d.y === y).length);
        assert.deepEqual(shown.counts.map((row) => row[1]), sofar);
        assert.deepEqual(shown.counts.map((row) => row[2]), counts);
        assert.deepEqual(shown.marked, [0, 1, 2, 3, 4, 5].map((y) => y === draw.y));
        assert.equal(shown.value, draw.y);
        assert.equal(shown.path, 3);
        assert.equal(shown.staircase, 1);
      }
      // Played at the fastest speed to the end: the counts are the run's.
      const speeds = await page.locator('#cbReplaySpeed option').count();
      await page.selectOption('#cbReplaySpeed', String(speeds - 1));
      await page.click('#btnReplayPlay');
      await page.waitForFunction(() => document.getElementById('btnReplayStep').disabled);
      const end = await page.evaluate(replayShown);
      assert.deepEqual(end.counts.map((row) => row[1]), counts);
      assert.equal(await page.isDisabled('#btnReplayPlay'), true);
      await page.click('#btnReplayRestart');
      const again = await page.evaluate(replayShown);
      assert.deepEqual(again.counts.map((row) => row[1]), [0, 0, 0, 0, 0, 0]);
      assert.equal(again.value, null);
      assert.equal(again.path, 0);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a draw in no interval is shown as one, and counted nowhere', async () => {
      const lab = { seed: 78, m: 10, n: 300, separator: ',' };
      const draws = referenceDraws(lab, 113);
      assert.equal(draws[112].y, null, 'draw 113 of this seed lies in no interval');
      const { page, errors } = await openLab(browser.context, lab.seed, null, { lang });
      await setUp(page, lab);
      await clickAndSettle(page, 'spbtnExpRun');
      await openTab(page, 'tabReplay');
      await steps(page, 113);
      const shown = await page.evaluate(replayShown);
      assert.ok(shown.status.includes(' r = 0, '), shown.status);
      assert.match(shown.status, lang === 'ru' ? /не попадает ни в один интервал/ : /falls in no interval/);
      assert.equal(shown.value, null);
      assert.equal(shown.path, 2);
      assert.deepEqual(shown.marked, Array(6).fill(false));
      assert.equal(shown.counts.reduce((sum, row) => sum + row[1], 0), 112);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a new run while playing stops the replay and starts it from that run', async () => {
      const { page, errors } = await openLab(browser.context, 33, null, { lang });
      await clickAndSettle(page, 'spbtnExpRun');
      await openTab(page, 'tabReplay');
      const playCaption = await page.textContent('#btnReplayPlay');
      await page.click('#btnReplayPlay');
      assert.notEqual(await page.textContent('#btnReplayPlay'), playCaption);
      await page.waitForFunction(() => document.querySelector('#tblReplayCounts tbody tr.marked') !== null);
      await page.keyboard.press('F5');
      await settled(page);
      const shown = await page.evaluate(replayShown);
      assert.equal(shown.play, playCaption);
      assert.deepEqual(shown.counts.map((row) => row[1]), [0, 0, 0, 0, 0, 0]);
      await page.waitForTimeout(400);
      assert.deepEqual((await page.evaluate(replayShown)).counts.map((row) => row[1]), [0, 0, 0, 0, 0, 0]);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}
