// A picture of the page in headless Chromium after one run, as the README shows it:
//   node web/screenshot.mjs FILE.png [seed]
// The run is seed 33's at M = 7 and N = 100 with the check, in a comma locale.

import { launchChromium, pageAddress } from './tests/browser.mjs';

const [file, seed = '33'] = process.argv.slice(2);
if (!file) {
  console.error('usage: node web/screenshot.mjs FILE.png [seed]');
  process.exit(2);
}
const browser = await launchChromium({ locale: 'ru-RU' });
try {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 792, height: 546 });
  await page.goto(pageAddress(`?seed=${seed}`));
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#spbtnExpRun');
  await page.waitForFunction(() => window.orvenna.form.running === null);
  await page.mouse.move(0, 0);
  await page.evaluate(() => document.activeElement?.blur());
  await page.locator('#MainForm').screenshot({ path: file });
} finally {
  await browser.close();
}
