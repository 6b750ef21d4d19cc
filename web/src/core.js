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
    const { start, limits, rejectText } = spare.open(0, 0, 0, separator);
    let last = null;
    for (let round = 0; round < WARM_UP_ROUNDS; ++round) {
      const run = spare.run(start.mCount, limits.testCount[1]);
      const check = spare.check(rejectText);
      const drawing = spare.chart(0);
      spare.chart(1);
      spare.report();
      last = { run, check, drawing };
    }
    return last;
  }

  bytesAt(pointer, size) {
    return new Uint8Array(this.api.memory.buffer, pointer, size);
  }

  putInput(text) {
    const bytes = encoder.encode(text);
    const pointer = this.api.orv_input(bytes.length);
    this.bytesAt(pointer, bytes.length).set(bytes);
  }

  putInputBytes(bytes) {
    const pointer = this.api.orv_input(bytes.length);
    this.bytesAt(pointer, bytes.length).set(bytes);
  }

  // The input "NAME\nREST", REST as bytes or a text.
  putNamed(name, rest) {
    const head = encoder.encode(`${name.replaceAll('\n', ' ')}\n`);
    const tail = typeof rest === 'string' ? encoder.encode(rest) : rest;
    const input = new Uint8Array(head.length + tail.length);
    input.set(head);
    input.set(tail, head.length);
    this.putInputBytes(input);
  }

  // A saved report's bytes taken in as the window takes them: "opened", and when it is, the
  // report's M, N and text of a with the run's and the check's texts; the "messages" to show.
  openReport(fileName, bytes) {
    this.putNamed(fileName, bytes);
    this.api.orv_open_report();
    return this.outputJson();
  }

  // A file the browser could not read: the message to show, as a refused opening.
  unreadableReport(fileName, reason) {
    this.putNamed(fileName, reason);
    this.api.orv_unreadable_report();
    return this.outputJson();
  }

  // A class of reports checked together, and with an assignment list when one is given:
  // `reports` are {name, bytes} or {name, reason} for a file the browser could not read;
  // `list` is {name, bytes} or null. The "headings", "rows" and "summary" of the table, or the
  // list's refusal as {refused: true, message}. The session's experiment is not touched.
  checkClass(reports, list) {
    if (list) {
      this.putNamed(list.name, list.bytes);
      this.api.orv_class_list();
      const taken = this.outputJson();
      if (taken.refused) {
        return taken;
      }
    }
    for (const report of reports) {
      if (report.bytes) {
        this.putNamed(report.name, report.bytes);
        this.api.orv_class_add();
      } else {
        this.putNamed(report.name, report.reason ?? '');
        this.api.orv_class_unreadable();
      }
    }
    this.api.orv_class_check();
    return this.outputJson();
  }

  // The class's table as shown, one row a line and its cells separated by tabs, the headings
  // first: the bytes of its CSV file.
  classCsv(table) {
    this.putInput(table);
    this.api.orv_class_csv();
    return this.outputBytes();
  }

  outputBytes() {
    return this.bytesAt(this.api.orv_output(), this.api.orv_output_size()).slice();
  }

  outputJson() {
    return JSON.parse(decoder.decode(this.outputBytes()));
  }

  // The draws' path of this build of the core: 'simd128' or 'scalar'.
  get simdPath() {
    this.api.orv_simd_path();
    return decoder.decode(this.outputBytes());
  }

  // The seed of the page: S of ?seed=S when it is a seed, otherwise the clock's seconds.
  seedOf(asked, nowMilliseconds) {
    this.putInput(asked ?? '');
    return this.api.orv_seed(Math.floor(nowMilliseconds / 1000) >>> 0) >>> 0;
  }

  // The page's creation: the one seeding, M and N, and the decimal separator of every text.
  // Gives what the page sets up before the first run: the limits of M, N and the seed, the
  // grids' headings and the default text of a.
  open(seed, m, n, separator) {
    this.putInput(separator);
    this.api.orv_open(seed >>> 0, m, n);
    return this.outputJson();
  }

  get expDone() {
    return this.api.orv_exp_done() === 1;
  }

  // The texts of every result cell after a run at M and N.
  run(m, n) {
    this.api.orv_run(m, n);
    return this.outputJson();
  }

  // The chi-square check at the text of a as typed; null before the first run.
  check(rejectText) {
    this.putInput(rejectText);
    this.api.orv_check();
    return this.outputJson();
  }

  // What the chart shows in a mode: title, legend, axes and the points of both series; null
  // for another mode.
  chart(mode) {
    return this.api.orv_chart(mode) === 1 ? this.outputJson() : null;
  }

  // The check in detail as the page shows it, with the help (see DetailsJson in the core).
  details() {
    this.api.orv_details();
    return this.outputJson();
  }

  // The last run and its check taken apart, with the text of a as typed: the bytes of the JSON
  // orvenna-report --json prints.
  resultBytes(rejectText) {
    this.putInput(rejectText);
    this.api.orv_result();
    return this.outputBytes();
  }

  // The report's bytes, with the a of the last check; null before the first run.
  report() {
    return this.api.orv_report() === 1 ? this.outputBytes() : null;
  }

  outputText() {
    return decoder.decode(this.outputBytes());
  }

  // The generator's place as text, for another instance to go on from.
  generator() {
    this.api.orv_generator();
    return this.outputText();
  }

  // K as typed in the repeat's field: K, or 0 when the lab refuses it.
  repeatCount(text) {
    this.putInput(text);
    return this.api.orv_repeat_count();
  }

  // On an instance of its own: a repeat of `runs` runs at M and N from the generator's place,
  // checked at the text of a; false for a place that is not one.
  repeatBegin({ runs, m, n, autoCheck, generator, rejectText }) {
    this.putInput(`${generator}\n${rejectText}`);
    return this.api.orv_repeat_begin(runs, m, n, autoCheck ? 1 : 0) === 1;
  }

  // Up to `runs` more runs of the repeat: whether all are made, and the progress ("done",
  // "total" and its "text").
  repeatAdvance(runs) {
    const finished = this.api.orv_repeat_advance(runs) === 1;
    return { finished, progress: this.outputJson() };
  }

  // The repeat as the page shows it (see RepeatViewJson in the core); its "repeat" is null
  // until one is finished on this instance.
  repeatView() {
    this.api.orv_repeat_view();
    return this.outputJson();
  }

  // Where the repeat's last run began.
  repeatLastStart() {
    this.api.orv_repeat_last_start();
    return this.outputText();
  }

  // On the page's own instance: the last run of a repeat made elsewhere, made again from where
  // it began as its press would make it; "run" holds the texts of a run and "check" those of a
  // check (null without auto-check). Null for a place that is not one.
  repeatTake({ m, n, autoCheck, rejectText }, lastStart) {
    this.putInput(`${lastStart}\n${rejectText}`);
    return this.api.orv_repeat_take(m, n, autoCheck ? 1 : 0) === 1 ? this.outputJson() : null;
  }

  // Convergence within the last run (see ConvergenceViewJson in the core).
  convergence() {
    this.api.orv_convergence();
    return this.outputJson();
  }

  // The replay of the last run from its first draw (see ReplayViewJson in the core).
  replayRestart() {
    this.api.orv_replay_restart();
    return this.outputJson();
  }

  // Up to `draws` more draws of the replay; 0 gives the replay as it stands.
  replayAdvance(draws) {
    this.api.orv_replay_advance(draws);
    return this.outputJson();
  }
}
