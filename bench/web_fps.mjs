// Frames per second of the game's page in headless Chromium against the bare web loop (the
// background copied, the flip and the 6 ms pause, built the same way), in the same browser and
// the same run, taking turns; prints both and their ratio (the target is 0.95 or better). Also
// prints the page's download size and how long it takes to draw its first frame.
//
// Run by bench/web_fps.sh, which builds build-web/ first. Both pages write a console status
// block every 16 frames: a frame rate is 16 frames a block over the time between two blocks.
// The two pages take turns, each alone in the browser while it is measured (a page sharing the
// machine with the other would slow it): a turn measures the bare loop, then the game, and the
// ratio is the median of the turns' ratios, so that whatever else the machine is doing at the
// time weighs on both sides of each ratio alike.
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { ROOT, openPage, serveBuild, startBrowser } from '../tests/web/lib.mjs';

const TURNS = Number(process.env.WEB_FPS_TURNS || 9);
const SECONDS = Number(process.env.WEB_FPS_SECONDS || 5);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const half = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
};

function blocks(page) {
  return page.evaluate(() => ({
    count: window.zephlark.statusBlocks,
    at: window.zephlark.lastBlockAt,
    visible: document.visibilityState === 'visible',
  }));
}

// The CPU time the page's renderer has used: its main thread, where the game and its canvas
// drawing run, and all its threads. Unlike frame rates, these do not depend on how busy the
// machine is.
async function cpuSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return { main: value('ThreadTime'), all: value('ProcessTime') };
}

function rate(first, last) {
  return (16 * (last.count - first.count)) / ((last.at - first.at) / 1000);
}

// One page's frame rate over SECONDS; the game's with a round in play: the cave, the robot, the
// editor's marks under a pointer over the canvas, and the crash text once the robot has crashed.
async function measure(browser, url, playing) {
  const { page } = await openPage(browser, url);
  try {
    if (playing) {
      const box = await (await page.$('#screen')).boundingBox();
      await page.mouse.move(Math.ceil(box.x + 600), Math.ceil(box.y + 500));
      await page.keyboard.press('Enter');
      await sleep(4000);  // the countdown takes 3 s
    } else {
      await sleep(1000);
    }
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const first = await blocks(page);
    const cpuBefore = await cpuSeconds(cdp);
    await sleep(SECONDS * 1000);
    const cpuAfter = await cpuSeconds(cdp);
    const last = await blocks(page);
    if (!first.visible || !last.visible) {
      throw new Error('the page is hidden: its timers would be slowed');
    }
    // The CPU time between the two samples, shared out over the frames of the blocks between
    // them (the samples and the blocks are a few milliseconds apart).
    const frames = 16 * (last.count - first.count);
    return {
      fps: rate(first, last),
      mainMs: (1000 * (cpuAfter.main - cpuBefore.main)) / frames,
      allMs: (1000 * (cpuAfter.all - cpuBefore.all)) / frames,
    };
  } finally {
    await page.close();
  }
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
          if (pixel[0] + pixel[1] + pixel[2] !== 0) {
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
const game = await serveBuild('page');
const bare = await serveBuild('bare-loop');
// The page starts the game at 60 frames a second; the bare loop has no limit, and neither has
// the game measured against it.
const gameUrl = `${game.url}?fps=unlimited`;
try {
  const turns = [];
  const show = (m) => `${m.fps.toFixed(1)} fps, CPU ${m.mainMs.toFixed(2)} ms main thread, ${m.allMs.toFixed(2)} ms all threads a frame`;
  for (let turn = 1; turn <= TURNS; turn++) {
    const bareLoop = await measure(browser, bare.url, false);
    const theGame = await measure(browser, gameUrl, true);
    turns.push({ bare: bareLoop, game: theGame, ratio: theGame.fps / bareLoop.fps });
    console.log(`turn ${String(turn).padStart(2)}: bare loop ${show(bareLoop)}`);
    console.log(`         game      ${show(theGame)}; ratio ${(theGame.fps / bareLoop.fps).toFixed(3)}`);
  }
  const mid = (side, key) => median(turns.map((t) => t[side][key]));
  const summary = (side) => ({ fps: mid(side, 'fps'), mainMs: mid(side, 'mainMs'), allMs: mid(side, 'allMs') });
  console.log(`median: bare loop ${show(summary('bare'))}`);
  console.log(`        game      ${show(summary('game'))}`);
  console.log(`web game fps / bare web loop fps: ${median(turns.map((t) => t.ratio)).toFixed(3)} (median of ${TURNS} turns of ${SECONDS} s each; target: 0.95 or better)`);
  console.log(`load average now: ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')} (frame rates need a quiet machine; the CPU times do not)`);

  const firsts = [];
  for (let i = 0; i < 3; i++) {
    firsts.push(await firstFrame(browser, gameUrl));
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
  await close();
}
