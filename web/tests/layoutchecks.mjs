// What the page's layout must hold, read in the page: the window's places, texts whole in their
// rooms, and on a narrow screen text and controls of a phone's sizes with nothing side by side
// that overlaps and nothing wider than the screen.

// The window's places on its client area: a group's own place plus the control's within it.
export const PLACES = [
  ['gbParametrs', 288, 0, 501, 67],
  ['tbMCount', 288 + 203, 10, 260, 31],
  ['edMCount', 288 + 460, 12, 35, 21],
  ['spedTestCount', 288 + 422, 39, 73, 22],
  ['gbExperiments', 0, 70, 689, 475],
  ['spbtnExpRun', 10, 70 + 20, 70, 70],
  ['spbtnChkDistr', 10, 70 + 93, 70, 70],
  ['spbtnSavDat', 10, 70 + 166, 70, 70],
  ['strgExpRes', 89, 70 + 16, 340, 119],
  ['strgDistrRes', 89, 70 + 142, 340, 96],
  ['strgStatVals', 5, 70 + 241, 424, 50],
  ['chartGraphs', 433, 70 + 17, 251, 266],
  ['edMaxFreqDif', 165, 70 + 301, 90, 18],
  ['edMaxDistrDif', 165, 70 + 325, 90, 18],
  ['edRejectProb', 5 + 204, 70 + 354 + 30, 73, 18],
  ['edFreeR', 5 + 204, 70 + 354 + 52, 73, 18],
  ['edProbRecv', 5 + 319, 70 + 354 + 52, 73, 18],
  ['edExpR0', 5 + 204, 70 + 354 + 74, 73, 18],
  ['cGaugeP0', 432 + 4, 70 + 408 + 21, 244, 29],
  ['shpTheor', 433 + 5, 70 + 288 + 74, 25, 17],
  ['gbAbout', 695, 70, 95, 474],
  ['imProgLogo', 695 + 7, 70 + 15, 80, 80],
  ['Image1', 695 + 8, 70 + 389, 80, 80],
];

// Texts that do not fit their room: a caption running past the next control on its line, a
// cell or box whose text is cut.
export function overflowingTexts() {
  const problems = [];
  const textWidth = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width;
  };
  for (const element of document.querySelectorAll('td, th, .cell-box, .cell-text, input[type="text"], input[type="number"]')) {
    if (element.scrollWidth > element.clientWidth) {
      problems.push(`${element.id || element.textContent}: ${element.scrollWidth} > ${element.clientWidth}`);
    }
  }
  for (const caption of document.querySelectorAll('.label, .choice span, .caption')) {
    const box = caption.getBoundingClientRect();
    const right = box.left + textWidth(caption);
    const holder = caption.closest('.choice') ?? caption;
    const parent = holder.offsetParent;
    for (const other of parent.children) {
      if (other === holder || other.classList.contains('frame') || other.contains(caption)) {
        continue;
      }
      const place = other.getBoundingClientRect();
      const sameLine = place.top < box.bottom - 1 && box.top < place.bottom - 1;
      if (sameLine && place.left > box.left && right > place.left + 0.5) {
        problems.push(`"${caption.textContent}" runs into ${other.id || other.className}`);
      }
    }
    if (right > parent.getBoundingClientRect().right + 0.5) {
      problems.push(`"${caption.textContent}" runs out of its group`);
    }
  }
  return problems;
}

// Texts of cells and boxes drawn in a smaller font than their own though they would fit in it
// with room to spare, and how many are drawn smaller at all. Each is tried in its own font for
// a moment; a box's text, which a range cannot hold, by the width it scrolls.
export function needlesslySmallTexts() {
  const SPARE = 2; // px in the window's own pixels: more than the fit keeps for rounding
  const main = document.getElementById('MainForm');
  const scale = main.getBoundingClientRect().width / main.offsetWidth;
  const padding = (element) => {
    const style = getComputedStyle(element);
    return Number.parseFloat(style.paddingLeft) + Number.parseFloat(style.paddingRight);
  };
  const innerWidth = (element) => element.clientWidth - padding(element);
  const textWidth = (element) => {
    if (element instanceof HTMLInputElement) {
      return element.scrollWidth - padding(element);
    }
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width / scale;
  };
  const problems = [];
  let smaller = 0;
  for (const element of main.querySelectorAll('.cell-text, input[type="text"]')) {
    const text = element instanceof HTMLInputElement ? element.value : element.textContent;
    const fitted = element.style.fontSize;
    if (text === '' || fitted === '') {
      continue;
    }
    smaller += 1;
    element.style.fontSize = '';
    const width = textWidth(element);
    const room = innerWidth(element instanceof HTMLInputElement ? element : element.parentElement);
    if (width < room - SPARE) {
      problems.push(`"${text}" is drawn at ${fitted} though ${width.toFixed(2)} px fit in ${room} px`);
    }
    element.style.fontSize = fitted;
  }
  return { problems, smaller };
}

// How much larger than its own pixels the window is drawn.
export async function drawnScale(page) {
  return page.evaluate(() => {
    const main = document.getElementById('MainForm');
    return main.getBoundingClientRect().width / main.offsetWidth;
  });
}

// The page refits on the resize event, which may come after a new size is set: this waits
// until the window is drawn at the scale the new size gives.
export async function waitForScale(page, scale) {
  await page.waitForFunction((wanted) => {
    const main = document.getElementById('MainForm');
    return Math.abs(main.getBoundingClientRect().width - main.offsetWidth * wanted) < 0.5;
  }, scale);
}

// Each of PLACES as the page has it, in the window's own pixels however large it is drawn.
export async function windowPlaces(page) {
  const scale = await drawnScale(page);
  const origin = await page.locator('#MainForm').boundingBox();
  const places = [];
  for (const [id] of PLACES) {
    const box = await page.locator(`#${id}`).boundingBox();
    places.push([id, ...[box.x - origin.x, box.y - origin.y, box.width, box.height].map((value) => Math.round(value / scale))]);
  }
  return places;
}

// Texts drawn smaller than `smallest` CSS pixels as they reach the screen: a font's size times
// the scale the window is drawn at, the zoom of the second window or the message box, or an
// SVG drawing's own scale. Runs in the page.
export function textsSmallerThan(smallest) {
  const problems = [];
  const main = document.getElementById('MainForm');
  const mainScale = main.getBoundingClientRect().width / main.offsetWidth;
  const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = texts.nextNode(); node !== null; node = texts.nextNode()) {
    const range = document.createRange();
    range.selectNodeContents(node);
    const element = node.parentElement;
    if (node.data.trim() === '' || range.getClientRects().length === 0 || element.closest('script, style, title')) {
      continue;
    }
    let size = Number.parseFloat(getComputedStyle(element).fontSize);
    if (element instanceof SVGElement) {
      size *= element.getScreenCTM().a;
    } else {
      size *= (element.currentCSSZoom ?? 1) * (main.contains(element) ? mainScale : 1);
    }
    if (size < smallest - 0.01) {
      problems.push(`"${node.data.trim()}" is drawn at ${size.toFixed(2)}px`);
    }
  }
  return problems;
}

// What is wrong with the narrow screen's layout: text under 14 pixels, targets under 44, the page
// scrolling sideways, parts over each other.
export async function narrowScreenProblems(page) {
  return [...await page.evaluate(textsSmallerThan, 14), ...await page.evaluate(narrowProblems)];
}

// On a narrow screen: the page no wider than the screen, no control under 44 x 44, and no two
// parts of a group over each other but the track bar's ticks.
export function narrowProblems() {
  // Runs in the page: its constants are its own. A radio button or check box takes a tap on
  // its caption too.
  const TAPPED = 'button, input:not([type="file"]), select, textarea';
  const SMALLEST_TARGET = 44; // CSS px
  const problems = [];
  const page = document.scrollingElement;
  if (page.scrollWidth > window.innerWidth) {
    problems.push(`the page scrolls sideways: ${page.scrollWidth} > ${window.innerWidth}`);
  }
  for (const control of document.querySelectorAll(TAPPED)) {
    if (control.getClientRects().length === 0) {
      continue;
    }
    const target = control.closest('label') ?? control;
    const box = target.getBoundingClientRect();
    if (box.width < SMALLEST_TARGET || box.height < SMALLEST_TARGET) {
      problems.push(`${control.id || control.textContent} takes a tap in ${box.width} x ${box.height}`);
    }
  }
  for (const parent of document.querySelectorAll('#MainForm, #MainForm .group')) {
    // The track bar's ticks are drawn on it, as in the window.
    const parts = [...parent.children].filter((child) => !child.classList.contains('frame')
      && child.getAttribute('aria-hidden') !== 'true' && child.getClientRects().length > 0);
    const boxes = parts.map((part) => part.getBoundingClientRect());
    boxes.forEach((box, i) => {
      for (let j = i + 1; j < boxes.length; ++j) {
        const other = boxes[j];
        if (box.left < other.right - 0.5 && other.left < box.right - 0.5 && box.top < other.bottom - 0.5 && other.top < box.bottom - 0.5) {
          problems.push(`${parts[i].id || parts[i].className} overlaps ${parts[j].id || parts[j].className}`);
        }
      }
    });
  }
  return problems;
}
