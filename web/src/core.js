// The bridge to the C++ core compiled to WebAssembly: the only module that knows its C
// interface. Every number and text the page shows comes through here.

const WARM_UP_ROUNDS = 2;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The few system calls the C library may ask for. The core reads no file, clock or
// environment, so each answers "not supported" (ENOSYS); leaving would be a fault of the core.
function systemInterface(module) {
  const ENOSYS = 52;
  const functions = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') {
      throw new Error(`the core asks for an unknown import ${from}.${name}`);
    }
    functions[from] ??= {};
    functions[from][name] = name === 'proc_exit'
      ? (code) => { throw new Error(`the core stopped with status ${code}`); }
      : () => ENOSYS;
  }
  return functions;
}

async function orBackground(onThisThread, inBackground) {
  try {
    return onThisThread();
  } catch (error) {
    if (error instanceof RangeError) {
      return inBackground();
    }
    throw error;
  }
}

export class OrvennaCore {
  // The module is small: compiled and instantiated on the page's own thread it is ready in a few
  // milliseconds, where the background compile waits for that thread to be free before it
  // finishes. A browser that allows only the background compile for a module this size
  // (RangeError) gets that.
  static async load(wasmBytes) {
    const module = await orBackground(
      () => new WebAssembly.Module(wasmBytes), () => WebAssembly.compile(wasmBytes));
    return new OrvennaCore(module, await OrvennaCore.instantiate(module));
  }

  static async instantiate(module) {
    const imports = systemInterface(module);
    const instance = await orBackground(
      () => new WebAssembly.Instance(module, imports), () => WebAssembly.instantiate(module, imports));
    instance.exports._initialize?.();
    return instance.exports;
  }

  constructor(module, exports) {
    this.module = module;
    this.api = exports;
  }

  // The browser compiles each function of the module on its first call and its busiest ones
  // again, faster, once they have run a while. A whole lab on a second instance of the same
  // module, run right after the page takes input, leaves the core's code compiled for the
  // user's first run; the page's own session, its generator included, is not touched.
  // Gives the spare's last run as the page would show it: its texts, its check at the layout's
  // a and its chart in the first mode, in the page's decimal separator.
  async warmUp(separator) {
    const spare = new OrvennaCore(this.module, await OrvennaCore.instantiate(this.module));
    // The window's M at its largest N, so the draws' loop runs long enough to be recompiled.
    const { start, limits, rejectText } = spare.open('', 0, separator).setup;
    let last = null;
    for (let round = 0; round < WARM_UP_ROUNDS; ++round) {
      last = spare.pressRun({ m: start.mCount, n: limits.testCount[1], rejectText, autoCheck: true }, 0);
      spare.chart(1);
      spare.report();
    }
    return last;
  }

  bytesAt(pointer, size) {
    return new Uint8Array(this.api.memory.buffer, pointer, size);
  }

  // The input of the next call: each field, a text or a file's bytes, as its byte count (32
  // bits, little-endian) and then its bytes; see web/bridge/protocol.md.
  putFields(...fields) {
    const encoded = fields.map((field) => (typeof field === 'string' ? encoder.encode(field) : field));
    const size = encoded.reduce((total, bytes) => total + 4 + bytes.length, 0);
    const input = new Uint8Array(size);
    const view = new DataView(input.buffer);
    let at = 0;
    for (const bytes of encoded) {
      view.setUint32(at, bytes.length, true);
      input.set(bytes, at + 4);
      at += 4 + bytes.length;
    }
    const pointer = this.api.orv_input(input.length);
    this.bytesAt(pointer, input.length).set(input);
  }

  // Calls the core: `fields` go in the input, `args` are the call's numbers; gives the answer.
  call(name, fields = [], ...args) {
    this.putFields(...fields);
    this.api[name](...args);
    return JSON.parse(decoder.decode(this.outputBytes()));
  }

  // Calls the core for a file: its bytes, or null when there is none.
  callForFile(name, fields = [], ...args) {
    this.putFields(...fields);
    this.api[name](...args);
    const bytes = this.outputBytes();
    return bytes.length > 0 ? bytes : null;
  }

  outputBytes() {
    return this.bytesAt(this.api.orv_output(), this.api.orv_output_size()).slice();
  }

  // A saved report's bytes taken in as the window takes them: "opened", and when it is, the
  // report's M, N and text of a with the run's and the check's texts; the "messages" to show.
  openReport(fileName, bytes) {
    return this.call('orv_open_report', [fileName, bytes]);
  }

  // A file the browser could not read: the message to show, as a refused opening.
  unreadableReport(fileName, reason) {
    return this.call('orv_unreadable_report', [fileName, reason]);
  }

  // A class of reports checked together, and with an assignment list when one is given:
  // `reports` are {name, bytes} or {name, reason} for a file the browser could not read;
  // `list` is {name, bytes} or null. The "headings", "rows" and "summary" of the table, or the
  // list's refusal as {refused: true, message}. The session's experiment is not touched.
  checkClass(reports, list) {
    if (list) {
      const taken = this.call('orv_class_list', [list.name, list.bytes]);
      if (taken.refused) {
        return taken;
      }
    }
    for (const report of reports) {
      if (report.bytes) {
        this.call('orv_class_add', [report.name, report.bytes]);
      } else {
        this.call('orv_class_unreadable', [report.name, report.reason ?? '']);
      }
    }
    return this.call('orv_class_check');
  }

  // The class's table as shown, `rows` of texts with the headings first: the bytes of its CSV
  // file.
  classCsv(rows) {
    const columns = rows[0]?.length ?? 0;
    return this.callForFile('orv_class_csv', rows.flat(), columns, rows.length);
  }

  // The draws' path of this build of the core: 'simd128' or 'scalar'.
  get simdPath() {
    return this.call('orv_simd_path');
  }

  // The page's creation as its address asks (?seed=&m=&n=&a=&mode=&auto=&draws=&run=&check=
  // &name=): the one seeding (the clock's seconds where no seed is asked), and the decimal
  // separator of every text. Gives the "setup" (the limits of M, N and the seed, the grids'
  // headings, the default text of a and the colours the lab draws in), what the "address" sets
  // in the controls, and the "press" of the run it asks for, or null.
  open(query, nowMilliseconds, separator) {
    return this.call('orv_open', [separator, query], Math.floor(nowMilliseconds / 1000) >>> 0);
  }

  // The link to what the page shows (`page` is its address without the query) and the message
  // that hands it over, as copied or not.
  link(page, { m, n, rejectText, autoCheck, mode, language, name }, copied) {
    return this.call('orv_link', [page, rejectText, language, name ?? ''], m, n,
      autoCheck ? 1 : 0, mode, copied ? 1 : 0);
  }

  get expDone() {
    return this.call('orv_exp_done');
  }

  // A press of the run button at M and N, with a as typed and auto-check: the "run"'s texts,
  // its "check" (null without one) and the "chart" in `mode` (null for mode -1).
  pressRun({ m, n, rejectText, autoCheck }, mode) {
    return this.call('orv_press_run', [rejectText], m, n, autoCheck ? 1 : 0, mode);
  }

  // The chi-square check at the text of a as typed; null before the first run.
  check(rejectText) {
    return this.call('orv_check', [rejectText]);
  }

  // What the chart shows in a mode: title, legend, axes and the points of both series; null
  // for another mode.
  chart(mode) {
    return this.call('orv_chart', [], mode);
  }

  // The check in detail as the page shows it, with the help (see DetailsJson in the core).
  details() {
    return this.call('orv_details');
  }

  // The same with the tests beside Pearson's, made from a report's bytes (on a worker's instance:
  // they take up to a second); null when the bytes hold no report.
  fullDetails(reportBytes) {
    return this.call('orv_full_details', [reportBytes]);
  }

  // The lab sheet as the print style lays it out (see SheetJson in the core), null before a
  // run, with the tab's captions: the student's name and group as typed, the chart mode, the
  // day and the browser's language tag, whose region chooses A4 or Letter.
  sheet({ name, group, mode, date, localeTag }) {
    return this.call('orv_sheet', [name, group, localeTag], mode, date.getFullYear(),
      date.getMonth() + 1, date.getDate());
  }

  // The last run and its check taken apart, with the text of a as typed: the bytes of the JSON
  // orvenna-report --json prints.
  resultBytes(rejectText) {
    this.putFields(rejectText);
    this.api.orv_result();
    return this.outputBytes();
  }

  // The report's bytes, with the a of the last check; null before the first run.
  report() {
    return this.callForFile('orv_report');
  }

  // The generator's place as text, for another instance to go on from.
  generator() {
    return this.call('orv_generator');
  }

  // K as typed in the repeat's field: K, or 0 when the lab refuses it.
  repeatCount(text) {
    return this.call('orv_repeat_count', [text]);
  }

  // On an instance of its own: a repeat of `runs` runs at M and N from the generator's place,
  // checked at the text of a; false for a place that is not one.
  repeatBegin({ runs, m, n, autoCheck, generator, rejectText }) {
    return this.call('orv_repeat_begin', [generator, rejectText], runs, m, n, autoCheck ? 1 : 0);
  }

  // Up to `runs` more runs of the repeat: whether all are made ("finished"), and the
  // "progress" ("done", "total" and its "text").
  repeatAdvance(runs) {
    return this.call('orv_repeat_advance', [], runs);
  }

  // The repeat as the page shows it (see RepeatViewJson in the core); its "repeat" is null
  // until one is finished on this instance.
  repeatView() {
    return this.call('orv_repeat_view');
  }

  // Where the repeat's last run began.
  repeatLastStart() {
    return this.call('orv_repeat_last_start');
  }

  // On the page's own instance: the last run of a repeat made elsewhere, made again from where
  // it began as its press would make it; answered as a press is, with the chart in `mode`.
  // Null for a place that is not one.
  repeatTake({ m, n, autoCheck, rejectText }, lastStart, mode) {
    return this.call('orv_repeat_take', [lastStart, rejectText], m, n, autoCheck ? 1 : 0, mode);
  }

  // Where the power's runs start: where the page's last run began, as text.
  powerStart() {
    return this.call('orv_power_start');
  }

  // M' as typed in the power's field: M', or 0 when the lab refuses it.
  powerTrueM(text) {
    return this.call('orv_power_true_m', [text]);
  }

  // On an instance of its own: the power's K runs at M' checked at M, and its curves, from the
  // generator's place; false for a place that is not one.
  powerBegin({ runs, m, trueM, n, generator, rejectText }) {
    return this.call('orv_power_begin', [generator, rejectText], runs, m, trueM, n);
  }

  // Up to `runs` more runs of the power: "finished" and the "progress", as repeatAdvance.
  powerAdvance(runs) {
    return this.call('orv_power_advance', [], runs);
  }

  // The power as the page shows it (see PowerViewJson in the core) with M' proposed for M; its
  // "power" is null until one is finished on this instance.
  powerView(m) {
    return this.call('orv_power_view', [], m);
  }

  // Convergence within the last run (see ConvergenceViewJson in the core).
  convergence() {
    return this.call('orv_convergence');
  }

  // The replay of the last run from its first draw (see ReplayViewJson in the core).
  replayRestart() {
    return this.call('orv_replay_restart');
  }

  // Up to `draws` more draws of the replay; 0 gives the replay as it stands.
  replayAdvance(draws) {
    return this.call('orv_replay_advance', [], draws);
  }
}
