// The core's WebAssembly as the page carries it: built twice, once with SIMD128, which makes the
// draws four at a time, and once without, for a browser that lacks it. Both give the same bits;
// ?simd=scalar takes the scalar build anywhere, to compare the two.

// The smallest module with a SIMD128 instruction (i8x16.splat, i8x16.popcnt): it validates
// only where the browser has SIMD128.
const SIMD128_PROBE = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15,
  253, 98, 11,
]);

export function simd128Chosen(search, webAssembly = WebAssembly) {
  return new URLSearchParams(search).get('simd') !== 'scalar'
    && webAssembly.validate(SIMD128_PROBE);
}

function base64Bytes(base64) {
  if (Uint8Array.fromBase64) {
    return Uint8Array.fromBase64(base64);
  }
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

// Both builds travel as base64 in the page; only the one taken is decoded.
export function coreBytes(document, search) {
  const id = simd128Chosen(search) ? 'orvenna-core-simd128' : 'orvenna-core';
  return base64Bytes(document.getElementById(id).textContent.trim());
}
