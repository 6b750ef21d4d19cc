// Texts keep their places, as in the window: a caption, cell or box text wider than its room
// is drawn in a slightly smaller font instead of being cut or running over its neighbour.

const SMALLEST_SIZE = 8; // px
const SIZE_STEP = 0.25; // px

function layoutSize(element) {
  if (!element.dataset.layoutSize) {
    element.dataset.layoutSize = getComputedStyle(element).fontSize;
  }
  return Number.parseFloat(element.dataset.layoutSize);
}

// Shrinks the font of `element` until `overflow()` (how many pixels it is too wide) is none.
function shrinkUntilItFits(element, overflow) {
  const size = layoutSize(element);
  element.style.fontSize = '';
  let excess = overflow();
  if (excess <= 0) {
    return;
  }
  // Widths grow in proportion to the size: start near the proportional size, then step down.
  const width = element.scrollWidth;
  let fitted = Math.max(SMALLEST_SIZE, Math.floor((size * (width - excess)) / width / SIZE_STEP) * SIZE_STEP);
  element.style.fontSize = `${fitted}px`;
  excess = overflow();
  while (excess > 0 && fitted > SMALLEST_SIZE) {
    fitted -= SIZE_STEP;
    element.style.fontSize = `${fitted}px`;
    excess = overflow();
  }
}

// The x where a caption must end: its parent's inner edge, or the nearest control to its
// right on the same line.
function rightLimit(element) {
  const parent = element.offsetParent;
  let limit = parent.clientWidth;
  const top = element.offsetTop;
  const bottom = top + element.offsetHeight;
  for (const sibling of parent.children) {
    if (sibling === element || sibling.classList.contains('frame') || sibling.offsetParent !== parent) {
      continue;
    }
    const sameLine = sibling.offsetTop < bottom && top < sibling.offsetTop + sibling.offsetHeight;
    if (sameLine && sibling.offsetLeft > element.offsetLeft) {
      limit = Math.min(limit, sibling.offsetLeft);
    }
  }
  return limit;
}

export function fitCaption(element) {
  const room = rightLimit(element) - element.offsetLeft;
  shrinkUntilItFits(element, () => element.scrollWidth - room);
}

// A box or a grid cell: its text within its own inner width.
export function fitContent(element) {
  shrinkUntilItFits(element, () => element.scrollWidth - element.clientWidth);
}

export function fitAll(elements, fit) {
  // Reading every width first costs one layout; only the texts that overflow are refitted.
  const overflowing = [...elements].filter(
    (element) => element.style.fontSize !== '' || element.scrollWidth > element.clientWidth);
  overflowing.forEach(fit);
}
