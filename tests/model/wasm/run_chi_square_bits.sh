#!/usr/bin/env bash
# Builds the chi-square law for WebAssembly with Debian's clang for wasm32-wasi, exactly as
# scripts/web builds the page's core (no contraction, no fast-math, the software extended type
# because long double is not the x87's there), and runs the bit fixture through it in Node:
#   tests/model/wasm/run_chi_square_bits.sh OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../../.."
out="${1:?usage: run_chi_square_bits.sh OUTPUT_DIR}"
mkdir -p "$out"

clang++ --target=wasm32-wasi --sysroot=/usr -std=c++20 -O2 \
  -ffp-contract=off -fno-fast-math -fno-exceptions -fno-rtti \
  -Wall -Wextra -Wpedantic -Werror \
  -I"$root" -mexec-model=reactor -Wl,--gc-sections \
  "$here/ChiSquareLawExports.cpp" "$root/model/chisquare/ChiSquareLaw.cpp" "$root/model/extended/SoftExtended.cpp" \
  -o "$out/chi_square_law.wasm"

node "$here/chi_square_bits.mjs" "$out/chi_square_law.wasm" "$root/tests/model/fixtures/chi_square_bits.tsv"
