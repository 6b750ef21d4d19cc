// A table wider than its frame scrolls sideways within it, and on a phone no scroll bar shows
// that it does: the frame fades out at each side where more of the table lies, so that a cut
// column reads as cut, not as the table's end.

const SCROLLERS = '.class-table-holder, #MainForm .grid, .views-table, .views .density, .views-tabs';
// Less than a pixel beyond the frame is rounding, not a column to scroll to.
const SLACK = 1;

function mark(element) {
  const hidden = element.scrollWidth - element.clientWidth;
  const left = hidden > SLACK && element.scrollLeft > SLACK;
  const right = hidden > SLACK && element.scrollLeft < hidden - SLACK;
  if (element.hasAttribute('data-more-left') !== left) {
    element.toggleAttribute('data-more-left', left);
  }
  if (element.hasAttribute('data-more-right') !== right) {
    element.toggleAttribute('data-more-right', right);
  }
}

export function showSideScroll(window) {
  const { document } = window;
  let pending = false;
  // Tables fill and frames change size in bursts: one look after each burst is enough.
  const markAll = () => {
    if (!pending) {
      pending = true;
      window.requestAnimationFrame(() => {
        pending = false;
        document.querySelectorAll(SCROLLERS).forEach(mark);
      });
    }
  };
  document.addEventListener('scroll', (event) => {
    if (event.target instanceof window.Element && event.target.matches(SCROLLERS)) {
      mark(event.target);
    }
  }, { capture: true, passive: true });
  window.addEventListener('resize', markAll);
  // Attributes are left out, so that the marks set here do not call for another look.
  new window.MutationObserver(markAll).observe(document.body, { childList: true, subtree: true, characterData: true });
  markAll();
}
