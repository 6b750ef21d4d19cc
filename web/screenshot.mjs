// A picture of the page in headless Chromium after one run, as the README shows it:
//   node web/screenshot.mjs FILE.png [seed [ru|en [scale]]]
// The run is seed 33's at M = 7 and N = 100 with the check, in a comma locale; the page speaks
// the language given (Russian unless asked) and is drawn at the device scale given (1).

import { launchChromium, pageAddress } from './tests/browser.mjs';

const [file, seed = '33', language = 'ru', scale = '1'] = process.argv.slice(2);
if (!file || !['ru', 'en'].includes(language) || !(Number(scale) > 0)) {
  console.error('usage: node web/screenshot.mjs FILE.png [seed [ru|en [scale]]]');
  process.exit(2);
}
const browser = await launchChromium({ locale: 'ru-RU', deviceScaleFactor: Number(scale) });
try {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 792, height: 546 });
  await page.goto(pageAddress(`?seed=${seed}&lang=${language}`));
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#spbtnExpRun');
  await page.waitForFunction(() => window.orvenna.form.running === null);
  await page.mouse.move(0, 0);
  await page.evaluate(() => document.activeElement?.blur());
  await page.locator('#MainForm').screenshot({ path: file });
} finally {
  await browser.close();
}
