// Texts keep their places, as in the window: a caption, cell or box text wider than its room
// is drawn in a slightly smaller font instead of being cut or running over its neighbour.
// Every width is read before any font is set, so a fit costs one layout of the page at most;
// a box's, result cell's or the decision's text is measured on a canvas, so a run's fit needs
// no layout at all.

const SMALLEST_SIZE = 8; // px
const SIZE_STEP = 0.25; // px
const SAFETY = 1; // px: rounding of the page's text against the canvas's

// Made on the first text measured on it, or by prepareMeasure once the page takes input: a
// canvas context is slow to make and the page's opening measures nothing on it.
let canvasContext = null;
let canvasFont = '';
function measure() {
  canvasContext ??= document.createElement('canvas').getContext('2d');
  return canvasContext;
}

export function prepareMeasure() {
  measure();
}
// Texts that change as the page works, a result cell's or a caption's, measured on the canvas
// as a box's text is, so that fitting one needs no layout of the page in the middle of a run.
const canvasTexts = new WeakSet();
export function measureOnCanvas(element) {
  canvasTexts.add(element);
}

let layouts = new WeakMap();
let placesOf = new WeakMap();
// The elements drawn in a smaller font than their own.
const shrunk = new Set();

// On a narrow screen the style has a layout of its own, in which texts wrap and grids scroll:
// nothing is fitted there, and back in the window's layout every room is measured anew from
// the texts' own fonts.
let fitting = true;
export function fitInWindowLayout(windowLayout) {
  if (windowLayout && !fitting) {
    layouts = new WeakMap();
    placesOf = new WeakMap();
    for (const element of shrunk) {
      element.style.fontSize = '';
    }
    shrunk.clear();
  }
  fitting = windowLayout;
}

// An element's font and the room for its text as the layout gives them, read once: the
// window's places never move.
function layoutOf(element, room) {
  let layout = layouts.get(element);
  if (!layout) {
    const style = getComputedStyle(element);
    const size = Number.parseFloat(style.fontSize);
    layout = {
      size,
      // Setting a canvas's font parses it: the text is made once and set only when it changes.
      font: `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`,
      onCanvas: 'value' in element || canvasTexts.has(element),
      room: room() - SAFETY,
    };
    layouts.set(element, layout);
  }
  return layout;
}

// The width of an element's text in its layout font: a box's or result cell's text measured
// on a canvas, any other text as the page has laid it out, scaled back from the size it is
// drawn in now.
function layoutWidth(element, layout) {
  if (layout.onCanvas) {
    const context = measure();
    if (canvasFont !== layout.font) {
      context.font = layout.font;
      canvasFont = layout.font;
    }
    return context.measureText('value' in element ? element.value : element.textContent).width;
  }
  const range = document.createRange();
  range.selectNodeContents(element);
  const drawnSize = element.style.fontSize === '' ? layout.size : Number.parseFloat(element.style.fontSize);
  return (range.getBoundingClientRect().width * layout.size) / drawnSize / pageScale(element);
}

// How much smaller than its own pixels the window is drawn on a small screen: a text's width
// on the screen is scaled back by it.
function pageScale(element) {
  const page = element.closest('main');
  return page ? page.getBoundingClientRect().width / page.offsetWidth : 1;
}

function fitText(element, width, layout) {
  // Widths grow in proportion to the size: the largest size on the step grid that fits.
  const size = width <= layout.room
    ? layout.size
    : Math.max(SMALLEST_SIZE, Math.floor((layout.size * layout.room) / width / SIZE_STEP) * SIZE_STEP);
  const wanted = size === layout.size ? '' : `${size}px`;
  if (element.style.fontSize !== wanted) {
    element.style.fontSize = wanted;
    if (wanted === '') {
      shrunk.delete(element);
    } else {
      shrunk.add(element);
    }
  }
}

// The boxes of a container's controls, read once: captions on one line look at each other.
function controlPlaces(parent) {
  let places = placesOf.get(parent);
  if (!places) {
    places = [...parent.children]
      .filter((child) => !child.classList.contains('frame') && child.offsetParent === parent)
      .map((child) => ({
        child, left: child.offsetLeft, top: child.offsetTop, bottom: child.offsetTop + child.offsetHeight,
      }));
    placesOf.set(parent, places);
  }
  return places;
}

// The x where a caption must end: its parent's inner edge, or the nearest control to its
// right on the same line.
function rightLimit(element) {
  const parent = element.offsetParent;
  const places = controlPlaces(parent);
  const own = places.find(({ child }) => child === element);
  let limit = parent.clientWidth;
  for (const { child, left, top, bottom } of places) {
    const sameLine = top < own.bottom && own.top < bottom;
    if (child !== element && sameLine && left > own.left) {
      limit = Math.min(limit, left);
    }
  }
  return limit;
}

// A caption, or the text beside a radio button or check box.
function captionParts(element) {
  const text = element.querySelector('span') ?? element;
  const layout = layoutOf(text, () =>
    rightLimit(element) - element.offsetLeft - (text === element ? 0 : text.offsetLeft));
  return { text, layout };
}

// A box or a grid cell: its text within its own inner width.
function contentParts(element) {
  const layout = layoutOf(element, () => {
    const style = getComputedStyle(element);
    return element.clientWidth - Number.parseFloat(style.paddingLeft) - Number.parseFloat(style.paddingRight);
  });
  return { text: element, layout };
}

function measured(elements, partsOf) {
  return [...elements].map(partsOf).map(({ text, layout }) => ({ text, layout, width: layoutWidth(text, layout) }));
}

function fitMeasured(parts) {
  for (const { text, layout, width } of parts) {
    fitText(text, width, layout);
  }
}

export function fitCaptions(elements) {
  if (fitting) {
    fitMeasured(measured(elements, captionParts));
  }
}

export function fitContents(elements) {
  if (fitting) {
    fitMeasured(measured(elements, contentParts));
  }
}

// Captions and contents together, in one layout.
export function fitAll(captions, contents) {
  if (fitting) {
    fitMeasured([...measured(captions, captionParts), ...measured(contents, contentParts)]);
  }
}

// The page's opening in one layout: the captions and the headings are measured, and the
// rooms and fonts of the boxes and result cells read for later fits, before any font is set.
export function fitOpening(captions, headings, contents) {
  if (!fitting) {
    return;
  }
  const parts = [...measured(captions, captionParts), ...measured(headings, contentParts)];
  for (const element of contents) {
    contentParts(element);
  }
  fitMeasured(parts);
}
