// The lab page driven as a user drives it: the mouse and keys on its controls, and what it
// shows read back from the page itself.

import { readFileSync } from 'node:fs';
import { after, before } from 'node:test';
import { launchChromium, pageAddress } from './browser.mjs';

// A browser for the tests of the enclosing group: launched before them, closed after them.
export function chromiumForGroup(options) {
  let launched = null;
  before(async () => {
    launched = await launchChromium(options);
  });
  after(async () => {
    await launched?.close();
  });
  return {
    get context() {
      return launched.context;
    },
  };
}

// A page of the lab seeded with `seed`, in the language `lang` (ru or en), with every error it
// logs and every network request it makes collected; `beforePage` runs in the page before any
// of its own script, and `params` go into its address too.
export async function openLab(context, seed, beforePage = null, { lang = 'ru', params = {} } = {}) {
  const page = await context.newPage();
  if (beforePage) {
    await page.addInitScript(beforePage);
  }
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      errors.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  // The page is whole in its file: it asks the network for nothing.
  page.on('request', (request) => {
    if (!/^(file|data|blob):/.test(request.url())) {
      errors.push(`network: ${request.url()}`);
    }
  });
  const downloads = [];
  page.on('download', (download) => downloads.push(download));
  // A language of null leaves the choice to the browser's languages.
  const asked = new URLSearchParams(lang === null ? params : { lang, ...params });
  if (seed !== undefined) {
    asked.set('seed', String(seed));
  }
  await page.goto(pageAddress(`?${asked}`));
  await page.waitForSelector('html[data-ready="true"]');
  return { page, errors, downloads };
}

// Waits until the handler started by the last action has run to its end.
export async function settled(page) {
  await page.waitForFunction(() => window.orvenna.form.running === null);
}

// The track bar moved with its keys: Home, then Page Up (2 each) and an arrow key.
export async function moveM(page, m) {
  const slider = page.locator('#tbMCount');
  await slider.focus();
  await slider.press('Home');
  for (let i = 0; i < Math.floor((m - 1) / 2); ++i) {
    await slider.press('PageUp');
  }
  if ((m - 1) % 2 === 1) {
    await slider.press('ArrowRight');
  }
}

export async function typeInto(page, id, text) {
  const box = page.locator(`#${id}`);
  await box.click({ clickCount: 3 });
  await box.press('Control+A');
  if (text === '') {
    await box.press('Delete');
  } else {
    await box.pressSequentially(text);
  }
}

export async function clickAndSettle(page, id) {
  await page.click(`#${id}`);
  await settled(page);
}

// Saves and returns the downloaded bytes with the file's suggested name.
export async function save(page, press = () => page.click('#spbtnSavDat')) {
  const [download] = await Promise.all([page.waitForEvent('download'), press()]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// Every grid cell and box text a run and a check fill, as the page shows them.
export async function shownTexts(page) {
  return page.evaluate(() => {
    const cells = (id, firstRow, rowCount, firstColumn, columnCount) => {
      const rows = [...document.getElementById(id).rows];
      return rows.slice(firstRow, firstRow + rowCount).map((row) =>
        [...row.cells].slice(firstColumn, firstColumn + columnCount).map((cell) => cell.textContent));
    };
    const value = (id) => document.getElementById(id).value;
    return {
      expRes: cells('strgExpRes', 1, 4, 1, 6),
      distrRes: cells('strgDistrRes', 1, 3, 1, 7),
      statVals: cells('strgStatVals', 1, 1, 0, 6)[0],
      maxFreqDif: value('edMaxFreqDif'),
      maxDistrDif: value('edMaxDistrDif'),
      expR0: value('edExpR0'),
      probRecv: value('edProbRecv'),
      gauge: document.getElementById('cGaugeP0').getAttribute('aria-valuenow'),
      decision: document.getElementById('labDecision').textContent,
    };
  });
}

// The window's controls in the order Tab reaches them.
export const TAB_ORDER = [
  'memTaskText', 'tbMCount', 'edMCount', 'spedTestCount',
  'spbtnExpRun', 'spbtnChkDistr', 'spbtnSavDat',
  'strgExpRes', 'strgDistrRes', 'strgStatVals', 'chartGraphs', 'rbtnPolyDistr',
  'edMaxFreqDif', 'edMaxDistrDif',
  'edRejectProb', 'edFreeR', 'edProbRecv', 'edExpR0', 'chbAutoCheckD', 'cGaugeP0',
];

// The ids of the elements Tab reaches, in order, from the start of the page until the focus
// leaves it.
export async function tabOrder(page) {
  await page.evaluate(() => document.activeElement?.blur());
  const order = [];
  for (let step = 0; step < 40; ++step) {
    await page.keyboard.press('Tab');
    const id = await page.evaluate(() => document.activeElement?.id ?? '');
    if (id === '' || order.includes(id)) {
      break;
    }
    order.push(id);
  }
  return order;
}
