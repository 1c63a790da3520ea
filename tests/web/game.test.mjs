// The browser build played for real: Debian's chromium, headless, driven by puppeteer-core with
// real key and mouse events, the page served from build-web/page/. Every look at the game is a
// shot of the canvas's own pixels judged by the desktop build's screen_probe against the
// pictures and files under data/, as the end-to-end tests judge the desktop window.
//
//   node --test tests/web/        (after scripts/build-web.sh and the desktop build)
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  HEIGHT, ROOT, WIDTH, canvasPixels, frameRate, openPage, probe, serveBuild, startBrowser,
  statusText, waitForShot,
} from './lib.mjs';

const TILE = 64;
const NEGATIVE = 'kestrine_9_negative';  // the editor's font
const PARKED = { x: 600, y: 500 };         // the pointer out of the way, as in the e2e tests

// The level file's 8 rows of 64 tile names.
const LEVEL = readFileSync(path.join(ROOT, 'data/levels/level_0.lvl'), 'utf8')
  .split(/\s+/).filter((word) => word !== '').slice(0, 512);

let browser;
let closeBrowser;
let server;
let shots;

before(async () => {
  ({ browser, close: closeBrowser } = await startBrowser());
  server = await serveBuild('page');
  // The shots of the latest run stay for a look: build-web/shots/.
  shots = path.join(ROOT, 'build-web', 'shots');
  rmSync(shots, { recursive: true, force: true });
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await closeBrowser?.();
  await server?.close();
});

// A place on the canvas in whole page pixels, the way mouse events carry it: the game takes
// the canvas pixel under it, with any fraction dropped, so the canvas's own fraction is added.
async function onCanvas(page, x, y) {
  const box = await (await page.$('#screen')).boundingBox();
  return {
    x: Math.ceil(box.x + x * (box.width / WIDTH)),
    y: Math.ceil(box.y + y * (box.height / HEIGHT)),
  };
}

async function movePointer(page, pointer, x, y) {
  const at = await onCanvas(page, x, y);
  await page.mouse.move(at.x, at.y);
  pointer.x = x;
  pointer.y = y;
}

// Judgements of one shot; each adds screen_probe's words to `notes`.
function yes(notes, ...args) {
  const { yes: answer, answer: words } = probe(...args);
  notes.push(`${args.slice(0, 1).concat(args.slice(2)).join(' ')}: ${answer ? 'yes' : 'no'} ${words}`);
  return answer;
}

// The scene check: the level, scrolled, and the robot; resolves to where they are.
function scene(file, notes, pointer) {
  const { yes: answer, answer: words } = probe('scene', file, pointer.x, pointer.y);
  notes.push(`scene: ${words}`);
  const found = words.match(
    /level column (\d+) at the left edge, scrolled (\d+) pixels( \(that column already gone\))?.*robot at x (-?\d+), y (-?\d+)/s);
  if (!answer || !found) {
    return null;
  }
  return {
    column: Number(found[1]),
    scroll: Number(found[2]),
    gone: found[3] !== undefined,
    robotX: Number(found[4]),
    robotY: Number(found[5]),
  };
}

function text(file, notes, x, y, words, font = 'kestrine_9') {
  return yes(notes, 'text', file, x, y, words, font);
}

// "Get ready!" with a number of the count, over the level with the robot at rest at its start.
function countingDown(file, notes, pointer) {
  if (!text(file, notes, 321, 220, 'Get ready!')) {
    return null;
  }
  const count = ['3', '2', '1'].filter((n) => text(file, notes, 420, 220, n));
  const seen = scene(file, notes, pointer);
  return count.length > 0 && seen ? { count: count.join(''), ...seen } : null;
}

function crashed(file, notes, pointer) {
  return text(file, notes, 339, 220, 'Crashed!') &&
    text(file, notes, 276, 238, 'Press Enter to restart.') && scene(file, notes, pointer);
}

describe('a game played in the page', () => {
  let page;
  let problems;
  const pointer = { x: 0, y: 0 };
  let crash;

  before(async () => {
    ({ page, problems } = await openPage(browser, server.url));
    // The editor marks the cell under the pointer and names its tile: keep that in a known
    // place, as the desktop tests do.
    await movePointer(page, pointer, PARKED.x, PARKED.y);
  });

  after(async () => {
    await page?.close();
  });

  it('shows the welcome picture over the background, pixel for pixel as the desktop game', async () => {
    await waitForShot(page, shots, 'welcome', 10, (file, notes) => yes(notes, 'welcome', file));
  });

  it('shows the console status block in its panel', async () => {
    // The rates show once a round has lasted a second: behind the welcome picture the robot
    // flies, and may already have crashed.
    assert.match(await statusText(page),
      /^Quorrin Engine Demo\n(PFPS= \d+\nFPS = \d+\nCap = 60\n)?\(D\)ebug {4}\[0\]\n\(O\)utlines \[0\]$/);
  });

  it('counts down over the cave after Enter, the robot at rest at its start', async () => {
    await page.keyboard.press('Enter');
    const start = await waitForShot(page, shots, 'countdown', 10,
      (file, notes) => countingDown(file, notes, pointer));
    assert.equal(start.robotX, 128);
    assert.equal(start.robotY, 192);
    assert.equal(start.column, 0, 'the first level column is at the left edge');
  });

  it('left alone, the robot falls into the rock and "Crashed!" shows in the game\'s font', async () => {
    crash = await waitForShot(page, shots, 'crashed', 20, (file, notes) => crashed(file, notes, pointer));
    assert.ok(crash.robotY > 192, `the robot crashed at y ${crash.robotY}, not below its start`);
    // Nothing moves once crashed.
    await new Promise((resolve) => setTimeout(resolve, 500));
    const still = await waitForShot(page, shots, 'still', 6, (file, notes) => crashed(file, notes, pointer));
    assert.deepEqual(still, crash);
  });

  it('D turns debug drawing on, as the status panel says, and D again off', async () => {
    for (const [key, state] of [['d', '[1]'], ['d', '[0]']]) {
      await page.keyboard.press(key);
      await page.waitForFunction(
        (want) => document.getElementById('status').textContent.includes(`(D)ebug    ${want}`),
        { timeout: 5000 }, state);
    }
  });

  it('period names the next brush, a left click paints it and the right button carries a tile', async () => {
    // The grid of cells as the crash left it: grid column c holds level column
    // (gridColumn + c) mod 64, drawn from x gridLeft + 64 c.
    const gridColumn = crash.gone ? (crash.column + 1) % 64 : crash.column;
    const gridLeft = crash.gone ? TILE - crash.scroll : -crash.scroll;
    const nameAt = (row, column) => LEVEL[row * 64 + ((gridColumn + column) % 64)];
    const drawnX = (column) => gridLeft + TILE * column;
    const clearOfRobot = (x) => x + TILE <= crash.robotX - 16 || x >= crash.robotX + 36;
    // A cell is seen empty at its unscrolled place when every grid cell drawn across it is.
    const emptyAround = (row, column) => [column - 1, column, column + 1].every((j) => {
      const offset = drawnX(j) - TILE * column;
      return offset <= -TILE || offset >= TILE || nameAt(row, j) === 'empty';
    });
    const apart = (a, b) => a.row !== b.row || Math.abs(a.x - b.x) >= TILE;
    const cells = [];
    for (const row of [1, 2, 4, 5, 6]) {
      for (let column = 4; column <= 10; column++) {
        cells.push({ row, column });
      }
    }
    const emptyCell = (...others) => cells.map((c) => ({ ...c, x: TILE * c.column }))
      .find((c) => clearOfRobot(c.x) && emptyAround(c.row, c.column) && others.every((o) => apart(c, o)));
    const paint = emptyCell();
    assert.ok(paint, 'no empty cell to paint');
    const carry = cells.map((c) => ({ ...c, x: drawnX(c.column), name: nameAt(c.row, c.column) }))
      .find((c) => c.name !== 'empty' && clearOfRobot(c.x) && apart(c, paint));
    assert.ok(carry, 'no tile to carry');
    const drop = emptyCell(paint, carry);
    assert.ok(drop, 'no empty cell to carry a tile into');
    const y = (cell) => TILE * cell.row;

    await waitForShot(page, shots, 'before', 6, (file, notes) =>
      yes(notes, 'tile', file, paint.x, y(paint), 'empty', pointer.x, pointer.y) &&
      yes(notes, 'tile', file, carry.x, y(carry), carry.name, pointer.x, pointer.y) &&
      text(file, notes, 127, 0, 'empty', NEGATIVE));

    await page.keyboard.press('.');
    await waitForShot(page, shots, 'brush', 6, (file, notes) =>
      text(file, notes, 127, 0, 'square_0', NEGATIVE) &&
      yes(notes, 'tile', file, 0, 0, 'square_0', pointer.x, pointer.y));

    // The pointer's move reaches the game first: it names the tile under the pointer. The
    // editor works on the grid cell whose unscrolled place the pointer is over, which need not
    // be the square where that cell's tile is drawn.
    const pointAt = async (cell, name) => {
      await movePointer(page, pointer, TILE * cell.column + 32, y(cell) + 32);
      await waitForShot(page, shots, 'pointed', 6, (file, notes) =>
        text(file, notes, pointer.x, pointer.y - 9, name, NEGATIVE));
    };
    await pointAt(paint, 'empty');
    // The cell under the pointer is outlined in green; over an empty cell nothing covers its
    // top and left sides.
    const pixels = await canvasPixels(page);
    const notGreen = [];
    for (let i = 0; i < TILE; i++) {
      for (const [x, yy] of [[paint.x + i, y(paint)], [paint.x, y(paint) + i]]) {
        const at = (yy * WIDTH + x) * 4;
        if (pixels[at] !== 0 || pixels[at + 1] !== 255 || pixels[at + 2] !== 64) {
          notGreen.push(`${x}, ${yy}`);
        }
      }
    }
    assert.deepEqual(notGreen, [], 'the outline of the cell under the pointer');
    await page.mouse.down({ button: 'left' });
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.mouse.up({ button: 'left' });
    await movePointer(page, pointer, PARKED.x, PARKED.y);
    await waitForShot(page, shots, 'painted', 6, (file, notes) =>
      yes(notes, 'tile', file, paint.x, y(paint), 'square_0', pointer.x, pointer.y));

    await pointAt(carry, carry.name);
    await page.mouse.down({ button: 'right' });
    await waitForShot(page, shots, 'picked', 6, (file, notes) =>
      yes(notes, 'tile', file, carry.x, y(carry), 'empty', pointer.x, pointer.y));
    await movePointer(page, pointer, drop.x + 32, y(drop) + 32);
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.mouse.up({ button: 'right' });
    await new Promise((resolve) => setTimeout(resolve, 300));
    await movePointer(page, pointer, PARKED.x, PARKED.y);
    await waitForShot(page, shots, 'carried', 6, (file, notes) =>
      yes(notes, 'tile', file, carry.x, y(carry), 'empty', pointer.x, pointer.y) &&
      yes(notes, 'tile', file, drop.x, y(drop), carry.name, pointer.x, pointer.y) &&
      yes(notes, 'tile', file, paint.x, y(paint), 'square_0', pointer.x, pointer.y));
  });

  it('Enter after the crash begins a new round with its countdown', async () => {
    await page.keyboard.press('Enter');
    const start = await waitForShot(page, shots, 'restart', 10,
      (file, notes) => countingDown(file, notes, pointer));
    assert.equal(start.robotY, 192);
    assert.equal(start.column, 0);
  });

  it('with Space held the robot climbs and crashes into the roof above its start', async () => {
    await page.keyboard.down('Space');
    try {
      const climbed = await waitForShot(page, shots, 'climbed', 20,
        (file, notes) => crashed(file, notes, pointer));
      assert.ok(climbed.robotY < 192, `with Space held the robot crashed at y ${climbed.robotY}`);
    } finally {
      await page.keyboard.up('Space');
    }
  });

  it('Escape ends the game, and the page says so and offers a new one', async () => {
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.zephlark.ended, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.zephlark.exitCode), 0);
    const overlay = await page.$eval('#overlay', (element) => ({
      shown: !element.hidden && element.getBoundingClientRect().height > 0,
      text: element.innerText,
    }));
    assert.ok(overlay.shown, 'the message over the game is hidden');
    assert.match(overlay.text, /The game has ended\./);
    assert.match(overlay.text, /Play again/);
    // The canvas stays as the last frame left it; a new game starts with the button.
    await page.click('#again');
    await page.waitForFunction(() => window.zephlark && window.zephlark.statusBlocks > 0,
      { timeout: 60000 });
    await waitForShot(page, shots, 'again', 10, (file, notes) => yes(notes, 'welcome', file));
  });

  it('wrote no error or warning to the browser console (Chromium\'s readback hint aside)', () => {
    assert.deepEqual(problems, []);
  });
});

describe('the page around the game', () => {
  let page;
  let problems;

  before(async () => {
    ({ page, problems } = await openPage(browser, server.url));
  });

  after(async () => {
    await page?.close();
  });

  it('is titled with the game\'s name and shows the canvas whole, centred and crisp', async () => {
    assert.equal(await page.title(), 'Zephlark!');
    const canvas = await page.$eval('#screen', (element) => {
      const box = element.getBoundingClientRect();
      return {
        width: element.width,
        height: element.height,
        shownWidth: box.width,
        shownHeight: box.height,
        middle: box.left + box.width / 2,
        pageMiddle: document.documentElement.clientWidth / 2,
        rendering: getComputedStyle(element).imageRendering,
      };
    });
    assert.equal(canvas.width, WIDTH);
    assert.equal(canvas.height, HEIGHT);
    assert.equal(canvas.shownWidth, WIDTH, 'one canvas pixel to one page pixel');
    assert.equal(canvas.shownHeight, HEIGHT);
    assert.ok(Math.abs(canvas.middle - canvas.pageMiddle) <= 1,
      `the canvas's middle is at ${canvas.middle}, the page's at ${canvas.pageMiddle}`);
    assert.equal(canvas.rendering, 'pixelated');
  });

  it('lists the game\'s keys as its table of keys says them', async () => {
    await page.waitForFunction(() => document.querySelectorAll('#game-keys dt').length > 0);
    const terms = await page.$$eval('#game-keys dt', (all) => all.map((term) => term.textContent.trim()));
    for (const key of ['Enter', 'Space', 'Left button', 'Ctrl + left button', 'Comma, Period',
      'Ctrl + S', 'Ctrl + Z, Ctrl + Y', 'D, O', 'Escape']) {
      assert.ok(terms.includes(key), `${key} in ${JSON.stringify(terms)}`);
    }
    assert.equal(await page.$$eval('#game-keys kbd', (all) => all.length) > 0, true, 'keys set as keys');
  });

  it('takes the game\'s icon, with magenta transparent, as the page\'s icon', async () => {
    const icon = readFileSync(path.join(ROOT, 'data/images/icon.png')).toString('base64');
    const { expected, shown } = await page.evaluate(async (file) => {
      const pixels = async (blob) => {
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return { width: bitmap.width, data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
      };
      const bytes = Uint8Array.from(atob(file), (c) => c.charCodeAt(0));
      const link = document.querySelector('link[rel="icon"]');
      return {
        expected: await pixels(new Blob([bytes], { type: 'image/png' })),
        shown: link.href.startsWith('data:image/png') ? await pixels(await (await fetch(link.href)).blob()) : null,
      };
    }, icon);
    assert.ok(shown, 'the page\'s icon is no PNG picture');
    assert.equal(shown.width, expected.width);
    assert.equal(shown.data.length, expected.data.length);
    let transparent = 0;
    for (let i = 0; i < expected.data.length; i += 4) {
      const [r, g, b] = expected.data.slice(i, i + 3);
      if (r === 255 && g === 0 && b === 255) {
        transparent += 1;
        assert.equal(shown.data[i + 3], 0, `icon pixel ${i / 4} is magenta and must be transparent`);
      } else {
        assert.deepEqual(shown.data.slice(i, i + 4), [r, g, b, 255], `icon pixel ${i / 4}`);
      }
    }
    assert.ok(transparent > 0, 'the icon has no magenta to make transparent');
  });

  it('gives the canvas the keyboard, so that Space and the arrow keys never scroll the page', async () => {
    await page.setViewport({ width: 900, height: 480 });
    try {
      assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
      assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight),
        'the page must be taller than the window for this test');
      for (const key of ['Space', 'ArrowDown', 'PageDown', 'End']) {
        await page.keyboard.press(key);
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
      assert.equal(await page.evaluate(() => window.scrollY), 0);
    } finally {
      await page.setViewport({ width: 1200, height: 900 });
    }
  });

  it('hands the game one key-down for a held key, however often the browser repeats it', async () => {
    await page.evaluate(() => {
      window.keyDownsSeen = 0;
      document.getElementById('screen').addEventListener('keydown', () => { window.keyDownsSeen += 1; });
    });
    // The second and third presses of a key already down come as the browser's repeats.
    await page.keyboard.down('KeyO');
    await page.keyboard.down('KeyO');
    await page.keyboard.down('KeyO');
    await page.keyboard.up('KeyO');
    assert.equal(await page.evaluate(() => window.keyDownsSeen), 1);
  });

  it('shows no context menu for the right button over the canvas', async () => {
    await page.evaluate(() => {
      window.contextMenu = null;
      document.addEventListener('contextmenu', (event) => { window.contextMenu = event.defaultPrevented ? 'suppressed' : 'shown'; });
    });
    const box = await (await page.$('#screen')).boundingBox();
    await page.mouse.click(box.x + 400, box.y + 300, { button: 'right' });
    await page.waitForFunction(() => window.contextMenu !== null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.contextMenu), 'suppressed');
  });

  it('wrote no error or warning to the browser console (Chromium\'s readback hint aside)', () => {
    assert.deepEqual(problems, []);
  });
});

// The level studio's page: ?edit=1&level=NAME starts the game with --edit --level NAME, and the
// page adds a button that downloads the level file as saved and a control that opens a local
// .lvl file in the studio.
describe('the level studio page', () => {
  let page;
  let problems;
  let downloads;
  const pointer = { x: 0, y: 0 };

  // A level file: empty but for the named cells, given as [row, column, name].
  const levelText = (...cells) => Array.from({ length: 8 }, (_, row) =>
    Array.from({ length: 64 }, (__, column) =>
      (cells.find(([r, c]) => r === row && c === column) || [0, 0, 'empty'])[2]).join(' ')).join('\n') + '\n';
  const tile = (notes, file, column, row, name) =>
    yes(notes, 'tile', file, TILE * column, TILE * row, name, pointer.x, pointer.y);
  const waitForTitle = async (title) => {
    await page.waitForFunction((wanted) => document.title === wanted, { timeout: 10000 }, title);
  };
  const withCtrl = async (key) => {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
  };

  before(async () => {
    ({ page, problems } = await openPage(browser, `${server.url}?edit=1&level=webcave`));
    await movePointer(page, pointer, PARKED.x, PARKED.y);
    downloads = mkdtempSync(path.join(os.tmpdir(), 'zephlark-downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  });

  after(async () => {
    await page?.close();
    if (downloads) {
      rmSync(downloads, { recursive: true, force: true });
    }
  });

  it('opens the studio on the level: its welcome picture, its caption and the file controls', async () => {
    assert.equal(await page.title(), 'Zephlark! - webcave');
    for (const control of ['#download-level', 'label[for=open-level]']) {
      assert.ok(await page.$eval(control, (element) => element.offsetParent !== null), control);
    }
    // The studio's panel shows, and names the way, the pilot and the map, regions and their
    // copy, cut and paste, as the studio's table of keys says them.
    const terms = await page.$$eval('section.studio-only dt', (all) =>
      all.filter((term) => term.offsetParent !== null).map((term) => term.textContent.trim()));
    for (const key of ['W, A', 'M', 'Shift + right button', 'Ctrl + C, Ctrl + X, Ctrl + V']) {
      assert.ok(terms.includes(key), `${key} in ${JSON.stringify(terms)}`);
    }
    process.env.SCREEN_PROBE_WELCOME = 'welcomeStudio';
    try {
      await waitForShot(page, shots, 'studio-welcome', 10, (file, notes) => yes(notes, 'welcome', file));
    } finally {
      delete process.env.SCREEN_PROBE_WELCOME;
    }
  });

  it('Tab, Home, period and a click paint a square in the view; Ctrl+S saves it, and the button downloads it', async () => {
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home');
    await page.keyboard.press('.');
    const place = 'EDIT VIEW  columns 0-11 of 64';  // at the top right, where the view stands
    await waitForShot(page, shots, 'studio-brush', 10, (file, notes) =>
      text(file, notes, 127, 0, 'square_0', NEGATIVE) &&
      text(file, notes, WIDTH - 4 - 9 * place.length, 0, place, NEGATIVE));
    const at = await onCanvas(page, 3 * TILE + 32, 4 * TILE + 32);
    await page.mouse.click(at.x, at.y);
    await movePointer(page, pointer, PARKED.x, PARKED.y);
    await waitForShot(page, shots, 'studio-painted', 10, (file, notes) => tile(notes, file, 3, 4, 'square_0'));
    await waitForTitle('Zephlark! - webcave *');

    await withCtrl('s');
    await waitForTitle('Zephlark! - webcave');
    await page.click('#download-level');
    const saved = path.join(downloads, 'webcave.lvl');
    const end = Date.now() + 10000;
    while (!existsSync(saved) && Date.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.equal(readFileSync(saved, 'utf8'), levelText([4, 3, 'square_0']));
  });

  it('Open level file reads a local level into the studio, one step that Ctrl+Z takes back', async () => {
    const local = path.join(downloads, 'floor.lvl');
    writeFileSync(local, levelText(...Array.from({ length: 64 }, (_, c) => [6, c, 'wall_90'])));
    const input = await page.$('#open-level');
    await input.uploadFile(local);
    await waitForShot(page, shots, 'studio-opened', 10, (file, notes) =>
      tile(notes, file, 1, 6, 'wall_90') && tile(notes, file, 5, 6, 'wall_90') &&
      tile(notes, file, 3, 4, 'empty'));
    await waitForTitle('Zephlark! - webcave');
    assert.match(await page.$eval('#file-note', (element) => element.textContent), /Opened floor\.lvl/);

    await withCtrl('z');
    await waitForShot(page, shots, 'studio-undone', 10, (file, notes) =>
      tile(notes, file, 1, 6, 'empty') && tile(notes, file, 3, 4, 'square_0'));
    await waitForTitle('Zephlark! - webcave *');
  });

  // Without threads the page's pilot proves the level in slices of the frames' pauses: the
  // verdict stands in the status corner, below the level's name.
  it('proves the level again after an edit: a column of squares blocks it, Ctrl+Z opens it', async () => {
    const way = (file, notes, verdict) => text(file, notes, 65, 27, verdict, NEGATIVE);
    await waitForShot(page, shots, 'studio-way', 10, (file, notes) => way(file, notes, 'Way: passable'));
    await page.keyboard.press('Home');
    const column = 8;
    const top = await onCanvas(page, column * TILE + 32, 32);
    await page.mouse.move(top.x, top.y);
    await page.mouse.down();
    for (let row = 1; row < 8; row++) {
      const at = await onCanvas(page, column * TILE + 32, row * TILE + 32);
      await page.mouse.move(at.x, at.y);
      await new Promise((resolve) => setTimeout(resolve, 100));  // a frame or more in each cell
    }
    await page.mouse.up();
    await movePointer(page, pointer, PARKED.x, PARKED.y);
    const painted = Date.now();
    await waitForShot(page, shots, 'studio-blocked', 10, (file, notes) =>
      way(file, notes, 'Way: blocked at column 8'));
    console.log(`# the verdict came within ${((Date.now() - painted) / 1000).toFixed(1)} s of the edit`);

    await withCtrl('z');
    await waitForShot(page, shots, 'studio-open-again', 10, (file, notes) =>
      way(file, notes, 'Way: passable'));
  });

  // New cave: the studio fills the whole level with a cave at the grade chosen, proved and graded
  // in the frames' pauses, and a round of it begins.
  it('makes a new cave at the grade chosen and plays it', async () => {
    const way = (file, notes, verdict) => text(file, notes, 65, 27, verdict, NEGATIVE);
    await page.select('#new-cave-grade', '2');
    await page.click('#new-cave');
    assert.match(await page.$eval('#file-note', (element) => element.textContent), /new hard cave/);
    const asked = Date.now();
    // A round of it plays (the robot, with no one at the controls, soon crashes).
    await waitForShot(page, shots, 'studio-new-cave', 30, (file, notes) =>
      way(file, notes, 'Way: passable, hard') && text(file, notes, 768 - 4 - 9 * 7, 0, 'PLAYING', NEGATIVE));
    console.log(`# the new cave was playing ${((Date.now() - asked) / 1000).toFixed(1)} s after the click`);
  });

  it('wrote no error or warning to the browser console (Chromium\'s readback hint aside)', () => {
    assert.deepEqual(problems, []);
  });
});

// The speed control: the page starts the game at 60 frames a second (the game as made has no
// limit), changes the speed of the running game, and keeps the choice in the address. The bands
// are loose, for a busy machine: the page's pace is measured by bench/web_fps.sh.
describe('the speed control', () => {
  const address = (page) => new URL(page.url()).search;
  const choice = (page) => page.$eval('#speed', (element) => ({
    value: element.value,
    shown: element.options[element.selectedIndex].textContent,
  }));

  it('starts at 60 frames a second, and the page says why', async () => {
    const { page, problems } = await openPage(browser, server.url);
    try {
      assert.equal((await choice(page)).value, '60');
      assert.equal(address(page), '', 'the address is left as it was');
      const note = await page.$eval('.speed .note', (element) => element.textContent.replace(/\s+/g, ' '));
      assert.match(note, /starts at 60 frames a second/);
      assert.match(note, /--fps N/);
      const rate = await frameRate(page, 3);
      assert.ok(rate >= 45 && rate <= 63, `${rate.toFixed(1)} frames a second at 60`);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  it('changes the speed of the running game without reloading it, and keeps it in the address', async () => {
    const { page, problems } = await openPage(browser, server.url);
    try {
      await page.evaluate(() => { window.samePage = true; });
      await page.select('#speed', '120');
      assert.equal(address(page), '?fps=120');
      const fast = await frameRate(page, 3);
      assert.ok(fast >= 75 && fast <= 125, `${fast.toFixed(1)} frames a second at 120`);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'screen',
        'the keyboard goes back to the game');

      await page.select('#speed', 'unlimited');
      assert.equal(address(page), '?fps=unlimited');
      assert.ok(await frameRate(page, 1) > 0);

      await page.select('#speed', '60');
      assert.equal(address(page), '?fps=60');
      await frameRate(page, 1);  // the blocks begun at the old speed are over
      const paced = await frameRate(page, 3);
      assert.ok(paced >= 45 && paced <= 63, `${paced.toFixed(1)} frames a second back at 60`);
      assert.equal(await page.evaluate(() => window.samePage), true, 'the page was loaded again');
      assert.equal(await page.evaluate(() => window.zephlark.ended), false);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  it('opens a link at the speed in its address, one the list lacks too', async () => {
    const { page, problems } = await openPage(browser, `${server.url}?fps=30`);
    try {
      assert.deepEqual(await choice(page), { value: '30', shown: '30 frames a second, from the link' });
      const rate = await frameRate(page, 3);
      assert.ok(rate >= 22 && rate <= 32, `${rate.toFixed(1)} frames a second at 30`);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  for (const [search, value, corrected] of [
    ['?fps=unlimited', 'unlimited', '?fps=unlimited'],
    ['?fps=120', '120', '?fps=120'],
    ['?fps=0', '60', '?fps=60'],
    ['?fps=1001', '60', '?fps=60'],
    ['?fps=fast', '60', '?fps=60'],
  ]) {
    it(`takes ${search} as ${value}`, async () => {
      const { page, problems } = await openPage(browser, `${server.url}${search}`);
      try {
        assert.equal((await choice(page)).value, value);
        assert.equal(address(page), corrected);
        assert.equal(await page.evaluate(() => window.zephlark.speed), value === 'unlimited' ? 0 : Number(value));
        assert.deepEqual(problems, []);
      } finally {
        await page.close();
      }
    });
  }
});
