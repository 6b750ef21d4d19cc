// The files a user gives the page to open, made on disk as they come: reports as the program
// saves them, the page's own saved reports, reports edited by hand, and files that are no
// report at all. Each says whether the page must refuse it.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { referenceReport } from './reference.mjs';

// The most a report can be (256 KiB); a larger file is refused whatever it holds.
const REPORT_BYTES = 256 * 1024;
// Fewer lines than this is no report, whatever they say: the shortest report has 27.
const CUT_BELOW = 20;
const KEPT_SAVES = 16;

export const FILE_KINDS = ['report', 'saved', 'edited', 'lf', 'unterminated', 'empty', 'random', 'large', 'cut'];

export class ReportFiles {
  constructor(folder, random) {
    this.folder = folder;
    this.random = random;
    this.saved = [];
    this.made = 0;
  }

  // A report the page saved, kept to be opened again later.
  remember(bytes) {
    this.saved.push(bytes);
    if (this.saved.length > KEPT_SAVES) {
      this.saved.shift();
    }
  }

  // A report as orvenna-report writes it for a random lab.
  programReport() {
    const { random } = this;
    const separator = random.pick([',', '.']);
    return referenceReport({
      seed: random.below(2 ** 32),
      m: random.between(1, 95),
      n: random.pick([0, 1, 5, 100, random.between(0, 100000), 100000]),
      separator,
      alpha: random.chance(0.7) ? undefined : random.pick([`0${separator}05`, 'abc', '2', `0${separator}5`]),
      check: random.chance(0.85),
    });
  }

  anyReport() {
    return this.saved.length > 0 && this.random.chance(0.5) ? this.random.pick(this.saved) : this.programReport();
  }

  // The bytes of a file of `kind`, and whether the page must refuse it.
  contents(kind) {
    const { random } = this;
    const lines = () => this.anyReport().toString('latin1').split('\r\n');
    switch (kind) {
      case 'report':
        return { bytes: this.programReport(), refused: false };
      case 'saved':
        return { bytes: this.anyReport(), refused: false };
      case 'edited': {
        // One digit of one line changed: a number edited, which may still leave a report.
        const text = lines();
        const row = random.between(0, text.length - 1);
        const digits = [...text[row].matchAll(/\d/g)];
        if (digits.length > 0) {
          const { index } = random.pick(digits);
          text[row] = text[row].slice(0, index) + String(random.below(10)) + text[row].slice(index + 1);
        }
        return { bytes: Buffer.from(text.join('\r\n'), 'latin1'), refused: null };
      }
      case 'lf':
        return { bytes: Buffer.from(lines().join('\n'), 'latin1'), refused: false };
      case 'unterminated':
        return { bytes: Buffer.from(lines().join('\r\n').replace(/\r\n$/, ''), 'latin1'), refused: null };
      case 'empty':
        return { bytes: Buffer.alloc(0), refused: true };
      case 'random':
        return { bytes: random.bytes(random.between(1, 4000)), refused: true };
      case 'large':
        return { bytes: Buffer.concat([this.anyReport(), Buffer.alloc(REPORT_BYTES, ' ')]), refused: true };
      case 'cut':
        return { bytes: Buffer.from(lines().slice(0, random.between(0, CUT_BELOW - 1)).join('\r\n'), 'latin1'), refused: true };
      default:
        throw new Error(`no file of the kind ${kind}`);
    }
  }

  // A file of `kind` on disk: its name, path and bytes, and whether it must be refused (null
  // where either may come of it).
  make(kind) {
    const { bytes, refused } = this.contents(kind);
    return { ...this.write(kind, this.random.pick(['ORV', 'ORV', 'orv']), bytes), refused };
  }

  // Any file, named by its kind and a number of its own.
  write(kind, extension, bytes) {
    this.made += 1;
    const name = `${kind}-${this.made}.${extension}`;
    const path = join(this.folder, name);
    writeFileSync(path, bytes);
    return { kind, name, path, bytes, refused: null };
  }
}
