// The browser page's speed in headless Chromium: from opening the file to the page ready for
// input, and a run at N = 100000 from the click to the updated grids, chart and check (the
// first run of a fresh page, and later runs of one page); with the size of the file. An empty
// page opened the same way shows what the browser itself takes on this machine.
// Then the experiment repeated K = 1000 times at N = 100000, in the page's worker and, as a
// browser without workers makes it, on the page's thread: from the click on its button to the
// page showing the last run, and how long a click on a control waits to be handled while the
// repeat runs (from the click to the end of its handler).
// All of it for the page as built (build/web/orvenna.html) and, where ORVENNA_PAGE_BEFORE
// names another build of the page (an earlier one, to compare with), for that one too, each
// with its file's size and its size gzipped as a web server sends it.
// The opening and the runs are measured on a laptop's screen, where the window is drawn larger,
// and on a phone's, with the narrow screen's layout; the repeats on the laptop's.
// Goals: ready under 150 ms; the first run under 10 ms and later runs under 5 ms; the file
// under 300 KB; a click during a repeat handled within 50 ms.
// With repeats 0 the repeats are left out; with screens (laptop,phone) only those are measured.
//   [ORVENNA_PAGE_BEFORE=FILE] node bench/page_bench.mjs [repetitions [repeats [screens]]]

import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium, PAGE_FILE } from '../web/tests/browser.mjs';
import { SCREENS, screenOptions } from '../web/tests/screens.mjs';

const repetitions = Number(process.argv[2] ?? 15);
const repeats = Number(process.argv[3] ?? 3);
const screens = (process.argv[4] ?? 'laptop,phone').split(',');
const RUN_N = '100000';
const REPEAT_K = '1000';
const CLICK_GAP_MS = 40;

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `median ${median.toFixed(1)} ms (min ${sorted[0].toFixed(1)}, max ${sorted.at(-1).toFixed(1)}, ${sorted.length} times)`;
}

// One click of the run button, timed inside the page until the handler has written every
// text, redrawn the chart and checked, and the page has laid the new texts out.
function timedRun() {
  return window.orvenna.form.running === null && (async () => {
    const start = performance.now();
    document.getElementById('spbtnExpRun').click();
    await window.orvenna.form.running;
    document.getElementById('MainForm').getBoundingClientRect();
    return performance.now() - start;
  })();
}

// Waits for the page to take input through a bare DevTools call: the test driver's own helper
// script, which it would put into the page to wait for an element, costs the page's thread tens
// of milliseconds and could land before the page is ready.
const READY_AT = `new Promise((resolve) => {
  const look = () => document.documentElement.dataset.ready === 'true'
    ? resolve(window.orvennaReady ?? window.orvenna.readyAt)
    : setTimeout(look, 1);
  look();
})`;

async function readyTime(page, address) {
  const devtools = await page.context().newCDPSession(page);
  await page.goto(address);
  // performance.now() counts from the start of the navigation to the file.
  const { result } = await devtools.send('Runtime.evaluate', { expression: READY_AT, awaitPromise: true, returnByValue: true });
  await devtools.detach();
  return result.value;
}

// Every click's wait: from the click, as the browser stamped it, to the end of the handlers of
// the change it makes.
function measureClicks() {
  window.clickWaits = [];
  let clickedAt = null;
  window.addEventListener('click', (event) => {
    clickedAt = event.timeStamp;
  }, true);
  document.addEventListener('change', () => {
    if (clickedAt !== null) {
      window.clickWaits.push(performance.now() - clickedAt);
      clickedAt = null;
    }
  });
}

function repeatUnderWay() {
  return window.orvenna.form.views.repeat.isRunning;
}

// One repeat of K runs at N from its button to the last run on the page, with the chart's mode
// clicked back and forth while it runs. Gives the time and the clicks' waits.
async function timedRepeat(page) {
  await page.fill('#spedTestCount', RUN_N);
  await page.keyboard.press('F7');
  await page.click('#tabRepeat');
  await page.fill('#edRepeatCount', REPEAT_K);
  await page.evaluate(() => window.orvenna.warmedUp);
  const started = await page.evaluate(() => {
    window.repeatDone = new Promise((resolve) => {
      const look = () => (!window.orvenna.form.views.repeat.isRunning && window.orvenna.form.running === null
        && document.getElementById('edMaxFreqDif').value !== '' ? resolve(performance.now()) : setTimeout(look, 1));
      setTimeout(look, 1);
    });
    document.getElementById('btnRepeatStart').click();
    return performance.now();
  });
  let clicks = 0;
  while (await page.evaluate(repeatUnderWay)) {
    await page.click(clicks % 2 === 0 ? '#rbtnFuncDistr' : '#rbtnPolyDistr');
    clicks += 1;
    await page.waitForTimeout(CLICK_GAP_MS);
  }
  const done = await page.evaluate(() => window.repeatDone);
  return { time: done - started, waits: await page.evaluate(() => window.clickWaits) };
}

async function repeatBench(context, noWorker, file) {
  const times = [];
  const waits = [];
  for (let i = 0; i < repeats; ++i) {
    const page = await context.newPage();
    if (noWorker) {
      await page.addInitScript(() => {
        delete window.Worker;
      });
    }
    await page.addInitScript(measureClicks);
    await page.goto(`${pathToFileURL(file).href}?seed=${2000 + i}`);
    await page.waitForSelector('html[data-ready="true"]');
    const result = await timedRepeat(page);
    times.push(result.time);
    waits.push(...result.waits);
    await page.close();
  }
  return { times, waits };
}

const PAGES = [['as built', PAGE_FILE]];
if (process.env.ORVENNA_PAGE_BEFORE) {
  PAGES.push(['before', process.env.ORVENNA_PAGE_BEFORE]);
}

const scratch = mkdtempSync(join(tmpdir(), 'orvenna-bench-'));
const emptyPage = join(scratch, 'empty.html');
writeFileSync(emptyPage, '<!DOCTYPE html><html><head><meta charset="utf-8"><title>empty</title></head><body>'
  + '<script type="module">window.orvennaReady = performance.now(); document.documentElement.dataset.ready = "true";</script>'
  + '</body></html>');

// The page's opening and runs on one screen, for each page, and with `withRepeats` the repeats.
async function screenBench(screenName, withRepeats) {
  const browser = await launchChromium({ locale: 'ru-RU', ...screenOptions(SCREENS[screenName]) });
  try {
    for (const [name, file] of PAGES) {
      const ready = [];
      const empty = [];
      const firstRun = [];
      const laterRuns = [];
      for (let i = 0; i < repetitions; ++i) {
        const blank = await browser.context.newPage();
        empty.push(await readyTime(blank, pathToFileURL(emptyPage).href));
        await blank.close();

        const page = await browser.context.newPage();
        ready.push(await readyTime(page, `${pathToFileURL(file).href}?seed=${1000 + i}`));
        await page.fill('#spedTestCount', RUN_N);
        // A user's first click comes well after the page's warm-up of its core, which takes a
        // few milliseconds once the page is ready.
        await page.evaluate(() => window.orvenna.warmedUp);
        firstRun.push(await page.evaluate(timedRun));
        for (let run = 0; run < 5; ++run) {
          laterRuns.push(await page.evaluate(timedRun));
        }
        await page.close();
      }
      const { width, height } = SCREENS[screenName];
      console.log(`== the page ${name}, on a ${screenName} screen of ${width} x ${height}`);
      console.log(`ready         ${summary(ready)}`);
      console.log(`  empty page  ${summary(empty)}`);
      console.log(`run, first    ${summary(firstRun)}  N = ${RUN_N}, click to grids, chart and check`);
      console.log(`run, later    ${summary(laterRuns)}`);
      if (!withRepeats || repeats === 0) {
        continue;
      }
      for (const [where, noWorker] of [['in the worker', false], ['on the page\'s thread', true]]) {
        const { times, waits } = await repeatBench(browser.context, noWorker, file);
        console.log(`repeat ${where}: K = ${REPEAT_K}, N = ${RUN_N}, click to the last run shown`);
        console.log(`  time        ${summary(times)}`);
        console.log(`  click wait  ${summary(waits)}`);
      }
    }
  } finally {
    await browser.close();
  }
}

try {
  for (const [name, file] of PAGES) {
    const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
    console.log(`file ${name.padEnd(9)}${kilobytes(statSync(file).size)}, gzipped ${kilobytes(gzipSync(readFileSync(file), { level: 9 }).length)}  ${file}`);
  }
  for (const screen of screens) {
    await screenBench(screen, screen === 'laptop');
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
