// In the window a caption points at its box with a run of dashes as long as the gap between
// them (N's, the degrees of freedom's). In the phone's layout the box stands elsewhere, and a
// run of the window's length would wrap onto a line of its own: the run is cut to the room left
// on the caption's last line instead. Where N's caption and its field cannot share a line, the
// field goes below and the run fills the caption's line.

const RUN = /^(.*?)(-+)(>)$/s;

export class DashCaption {
  // `fieldBelow`: the group whose field may go below the caption, where the two cannot share a
  // line; null where the caption wraps in its own column.
  constructor(label, language, fieldBelow = null) {
    this.label = label;
    this.fieldBelow = fieldBelow;
    this.language = language;
    this.source = label.textContent;
    this.narrow = false;
    language.onChange(() => this.fit());
    new ResizeObserver(() => this.fit()).observe(label.parentElement);
  }

  useLayout(narrow) {
    this.narrow = narrow;
    this.fit();
  }

  fit() {
    const full = this.language.translate(this.source, 'TMainForm');
    const parts = this.narrow ? full.match(RUN) : null;
    this.fieldBelow?.removeAttribute('data-field-below');
    if (!parts) {
      this.show(full);
      return;
    }
    const [, words, dashes, head] = parts;
    const show = (count) => this.show(`${words}${'-'.repeat(count)}${head}`);
    const height = () => this.label.getBoundingClientRect().height;
    const overflows = () => this.label.scrollWidth > this.label.clientWidth;
    show(1);
    if (this.fieldBelow && overflows()) {
      this.fieldBelow.setAttribute('data-field-below', '');
    }
    const lines = height();
    // The longest run that adds no line and runs over nothing: each try lays the caption out
    // once, a handful in all.
    const fits = (count) => {
      show(count);
      return height() <= lines && !overflows();
    };
    let low = 1;
    let high = dashes.length;
    while (low < high) {
      const middle = Math.ceil((low + high) / 2);
      if (fits(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    show(low);
  }

  show(text) {
    if (this.label.textContent !== text) {
      this.label.textContent = text;
    }
  }
}
