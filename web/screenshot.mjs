// A picture of the page in headless Chromium after one run, as the README and the user guide show it:
//   node web/screenshot.mjs FILE.png [seed [ru|en [scale [tab|window [screen]]]]]
// The run is seed 33's at M = 7 and N = 100 with the check, in a comma locale; the page speaks
// the language given (Russian unless asked) and is drawn at the device scale given (1). With a
// tab (details, repeat, power, convergence, replay, class, help) the picture is of the second
// window on that tab instead: the repeat's after 200 runs, the power's after 100 runs at M' = 8,
// the replay's after five draws, the class's check of a small class made by orvenna-report, one
// report edited and one name missing. With
// a screen (one of web/tests/screens.mjs, such as phone or monitor) the page is opened on that
// device's screen and the picture is of the whole page, as far down as it goes.

import { SCREENS, screenOptions } from './tests/screens.mjs';
import { launchChromium, pageAddress } from './tests/browser.mjs';
import { referenceReport } from './tests/reference.mjs';

const TABS = ['details', 'repeat', 'power', 'convergence', 'replay', 'class', 'help'];
const REPEAT_K = '200';
const REPLAY_STEPS = 5;

const [file, seed = '33', language = 'ru', scale = '1', view = 'window', screenName] = process.argv.slice(2);
const tab = view === 'window' ? undefined : view;
const screen = screenName === undefined ? null : SCREENS[screenName];
if (!file || !['ru', 'en'].includes(language) || !(Number(scale) > 0) || (tab !== undefined && !TABS.includes(tab))
  || screen === undefined) {
  console.error(`usage: node web/screenshot.mjs FILE.png [seed [ru|en [scale [window|${TABS.join('|')}`
    + ` [${Object.keys(SCREENS).join('|')}]]]]]`);
  process.exit(2);
}

async function showTab(page) {
  await page.keyboard.press('F7');
  await page.click(`#tab${tab[0].toUpperCase()}${tab.slice(1)}`);
  if (tab === 'repeat') {
    await page.fill('#edRepeatCount', REPEAT_K);
    await page.click('#btnRepeatStart');
    await page.waitForFunction(() => !window.orvenna.form.views.repeat.isRunning && window.orvenna.form.running === null);
  } else if (tab === 'power') {
    await page.click('#btnPowerStart');
    await page.waitForFunction(() => !window.orvenna.form.views.power.isRunning);
  } else if (tab === 'replay') {
    for (let step = 0; step < REPLAY_STEPS; ++step) {
      await page.click('#btnReplayStep');
    }
  } else if (tab === 'class') {
    await page.setInputFiles('#fileClassReports', smallClass());
    await page.setInputFiles('#fileClassList', {
      name: 'list.csv', mimeType: 'text/csv', buffer: Buffer.from('file,M,N\nann,5,100\nboris,8,300\nvera,5,100\ngleb,4,200\n'),
    });
    await page.waitForSelector('#tblClass tbody tr:nth-child(5)');
  }
}

function smallClass() {
  const report = (seed, m, n) => referenceReport({ seed, m, n, separator: ',' });
  const ann = report(1, 5, 100);
  const file = (name, buffer) => ({ name, mimeType: 'application/octet-stream', buffer });
  return [
    file('ann.ORV', ann),
    file('boris.ORV', report(2, 9, 300)),
    file('vera.ORV', Buffer.from(ann.toString('latin1').replace('| 78       |', '| 77       |'), 'latin1')),
    file('notes.ORV', Buffer.from('a note, no report\r\n')),
  ];
}

const browser = await launchChromium({
  locale: 'ru-RU', ...(screen ? screenOptions(screen) : {}), deviceScaleFactor: Number(scale),
});
try {
  const page = await browser.context.newPage();
  // The second window below the window, at its full width.
  if (!screen) {
    await page.setViewportSize({ width: tab ? 820 : 792, height: 546 });
  }
  await page.goto(pageAddress(`?seed=${seed}&lang=${language}`));
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#spbtnExpRun');
  await page.waitForFunction(() => window.orvenna.form.running === null);
  if (tab) {
    await showTab(page);
  }
  await page.mouse.move(0, 0);
  await page.evaluate(() => document.activeElement?.blur());
  if (screen) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: file, fullPage: true });
  } else {
    await page.locator(tab ? '#LabViews' : '#MainForm').screenshot({ path: file });
  }
} finally {
  await browser.close();
}
