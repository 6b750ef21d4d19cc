// Runs the WebAssembly build of ShortestText over many doubles and holds each text against
// JSON.stringify(x): JavaScript's own String(x) for a finite x ("0" for -0), "null" otherwise.
//   node web/wasm-checks/shortest_text.mjs MODULE.wasm

import { readFileSync } from 'node:fs';

const module = new WebAssembly.Module(readFileSync(process.argv[2]));
// The module should need nothing from outside; any import it has fails loudly when called.
const imports = {};
for (const { module: from, name } of WebAssembly.Module.imports(module)) {
  imports[from] ??= {};
  imports[from][name] = () => {
    throw new Error(`the module called its import ${from}.${name}`);
  };
}
const { exports } = new WebAssembly.Instance(module, imports);
exports._initialize();
const decoder = new TextDecoder();
function shortestText(x) {
  const at = exports.orv_shortest_text(x);
  return decoder.decode(new Uint8Array(exports.memory.buffer, at, exports.orv_text_size()));
}

const view = new DataView(new ArrayBuffer(8));
function fromBits(bits) {
  view.setBigUint64(0, BigInt.asUintN(64, bits));
  return view.getFloat64(0);
}
function bitsOf(x) {
  view.setFloat64(0, x);
  return view.getBigUint64(0);
}

// A fixed sequence (xorshift64), so that a failure shows again on the next run.
let state = 0x2545f4914f6cdd1dn;
function nextBits() {
  state ^= BigInt.asUintN(64, state << 13n);
  state ^= state >> 7n;
  state ^= BigInt.asUintN(64, state << 17n);
  return state;
}

const values = [
  0, -0, 0.1, 0.7, 0.1 + 0.2, 1e-5, 1e-6, 1e-7, 1.5e-7, 1e21, 1.5e21, 123456789012345680000,
  999999999999999900000, 4294967295, 1e23, 1.0000000000000001e23, 2 ** 49 + 0.25, 2 ** 49 + 0.75,
  Number.MIN_VALUE, 2.225073858507201e-308, 2.2250738585072014e-308, Number.MAX_VALUE,
  -Number.MAX_VALUE, 2 ** 53, 2 ** 63, NaN, Infinity, -Infinity,
];
// Each power of ten and of two with its nearest neighbours.
const around = (x, steps) => {
  for (let step = -steps; step <= steps; ++step) {
    const neighbour = fromBits(bitsOf(x) + BigInt(step));
    if (Number.isFinite(neighbour) && Math.sign(neighbour) === Math.sign(x)) {
      values.push(neighbour);
    }
  }
};
for (let exponent = -323; exponent <= 308; ++exponent) {
  around(Number(`1e${exponent}`), 2);
}
for (let exponent = -1074; exponent <= 1023; ++exponent) {
  around(2 ** exponent, 1);
}
// Any bit pattern, then numbers such as the program shows: probabilities, short decimals.
for (let i = 0; i < 20000; ++i) {
  values.push(fromBits(nextBits()));
}
for (let i = 0; i < 5000; ++i) {
  const unit = Number(nextBits() >> 11n) / 2 ** 53;
  values.push(unit, Math.round(unit * 1e6) / 1e4, -unit * 1e-9);
}

let failures = 0;
for (const x of values) {
  const text = shortestText(x);
  const expected = JSON.stringify(x);
  if (text !== expected) {
    if (++failures <= 10) {
      console.error(`0x${bitsOf(x).toString(16).padStart(16, '0')}: "${text}", JavaScript "${expected}"`);
    }
  }
}
if (failures > 0) {
  console.error(`${failures} of ${values.length} texts differ from JavaScript's`);
  process.exit(1);
}
console.log(`${values.length} values: every text as JavaScript writes it`);
