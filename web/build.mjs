// Makes the page one self-contained file: the core's WebAssembly compressed with gzip, in
// base64, the window's own pictures, the style, and the script modules bundled into one module
// script by esbuild. It opens from disk with no server and no network. The script and the
// style go in without their comments and indentation, which the sources keep for the reader.
//   node web/build.mjs CORE_SIMD128.wasm OUT.html

import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as esbuild from 'esbuild-wasm';

const here = dirname(fileURLToPath(import.meta.url));
const sourceDir = join(here, 'src');
const translationsDir = join(here, '..', 'app', 'translations');
const artDir = join(here, '..', 'app', 'resources');

const MEDIA_TYPES = { '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.png': 'image/png' };

// A module and what it imports as one script, in the order their imports need, minified: local
// names shortened, comments and white space gone (the properties keep their names, which the
// tests and the benchmark read). The page's own script is a module; the worker's is a classic
// script, which every browser with workers starts.
async function bundledScript(entry, format) {
  const result = await esbuild.build({
    entryPoints: [join(sourceDir, entry)],
    bundle: true,
    format,
    target: 'es2022',
    minify: true,
    legalComments: 'none',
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

// A part the page carries packed, unpacked by the browser's DecompressionStream: gzip in base64,
// which holds no "</" that could close its script element.
function packed(bytes) {
  return gzipSync(bytes, { level: 9 }).toString('base64');
}

// The translations the desktop window is built with, for the page: language, then context,
// then the Russian source, to the translated text, gzipped in base64. Only finished
// translations are taken.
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
  return packed(Buffer.from(JSON.stringify(result)));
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

async function minifiedStyle() {
  const result = await esbuild.transform(readFileSync(join(sourceDir, 'page.css'), 'utf8'), {
    loader: 'css',
    minify: true,
    legalComments: 'none',
  });
  return result.code;
}

// The page with its parts filled in; `manifest` is what the head says of the app's manifest.
async function page(corePath, manifest) {
  // The page's own script runs as a classic script that the loader unpacks; strict, as the
  // module it is written as would be.
  const script = await bundledScript('main.js', 'iife');
  const loader = await bundledScript('loader.js', 'esm');
  const worker = await bundledScript('worker.js', 'iife');
  const style = await minifiedStyle();
  const parts = {
    style: () => style,
    core: () => packed(readFileSync(corePath)),
    script: () => packed(Buffer.from(`"use strict";${script}`)),
    loader: () => loader,
    worker: () => worker,
    translations,
    manifest: () => manifest,
  };
  return readFileSync(join(sourceDir, 'page.html'), 'utf8').replace(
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
}

// The page as an app, for a static web server: the same page as index.html, its manifest with
// the lab's name, icons and the reports it opens, and the worker that keeps it offline.
function writeSite(html, siteDir) {
  mkdirSync(join(siteDir, 'icons'), { recursive: true });
  writeFileSync(join(siteDir, 'index.html'), html);
  const icons = [192, 512].map((size) => {
    const name = `icons/orvenna-${size}.png`;
    copyFileSync(join(artDir, name), join(siteDir, name));
    return { src: name, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' };
  });
  const manifest = {
    name: 'Orvenna -  Variant № 4',
    short_name: 'Orvenna',
    description: 'Лабораторная работа по теории вероятностей: лотерея из 100 билетов.',
    lang: 'ru',
    start_url: './index.html',
    scope: './',
    display: 'standalone',
    background_color: '#efefef',
    theme_color: '#000080',
    icons,
    // An installed app opens saved reports from the file manager, where the browser lets it.
    file_handlers: [{
      action: './index.html',
      accept: { 'application/x-orvenna-report': ['.ORV', '.orv'] },
    }],
  };
  writeFileSync(join(siteDir, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
  const files = ['./', './index.html', './manifest.webmanifest', ...icons.map((icon) => `./${icon.src}`)];
  const cacheName = `orvenna-${createHash('sha256').update(html).digest('hex').slice(0, 12)}`;
  writeFileSync(join(siteDir, 'sw.js'), readFileSync(join(sourceDir, 'sw.js'), 'utf8')
    .replace("'{{cacheName}}'", JSON.stringify(cacheName))
    .replace('{{files}}', JSON.stringify(files)));
}

async function build(corePath, outPath, siteDir) {
  writeFileSync(outPath, await page(corePath, ''));
  if (siteDir) {
    writeSite(await page(corePath, '<link rel="manifest" href="manifest.webmanifest">'), siteDir);
  }
}

const [corePath, outPath, siteDir] = process.argv.slice(2);
if (!corePath || !outPath) {
  console.error('usage: node web/build.mjs CORE_SIMD128.wasm OUT.html [SITE_FOLDER]');
  process.exit(2);
}
await build(corePath, outPath, siteDir);
