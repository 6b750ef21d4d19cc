// The screens the page is tried on, from a phone held upright to a large monitor. Phones and the
// tablet are emulated as Chromium's device mode does: a mobile viewport with touch, at their
// screens' device pixels to the CSS pixel. Every screen takes taps.

export const SCREENS = {
  phone: { width: 360, height: 740, mobile: true, deviceScaleFactor: 3 },
  'phone-tall': { width: 390, height: 844, mobile: true, deviceScaleFactor: 3 },
  'phone-side': { width: 844, height: 390, mobile: true, deviceScaleFactor: 3 },
  tablet: { width: 820, height: 1180, mobile: true, deviceScaleFactor: 2 },
  // A common laptop's browser window: too short for the window's layout at a readable scale.
  'laptop-short': { width: 1366, height: 650, mobile: false, deviceScaleFactor: 1 },
  laptop: { width: 1280, height: 800, mobile: false, deviceScaleFactor: 1 },
  monitor: { width: 1920, height: 1080, mobile: false, deviceScaleFactor: 1 },
  'large-monitor': { width: 2560, height: 1440, mobile: false, deviceScaleFactor: 1 },
};

// The browser's options for a screen, for launchChromium.
export function screenOptions({ width, height, mobile, deviceScaleFactor }) {
  return { viewport: { width, height }, isMobile: mobile, hasTouch: true, deviceScaleFactor };
}
