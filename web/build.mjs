// Makes the page one self-contained file: the core's WebAssembly in base64, the window's own
// pictures, the style, and the script modules bundled into one module script by esbuild.
// It opens from disk with no server and no network.
//   node web/build.mjs CORE.wasm CORE_SIMD128.wasm OUT.html

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as esbuild from 'esbuild-wasm';

const here = dirname(fileURLToPath(import.meta.url));
const sourceDir = join(here, 'src');
const translationsDir = join(here, '..', 'app', 'translations');
const artDir = join(here, '..', 'app', 'resources');

const MEDIA_TYPES = { '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.png': 'image/png' };

// A module and what it imports as one script, in the order their imports need; unminified, so
// that the page's scripts read as their sources do. The page's own script is a module; the
// worker's is a classic script, which every browser with workers starts.
async function bundledScript(entry, format) {
  const result = await esbuild.build({
    entryPoints: [join(sourceDir, entry)],
    bundle: true,
    format,
    target: 'es2022',
    write: false,
    logLevel: 'warning',
  });
  const text = result.outputFiles[0].text;
  if (/<\/script/i.test(text)) {
    throw new Error(`the script of ${entry} holds a closing script tag`);
  }
  return text;
}

function unescapeXml(text) {
  return text.replace(/&(lt|gt|amp|quot|apos|#x[0-9a-fA-F]+|#\d+);/g, (_, name) => {
    const named = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
    if (named[name]) {
      return named[name];
    }
    return String.fromCodePoint(name[1] === 'x' ? Number.parseInt(name.slice(2), 16) : Number(name.slice(1)));
  });
}

// The translations the desktop window is built with, for the page: language, then context,
// then the Russian source, to the translated text. Only finished translations are taken.
function translations() {
  const result = {};
  for (const file of ['orvenna_en.ts']) {
    const text = readFileSync(join(translationsDir, file), 'utf8');
    const language = text.match(/<TS\b[^>]*\slanguage="(\w+)"/)[1];
    const contexts = {};
    for (const [, body] of text.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
      const name = unescapeXml(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
      contexts[name] ??= {};
      const messages = body.matchAll(/<source>([\s\S]*?)<\/source>\s*<translation( type="[^"]*")?>([\s\S]*?)<\/translation>/g);
      for (const [, source, unfinished, translation] of messages) {
        if (!unfinished) {
          contexts[name][unescapeXml(source)] = unescapeXml(translation);
        }
      }
    }
    result[language] = contexts;
  }
  // Safe inside a script element: no "</" can close it early.
  return JSON.stringify(result).replace(/</g, '\\u003c');
}

function dataAddress(path) {
  const type = MEDIA_TYPES[extname(path)];
  if (!type) {
    throw new Error(`no media type for the picture ${path}`);
  }
  return `data:${type};base64,${readFileSync(join(artDir, path)).toString('base64')}`;
}

// A picture drawn in SVG goes into the page as markup, not as an image: the browser then needs
// no separate document for it. Its ids get the file's name in front, so two pictures never
// share one, and it is hidden from screen readers as an image with no text is.
function inlineSvg(path) {
  const prefix = path.replace(/\.svg$/, '').replace(/\W/g, '_');
  const text = readFileSync(join(artDir, path), 'utf8')
    .replace(/<\?xml[^>]*\?>/, '')
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/\bid="([^"]+)"/g, `id="${prefix}-$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#${prefix}-$1)`)
    .replace(/\bhref="#([^"]+)"/g, `href="#${prefix}-$1"`)
    .replace(/<svg\b/, '<svg aria-hidden="true" focusable="false"')
    .replace(/>\s+</g, '><')
    .trim();
  if (!text.startsWith('<svg')) {
    throw new Error(`the picture ${path} is not one svg element`);
  }
  return text;
}

async function build(corePath, simd128Path, outPath) {
  const script = await bundledScript('main.js', 'esm');
  const worker = await bundledScript('worker.js', 'iife');
  const parts = {
    style: () => readFileSync(join(sourceDir, 'page.css'), 'utf8'),
    core: () => readFileSync(corePath).toString('base64'),
    coreSimd128: () => readFileSync(simd128Path).toString('base64'),
    script: () => script,
    worker: () => worker,
    translations,
  };
  const page = readFileSync(join(sourceDir, 'page.html'), 'utf8').replace(
    /\{\{(art:|svg:)?([^}]+)\}\}/g,
    (_, kind, name) => {
      if (kind === 'art:') {
        return dataAddress(name);
      }
      if (kind === 'svg:') {
        return inlineSvg(name);
      }
      if (!parts[name]) {
        throw new Error(`unknown part {{${name}}} in the page`);
      }
      return parts[name]();
    });
  writeFileSync(outPath, page);
}

const [corePath, simd128Path, outPath] = process.argv.slice(2);
if (!corePath || !simd128Path || !outPath) {
  console.error('usage: node web/build.mjs CORE.wasm CORE_SIMD128.wasm OUT.html');
  process.exit(2);
}
await build(corePath, simd128Path, outPath);
