// Headless Debian Chromium for the page's tests and benchmark: the system's browser, a fresh
// profile, nothing fetched from the network.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.ORVENNA_CHROMIUM ?? '/usr/bin/chromium';
export const PAGE_FILE = resolve(process.env.ORVENNA_PAGE ?? join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'web', 'orvenna.html'));

export function pageAddress(query = '') {
  return `${pathToFileURL(PAGE_FILE).href}${query}`;
}

// One browser with its own throw-away profile; close() removes the profile too. The locale
// gives the page its decimal separator and the browser's languages; a viewport, touch and a
// mobile viewport emulate a device's screen; `args` are more of the browser's switches.
export async function launchChromium({
  locale = 'ru-RU', deviceScaleFactor = 1, viewport, isMobile = false, hasTouch = false, args = [],
} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'orvenna-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    acceptDownloads: true,
    locale,
    deviceScaleFactor,
    // A laptop's screen unless told: large enough for the window's layout.
    viewport: viewport ?? { width: 1280, height: 800 },
    isMobile,
    hasTouch,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...args,
    ],
  });
  // The tests save by the browser's download, which they can catch; the save dialog a page can
  // ask for is a window of the system's, out of their reach, and stands in only where a test
  // puts its own in its place.
  await context.addInitScript(() => {
    delete window.showSaveFilePicker;
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
