// Frames per second of the game's page in headless Chromium against the bare web loop (the
// background copied, the flip and the 6 ms pause, built the same way), in the same browser and
// the same run, taking turns; prints both and their ratio (the target is 0.95 or better). Also
// prints the page's download size and how long it takes to draw its first frame.
//
// Run by bench/web_fps.sh, which builds build-web/ first. Both pages write a console status
// block every 16 frames: a frame rate is 16 frames a block over the time between two blocks.
// The two pages run side by side, each in a browser of its own (a tab behind another is
// hidden, and its timers slowed), so that whatever else the machine is doing slows both alike,
// and are sampled together in short windows: the ratio is the median of the windows' ratios.
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { ROOT, openPage, serveBuild, startBrowser } from '../tests/web/lib.mjs';

const WINDOWS = Number(process.env.WEB_FPS_WINDOWS || 12);
const SECONDS = Number(process.env.WEB_FPS_SECONDS || 5);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function blocks(page) {
  return page.evaluate(() => ({
    count: window.zephlark.statusBlocks,
    at: window.zephlark.lastBlockAt,
    visible: document.visibilityState === 'visible',
  }));
}

function rate(first, last) {
  return (16 * (last.count - first.count)) / ((last.at - first.at) / 1000);
}

// The time from the start of the page's navigation to the first frame on its canvas: a probe
// put in before the page's own scripts looks at the canvas's middle pixel at every animation
// frame.
async function firstFrame(browser, url) {
  const page = await browser.newPage();
  try {
    await page.evaluateOnNewDocument(() => {
      const look = () => {
        const canvas = document.getElementById('screen');
        if (canvas && canvas.width > 0) {
          const pixel = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
          if (pixel[3] !== 0) {
            window.firstFrameAt = performance.now();
            return;
          }
        }
        requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.firstFrameAt !== undefined, { timeout: 60000 });
    return await page.evaluate(() => window.firstFrameAt);
  } finally {
    await page.close();
  }
}

const { browser, close } = await startBrowser();
const second = await startBrowser();
const game = await serveBuild('page');
const bare = await serveBuild('bare-loop');
try {
  const { page: barePage } = await openPage(second.browser, bare.url);
  const { page: gamePage } = await openPage(browser, game.url);
  // A round in play: the cave, the robot, the editor's marks under a pointer over the canvas,
  // and the crash text once the robot has crashed. The countdown takes 3 s.
  const box = await (await gamePage.$('#screen')).boundingBox();
  await gamePage.mouse.move(Math.ceil(box.x + 600), Math.ceil(box.y + 500));
  await gamePage.keyboard.press('Enter');
  await sleep(4000);
  const rates = { game: [], bare: [], ratio: [] };
  let before = await Promise.all([blocks(barePage), blocks(gamePage)]);
  for (let window = 1; window <= WINDOWS; window++) {
    await sleep(SECONDS * 1000);
    const now = await Promise.all([blocks(barePage), blocks(gamePage)]);
    if (!now.every((sample) => sample.visible)) {
      throw new Error('a page is hidden: its timers would be slowed');
    }
    const bareRate = rate(before[0], now[0]);
    const gameRate = rate(before[1], now[1]);
    rates.bare.push(bareRate);
    rates.game.push(gameRate);
    rates.ratio.push(gameRate / bareRate);
    console.log(`window ${String(window).padStart(2)}: bare loop ${bareRate.toFixed(1)} fps, game ${gameRate.toFixed(1)} fps, ratio ${(gameRate / bareRate).toFixed(3)}`);
    before = now;
  }
  await gamePage.close();
  await barePage.close();
  console.log(`median: bare loop ${median(rates.bare).toFixed(1)} fps, game ${median(rates.game).toFixed(1)} fps`);
  console.log(`web game fps / bare web loop fps: ${median(rates.ratio).toFixed(3)} (median of ${WINDOWS} windows of ${SECONDS} s; target: 0.95 or better)`);

  const firsts = [];
  for (let i = 0; i < 3; i++) {
    firsts.push(await firstFrame(browser, game.url));
  }
  console.log(`first frame drawn ${firsts.map((t) => t.toFixed(0)).join(', ')} ms after navigation (median ${median(firsts).toFixed(0)} ms)`);

  let total = 0;
  let packed = 0;
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const file = path.join(ROOT, 'build-web', 'page', name);
    const bytes = statSync(file).size;
    const gzipped = gzipSync(readFileSync(file), { level: 9 }).length;
    total += bytes;
    packed += gzipped;
    console.log(`${name.padEnd(11)} ${(bytes / 1024).toFixed(1).padStart(7)} KiB (${(gzipped / 1024).toFixed(1)} KiB gzipped)`);
  }
  console.log(`download     ${(total / 1024).toFixed(1).padStart(7)} KiB (${(packed / 1024).toFixed(1)} KiB gzipped)`);
} finally {
  await game.close();
  await bare.close();
  await second.close();
  await close();
}
