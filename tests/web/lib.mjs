// Shared by the browser tests and the web benchmark: the built page served on a free loopback
// port, Debian's chromium started headless by puppeteer-core, and small helpers that read the
// game's canvas.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';

import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../web/serve.mjs';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const WIDTH = 768;
export const HEIGHT = 512;

// Chromium as this machine runs it: no sandbox (root), no GPU, and none of the background
// traffic that a closed network refuses; a fresh profile every time.
export async function startBrowser() {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'zephlark-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-dev-shm-usage',
      '--window-size=1200,900',
    ],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Serves a folder of build-web/ ("page" or "bare-loop"); resolves to { url, close }.
export async function serveBuild(folder) {
  const server = await serveFolder(path.join(ROOT, 'build-web', folder), 0);
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Chromium's hint, at most once a canvas, that reading a canvas back often goes faster on one
// made for it: Emscripten's SDL reads each freshly decoded picture back from its canvas, and its
// canvases are used again for later pictures. Not a fault, the one warning let through.
const READBACK_HINT = 'Canvas2D: Multiple readback operations using getImageData';

// A new tab of the page at `url`, 1200 by 900, whose console errors, failed requests and
// uncaught exceptions are collected in `problems`. Resolves once the game has drawn its first
// frame.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' ||
        (message.type() === 'warning' && !message.text().startsWith(READBACK_HINT))) {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) =>
    problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  page.on('response', (response) => {
    if (response.status() >= 400) {
      problems.push(`HTTP ${response.status()}: ${response.url()}`);
    }
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.zephlark && window.zephlark.statusBlocks > 0, {
    timeout: 60000,
  });
  return { page, problems };
}

// The canvas's pixels as a Uint8Array of RGBA bytes, row by row.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

// The game's frames a second over about `seconds`, counted from its status blocks: 16 frames
// a block, from the arrival of one block to the arrival of the last one in the time.
export async function frameRate(page, seconds) {
  const blocks = () => page.evaluate(() => ({
    count: window.zephlark.statusBlocks, at: window.zephlark.lastBlockAt,
  }));
  const before = await blocks();
  await page.waitForFunction((count) => window.zephlark.statusBlocks > count, { timeout: 10000 },
    before.count);
  const first = await blocks();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const last = await blocks();
  if (last.count === first.count) {
    throw new Error(`no status block in ${seconds} s`);
  }
  return (16 * (last.count - first.count)) / ((last.at - first.at) / 1000);
}

// The text of the page's status panel.
export function statusText(page) {
  return page.$eval('#status', (element) => element.textContent);
}

// --- Looking at the canvas with the desktop build's screen_probe (tests/e2e), which judges
// screenshots against the pictures and files under data/ exactly as the end-to-end tests do.

export const SCREEN_PROBE =
  process.env.SCREEN_PROBE || path.join(ROOT, 'build', 'tests', 'e2e', 'screen_probe');

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) {
    c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// RGBA canvas pixels as an 8-bit RGB PNG file, as screen_probe reads shots.
export function writePng(file, rgba, width = WIDTH, height = HEIGHT) {
  const rows = Buffer.alloc(height * (1 + width * 3));
  for (let y = 0; y < height; y++) {
    const row = y * (1 + width * 3);
    rows[row] = 0;  // no filter
    for (let x = 0; x < width; x++) {
      const from = (y * width + x) * 4;
      const to = row + 1 + x * 3;
      rows[to] = rgba[from];
      rows[to + 1] = rgba[from + 1];
      rows[to + 2] = rgba[from + 2];
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  writeFileSync(file, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', deflateSync(rows)),
    pngChunk('IEND', Buffer.alloc(0)),
  ]));
}

// Asks screen_probe about a shot: { yes, answer } with its words (standard error and output).
export function probe(...args) {
  const run = spawnSync(SCREEN_PROBE, args.map(String), { cwd: ROOT, encoding: 'utf8' });
  if (run.error || run.status === 2 || run.status === null) {
    throw new Error(`screen_probe ${args.join(' ')} failed: ${run.error || run.stderr}`);
  }
  return { yes: run.status === 0, answer: `${run.stdout}${run.stderr}`.trim() };
}

// Shots of the canvas, written as PNG files into a folder of their own, until `check(file)`
// answers with something true; resolves to that answer. Each shot is read between two of the
// game's frames. Rejects after `seconds`, with the answers about the last shot.
export async function waitForShot(page, shots, name, seconds, check) {
  const file = path.join(shots, `${name}.png`);
  const end = Date.now() + seconds * 1000;
  let notes = [];
  for (;;) {
    writePng(file, await canvasPixels(page));
    notes = [];
    const answer = check(file, notes);
    if (answer) {
      return answer;
    }
    if (Date.now() >= end) {
      throw new Error(`${name}: not seen within ${seconds} s (last shot ${file}):\n${notes.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
}
