// The C++ program's own answer for the same inputs: orvenna-report's bytes, and the texts of
// every grid cell and box read back out of them.

import { execFileSync, spawnSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ORVENNA_REPORT = resolve(process.env.ORVENNA_REPORT
  ?? join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'dev', 'cli', 'orvenna-report'));

// The report of the run (with `runs`, of the last of that many runs), or what `extra` options
// print instead.
export function referenceReport({ seed, m, n, separator, alpha, check = true, runs }, extra = []) {
  const args = ['--mcount', String(m), '--tests', String(n), '--seed', String(seed), '--separator', separator];
  if (alpha !== undefined) {
    args.push('--alpha', alpha);
  }
  if (!check) {
    args.push('--no-check');
  }
  if (runs !== undefined) {
    args.push('--repeat', String(runs));
  }
  return execFileSync(ORVENNA_REPORT, [...args, ...extra], { stdio: ['ignore', 'pipe', 'pipe'] });
}

// The program's JSON for the same options: the run's, or with `runs` the repeat's.
export function referenceJson(options) {
  return JSON.parse(referenceReport(options, ['--json']).toString());
}

// The first `count` draws of the run as the program prints them: t, r, x and y (null for a draw
// in no interval).
export function referenceDraws(options, count) {
  const lines = referenceReport(options, ['--draws', String(count)]).toString('latin1').split('\n');
  return lines.slice(0, count).map((line) => {
    const [t, r, x, y] = line.split('\t');
    return { t: Number(t), r, x, y: y === '' ? null : Number(y) };
  });
}

// The message the program gives for the text of a, as it writes it on standard error.
export function referenceMessage(options) {
  const result = spawnSync(ORVENNA_REPORT, [
    '--mcount', String(options.m), '--tests', String(options.n), '--seed', String(options.seed),
    '--separator', options.separator, '--alpha', options.alpha,
  ], { encoding: 'utf8' });
  return result.stderr.replace(/\n$/, '');
}

// The cells of a table line: after its 13-character label and "| ", each text is followed by
// " | "; the n(i) fill is taken off.
const LABEL_WIDTH = 15;
function cellsOf(line) {
  return line.slice(LABEL_WIDTH).split(' | ').slice(0, -1).map((text) => text.replace(/ +$/, ''));
}

function valueAfter(line, prefix) {
  if (!line.startsWith(prefix) || !line.endsWith(';')) {
    throw new Error(`the report line "${line}" does not start with "${prefix}"`);
  }
  return line.slice(prefix.length, -1);
}

// Every text the page must show after that run (and check, when the report has one).
export function textsOfReport(bytes) {
  const lines = bytes.toString('latin1').split('\r\n');
  const stat = lines[22].split('|').map((text) => text.trim()).slice(0, 6);
  const texts = {
    expRes: [lines[7], lines[8], lines[9], lines[10]].map(cellsOf),
    distrRes: [lines[15], lines[16], lines[17]].map(cellsOf),
    statVals: stat,
    maxFreqDif: valueAfter(lines[24], 'A = max |P(i)-P*(i)| = '),
    maxDistrDif: valueAfter(lines[25], 'B = max |F(y)-F*(y)| = '),
  };
  if (lines.length > 30) {
    texts.expR0 = valueAfter(lines[30], 'Observed Crete Value ---------------- R0 = ');
    const p0 = valueAfter(lines[31], 'Hypothesis Recive Probability ------- P0 = ');
    [, texts.probRecv, texts.gauge] = p0.match(/^(.*) \((\d+)%\)$/);
    texts.accepted = lines[32] === 'CONCLUSION: Hypothesis is RECEIVED;';
  }
  return texts;
}
