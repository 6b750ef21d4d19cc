// The bridge to the C++ core compiled to WebAssembly: the only module that knows its C
// interface. Every number and text the page shows comes through here.

const FIELD_END = '\x1f';
const VALUE_COUNT = 6;
const INTERVAL_COUNT = 7;
const STAT_COUNT = 6;
// The warm-up's lab: the largest N, so the draws' loop runs long enough to be recompiled.
const WARM_UP_M = 7;
const WARM_UP_N = 100000;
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

function splitFields(text) {
  const fields = text.split(FIELD_END);
  fields.pop(); // every field ends with the mark, the last one too
  return fields;
}

function rows(fields, start, rowCount, columnCount) {
  const result = [];
  for (let row = 0; row < rowCount; ++row) {
    const from = start + row * columnCount;
    result.push(fields.slice(from, from + columnCount));
  }
  return result;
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
  async warmUp() {
    const spare = new OrvennaCore(this.module, await OrvennaCore.instantiate(this.module));
    spare.open(0, WARM_UP_M, WARM_UP_N, '.');
    for (let round = 0; round < WARM_UP_ROUNDS; ++round) {
      const run = spare.run(WARM_UP_M, WARM_UP_N);
      const check = spare.check('0.1');
      spare.chart(0);
      spare.chart(1);
      spare.report({ run, rejectProb: '0.1', expR0: check.r0Text, probRecv: check.p0Text, gaugeProgress: check.gauge });
    }
  }

  bytesAt(pointer, size) {
    return new Uint8Array(this.api.memory.buffer, pointer, size);
  }

  putInput(text) {
    const bytes = encoder.encode(text);
    const pointer = this.api.orv_input(bytes.length);
    this.bytesAt(pointer, bytes.length).set(bytes);
  }

  outputBytes() {
    return this.bytesAt(this.api.orv_output(), this.api.orv_output_size()).slice();
  }

  outputFields() {
    return splitFields(decoder.decode(this.outputBytes()));
  }

  // The page's creation: the one seeding, M and N, and the decimal separator of every text.
  open(seed, m, n, separator) {
    this.putInput(separator);
    this.api.orv_open(seed >>> 0, m, n);
  }

  get expDone() {
    return this.api.orv_exp_done() === 1;
  }

  // The texts of every result cell after a run at M and N.
  run(m, n) {
    this.api.orv_run(m, n);
    const fields = this.outputFields();
    let next = 0;
    const take = (rowCount, columnCount) => {
      const taken = rows(fields, next, rowCount, columnCount);
      next += rowCount * columnCount;
      return taken;
    };
    const expRes = take(4, VALUE_COUNT);
    const distrRes = take(3, INTERVAL_COUNT);
    const [statVals] = take(1, STAT_COUNT);
    const [[maxFreqDif, maxDistrDif]] = take(1, 2);
    return { expRes, distrRes, statVals, maxFreqDif, maxDistrDif };
  }

  // The chi-square check at the text of a as typed; null before the first run.
  check(rejectText) {
    this.putInput(rejectText);
    if (this.api.orv_check() !== 1) {
      return null;
    }
    const [r0Text, p0Text, message, gauge, accepted] = this.outputFields();
    return { r0Text, p0Text, message, gauge: Number.parseInt(gauge, 10), accepted: accepted === '1' };
  }

  // What the chart shows in a mode: axes with their labels and the points of both series.
  chart(mode) {
    const count = this.api.orv_chart(mode);
    if (count < 0) {
      return null;
    }
    const numbers = new Float64Array(this.api.memory.buffer, this.api.orv_numbers(), 4 + 4 * count);
    const points = (from) => {
      const list = [];
      for (let i = 0; i < count; ++i) {
        list.push([numbers[from + 2 * i], numbers[from + 2 * i + 1]]);
      }
      return list;
    };
    const fields = this.outputFields();
    const xLabelCount = Number.parseInt(fields[0], 10);
    return {
      x: { low: numbers[0], high: numbers[1], labels: fields.slice(1, 1 + xLabelCount) },
      y: { low: numbers[2], high: numbers[3], labels: fields.slice(1 + xLabelCount) },
      theoretical: points(4),
      empirical: points(4 + 2 * count),
    };
  }

  // The report's bytes from the texts the page shows; null before the first run.
  report(shown) {
    const { run, rejectProb, expR0, probRecv, gaugeProgress } = shown;
    const texts = [
      ...run.expRes.flat(), ...run.distrRes.flat(), ...run.statVals,
      run.maxFreqDif, run.maxDistrDif, rejectProb, expR0, probRecv,
    ];
    this.putInput(texts.map((text) => text + FIELD_END).join(''));
    return this.api.orv_report(gaugeProgress) === 1 ? this.outputBytes() : null;
  }
}
