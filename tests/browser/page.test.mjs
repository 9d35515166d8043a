// The page in a real browser (Debian's chromium, headless), opened from file:// and
// driven with real input events, beside the desktop program on a private X server in
// the same run: the same console bytes, the same pixels, the same drags; and what the
// page refuses never reaches the program.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, test} from 'node:test';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

const PAGE = required('TRIANGULATE_PAGE');
const DESKTOP_FRAMES = required('DESKTOP_FRAMES');
const EXAMPLES = required('EXAMPLES_DIR');
const WIDTH = 1024, HEIGHT = 700;

function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set (ctest sets it; see tests/CMakeLists.txt)`);
  }
  return value;
}

// The browser: TRIANGULATE_CHROMIUM, or the first chromium on PATH.
function findChromium() {
  if (process.env.TRIANGULATE_CHROMIUM) {
    return process.env.TRIANGULATE_CHROMIUM;
  }
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (scripts/test installs Debian\'s)');
}

const work = mkdtempSync(join(tmpdir(), 'triangulate-browser-'));
let browser;

before(async () => {
  browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    pipe: true,
    args: [
      // WebGL on the CPU, as on a machine without a GPU, so the pixels do not depend
      // on the machine's graphics.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // The machine's network is closed: no background connections.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic',
      // Chromium refuses to start as root with its sandbox on.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
});

after(async () => {
  await browser?.close();
  rmSync(work, {recursive: true, force: true});
});

function example(name) {
  return readFileSync(join(EXAMPLES, name), 'utf8');
}

// The values of a polygon file, as the address form numbers separated by commas.
function commaAddress(text) {
  return '#' + text.split(/\s+/).filter(Boolean).join(',');
}

function readPpm(path) {
  const bytes = readFileSync(path);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  assert.ok(header, `${path} is no binary PPM`);
  const width = Number(header[1]), height = Number(header[2]);
  return {width, height, rgb: bytes.subarray(header[0].length)};
}

let desktopRuns = 0;

// The desktop program on its own X server: its console text, first frame and, when a
// drag is given ([buttons, x0, y0, x1, y1, steps]), the frame after it.
function desktop(input, drag = []) {
  const dir = mkdtempSync(join(work, `desktop-${desktopRuns++}-`));
  const inputPath = join(dir, 'input.txt');
  writeFileSync(inputPath, input);
  return new Promise((resolve, reject) => {
    execFile(DESKTOP_FRAMES, [inputPath, dir, ...drag.map(String)], (error, stdout, stderr) => {
      if (error) {
        reject(new Error(`desktop_frames failed: ${stderr}${stdout}`));
        return;
      }
      resolve({
        console: readFileSync(join(dir, 'console.txt'), 'latin1'),
        errors: readFileSync(join(dir, 'errors.txt'), 'latin1'),
        first: readPpm(join(dir, 'first.ppm')),
        dragged: drag.length ? readPpm(join(dir, 'dragged.ppm')) : null,
      });
    });
  });
}

// The page at an address, once it has drawn two frames or refused its input.
async function open(hash) {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('dialog', (dialog) => {
    errors.push(new Error(`a dialog opened: ${dialog.message()}`));
    dialog.dismiss();
  });
  page.errors = errors;
  await page.goto(pathToFileURL(PAGE).href + hash);
  await settle(page);
  return page;
}

// Waits until the program has drawn `more` frames beyond those it has; at once when the
// page did not run it.
async function settle(page, more = 2) {
  const seen = await page.evaluate(() => window.triangulatePage.frames);
  await page.waitForFunction(
      (want) => !window.triangulatePage.ran || window.triangulatePage.frames >= want,
      {timeout: 20000}, seen + more);
}

async function pageState(page) {
  return page.evaluate(() => ({
    ...window.triangulatePage,
    console: document.getElementById('konzola').textContent,
    errors: document.getElementById('greske').textContent,
    message: document.getElementById('poruka').textContent,
    text: document.getElementById('ulaz').value,
  }));
}

// The canvas as the screen shows it, in RGB.
async function canvasPixels(page) {
  const canvas = await page.$('#canvas');
  const png = PNG.sync.read(Buffer.from(await canvas.screenshot()));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) {
    rgb[j] = png.data[i];
    rgb[j + 1] = png.data[i + 1];
    rgb[j + 2] = png.data[i + 2];
  }
  return {width: png.width, height: png.height, rgb};
}

// Asserts two pictures are equal, saying how many pixels differ and where the first is.
function assertSamePicture(got, want, what) {
  assert.equal(`${got.width}x${got.height}`, `${want.width}x${want.height}`, `${what}: size`);
  let differing = 0, first = null;
  for (let p = 0; p < want.width * want.height; ++p) {
    const i = 3 * p;
    if (got.rgb[i] !== want.rgb[i] || got.rgb[i + 1] !== want.rgb[i + 1] ||
        got.rgb[i + 2] !== want.rgb[i + 2]) {
      if (differing++ === 0) {
        first = `${p % want.width},${Math.floor(p / want.width)}: page ` +
            `${[...got.rgb.subarray(i, i + 3)]}, desktop ${[...want.rgb.subarray(i, i + 3)]}`;
      }
    }
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, the first at ${first}`);
}

// Asserts every pixel that differs has its desktop colour within one pixel in the
// page's picture and its page colour within one pixel in the desktop's: the same lines,
// some pixels one step aside.
function assertPictureWithinAPixel(got, want, what) {
  assert.equal(`${got.width}x${got.height}`, `${want.width}x${want.height}`, `${what}: size`);
  const colourNear = (picture, x, y, r, g, b) => {
    for (let dy = -1; dy <= 1; ++dy) {
      for (let dx = -1; dx <= 1; ++dx) {
        const px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
          continue;
        }
        const i = 3 * (py * picture.width + px);
        if (picture.rgb[i] === r && picture.rgb[i + 1] === g && picture.rgb[i + 2] === b) {
          return true;
        }
      }
    }
    return false;
  };
  let differing = 0, far = 0, first = null;
  for (let y = 0; y < want.height; ++y) {
    for (let x = 0; x < want.width; ++x) {
      const i = 3 * (y * want.width + x);
      const [r, g, b] = want.rgb.subarray(i, i + 3), [pr, pg, pb] = got.rgb.subarray(i, i + 3);
      if (r === pr && g === pg && b === pb) {
        continue;
      }
      ++differing;
      if (!colourNear(got, x, y, r, g, b) || !colourNear(want, x, y, pr, pg, pb)) {
        if (far++ === 0) {
          first = `${x},${y}: page ${[pr, pg, pb]}, desktop ${[r, g, b]}`;
        }
      }
    }
  }
  assert.equal(far, 0, `${what}: ${far} pixels differ by more than a pixel's step, the first at ${first}`);
  return differing;
}

function samePicture(a, b) {
  return a.width === b.width && a.height === b.height && a.rgb.equals(b.rgb);
}

// A drag with real mouse events over the canvas, in canvas pixels, in `steps` equal
// moves as the desktop's drag makes them.
async function drag(page, buttons, x0, y0, x1, y1, steps) {
  const box = await (await page.$('#canvas')).boundingBox();
  assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), 'the canvas sits on whole pixels');
  const names = {1: 'left', 2: 'middle', 3: 'right'};
  await page.mouse.move(box.x + x0, box.y + y0);
  for (const b of buttons) {
    await page.mouse.down({button: names[b]});
  }
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(box.x + x0 + Math.trunc((x1 - x0) * i / steps),
                          box.y + y0 + Math.trunc((y1 - y0) * i / steps));
  }
  for (const b of buttons) {
    await page.mouse.up({button: names[b]});
  }
  await settle(page);
}

for (const name of ['pentagon', 'square', 'star', 'collinear']) {
  test(`${name}: the desktop's console text and picture`, async (t) => {
    const input = example(`${name}.txt`);
    const [want, page] = await Promise.all([desktop(input), open(commaAddress(input))]);
    const state = await pageState(page);
    assert.equal(state.ran, true);
    assert.equal(state.console, want.console);
    assert.equal(state.errors, want.errors);
    assertSamePicture(await canvasPixels(page), want.first, 'first frame');
    assert.deepEqual(page.errors, []);
    t.diagnostic(`first frame ${state.firstFrameMs.toFixed(0)} ms after navigation`);
    await page.close();
  });
}

test('URL-encoded text in the address runs like the numbers and commas', async () => {
  const input = example('pentagon.txt');
  const [want, page] = await Promise.all([desktop(input), open('#' + encodeURIComponent(input))]);
  const state = await pageState(page);
  assert.equal(state.console, want.console);
  assert.equal(state.text, input, 'the text area shows the text');
  assertSamePicture(await canvasPixels(page), want.first, 'first frame');
  await page.close();
});

// The drags of the desktop's viewer tests, each compared with the desktop program
// making the same drag with XTest events. The pan's steps also catch a motion
// callback that lags one event: it stops short of the release point.
// A turn's matrix holds sines and cosines that neither side represents exactly, and
// the two GL implementations round the vertex transforms differently in the last bit:
// some line pixels land one step aside, so the turn is compared within a pixel.
const DRAGS = [
  ['a left drag pans by the same pixels', [1, 400, 300, 600, 380, 10], true],
  ['a right drag down zooms out by the same pixels', [3, 500, 200, 500, 410, 1], true],
  ['a middle drag turns as on the desktop, within a pixel', [2, 500, 300, 600, 300, 1], false],
];
for (const [name, [buttons, ...path], exact] of DRAGS) {
  test(name, async (t) => {
    const input = example('pentagon.txt');
    const [want, page] = await Promise.all([
      desktop(input, [String(buttons), ...path]), open(commaAddress(input))]);
    const before = await canvasPixels(page);
    assertSamePicture(before, want.first, 'first frame');
    await drag(page, String(buttons), ...path);
    const moved = await canvasPixels(page);
    assert.ok(!samePicture(moved, before), 'the picture changed');
    if (exact) {
      assertSamePicture(moved, want.dragged, 'after the drag');
    } else {
      const aside = assertPictureWithinAPixel(moved, want.dragged, 'after the drag');
      t.diagnostic(`${aside} pixels one step aside`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('the right button opens no context menu over the canvas', async () => {
  const page = await open(commaAddress(example('square.txt')));
  const prevented = await page.evaluate(() => {
    const event = new MouseEvent('contextmenu', {bubbles: true, cancelable: true, button: 2});
    return !document.getElementById('canvas').dispatchEvent(event);
  });
  assert.equal(prevented, true);
  await page.close();
});

// Refused input: the message names the value as text, the program never starts (no
// console text, no frame), and the text area keeps what was given.
const REFUSED = [
  ['an exponent without digits', '#3,0,0,3e,1,1,1', /X koordinata 2\. temena: "3e" nije broj/],
  ['a decimal comma in encoded text', '#' + encodeURIComponent('3\n0 0\n2,5 1\n1 1\n'),
   /"2,5" ima decimalni zarez; decimalni separator je tocka/],
  ['a comma between x and y', '#' + encodeURIComponent('3\n0 0\n2,1\n1 1\n'),
   /"2,1" ima decimalni zarez; decimalni separator je tocka \("2\.1"\); x i y odvoji razmakom\./],
  ['the halfway value between the largest float and 2^128, which rounds to inf',
   '#3,340282356779733661637539395458142568448,0,0,1,1,1', /je prevelik broj/],
  ['too few values', '#5,4,4,2,1', /Ulaz zavrsava prije x koordinate 3\. temena/],
  ['a count above 100', '#150,1,1', /"150" je veci od 100/],
  ['markup and script in the address', '#<img src=x onerror="window.ranScript=1">' +
   '<script>window.ranScript=2</script>', /Broj temena: "<img" nije broj\./],
];
for (const [name, hash, message] of REFUSED) {
  test(`refused: ${name}`, async () => {
    const page = await open(hash);
    const state = await pageState(page);
    assert.match(state.message, message);
    assert.match(state.message, /Program nije pokrenut\./);
    assert.equal(state.ran, false);
    assert.equal(state.frames, 0);
    assert.equal(state.console, '');
    const markup = await page.evaluate(() => ({
      ranScript: typeof window.ranScript,
      images: document.querySelectorAll('img').length,
      scripts: document.querySelectorAll('script').length,
    }));
    assert.deepEqual(markup, {ranScript: 'undefined', images: 0, scripts: 1});
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Input at the edges of what the page lets through runs as on the desktop: the same
// console text and picture, and nothing on standard error. The 100-gon's console text
// alone is compared: its 197 lines, meeting at many slopes, leave a few pixels where
// the two GL implementations differ on which line lies on top.
const PARABOLA_100 = [...Array(100).keys()].map((k) => `${k} ${k * k}`).join('\n');
const EDGES = [
  // scanf skips them as white space.
  ['form feeds and vertical tabs between values', '4\f0 0\v2 0\f2 2\v0 2\n', false, true],
  ['a count of 100, the whole table', `100\n${PARABOLA_100}\n`, true, false],
  // Values just below the halfway one between the largest float and 2^128: they read
  // as the largest float.
  ['the largest float', '3\n340282356779733661637539395458142568447 0\n' +
   '-3.40282356779733661637539395458142568447e38 1\n0 0\n', true, true],
];
for (const [name, input, commas, picture] of EDGES) {
  test(`runs: ${name}`, async () => {
    const hash = commas ? commaAddress(input) : '#' + encodeURIComponent(input);
    const [want, page] = await Promise.all([desktop(input), open(hash)]);
    const state = await pageState(page);
    assert.equal(state.ran, true, state.message);
    assert.equal(state.console, want.console);
    assert.equal(state.errors, '');
    assert.equal(want.errors, '');
    if (picture) {
      assertSamePicture(await canvasPixels(page), want.first, 'first frame');
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('an address is laid out in the text area a vertex a line, the last one unfinished', async () => {
  const page = await open('#2,0,0,1');
  const state = await pageState(page);
  assert.equal(state.text, '2\n0 0\n1');
  assert.match(state.message, /za 2 temena treba 5 vrijednosti, a upisano ih je 4\./);
  assert.equal(state.ran, false);
  await page.close();
});

test('the run button refuses malformed text without running or reloading', async () => {
  const page = await open('');
  assert.equal((await pageState(page)).ran, false);
  await page.type('#ulaz', '4\n0 0\n2 0\n2,5 2\n0 2\n');
  await page.click('#pokreni');
  const state = await pageState(page);
  assert.match(state.message, /X koordinata 3\. temena: "2,5" ima decimalni zarez/);
  assert.equal(state.ran, false);
  assert.equal(await page.evaluate(() => location.hash), '');
  await page.close();
});

test('running another polygon reloads the page with its address', async () => {
  const input = example('square.txt');
  const [want, page] = await Promise.all([desktop(input), open(commaAddress(example('star.txt')))]);
  await page.$eval('#ulaz', (area) => {
    area.value = '';
  });
  await page.type('#ulaz', input);
  await page.evaluate(() => {
    window.before = true;  // gone once the page has reloaded
  });
  await page.click('#pokreni');
  await page.waitForFunction(
      () => window.before === undefined && window.triangulatePage?.frames >= 2, {timeout: 20000});
  const state = await pageState(page);
  assert.equal(await page.evaluate(() => location.hash), '#4,0,0,2,0,2,2,0,2');
  assert.equal(state.console, want.console);
  assertSamePicture(await canvasPixels(page), want.first, 'first frame');
  await page.close();
});

// The window's keys in the page. Typed into the text area, they are text; elsewhere on
// the page they reach the program.
async function pressKey(page, key) {
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press(key);
  await settle(page);
}

async function overlayTexts(page) {
  return page.$$eval('#natpisi span', (spans) => spans.map((s) => s.textContent));
}

test('keys typed into the text area stay text; elsewhere h shows the help panel', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await page.focus('#ulaz');
  await page.keyboard.type('h');
  await settle(page);
  assert.ok((await pageState(page)).text.endsWith('h'), 'the letter went into the text area');
  assert.deepEqual(await overlayTexts(page), []);
  await pressKey(page, 'h');
  const help = await overlayTexts(page);
  assert.ok(help.includes('tipke i mis (razmaknica: algoritam korak po korak)'),
            `the panel's first line names the replay's key in ${help}`);
  assert.ok(help.includes('pomoc: popis tipki i misa') && help.includes('Esc, q'), `${help}`);
  const under = await page.$eval('#prozor + .savjet', (p) => p.textContent.replace(/\s+/g, ' '));
  assert.ok(under.includes('razmaknica pokrece algoritam korak po korak'), under);
  await pressKey(page, 'F1');
  assert.deepEqual(await overlayTexts(page), [], 'F1 hides it again');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('l labels each vertex with its index and the number it was typed as', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await pressKey(page, 'l');
  // Each label drawn once, on its patch, as on the desktop.
  const texts = await overlayTexts(page);
  assert.deepEqual([...texts].sort(), ['0 (5.)', '1 (4.)', '2 (2.)', '3 (1.)', '4 (3.)']);
  await page.close();
});

// Vertices a few hundredths apart: their labels go further out with leader lines, drawn
// in the window's own pixels, which the page's GL draws as the desktop's does; l again,
// and a drag and r, give the first picture back.
test('crowded labels go further out with leaders and leave the picture as it was', async () => {
  const crowded = [0, 0, 10, 0, 10, 10];
  for (let k = 0; k < 12; ++k) {
    crowded.push(5 + (k % 4) * 0.02, 5 + Math.floor(k / 4) * 0.02);
  }
  const page = await open(`#${crowded.length / 2},${crowded.join(',')}`);
  const first = await canvasPixels(page);
  await pressKey(page, 'l');
  assert.equal((await overlayTexts(page)).length, 15, 'every vertex labelled');
  const labelled = await canvasPixels(page);
  await pressKey(page, 'l');
  assertSamePicture(await canvasPixels(page), first, 'after l twice');
  await drag(page, '1', 400, 300, 600, 380, 10);
  const panned = await canvasPixels(page);
  await pressKey(page, 'r');
  assertSamePicture(await canvasPixels(page), first, 'after a drag and r');
  assert.ok(!samePicture(labelled, first) && !samePicture(panned, first));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('r after a drag brings back the first picture; k draws high contrast', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const first = await canvasPixels(page);
  await drag(page, '1', 400, 300, 600, 380, 10);
  await pressKey(page, 'r');
  assertSamePicture(await canvasPixels(page), first, 'after r');
  await pressKey(page, 'k');
  const contrast = await canvasPixels(page);
  assert.ok(!samePicture(contrast, first), 'high contrast changes the picture');
  // Its lines lie where the default picture's do: what was black is not background.
  let black = 0, covered = 0;
  for (let i = 0; i < first.rgb.length; i += 3) {
    if (first.rgb[i] === 0 && first.rgb[i + 1] === 0 && first.rgb[i + 2] === 0) {
      ++black;
      covered += !(contrast.rgb[i] === 230 && contrast.rgb[i + 1] === 230 &&
                   contrast.rgb[i + 2] === 204);
    }
  }
  assert.ok(black > 1000 && covered > 0.95 * black, `${covered} of ${black} outline pixels drawn`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the arrow keys step through the replay with its captions', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await pressKey(page, 'ArrowRight');
  assert.ok((await overlayTexts(page)).some((t) => /^korak 1 od \d+$/.test(t)));
  await pressKey(page, 'ArrowRight');
  assert.ok((await overlayTexts(page)).some((t) => /^korak 2 od \d+$/.test(t)));
  await pressKey(page, 'End');
  await pressKey(page, 'ArrowRight');  // after End, the replay starts again at its first step
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('p offers the picture as triangulate-1.png, the same pixels as the canvas', async () => {
  const input = example('square.txt');
  const [want, page] = await Promise.all([desktop(input), open(commaAddress(input))]);
  const downloads = mkdtempSync(join(work, 'downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await pressKey(page, 'p');
  await page.waitForFunction(() => window.triangulatePage.pictures.length === 1, {timeout: 10000});
  const file = join(downloads, 'triangulate-1.png');
  await waitForFile(file);
  const png = PNG.sync.read(readFileSync(file));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) {
    png.data.copy(rgb, j, i, i + 3);
  }
  assertSamePicture({width: png.width, height: png.height, rgb}, want.first, 'the saved picture');
  assert.equal(await page.$eval('#greske', (e) => e.textContent),
               'triangulate: slika spremljena: triangulate-1.png\n');
  await page.close();
});

async function waitForFile(path) {
  for (let i = 0; i < 200; ++i) {
    try {
      if (readFileSync(path).length > 0) {
        return;
      }
    } catch {
      // not there yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${path} did not appear`);
}

test('q ends the program as closing its window would', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('q');
  await page.waitForFunction(() => window.triangulatePage.ended, {timeout: 10000});
  const state = await pageState(page);
  assert.match(state.message, /Program je zavrsio/);
  assert.equal(await page.$eval('#canvas', (c) => c.hidden), true);
  const frames = state.frames;
  // Two animation frames: the idle redraw would have drawn in each.
  await page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
  assert.equal((await pageState(page)).frames, frames, 'no frame after the end');
  await page.close();
});

test('markup that reached the page anyway runs no script: the page allows only its own', async () => {
  const page = await open(commaAddress(example('square.txt')));
  const ran = await page.evaluate(async () => {
    document.body.insertAdjacentHTML('beforeend', '<img src="data:," onerror="window.injected=1">' +
        '<img src="x" onerror="window.injected=2">');
    const script = document.createElement('script');
    script.textContent = 'window.injected = 3';
    document.body.appendChild(script);
    // Both images have failed or loaded once two animation frames have passed.
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return typeof window.injected;
  });
  assert.equal(ran, 'undefined');
  assert.ok((await pageState(page)).frames > 0, 'the page\'s own script runs');
  await page.close();
});

// freeglut reports a wheel turn as a press and a release of button 4 or 5, and any
// release ends every drag: so a drag with a wheel turn in it stops at the turn.
test('a wheel turn over the picture ends a drag, as on the desktop', async () => {
  const input = commaAddress(example('pentagon.txt'));
  // The first five steps of a drag, then what comes between them and the release.
  const picture = async (between) => {
    const page = await open(input);
    const box = await (await page.$('#canvas')).boundingBox();
    await page.mouse.move(box.x + 400, box.y + 300);
    await page.mouse.down();
    for (let i = 1; i <= 5; ++i) {
      await page.mouse.move(box.x + 400 + 20 * i, box.y + 300 + 8 * i);
    }
    await between(page, box);
    await page.mouse.up();
    await settle(page);
    const pixels = await canvasPixels(page);
    assert.deepEqual(page.errors, []);
    await page.close();
    return pixels;
  };
  const stopped = await picture(async () => {});
  const turned = await picture(async (page, box) => {
    await page.mouse.wheel({deltaY: 100});
    for (let i = 6; i <= 10; ++i) {
      await page.mouse.move(box.x + 400 + 20 * i, box.y + 300 + 8 * i);
    }
  });
  assertSamePicture(turned, stopped, 'the drag after the wheel turn');
});
