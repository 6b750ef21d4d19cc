// In the window N's caption points at its field with a run of dashes as long as the gap between
// them. In the phone's layout the field stands at the end of the caption's line, and the run is
// cut to the room left there rather than wrapped onto a line of its own; where even the words
// and the field cannot share a line, the field goes below and the run fills the caption's line.

const RUN = /^(.*?)(-+)(>)$/s;

export class DashCaption {
  constructor(label, language) {
    this.label = label;
    this.group = label.parentElement;
    this.language = language;
    this.source = label.textContent;
    this.narrow = false;
    language.onChange(() => this.fit());
    new ResizeObserver(() => this.fit()).observe(this.group);
  }

  useLayout(narrow) {
    this.narrow = narrow;
    this.fit();
  }

  fit() {
    const full = this.language.translate(this.source, 'TMainForm');
    const parts = this.narrow ? full.match(RUN) : null;
    if (!parts) {
      this.show(full);
      this.group.removeAttribute('data-field-below');
      return;
    }
    const [, words, dashes, head] = parts;
    const fits = (count) => {
      this.show(`${words}${'-'.repeat(count)}${head}`);
      return this.label.scrollWidth <= this.label.clientWidth;
    };
    this.group.removeAttribute('data-field-below');
    if (!fits(1)) {
      this.group.setAttribute('data-field-below', '');
    }
    // The longest run that fits: each try lays the caption out once, a handful in all.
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
    fits(low);
  }

  show(text) {
    if (this.label.textContent !== text) {
      this.label.textContent = text;
    }
  }
}
