// Runs a program built for wasm32-wasi under Node's WASI with the arguments after its file name,
// and exits with its status: the long draw checks' SIMD128 path (scripts/draw-checks).
//   node bench/wasi_run.mjs PROGRAM.wasm [ARGUMENTS...]

import { readFile } from 'node:fs/promises';
import { argv } from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
