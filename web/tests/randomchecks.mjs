// What must hold in the page after every action of a random use: read from the page in one go,
// and each rule giving the problems it finds, so that a failure can say all that is wrong.

import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { shownTexts } from './lab.mjs';
import { ORVENNA_REPORT, textsOfReport } from './reference.mjs';

// Counts the page's downloads, before any of its own script runs; the runs it shows and the
// message boxes closed are counted once the page is made (see countRuns).
export function countDownloads() {
  window.orvennaCounts = { downloads: 0, runs: 0, boxesClosed: 0 };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function countedClick() {
    if (this.download) {
      window.orvennaCounts.downloads += 1;
    }
    return click.call(this);
  };
}

export async function countRuns(page) {
  await page.evaluate(() => {
    const { form } = window.orvenna;
    form.messages.dialog.addEventListener('close', () => {
      window.orvennaCounts.boxesClosed += 1;
    });
    const showRun = form.showRun.bind(form);
    form.showRun = (...args) => {
      window.orvennaCounts.runs += 1;
      return showRun(...args);
    };
  });
}

// Resolves once the page is done with what the last action started: no handler under way, or
// one waiting on a message box. One call to the page when it is done already.
export async function settledOrBoxed() {
  const { form } = window.orvenna;
  while (form.running !== null && !form.messages.isOpen) {
    await Promise.race([form.running, new Promise((resolve) => { setTimeout(resolve, 10); })]);
  }
}

// The page's state as the rules and the choice of the next action need it.
export function pageState() {
  const { form } = window.orvenna;
  const byId = (id) => document.getElementById(id);
  const n = byId('spedTestCount');
  const focused = document.activeElement;
  return {
    box: form.messages.isOpen,
    focused: focused?.id || focused?.tagName || '',
    m: byId('tbMCount').value,
    mBox: byId('edMCount').value,
    n: n.value,
    nBad: n.validity.badInput,
    nFocused: focused === n,
    scrollWidth: document.scrollingElement.scrollWidth,
    width: window.innerWidth,
    narrow: getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'narrow',
    lang: document.documentElement.lang,
    views: form.views.isOpen ? form.views.current : null,
    repeating: form.views.repeat.isRunning,
    runs: window.orvennaCounts.runs,
    downloads: window.orvennaCounts.downloads,
    classRows: document.querySelectorAll('#tblClass tbody tr[tabindex]').length,
    expDone: form.core.expDone,
  };
}

// The experiment as the page shows it: tables, boxes, check, chart, and the generator's place.
export async function experimentShown(page) {
  const texts = await shownTexts(page);
  const [chart, generator] = await page.evaluate(() => [
    document.getElementById('chartGraphs').innerHTML,
    window.orvenna.form.core.generator(),
  ]);
  return { texts, chart, generator };
}

// The last run as the core holds it: M, N and the counts n(i), read from the report it would
// save now.
export async function lastRun(page) {
  const report = Buffer.from(await page.evaluate(() => [...window.orvenna.form.core.report()]));
  const text = report.toString('latin1');
  return {
    m: Number(text.match(/Win tickets count: (\d+) of 100;/)[1]),
    n: Number(text.match(/A Number of tests: (\d+);/)[1]),
    counts: textsOfReport(report).expRes[0].map(Number),
  };
}

const WHOLE = /^(0|[1-9]\d*)$/;

// M in its range with its box showing it; N a whole number in its range once the field is left.
export function fieldProblems(state, limits) {
  const problems = [];
  const m = Number(state.m);
  if (!WHOLE.test(state.m) || m < limits.m[0] || m > limits.m[1]) {
    problems.push(`M is ${state.m}`);
  }
  if (state.mBox !== state.m) {
    problems.push(`M's box shows ${state.mBox} for M ${state.m}`);
  }
  if (!state.nFocused && (state.nBad || !WHOLE.test(state.n) || Number(state.n) > limits.n[1])) {
    problems.push(`the N field, left, shows "${state.n}"${state.nBad ? ' over a text it cannot read' : ''}`);
  }
  return problems;
}

// A phone's page as wide as its screen: a mobile viewport zooms out to show a wider page whole,
// and then counts its width as the page's.
export function phoneProblems(state, screen) {
  const wide = Math.max(state.scrollWidth, state.width);
  return wide > screen.width ? [`the page scrolls sideways: ${wide} > ${screen.width}`] : [];
}

// After a run is shown, M's box and the N field show the run's M and N, focused or not, and
// the grid its counts.
export function runProblems(state, run, texts) {
  const problems = [];
  if (state.mBox !== String(run.m) || state.m !== String(run.m)) {
    problems.push(`M shows ${state.m} (box ${state.mBox}) after a run at M ${run.m}`);
  }
  if (state.n !== String(run.n)) {
    problems.push(`the N field shows "${state.n}" after a run of N ${run.n}`);
  }
  const counts = run.counts.map(String);
  if (JSON.stringify(texts.expRes[0]) !== JSON.stringify(counts)) {
    problems.push(`the grid shows n(i) ${texts.expRes[0]} for counts ${counts}`);
  }
  return problems;
}

// A saved report: consistent for orvenna-report --verify, and the numbers on the page, when
// `shown` holds them as they were at the save, its own.
export function savedReportProblems(bytes, shown, folder, name) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  const verified = spawnSync(ORVENNA_REPORT, ['--verify', '--format', 'json', path], { encoding: 'utf8' });
  const problems = [];
  const row = verified.status === 2 ? null : JSON.parse(verified.stdout).reports[0];
  if (row?.kind !== 'consistent') {
    problems.push(`the saved report is not consistent: ${row ? `${row.verdict}, line ${row.line}` : verified.stdout}`);
    return problems;
  }
  if (shown === null) {
    return problems;
  }
  const saved = textsOfReport(bytes);
  for (const key of ['expRes', 'distrRes', 'statVals', 'maxFreqDif', 'maxDistrDif']) {
    if (JSON.stringify(saved[key]) !== JSON.stringify(shown[key])) {
      problems.push(`the report's ${key} ${JSON.stringify(saved[key])} is not the page's ${JSON.stringify(shown[key])}`);
    }
  }
  const check = saved.expR0 === undefined
    ? { expR0: '', probRecv: '', gauge: '0' }
    : { expR0: saved.expR0, probRecv: saved.probRecv, gauge: saved.gauge };
  const onPage = { expR0: shown.expR0, probRecv: shown.probRecv, gauge: shown.gauge };
  if (JSON.stringify(check) !== JSON.stringify(onPage)) {
    problems.push(`the report's check ${JSON.stringify(check)} is not the page's ${JSON.stringify(onPage)}`);
  }
  return problems;
}

// The experiment left as it was by an action that must not touch it.
export function keptProblems(before, after, what) {
  const problems = [];
  for (const key of ['texts', 'chart', 'generator']) {
    if (JSON.stringify(before[key]) !== JSON.stringify(after[key])) {
      problems.push(`${what} changed the experiment's ${key}`);
    }
  }
  return problems;
}
