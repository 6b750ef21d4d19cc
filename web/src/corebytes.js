// The core's WebAssembly as the page carries it: the one build, with SIMD128 (every current
// browser runs it), compressed with gzip and written in base64, and unpacked by the browser's
// own DecompressionStream; the translations are packed the same way. A browser without either
// gets the page's message that it cannot run the lab, with the reason.

// What a browser is told that cannot unpack or run the core, before the reason.
export const NO_CORE = 'Этот браузер не смог запустить расчёты лаборатории:';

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

// The bytes of a part the page carries packed: gzip in base64, in the script element `id`.
export async function packedBytes(document, id, global = globalThis) {
  if (typeof global.DecompressionStream !== 'function') {
    throw new Error('DecompressionStream is not supported');
  }
  const packed = base64Bytes(document.getElementById(id).textContent.trim());
  const unpacked = new Blob([packed]).stream().pipeThrough(new global.DecompressionStream('gzip'));
  return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

export function coreBytes(document, global = globalThis) {
  return packedBytes(document, 'orvenna-core', global);
}
