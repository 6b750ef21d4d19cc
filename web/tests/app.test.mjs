// The page as an app and as a link. Served from a web server with its manifest, icons and
// worker, the browser can install it, and once opened it works with the network gone. A link
// the page makes opens another browser at the same run: the same controls, the same report to
// the byte.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { PAGE_FILE } from './browser.mjs';
import { chromiumForGroup, clickAndSettle, moveM, openLab, save, settled, shownTexts, typeInto } from './lab.mjs';
import { referenceReport } from './reference.mjs';

const SITE = join(dirname(PAGE_FILE), 'site');
const REPORT_FIXTURES = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'report', 'fixtures');
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// A static web server for the site's folder, as a course's site would serve it; 127.0.0.1 is
// a secure context, as HTTPS is.
function serveSite() {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = normalize(join(SITE, path === '/' ? 'index.html' : path));
    try {
      if (!file.startsWith(SITE)) {
        throw new Error('outside the site');
      }
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// The site served for the tests of the enclosing group: started before them, stopped after.
function siteForGroup() {
  let server;
  before(async () => {
    server = await serveSite();
  });
  after(() => server.close());
  return {
    get origin() {
      return `http://127.0.0.1:${server.address().port}`;
    },
  };
}

async function runAndCheck(page) {
  await clickAndSettle(page, 'spbtnExpRun');
  await clickAndSettle(page, 'spbtnChkDistr');
}

describe('the page served as an app', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const site = siteForGroup();

  test('is installable, and works offline once opened', async () => {
    const page = await browser.context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${site.origin}/index.html?seed=5`);
    await page.waitForSelector('html[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.context().newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const online = await save(page, async () => {
      await runAndCheck(page);
      await page.click('#spbtnSavDat');
    });

    await browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
      await runAndCheck(page);
      const offline = await save(page);
      assert.ok(offline.bytes.equals(online.bytes));
      assert.ok(offline.bytes.equals(referenceReport({ seed: 5, m: 7, n: 100, separator: ',' })));
    } finally {
      await browser.context.setOffline(false);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the installed app', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const site = siteForGroup();

  // The browser's own way of opening a file with an installed app, as a file manager asks it:
  // the app's window is launched with the file and shows its report.
  test('opens a report the file manager hands it', async () => {
    const page = await browser.context.newPage();
    await page.goto(`${site.origin}/index.html`);
    await page.waitForSelector('html[data-ready="true"]');
    const cdp = await browser.context.newCDPSession(page);
    const manifestId = `${site.origin}/index.html`;
    await cdp.send('PWA.install', { manifestId, installUrlOrBundleUrl: manifestId });
    const launched = browser.context.waitForEvent('page');
    const report = join(REPORT_FIXTURES, 'worked_report_full.ORV');
    await cdp.send('PWA.launchFilesInApp', { manifestId, files: [report] });
    const app = await launched;
    const errors = [];
    app.on('pageerror', (error) => errors.push(error.message));
    await app.waitForSelector('html[data-ready="true"]');
    await app.waitForFunction(() => document.getElementById('spedTestCount').value === '100' &&
      document.getElementById('edExpR0').value !== '');
    const counts = await app.evaluate(() => [...document.getElementById('strgExpRes').rows[1].cells].slice(1)
      .map((cell) => cell.textContent));
    assert.deepEqual(counts, ['68', '28', '4', '0', '0', '0']);
    assert.equal(await app.inputValue('#edExpR0'), '0,285409793');
    assert.deepEqual(errors, []);
    await app.close();
    await page.close();
  });
});

describe('a link to an experiment', () => {
  const student = chromiumForGroup({ locale: 'ru-RU' });
  const teacher = chromiumForGroup({ locale: 'ru-RU' });
  before(async () => {
    await student.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  });

  test('"Копировать ссылку" makes the link that shows the same run in another browser', async () => {
    const { page, errors } = await openLab(student.context, 77);
    // Two runs come first: the link must carry the draws they took.
    await moveM(page, 12);
    await typeInto(page, 'spedTestCount', '400');
    await clickAndSettle(page, 'spbtnExpRun');
    await clickAndSettle(page, 'spbtnExpRun');
    await typeInto(page, 'edRejectProb', '0,2');
    await clickAndSettle(page, 'spbtnChkDistr');
    await clickAndSettle(page, 'rbtnFuncDistr');
    const shown = await shownTexts(page);
    const saved = await save(page);

    await page.click('#btnLabViews');
    await page.click('#btnCopyLink');
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    const message = await page.textContent('#messageBox p');
    const link = message.trim().split('\n').at(-1);
    assert.match(message, /^Ссылка скопирована/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    assert.match(link, /\?seed=77&m=12&n=400&a=0%2C2&mode=functions&auto=1&lang=ru&draws=400&run=1&check=1$/);
    await page.keyboard.press('Enter');
    await page.locator('#messageBox').waitFor({ state: 'hidden' });

    const opened = await teacher.context.newPage();
    await opened.goto(link);
    await opened.waitForSelector('html[data-ready="true"]');
    await opened.evaluate(() => window.orvenna.opened);
    await settled(opened);
    assert.equal(await opened.inputValue('#edMCount'), '12');
    assert.equal(await opened.inputValue('#spedTestCount'), '400');
    assert.equal(await opened.inputValue('#edRejectProb'), '0,2');
    assert.equal(await opened.isChecked('#rbtnFuncDistr'), true);
    assert.deepEqual(await shownTexts(opened), shown);
    const again = await save(opened);
    assert.ok(again.bytes.equals(saved.bytes), `${again.bytes}\n---\n${saved.bytes}`);
    assert.deepEqual(errors, []);
    await page.close();
    await opened.close();
  });
});
