// Runs the chi-square law's bit fixture through the WebAssembly build:
//   node chi_square_bits.mjs MODULE.wasm tests/model/fixtures/chi_square_bits.tsv
// Every row's result must have the bits the x86-64 build wrote; exits 1 on the first few that
// do not, 2 when the files cannot be used.

import { readFileSync } from 'node:fs';

const [modulePath, fixturePath] = process.argv.slice(2);
if (!modulePath || !fixturePath) {
  console.error('usage: node chi_square_bits.mjs MODULE.wasm FIXTURE.tsv');
  process.exit(2);
}

// The C library's system calls, should it make any: the law reads and writes nothing.
const module = new WebAssembly.Module(readFileSync(modulePath));
const imports = {};
for (const { module: from, name } of WebAssembly.Module.imports(module)) {
  imports[from] ??= {};
  imports[from][name] = () => { throw new Error(`the law called ${from}.${name}`); };
}
const instance = new WebAssembly.Instance(module, imports);
instance.exports._initialize?.();
const functions = {
  survival: instance.exports.chi_square_survival,
  density: instance.exports.chi_square_density,
  critical: instance.exports.chi_square_critical,
};

const hex = (bits) => bits.toString(16).padStart(16, '0');
let rows = 0;
let differences = 0;
readFileSync(fixturePath, 'utf8').split('\n').forEach((line, index) => {
  if (line === '' || line.startsWith('#')) {
    return;
  }
  const [name, r, input, expected, inputText] = line.split('\t');
  const run = functions[name];
  if (!run) {
    console.error(`line ${index + 1}: no function '${name}'`);
    process.exit(2);
  }
  ++rows;
  // An i64 result arrives as a signed BigInt; its 64 bits are the double's.
  const actual = hex(BigInt.asUintN(64, run(Number(r), BigInt.asIntN(64, BigInt(`0x${input}`)))));
  if (actual !== expected && ++differences <= 20) {
    console.error(`line ${index + 1}: ${name}(${r}, ${inputText}) has bits ${actual}, the x87 ${expected}`);
  }
});
if (rows < 2000) {
  console.error(`the fixture holds only ${rows} rows`);
  process.exit(2);
}
console.log(`${rows} rows, ${differences} with other bits than the x87's`);
process.exit(differences === 0 ? 0 : 1);
