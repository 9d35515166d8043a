// The page in a real browser (Debian's chromium, headless, or with TRIANGULATE_ENGINE=
// firefox Debian's Firefox ESR on a private Xvfb), opened from file:// and driven with
// real input events, beside the desktop program on a private X server in the same run:
// the same console bytes, the same pixels, the same drags; what the page refuses never
// reaches the program; and the page as a workbench: runs in place, editing with the
// mouse, the canvas scaled to fit, the step table.
import assert from 'node:assert/strict';
import {execFile, spawn} from 'node:child_process';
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

// The engine: chromium (headless), or firefox (Debian's Firefox ESR, driven through
// WebDriver BiDi; shown on a private Xvfb, where it has WebGL through Mesa).
const ENGINE = process.env.TRIANGULATE_ENGINE || 'chromium';
const CHROMIUM_ONLY = ENGINE !== 'chromium' && `${ENGINE} is not headless chromium`;

// A program by its environment variable, or the first of its names on PATH.
function findProgram(variable, names) {
  if (process.env[variable]) {
    return process.env[variable];
  }
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of names) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error(`no ${names[0]} on PATH (scripts/test installs Debian's)`);
}

// A private X server for a browser that is shown; its display as ":N".
function startXvfb() {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten',
                                  'tcp'], {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
    let number = '';
    server.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) {
        resolve({display: `:${number.trim()}`, stop: () => server.kill()});
      }
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
}

const work = mkdtempSync(join(tmpdir(), 'triangulate-browser-'));
let browser, xServer;

// The engine's browser; without WebGL when asked, as where a browser gives none.
async function launch({webGL = true} = {}) {
  if (ENGINE === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: findProgram('TRIANGULATE_FIREFOX', ['firefox-esr', 'firefox']),
      headless: false,
      env: {...process.env, DISPLAY: xServer.display},
      extraPrefsFirefox: webGL ? {} : {'webgl.disabled': true},
    });
  }
  return puppeteer.launch({
    executablePath: findProgram('TRIANGULATE_CHROMIUM', ['chromium', 'chromium-browser']),
    headless: true,
    pipe: true,
    args: [
      // WebGL on the CPU, as on a machine without a GPU, so the pixels do not depend
      // on the machine's graphics.
      ...(webGL ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] :
                  ['--disable-webgl', '--disable-3d-apis']),
      // The machine's network is closed: no background connections.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic',
      // Chromium refuses to start as root with its sandbox on.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
}

before(async () => {
  if (ENGINE === 'firefox') {
    xServer = await startXvfb();
  }
  browser = await launch();
});

after(async () => {
  await browser?.close();
  xServer?.stop();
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

// The page at an address, once it has drawn its first picture or refused its input.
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

// Waits until the page shows every event sent so far; at once when the page did not
// run the program. The program draws on the first animation frame after a change, and
// draws nothing when nothing changed: once its first frame is out, the second of two
// animation frames asked for now comes after the program's own of the first.
async function settle(page) {
  await page.waitForFunction(
      () => !window.triangulatePage.ran || window.triangulatePage.frames >= 1, {timeout: 20000});
  await page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
}

async function pageState(page) {
  return page.evaluate(() => ({
    ...window.triangulatePage,
    console: document.getElementById('konzola').textContent,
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
    assert.equal(state.stdout, want.console);
    assert.equal(state.stderr, want.errors);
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
  assert.equal(state.stdout, want.console);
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
   /"2,5" ima decimalni zarez; decimalni separator je točka/],
  ['a comma between x and y', '#' + encodeURIComponent('3\n0 0\n2,1\n1 1\n'),
   /"2,1" ima decimalni zarez; decimalni separator je točka \("2\.1"\); x i y odvoji razmakom\./],
  ['the halfway value between the largest float and 2^128, which rounds to inf',
   '#3,340282356779733661637539395458142568448,0,0,1,1,1', /je prevelik broj/],
  ['too few values', '#5,4,4,2,1', /Ulaz završava prije x koordinate 3\. temena/],
  ['a count above 100', '#150,1,1', /"150" je veći od 100/],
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
    assert.equal(state.stdout, want.console);
    assert.equal(state.stderr, '');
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

// Every new polygon runs in the same page, whichever way it comes: nothing reloads,
// and each gives what a fresh load of its address gives.
test('another polygon from the button or the address runs in place, as a fresh load', async () => {
  const square = example('square.txt'), pentagon = example('pentagon.txt');
  const [wantSquare, wantPentagon] = await Promise.all([desktop(square), desktop(pentagon)]);
  // Pages are opened one at a time: a page in the background gets no animation frames.
  const fresh = await open(commaAddress(pentagon));
  const freshText = (await pageState(fresh)).text, freshPixels = await canvasPixels(fresh);
  await fresh.close();
  const page = await open(commaAddress(example('star.txt')));
  await page.evaluate(() => {
    window.before = true;  // gone if the page reloaded
  });
  await pressKey(page, 'l');  // a fresh run starts with every overlay off
  await page.$eval('#ulaz', (area) => {
    area.value = '';
  });
  await page.type('#ulaz', square);
  await page.click('#pokreni');
  await settle(page);
  let state = await pageState(page);
  assert.equal(await page.evaluate(() => location.hash), '#4,0,0,2,0,2,2,0,2');
  assert.equal(state.stdout, wantSquare.console);
  assert.equal(state.runs, 2);
  assertSamePicture(await canvasPixels(page), wantSquare.first, 'after the button');

  await page.evaluate((hash) => {
    location.hash = hash;
  }, commaAddress(pentagon));
  await page.waitForFunction(() => window.triangulatePage.runs === 3, {timeout: 10000});
  await settle(page);
  state = await pageState(page);
  assert.equal(state.stdout, wantPentagon.console);
  assert.equal(state.text, freshText);
  assertSamePicture(await canvasPixels(page), wantPentagon.first, 'after the address');
  assertSamePicture(await canvasPixels(page), freshPixels, 'beside a fresh load');
  assert.equal(await page.evaluate(() => window.before), true, 'no reload');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The console box reads as a terminal with typed input: each prompt, the value it
// read, a line break; a message on standard error in red after the prompt it is about.
test('the console box shows each prompt with its value, and errors in red where they arose', async () => {
  const page = await open('#2,0,0,1,1');
  const state = await pageState(page);
  assert.equal(state.console, 'unesi broj temena: 2\n' + state.stderr +
      'unesi x koordinatu 1. temena: 0\nunesi y koordinatu 1. temena: 0\n' +
      'unesi x koordinatu 2. temena: 1\nunesi y koordinatu 2. temena: 1\n');
  assert.match(state.stderr, /^triangulate: .*\n$/);
  assert.equal(state.stdout, 'unesi broj temena: unesi x koordinatu 1. temena: ' +
      'unesi y koordinatu 1. temena: unesi x koordinatu 2. temena: unesi y koordinatu 2. temena: ');
  const red = await page.$$eval('#konzola .greska', (spans) => spans.map((s) => [
    s.textContent, getComputedStyle(s).color]));
  assert.deepEqual(red, [[state.stderr, 'rgb(170, 0, 0)']]);
  await page.close();
  const pentagon = await open(commaAddress(example('pentagon.txt')));
  const lines = (await pageState(pentagon)).console.split('\n');
  assert.deepEqual(lines.slice(0, 3),
                   ['unesi broj temena: 5', 'unesi x koordinatu 1. temena: 4',
                    'unesi y koordinatu 1. temena: 4']);
  assert.deepEqual(lines.slice(11), ['0', '']);
  await pentagon.close();
});

// The window's keys in the page, pressed as a student presses them, wherever the focus
// is. Typed into the text area, they are text; elsewhere on the page they reach the
// program.
async function pressKey(page, key) {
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
  await page.keyboard.press('Escape');  // out of the text area: the keys go to the picture
  await pressKey(page, 'h');
  const help = await overlayTexts(page);
  assert.ok(help.includes('tipke i mis (razmaknica: algoritam korak po korak)'),
            `the panel's first line names the replay's key in ${help}`);
  assert.ok(help.includes('pomoc: popis tipki i misa') && help.includes('Esc, q'), `${help}`);
  const under = await page.$eval('#prozor ~ .savjet', (p) => p.textContent.replace(/\s+/g, ' '));
  assert.ok(under.includes('razmaknica pokreće algoritam korak po korak'), under);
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

// The replay's answer to "why" comes from the same code as on the desktop: Tab selects
// the next vertex of the outline step, and a still click selects the one under it.
test('Tab and a click on a vertex say why it is an ear or not, as on the desktop', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  for (let k = 0; k < 3; ++k) {
    await pressKey(page, 'ArrowRight');
  }
  assert.ok((await overlayTexts(page)).some((t) => /^korak 3 od \d+$/.test(t)));
  await pressKey(page, 'Tab');
  assert.ok((await overlayTexts(page)).includes(
      'teme 0 nije uho: spojnica 4-1 kod 1 ne ulazi u mnogokut (u trokutu 4-0-1 lezi teme 2)'),
      'Tab selects vertex 0');
  // Vertex 2, at (2,1), lands on pixel (512, 530) of the replay's first view, which is
  // shrunk below the caption; a click a few pixels off it selects it.
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + 515, box.y + 528);
  await page.mouse.down();
  await page.mouse.up();
  await settle(page);
  const texts = await overlayTexts(page);
  assert.ok(texts.includes(
      'teme 2 nije uho: spojnica 1-3 kod 1 ne ulazi u mnogokut (kut kod temena 2 veci je od 180 stupnjeva)'),
      `${texts}`);
  assert.ok(!texts.some((t) => t.startsWith('teme 0')), 'one vertex at a time');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The download is set up through the DevTools protocol, which only chromium speaks.
test('p offers the picture as triangulate-1.png, the same pixels as the canvas', {skip: CHROMIUM_ONLY}, async () => {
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

test('a still page draws no frame; any key is followed by one', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const frames = (await pageState(page)).frames;
  await page.evaluate(() => new Promise((resolve) => {
    let left = 10;
    const tick = () => (--left === 0 ? resolve() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }));
  assert.equal((await pageState(page)).frames, frames, 'frames in ten animation frames');
  await pressKey(page, 'x');  // bound to nothing, and a frame all the same
  assert.ok((await pageState(page)).frames > frames, 'no frame after a key');
  await page.close();
});

test('q ends the program as closing its window would', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('q');
  await page.waitForFunction(() => window.triangulatePage.ended, {timeout: 10000});
  const state = await pageState(page);
  assert.match(state.message, /Program je završio/);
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

test('Backspace steps the replay back, as on the desktop', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await pressKey(page, 'ArrowRight');
  await pressKey(page, 'ArrowRight');
  assert.ok((await overlayTexts(page)).some((t) => /^korak 2 od \d+$/.test(t)));
  await pressKey(page, 'Backspace');
  assert.ok((await overlayTexts(page)).some((t) => /^korak 1 od \d+$/.test(t)));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Where the canvas lies on the screen, and whether the page scrolls sideways.
async function canvasPlace(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const input = document.getElementById('ulaz').getBoundingClientRect();
    return {
      left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width,
      inputBottom: input.bottom, viewWidth: innerWidth, viewHeight: innerHeight,
      sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      backing: `${document.getElementById('canvas').width}x${document.getElementById('canvas').height}`,
    };
  });
}

// A mouse position over canvas pixel (x, y) through the canvas's scale on the screen.
async function overPixel(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + (x + 0.5) * box.width / WIDTH, y: box.y + (y + 0.5) * box.height / HEIGHT};
}

test('the picture fits a laptop\'s window, scaled, and the mouse works through the scale', async () => {
  const input = example('pentagon.txt');
  const page = await open(commaAddress(input));
  for (const [width, height] of [[1366, 768], [1280, 720]]) {
    await page.setViewport({width, height, deviceScaleFactor: 1});
    await settle(page);
    const place = await canvasPlace(page);
    assert.ok(place.left >= 0 && place.top >= 0 && place.right <= width && place.bottom <= height,
              `${width}x${height}: the canvas at ${JSON.stringify(place)}`);
    assert.equal(place.sideways, false, `${width}x${height}: no sideways scrolling`);
    assert.equal(place.backing, '1024x700');
  }
  // A pan at 1280 x 720 between two whole screen pixels (a mouse event may report no
  // finer), against the desktop's pan between the canvas pixels they lie on.
  const box = await (await page.$('#canvas')).boundingBox();
  const css = [box.x + 360, box.y + 270, box.x + 540, box.y + 340];
  const pixels = css.map((v, i) => Math.trunc((v - (i % 2 ? box.y : box.x)) *
                                              ((i % 2 ? HEIGHT : WIDTH) / (i % 2 ? box.height : box.width))));
  assert.ok(box.width < WIDTH && pixels[2] - pixels[0] > 180, `scaled: ${JSON.stringify(box)}`);
  const want = await desktop(input, ['1', ...pixels, 1]);
  await page.mouse.move(css[0], css[1]);
  await page.mouse.down();
  await page.mouse.move(css[2], css[3]);
  await page.mouse.up();
  await settle(page);
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  await settle(page);
  assertSamePicture(await canvasPixels(page), want.dragged, 'the pan made through the scale');
  // A narrow window: the input above the picture.
  await page.setViewport({width: 800, height: 900, deviceScaleFactor: 1});
  const narrow = await canvasPlace(page);
  assert.ok(narrow.inputBottom < narrow.top && narrow.right <= 800, JSON.stringify(narrow));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the step table lists the replay\'s steps; a click on a row shows that step', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const rows = () => page.$$eval('#koraci tbody tr', (trs) => trs.map((tr) => ({
    cells: [...tr.cells].map((td) => td.textContent), current: tr.className === 'tekuci'})));
  const table = await rows();
  assert.deepEqual(table.map((r) => r.cells), [
    ['1', 'upisane tocke', '', '', ''],
    ['2', 'poredak', '', '', ''],
    ['3', 'obris i prvi test uha', '', '', ''],
    ['4', 'prolaz 1', '0', '1 (4.)', '0-2 (5.-2.)'],
    ['5', 'prolaz 2', '', '1 (2.)', '0-2 (5.-1.)'],
    ['6', 'gotovo', '', '', ''],
  ]);
  assert.ok(table.every((r) => !r.current), 'no step is shown yet');
  await page.click('#koraci tbody tr:nth-child(4)');
  await settle(page);
  assert.ok((await overlayTexts(page)).includes('korak 4 od 6'));
  assert.deepEqual((await rows()).map((r) => r.current), [false, false, false, true, false, false]);
  await pressKey(page, 'ArrowRight');
  assert.deepEqual((await rows()).map((r) => r.current), [false, false, false, false, true, false]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The canvas pixel where a plane point lies in the page's current view.
async function pixelOf(page, x, y) {
  return page.evaluate((x, y) => {
    Module._pageWindowPoint(x, y);
    return {x: Math.round(Module._pageMappedX()), y: Math.round(Module._pageMappedY())};
  }, x, y);
}

function valuesOfText(text) {
  return text.split(/\s+/).filter(Boolean);
}

test('editing with the mouse: drag, add and remove give what a fresh load of the address gives', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await page.setViewport({width: 1280, height: 720, deviceScaleFactor: 1});
  const history = await page.evaluate(() => {
    window.before = true;
    return history.length;
  });
  await pressKey(page, 'e');
  assert.equal((await pageState(page)).editing, true);
  assert.match(await page.$eval('#nacin', (e) => e.textContent), /Uređivanje mišem/);
  const viewBefore = await pixelOf(page, 4, 4);

  // Drag the vertex typed first, (4, 4), by real mouse events through the scale.
  let at = await overPixel(page, viewBefore.x + 2, viewBefore.y + 1);  // within 8 pixels
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    at = await overPixel(page, viewBefore.x + 6 * i, viewBefore.y - 4 * i);
    await page.mouse.move(at.x, at.y);
  }
  await page.mouse.up();
  await settle(page);
  let values = valuesOfText((await pageState(page)).text);
  assert.equal(values[0], '5');
  assert.notDeepEqual(values.slice(1, 3), ['4', '4'], 'the vertex moved');
  assert.deepEqual(values.slice(3), ['2', '1', '0', '4', '4', '0', '0', '0']);
  assert.deepEqual(await pixelOf(page, 4, 4), viewBefore, 'the view stayed');
  assert.match((await pageState(page)).console, new RegExp(`temena: ${values[1]}\\n`));

  // A click on an empty spot adds a vertex there; a right click on one removes it.
  const empty = await pixelOf(page, 2, 3);
  at = await overPixel(page, empty.x, empty.y);
  await page.mouse.click(at.x, at.y);
  await settle(page);
  values = valuesOfText((await pageState(page)).text);
  assert.equal(values[0], '6');
  assert.ok(Math.abs(Number(values[11]) - 2) < 0.05 && Math.abs(Number(values[12]) - 3) < 0.05,
            `the new vertex ${values.slice(11)}`);
  const third = await pixelOf(page, 0, 4);
  at = await overPixel(page, third.x, third.y);
  await page.mouse.click(at.x, at.y, {button: 'right'});
  await settle(page);
  values = valuesOfText((await pageState(page)).text);
  assert.equal(values[0], '5');
  assert.deepEqual(values.slice(5, 7), ['4', '0'], 'the third vertex is gone');
  const edited = await pageState(page);
  assert.equal(await page.evaluate(() => location.hash), '#' + values.join(','));

  await pressKey(page, 'e');
  await settle(page);
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  await settle(page);
  const after = await pageState(page), afterPixels = await canvasPixels(page);
  assert.equal(after.editing, false);
  assert.deepEqual(await page.evaluate(() => [window.before, history.length]), [true, history],
                   'no reload and no new history entry');
  assert.deepEqual(page.errors, []);
  await page.close();
  const input = values.join('\n') + '\n';
  // The desktop's console text; its picture may set a line pixel of the moved vertex one
  // step aside (see the turn), so the picture is compared with a fresh load of the page.
  const [want, fresh] = await Promise.all([desktop(input), open('#' + values.join(','))]);
  const freshState = await pageState(fresh);
  assert.equal(after.stdout, want.console);
  assert.equal(edited.stdout, want.console, 'the console text followed the edit live');
  assert.equal(after.text, freshState.text);
  assert.equal(after.console, freshState.console);
  assertSamePicture(afterPixels, await canvasPixels(fresh), 'beside a fresh load');
  await fresh.close();
});

test('an empty page can be drawn on: short decimals, whole numbers with g', async () => {
  const page = await open('');
  await page.click('#uredi');
  await settle(page);
  const clicks = [[2, 1], [8, 1.5], [5, 6]];
  for (const [x, y] of clicks) {
    const p = await pixelOf(page, x, y);
    const at = await overPixel(page, p.x, p.y);
    await page.mouse.click(at.x, at.y);
  }
  await settle(page);
  let state = await pageState(page);
  let values = valuesOfText(state.text);
  assert.equal(values[0], '3');
  for (const v of values.slice(1)) {
    assert.match(v, /^-?\d+(\.\d{1,2})?$/, 'a pixel is about a hundredth here');
  }
  assert.equal(state.ran, true, 'the triangulation runs with three vertices');
  assert.equal(state.stdout.split('temena: ').length - 1, 7);
  await pressKey(page, 'g');
  const p = await pixelOf(page, 7.3, 4.4);
  const at = await overPixel(page, p.x, p.y);
  await page.mouse.click(at.x, at.y);
  await settle(page);
  state = await pageState(page);
  values = valuesOfText(state.text);
  assert.deepEqual(values.slice(0, 1).concat(values.slice(7)), ['4', '7', '4']);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A polygon of n random vertices in the address's comma form, from a seeded generator.
function randomPolygon(random, n) {
  const values = [String(n)];
  for (let i = 0; i < 2 * n; ++i) {
    const v = random() < 0.5 ? Math.floor(random() * 21) - 10 : (random() * 20 - 10).toFixed(2);
    values.push(String(v));
  }
  return values;
}

function seeded(seed) {
  return () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
}

// The desktop program's console text for an input, without a display: it writes the
// whole console phase before it tries to open its window.
function desktopConsole(input) {
  return new Promise((resolve, reject) => {
    const env = {...process.env};
    delete env.DISPLAY;
    const child = execFile(required('DESKTOP_PROGRAM'), [], {env, encoding: 'latin1'},
                           (error, stdout) => {
                             if (error && error.code === 'ENOENT') {
                               reject(error);
                               return;
                             }
                             resolve(stdout);
                           });
    child.stdin.end(input);
  });
}

test('1,000 runs in one page keep the heap flat, each with the desktop\'s console text', async (t) => {
  const random = seeded(18);
  const polygons = [];
  for (let i = 0; i < 1000; ++i) {
    polygons.push(randomPolygon(random, 3 + Math.floor(random() * 40)));
  }
  const page = await open(commaAddress(example('star.txt')));
  const result = await page.evaluate((polygons) => {
    const area = document.getElementById('ulaz');
    const button = document.getElementById('pokreni');
    const outputs = [];
    let after10 = null;
    polygons.forEach((values, i) => {
      area.value = values.join(' ');
      button.click();
      outputs.push(window.triangulatePage.stdout);
      if (i === 9) {
        after10 = window.triangulatePage.heap();
      }
    });
    return {outputs, after10, after: window.triangulatePage.heap(), runs: window.triangulatePage.runs};
  }, polygons);
  assert.equal(result.runs, 1001);
  assert.equal(result.after.memory, result.after10.memory, 'the wasm memory did not grow');
  assert.ok(result.after.inUse <= result.after10.inUse,
            `heap in use ${result.after10.inUse} after 10 runs, ${result.after.inUse} after 1,000`);
  t.diagnostic(`heap in use ${result.after.inUse} bytes, memory ${result.after.memory} bytes`);
  for (let i = 0; i < polygons.length; i += 50) {
    const batch = polygons.slice(i, i + 50);
    const want = await Promise.all(batch.map((values) => desktopConsole(values.join('\n') + '\n')));
    want.forEach((text, j) => {
      assert.equal(result.outputs[i + j], text, `run ${i + j + 1}: ${batch[j].join(',')}`);
    });
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Animation frames a second the browser gives the page over a while, with nothing
// happening: as often as the program may draw (a still page draws none of them).
async function animationFrameRate(page, ms) {
  return page.evaluate(async (ms) => {
    let frames = 0;
    const start = performance.now();
    await new Promise((resolve) => {
      const tick = () => {
        ++frames;
        if (performance.now() - start < ms) {
          requestAnimationFrame(tick);
        } else {
          resolve();
        }
      };
      requestAnimationFrame(tick);
    });
    return frames / ((performance.now() - start) / 1000);
  }, ms);
}

// The live drag's figures: the run in place behind each step of the drag (the console
// phase and the new scene), and the frames a second while a vertex of a 100-vertex
// polygon follows the mouse, beside the steps a second and the animation frames a
// second the browser gives (the software WebGL's drawing of 200 segments must keep up
// with the fewer).
test('a live drag of a 100-vertex polygon: frames a second and the run in place', {skip: CHROMIUM_ONLY}, async (t) => {
  const values = ['100'];
  for (let i = 0; i < 100; ++i) {
    const angle = 2 * Math.PI * i / 100, r = i % 2 ? 9 : 10;
    values.push((10 + r * Math.cos(angle)).toFixed(2), (10 + r * Math.sin(angle)).toFixed(2));
  }
  const page = await open('#' + values.join(','));
  await pressKey(page, 'e');
  const still = await animationFrameRate(page, 2000);
  const start = await pixelOf(page, Number(values[1]), Number(values[2]));
  await page.evaluate(() => {
    window.triangulatePage.runTimes = [];
  });
  let at = await overPixel(page, start.x, start.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  // One input event a step: the canvas's place is read once, so that the drag measures
  // the page rather than round trips to the browser.
  const box = await (await page.$('#canvas')).boundingBox();
  const before = await page.evaluate(() => [window.triangulatePage.frames, performance.now()]);
  for (let i = 1; i <= 300; ++i) {
    const x = start.x - i % 120, y = start.y + (i % 60);
    await page.mouse.move(box.x + (x + 0.5) * box.width / WIDTH, box.y + (y + 0.5) * box.height / HEIGHT);
  }
  const after = await page.evaluate(() => [window.triangulatePage.frames, performance.now()]);
  await page.mouse.up();
  const state = await pageState(page);
  const times = state.runTimes.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const fps = (after[0] - before[0]) / ((after[1] - before[1]) / 1000);
  // A frame for each step, or for each animation frame when the steps come faster.
  const steps = 300 / ((after[1] - before[1]) / 1000);
  t.diagnostic(`${times.length} runs in place, median ${median.toFixed(2)} ms, ` +
               `slowest ${times[times.length - 1].toFixed(2)} ms; ${fps.toFixed(1)} frames a ` +
               `second while dragging, ${still.toFixed(1)} animation frames a second`);
  assert.ok(times.length > 10, 'the drag ran the program live');
  assert.ok(median < 2, `median run in place ${median} ms`);
  assert.ok(fps > 0.8 * Math.min(still, steps),
            `${fps} frames a second while dragging, ${steps} steps, ${still} animation frames`);
  assert.equal(await page.evaluate(() => location.hash), '#' + valuesOfText(state.text).join(','));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('without WebGL the page says so in Croatian and the console part still runs', async () => {
  const noGL = await launch({webGL: false});
  try {
    const input = example('pentagon.txt');
    const want = await desktopConsole(input);
    const page = await noGL.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(pathToFileURL(PAGE).href + commaAddress(input));
    await page.waitForFunction(() => window.triangulatePage.runs === 1, {timeout: 20000});
    const seen = await page.evaluate(() => ({
      webGL: window.triangulatePage.webGL,
      stdout: window.triangulatePage.stdout,
      said: document.getElementById('bez-webgl').textContent,
      shown: !document.getElementById('bez-webgl').hidden,
      canvas: document.getElementById('canvas').hidden,
    }));
    assert.equal(seen.webGL, false);
    assert.equal(seen.stdout, want);
    assert.ok(seen.shown && /WebGL/.test(seen.said) && /Konzolni dio programa/.test(seen.said),
              seen.said);
    assert.equal(seen.canvas, true);
    assert.deepEqual(errors, []);
  } finally {
    await noGL.close();
  }
});

// ---- The prediction mode: the button Pogodi uho ----

// The button asks the program's own questions (z in its window): Tab and Enter, or a
// click on a vertex, answer; the score shows under the picture as text; Space after the
// score gives back the default picture exactly.
test('Pogodi uho asks which vertex is cut next, and keeps the score under the picture', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const first = await canvasPixels(page);
  const score = () => page.$eval('#pogadanje', (p) => p.textContent);
  assert.equal(await score(), '');
  await page.click('#pogodi');
  await settle(page);
  let texts = await overlayTexts(page);
  assert.ok(texts.includes('koje teme ce biti odrezano sljedece? (Tab ili klik, Enter za odgovor)'),
            `${texts}`);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas',
               'the keys go to the program, not to the button');
  const tableHidden = () => page.$eval('#koraci', (t) => t.hidden);
  assert.equal(await tableHidden(), true, 'the step table, which names the ears, is hidden');
  await pressKey(page, 'Tab');
  await pressKey(page, 'Tab');
  await pressKey(page, 'Enter');
  texts = await overlayTexts(page);
  assert.ok(texts.some((t) => t.startsWith('tocno: teme 1 je uho')), `${texts}`);
  assert.equal(await score(), 'Pogodi uho (do sada): rezultat: 1 od 1 tocno');
  await pressKey(page, ' ');
  // Vertex 0, at (0,0), lands on pixel (253, 660) of the replay's first view; a click a
  // few pixels off it answers with it.
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + 255, box.y + 658);
  await page.mouse.down();
  await page.mouse.up();
  await settle(page);
  texts = await overlayTexts(page);
  assert.ok(texts.some((t) => t.startsWith('netocno: teme 0')), `${texts}`);
  await pressKey(page, ' ');
  assert.ok((await overlayTexts(page)).includes('rezultat: 1 od 2 tocno'));
  assert.equal(await score(), 'Pogodi uho: rezultat: 1 od 2 tocno');
  await pressKey(page, ' ');
  assertSamePicture(await canvasPixels(page), first, 'after the score');
  assert.equal(await tableHidden(), false, 'the step table is back');
  assert.equal(await score(), 'Pogodi uho: rezultat: 1 od 2 tocno', 'the score stays');
});

// Handouts: Preuzmi SVG (and s) give the program's own SVG of the picture, byte for byte
// what the desktop writes for it without a window; Ispis lays out the step table and the
// handout's pages, one a sheet, their captions as text.
function desktopSvg(input) {
  const dir = mkdtempSync(join(work, 'handout-'));
  const path = join(dir, 'slika.svg');
  return new Promise((resolve, reject) => {
    const env = {...process.env};
    delete env.DISPLAY;
    const child = execFile(required('DESKTOP_PROGRAM'), ['--handout', path], {env},
                           (error, stdout, stderr) => {
                             if (error) {
                               reject(new Error(`--handout failed: ${stderr}`));
                               return;
                             }
                             resolve(readFileSync(path, 'utf8'));
                           });
    child.stdin.end(input);
  });
}

test('Preuzmi SVG and s give the desktop\'s SVG of the first picture, byte for byte', async () => {
  for (const name of ['pentagon.txt', 'square.txt', 'star.txt', 'cut-before.txt']) {
    const input = example(name);
    const [want, page] = await Promise.all([desktopSvg(input), open(commaAddress(input))]);
    await page.click('#preuzmi-svg');
    await page.waitForFunction(() => window.triangulatePage.svgs.length === 1, {timeout: 10000});
    await pressKey(page, 's');
    await page.waitForFunction(() => window.triangulatePage.svgs.length === 2, {timeout: 10000});
    const svgs = await page.evaluate(() => window.triangulatePage.svgs);
    assert.deepEqual(svgs.map((s) => s.name), ['triangulate-1.svg', 'triangulate-2.svg'], name);
    assert.equal(svgs[0].svg, want, `${name}: the page's SVG is the desktop's`);
    assert.equal(svgs[1].svg, want, name);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('Ispis lays out the step table, then the handout a page a step with its caption', async () => {
  const page = await open(commaAddress(example('cut-before.txt')));
  const laidOut = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const view = document.getElementById('ispis-stranice');
    return {
      pages: window.triangulatePage.printedPages,
      rows: view.querySelectorAll('.ispis-koraci tbody tr').length,
      texts: Array.from(view.querySelectorAll('.ispis-stranica svg'),
                        (svg) => Array.from(svg.querySelectorAll('text'), (t) => t.textContent)),
    };
  });
  assert.equal(laidOut.rows, 8);
  assert.equal(laidOut.pages, 9, 'the first page, then the eight steps');
  assert.ok(laidOut.texts[0].includes('Koraci:'), `${laidOut.texts[0]}`);
  for (let step = 1; step <= 8; ++step) {
    assert.ok(laidOut.texts[step].includes(`korak ${step} od 8`), `${laidOut.texts[step]}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});


// ---- Edit mode at every scale, its words, and its cases (the release probe) ----

// A click and a drag in edit mode, through real mouse events, at plane points.
async function clickPlane(page, x, y, options = {}) {
  const p = await pixelOf(page, x, y);
  const at = await overPixel(page, p.x, p.y);
  await page.mouse.click(at.x, at.y, options);
  await settle(page);
}

async function dragPlane(page, from, to) {
  const p = await pixelOf(page, from[0], from[1]), q = await pixelOf(page, to[0], to[1]);
  let at = await overPixel(page, p.x, p.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (let i = 1; i <= 5; ++i) {
    at = await overPixel(page, p.x + (q.x - p.x) * i / 5, p.y + (q.y - p.y) * i / 5);
    await page.mouse.move(at.x, at.y);
  }
  await page.mouse.up();
  await settle(page);
}

test('edit mode adds and moves vertices at the scales 1e8 and 1e-5', async () => {
  for (const s of [1e8, 1e-5]) {
    const page = await open(`#3,${s},0,0,${s},0,0`);
    await pressKey(page, 'f');
    await pressKey(page, 'e');
    await clickPlane(page, 0.6 * s, 0.6 * s);
    let values = valuesOfText((await pageState(page)).text).map(Number);
    assert.equal(values[0], 4, `${s}: the click added a vertex`);
    assert.ok(Math.abs(values[7] - 0.6 * s) < 0.01 * s && Math.abs(values[8] - 0.6 * s) < 0.01 * s,
              `${s}: the new vertex ${values.slice(7)}`);
    await dragPlane(page, [s, 0], [1.2 * s, 0.3 * s]);
    values = valuesOfText((await pageState(page)).text).map(Number);
    assert.ok(Math.abs(values[1] - 1.2 * s) < 0.01 * s && Math.abs(values[2] - 0.3 * s) < 0.01 * s,
              `${s}: the dragged vertex ${values.slice(1, 3)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// Each case: the address to open, and what to do and check there, in edit mode.
const EDIT_CASES = [
  ['a 101st click adds nothing and says that 100 is the most',
   commaAddress(`100\n${PARABOLA_100}\n`),
   async (page) => {
     await clickPlane(page, 3000, 5000);  // far from the parabola, which is narrow here
     const state = await pageState(page);
     assert.equal(valuesOfText(state.text)[0], '100');
     assert.match(state.message, /najviše 100 temena/);
     assert.equal(state.ran, true, 'the picture stays');
   }],
  ['leaving with 2 vertices says what a fresh load of the address says', '',
   async (page) => {
     await clickPlane(page, 2, 1);
     await clickPlane(page, 8, 1.5);
     await pressKey(page, 'e');
     const state = await pageState(page);
     const fresh = await open(await page.evaluate(() => location.hash));
     assert.equal(state.message, (await pageState(fresh)).message);
     assert.match(state.message, /Broj temena je 2/);
     await fresh.close();
   }],
  ['at 0 vertices the text area is empty', '#3,0,0,4,0,0,4', async (page) => {
     for (const [x, y] of [[0, 0], [4, 0], [0, 4]]) {
       await clickPlane(page, x, y, {button: 'right'});
     }
     assert.equal((await pageState(page)).text, '');
   }],
  ['a click 12 pixels from a vertex adds one; a press 7 pixels from one takes it',
   '#3,0,0,4,0,0,4', async (page) => {
     const q = await pixelOf(page, 0, 4);
     let at = await overPixel(page, q.x + 12, q.y);
     await page.mouse.click(at.x, at.y);
     await settle(page);
     let values = valuesOfText((await pageState(page)).text);
     assert.equal(values[0], '4', 'added');
     const p = await pixelOf(page, 4, 0);
     at = await overPixel(page, p.x + 7, p.y);
     await page.mouse.move(at.x, at.y);
     await page.mouse.down();
     at = await overPixel(page, p.x + 7, p.y - 30);
     await page.mouse.move(at.x, at.y);
     await page.mouse.up();
     await settle(page);
     values = valuesOfText((await pageState(page)).text);
     assert.equal(values[0], '4', 'taken, not added');
     assert.notEqual(values[4], '0', 'the vertex moved up');
   }],
  ['a right click removes vertex 0 as well', '#3,0,0,4,0,0,4', async (page) => {
     await clickPlane(page, 0, 0, {button: 'right'});
     assert.deepEqual(valuesOfText((await pageState(page)).text), ['2', '4', '0', '0', '4']);
   }],
  ['a drag along one axis moves the vertex along it (whole numbers, g)', '#3,0,0,4,0,0,4',
   async (page) => {
     await pressKey(page, 'g');
     await dragPlane(page, [4, 0], [3, 0]);
     assert.deepEqual(valuesOfText((await pageState(page)).text), ['3', '0', '0', '3', '0', '0', '4']);
     await dragPlane(page, [0, 4], [0, 2]);
     assert.deepEqual(valuesOfText((await pageState(page)).text), ['3', '0', '0', '3', '0', '0', '2']);
   }],
  ['e and g typed into the text area are text', '#3,0,0,4,0,0,4', async (page) => {
     await page.click('#ulaz');
     await page.keyboard.press('End');
     await page.keyboard.type('eg');
     const state = await pageState(page);
     assert.equal(state.editing, true, 'still editing');
     assert.match(state.text, /eg$/);
     assert.match(await page.$eval('#nacin', (e) => e.textContent), /isključeno/);
   }],
  ['q ends the program and takes the banner and the handles down', '#3,0,0,4,0,0,4',
   async (page) => {
     await pressKey(page, 'q');
     const state = await pageState(page);
     assert.equal(state.editing, false);
     assert.equal(await page.$eval('#nacin', (e) => e.textContent), '');
     assert.equal(await page.$eval('#uredivanje', (e) => e.hidden), true);
   }],
];

test('edit mode: a table of cases', async (t) => {
  for (const [name, hash, check] of EDIT_CASES) {
    await t.test(name, async () => {
      const page = await open(hash);
      await pressKey(page, 'e');
      assert.equal((await pageState(page)).editing, true);
      await check(page);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

// ---- The lesson that flows: keys that reach the picture, the step controls and the
// play, a refused input that clears, the link to share, the layout beside the table.

// A button by its name as a student reads it (its label, or its text without the icons
// beside it), clicked with the mouse.
async function clickButton(page, name) {
  const handles = await page.$$('button');
  for (const handle of handles) {
    const named = await handle.evaluate((button) => {
      const copy = button.cloneNode(true);
      copy.querySelectorAll('[aria-hidden="true"]').forEach((icon) => icon.remove());
      return button.getAttribute('aria-label') || copy.textContent.replace(/\s+/g, ' ').trim();
    });
    if (named === name) {
      await handle.click();
      await settle(page);
      return;
    }
  }
  throw new Error(`no button named ${name}`);
}

async function stepCaption(page) {
  return (await overlayTexts(page)).find((t) => /^korak \d+ od \d+$/.test(t)) || null;
}

test('keys reach the picture after the buttons, a row, Ctrl+Enter and a click; Esc leaves the text area', async () => {
  const pentagon = example('pentagon.txt');
  const page = await open('');
  // A laptop's window, where the page is taller than the window: End could scroll it.
  await page.setViewport({width: 1366, height: 657, deviceScaleFactor: 1});
  await page.type('#ulaz', pentagon);
  await clickButton(page, 'Pokreni');
  assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight),
            'the page scrolls');
  await pressKey(page, ' ');
  assert.equal(await stepCaption(page), 'korak 1 od 6', 'Space after Pokreni steps');
  assert.equal((await pageState(page)).runs, 1, 'and does not press Pokreni again');
  await pressKey(page, ' ');
  await pressKey(page, ' ');
  await pressKey(page, 'Tab');
  assert.ok((await overlayTexts(page)).includes(
      'teme 0 nije uho: spojnica 4-1 kod 1 ne ulazi u mnogokut (u trokutu 4-0-1 lezi teme 2)'),
            'Tab selects');
  await pressKey(page, 'End');
  assert.equal(await stepCaption(page), null, 'End leaves the replay');
  assert.equal(await page.evaluate(() => scrollY), 0, 'End does not scroll the page');

  await clickButton(page, 'Uredi mišem');
  await pressKey(page, 'g');
  assert.match(await page.$eval('#nacin', (e) => e.textContent), /cijeli brojevi \(uključeno\)/);
  await pressKey(page, 'e');
  assert.equal((await pageState(page)).editing, false, 'e after the edit button');

  await page.click('#koraci tbody tr:nth-child(4)');
  await settle(page);
  await pressKey(page, ' ');
  assert.equal(await stepCaption(page), 'korak 5 od 6', 'Space after a row of the table');
  await clickButton(page, 'Korak naprijed');
  await pressKey(page, 'Backspace');
  assert.equal(await stepCaption(page), 'korak 5 od 6', 'Backspace after a step control');

  const runs = (await pageState(page)).runs;
  await page.focus('#ulaz');
  await page.keyboard.down('Control');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Control');
  await settle(page);
  assert.equal((await pageState(page)).runs, runs + 1, 'Ctrl+Enter runs the text');
  await pressKey(page, ' ');
  assert.equal(await stepCaption(page), 'korak 1 od 6', 'Space after Ctrl+Enter');
  assert.equal((await pageState(page)).text, pentagon, 'the text area took no key');

  await page.focus('#ulaz');
  await page.keyboard.press('Escape');
  await pressKey(page, 'h');
  assert.ok((await overlayTexts(page)).includes('Esc, q'), 'h after Esc in the text area');
  await pressKey(page, 'h');
  assert.equal((await pageState(page)).ended, false, 'Esc in the text area ends nothing');

  await page.focus('#ulaz');
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + 900, box.y + 100);
  await settle(page);
  await pressKey(page, 'Home');
  assert.equal(await stepCaption(page), 'korak 1 od 6', 'Home after a click on the picture');
  assert.equal((await pageState(page)).text, pentagon);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the step controls do what Home, Backspace, Space and the finished step do', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const cases = [
    ['Korak naprijed', 'korak 1 od 6'],
    ['Korak naprijed', 'korak 2 od 6'],
    ['Korak natrag', 'korak 1 od 6'],
    ['Zadnji korak', 'korak 6 od 6'],
    ['Korak natrag', 'korak 5 od 6'],
    ['Prvi korak', 'korak 1 od 6'],
  ];
  for (const [name, caption] of cases) {
    await clickButton(page, name);
    assert.equal(await stepCaption(page), caption, name);
  }
  const current = await page.$$eval('#koraci tbody tr', (rows) => rows.map((r) => r.className));
  assert.deepEqual(current, ['tekuci', '', '', '', '', ''], 'the table marks the step');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The play: the steps in order at the chosen speed, the button named Zaustavi while it
// plays and Reproduciraj again at the finished step, the table's current row in its
// box's view; paused, it draws nothing.
test('Reproduciraj plays to the finished step at the chosen speed, and pauses', async (t) => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const playName = () => page.$eval('#reproduciraj', (b) => b.textContent);
  assert.equal(await playName(), 'Reproduciraj');
  await page.select('#brzina', '2');
  await clickButton(page, 'Reproduciraj');
  assert.equal(await playName(), 'Zaustavi');
  const seen = await page.evaluate(() => new Promise((resolve) => {
    const captions = [];
    const start = performance.now();
    const look = () => {
      const caption = [...document.querySelectorAll('#natpisi span')].map((s) => s.textContent)
          .find((t) => /^korak \d+ od 6$/.test(t));
      if (caption && caption !== captions[captions.length - 1]) {
        captions.push(caption);
      }
      const playing = document.getElementById('reproduciraj').textContent === 'Zaustavi';
      if (!playing || performance.now() - start > 8000) {
        resolve({captions, ms: performance.now() - start, playing});
      } else {
        requestAnimationFrame(look);
      }
    };
    look();
  }));
  assert.deepEqual(seen.captions, [1, 2, 3, 4, 5, 6].map((k) => `korak ${k} od 6`));
  assert.equal(seen.playing, false, 'named Reproduciraj again at the finished step');
  assert.ok(seen.ms > 2000 && seen.ms < 5000, `five steps at 2 a second took ${seen.ms} ms`);
  t.diagnostic(`six steps played at 2 a second in ${seen.ms.toFixed(0)} ms`);
  const inView = await page.evaluate(() => {
    const box = document.getElementById('tablica').getBoundingClientRect();
    const row = document.querySelector('#koraci tr.tekuci').getBoundingClientRect();
    return row.top >= box.top && row.bottom <= box.bottom;
  });
  assert.ok(inView, 'the current row is in the table\'s view');

  // From the finished step it plays from the first; a pause draws nothing more.
  await page.select('#brzina', '0');
  await clickButton(page, 'Reproduciraj');
  assert.equal(await stepCaption(page), 'korak 1 od 6');
  await clickButton(page, 'Zaustavi');
  const frames = (await pageState(page)).frames;
  await new Promise((resolve) => setTimeout(resolve, 2500));
  assert.equal((await pageState(page)).frames, frames, 'frames while paused');
  assert.equal(await stepCaption(page), 'korak 1 od 6');
  assert.equal(await playName(), 'Reproduciraj');
  // The window's key plays the same program code.
  await pressKey(page, 'a');
  assert.equal(await playName(), 'Zaustavi', 'a plays');
  await pressKey(page, 'a');
  assert.equal(await playName(), 'Reproduciraj', 'a pauses');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a refused input clears the console and the table and dims the picture until one runs', async () => {
  const page = await open(commaAddress(example('star.txt')));
  assert.ok((await pageState(page)).console.length > 0);
  await page.$eval('#ulaz', (area) => {
    area.value = '';
  });
  await page.type('#ulaz', '4\n0 0\n2,5 0\n2 2\n0 2\n');
  await clickButton(page, 'Pokreni');
  const refused = await page.evaluate(() => ({
    console: document.getElementById('konzola').textContent,
    rows: document.querySelectorAll('#koraci tbody tr').length,
    veil: !document.getElementById('odbijeno-preko').hidden,
    over: document.getElementById('odbijeno-preko').textContent,
    controls: document.getElementById('korak-naprijed').disabled,
  }));
  assert.deepEqual(refused, {
    console: '', rows: 0, veil: true, controls: true,
    over: (await pageState(page)).message,
  });
  assert.match(refused.over, /"2,5" ima decimalni zarez[^]*Program nije pokrenut\./);
  await page.$eval('#ulaz', (area) => {
    area.value = '';
  });
  await page.type('#ulaz', example('square.txt'));
  await clickButton(page, 'Pokreni');
  const ran = await page.evaluate(() => ({
    rows: document.querySelectorAll('#koraci tbody tr').length,
    veil: !document.getElementById('odbijeno-preko').hidden,
    controls: document.getElementById('korak-naprijed').disabled,
  }));
  assert.deepEqual(ran, {rows: 5, veil: false, controls: false});
  assert.ok((await pageState(page)).console.startsWith('unesi broj temena: 4\n'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the link follows every run and edit, and Kopiraj poveznicu copies it', async () => {
  const pentagon = example('pentagon.txt');
  const page = await open(commaAddress(pentagon));
  const link = () => page.$eval('#poveznica', (field) => field.value);
  const base = pathToFileURL(PAGE).href;
  assert.equal(await link(), base + commaAddress(pentagon));
  await page.$eval('#ulaz', (area) => {
    area.value = '';
  });
  await page.type('#ulaz', example('square.txt'));
  await clickButton(page, 'Pokreni');
  assert.equal(await link(), base + '#4,0,0,2,0,2,2,0,2');
  // An edit: a click adds a vertex; the link follows at once.
  await clickButton(page, 'Uredi mišem');
  const spot = await pixelOf(page, 1, 1.5);
  const at = await overPixel(page, spot.x, spot.y);
  await page.mouse.click(at.x, at.y);
  await settle(page);
  const edited = valuesOfText((await pageState(page)).text);
  assert.equal(edited[0], '5');
  assert.equal(await link(), base + '#' + edited.join(','));
  await pressKey(page, 'e');

  if (ENGINE === 'chromium') {
    const session = await page.createCDPSession();
    await session.send('Browser.grantPermissions', {
      permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite']});
  }
  await clickButton(page, 'Kopiraj poveznicu');
  await page.waitForFunction(() => document.getElementById('kopirano').textContent !== '',
                             {timeout: 5000});
  const note = await page.$eval('#kopirano', (p) => p.textContent);
  if (ENGINE === 'chromium') {
    assert.equal(note, 'Poveznica je kopirana.');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                 base + '#' + edited.join(','), 'the link read back from the clipboard');
  } else {
    // Firefox lets no page read the clipboard back: the copy said so, or left the
    // field selected.
    assert.ok(/^Poveznica je (kopirana|označena)/.test(note), note);
  }
  // Without the Clipboard API the field is selected, and keeps the focus for Ctrl+C.
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'clipboard', {value: undefined, configurable: true});
  });
  await clickButton(page, 'Kopiraj poveznicu');
  const selected = await page.evaluate(() => {
    const field = document.getElementById('poveznica');
    return {focused: document.activeElement === field, from: field.selectionStart,
            to: field.selectionEnd, length: field.value.length,
            note: document.getElementById('kopirano').textContent};
  });
  assert.deepEqual([selected.focused, selected.from, selected.to], [true, 0, selected.length]);
  assert.match(selected.note, /^Poveznica je (kopirana|označena)/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The inner sizes of a 1366 x 768 and a 1280 x 720 laptop screen: the whole picture, at
// least 600 pixels wide, beside the step table's current row, with no scrolling; below
// 900 pixels the input above and the picture within the first screen.
test('on a laptop\'s screen the picture and the table\'s current row are seen together', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await clickButton(page, 'Zadnji korak');
  for (const [width, height] of [[1366, 657], [1280, 620]]) {
    await page.setViewport({width, height, deviceScaleFactor: 1});
    await settle(page);
    const place = await page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const row = document.querySelector('#koraci tr.tekuci').getBoundingClientRect();
      const controls = document.getElementById('upravljanje').getBoundingClientRect();
      return {canvas: canvas.toJSON(), row: row.toJSON(), controls: controls.toJSON(),
              scrolls: document.documentElement.scrollHeight > innerHeight ||
                  document.documentElement.scrollWidth > innerWidth};
    });
    const inside = (b) => b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height;
    assert.ok(inside(place.canvas) && place.canvas.width >= 600,
              `${width}x${height}: the picture at ${JSON.stringify(place.canvas)}`);
    assert.ok(inside(place.row), `${width}x${height}: the row at ${JSON.stringify(place.row)}`);
    assert.ok(inside(place.controls), `${width}x${height}: the controls`);
  }
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await settle(page);
  const narrow = await page.evaluate(() => ({
    input: document.getElementById('ulaz').getBoundingClientRect().bottom,
    canvas: document.getElementById('canvas').getBoundingClientRect().top,
  }));
  assert.ok(narrow.input < narrow.canvas && narrow.canvas < 600, JSON.stringify(narrow));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Touch through the browser's own touch input (CDP's Input.dispatchTouchEvent in
// chromium, WebDriver BiDi's touch actions in Firefox): the same result as the same
// gesture of the mouse, and no warning about passive listeners.
async function touchDrag(page, from, to, steps) {
  const touch = await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await touch.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  }
  await touch.end();
  await settle(page);
}

async function openWatched(hash) {
  const page = await open(hash);
  page.warnings = [];
  page.on('console', (message) => {
    if (/passive/i.test(message.text())) {
      page.warnings.push(message.text());
    }
  });
  return page;
}

test('touch in edit mode: a tap adds, a drag moves as the mouse would, a long press removes', async () => {
  const pentagon = commaAddress(example('pentagon.txt'));
  // The mouse's drag of vertex (4, 4) by 100 screen pixels left and 60 down, from a whole
  // screen pixel: the protocol rounds a touch's position and truncates the mouse's.
  const mouse = await open(pentagon);
  await pressKey(mouse, 'e');
  const near = await overPixel(mouse, ...Object.values(await pixelOf(mouse, 4, 4)));
  const start = {x: Math.floor(near.x), y: Math.floor(near.y)};
  await mouse.mouse.move(start.x, start.y);
  await mouse.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    await mouse.mouse.move(start.x - 10 * i, start.y + 6 * i);
  }
  await mouse.mouse.up();
  await settle(mouse);
  const byMouse = await mouse.evaluate(() => location.hash);
  await mouse.close();
  assert.notEqual(byMouse, pentagon, 'the mouse moved the vertex');

  const page = await openWatched(pentagon);
  await pressKey(page, 'e');
  await touchDrag(page, start, {x: start.x - 100, y: start.y + 60}, 10);
  assert.equal(await page.evaluate(() => location.hash), byMouse, 'the same address as the mouse');

  const empty = await overPixel(page, ...Object.values(await pixelOf(page, 2, 3)));
  await page.touchscreen.tap(empty.x, empty.y);
  await settle(page);
  let values = valuesOfText((await pageState(page)).text);
  assert.equal(values[0], '6', 'a tap adds a vertex');
  const added = await overPixel(page, ...Object.values(await pixelOf(page, Number(values[11]),
                                                                     Number(values[12]))));
  const touch = await page.touchscreen.touchStart(added.x, added.y);
  await new Promise((resolve) => setTimeout(resolve, 900));
  await touch.end();
  await settle(page);
  values = valuesOfText((await pageState(page)).text);
  assert.equal(values[0], '5', 'a long press removes it');
  assert.equal(await page.evaluate(() => location.hash), byMouse);
  assert.deepEqual(page.warnings, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('touch outside edit mode: one finger pans as the left button, two pinch to zoom', async () => {
  const pentagon = commaAddress(example('pentagon.txt'));
  const mouse = await open(pentagon);
  const box = await (await mouse.$('#canvas')).boundingBox();
  const from = {x: box.x + 400, y: box.y + 300}, to = {x: box.x + 600, y: box.y + 380};
  await mouse.mouse.move(from.x, from.y);
  await mouse.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    await mouse.mouse.move(from.x + 20 * i, from.y + 8 * i);
  }
  await mouse.mouse.up();
  await settle(mouse);
  const panned = await canvasPixels(mouse);
  await mouse.close();

  const page = await openWatched(pentagon);
  await touchDrag(page, from, to, 10);
  assertSamePicture(await canvasPixels(page), panned, 'the one-finger pan');
  await pressKey(page, 'r');
  // The distance of two vertices on the screen, before and after each pinch.
  const apart = async () => {
    const a = await pixelOf(page, 0, 0), b = await pixelOf(page, 4, 4);
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  const before = await apart();
  const pinch = async (from, to) => {
    const left = await page.touchscreen.touchStart(box.x + 512 - from, box.y + 350);
    const right = await page.touchscreen.touchStart(box.x + 512 + from, box.y + 350);
    for (let i = 1; i <= 5; ++i) {
      const d = from + (to - from) * i / 5;
      await left.move(box.x + 512 - d, box.y + 350);
      await right.move(box.x + 512 + d, box.y + 350);
    }
    await left.end();
    await right.end();
    await settle(page);
  };
  await pinch(50, 150);
  const spread = await apart();
  assert.ok(spread > before * 1.1, `spread fingers bring it nearer: ${before} to ${spread}`);
  await pinch(150, 50);
  const closed = await apart();
  assert.ok(closed < spread * 0.95, `closing fingers take it farther: ${spread} to ${closed}`);
  assert.deepEqual(page.warnings, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A pen reaches edit mode as a finger does, and the browser's own mouse events for it are
// cancelled: a tap adds one vertex, and a long press, which the mouse's events would take
// for a left click, removes one.
test('a pen in edit mode: a tap adds one vertex, a long press removes one', {skip: CHROMIUM_ONLY}, async () => {
  const page = await openWatched(commaAddress(example('pentagon.txt')));
  await pressKey(page, 'e');
  const session = await page.createCDPSession();
  const pen = async (x, y, holdMs) => {
    const at = await overPixel(page, ...Object.values(await pixelOf(page, x, y)));
    const event = {x: Math.floor(at.x), y: Math.floor(at.y), button: 'left', clickCount: 1,
                   pointerType: 'pen'};
    await session.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...event});
    await new Promise((resolve) => setTimeout(resolve, holdMs));
    await session.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...event});
    await settle(page);
    return valuesOfText((await pageState(page)).text);
  };
  let values = await pen(2, 3, 0);
  assert.equal(values[0], '6');
  assert.ok(Math.abs(Number(values[11]) - 2) < 0.05 && Math.abs(Number(values[12]) - 3) < 0.05,
            `the new vertex ${values.slice(11)}`);
  values = await pen(0, 4, 900);
  assert.deepEqual(values.slice(0, 7), ['5', '4', '4', '2', '1', '4', '0'], 'the third is gone');
  assert.deepEqual(page.warnings, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// ---- Fast where a student waits: the page's frame, its DOM, its first picture, a still page

// What the page shows after each row's keys, on the star: the default picture, high
// contrast, the replay's steps with and without it, labels, a selected vertex, edit mode.
const PICTURE_STATES = [
  ['the default picture', []],
  ['high contrast', ['k']],
  ['labels', ['l']],
  ['the replay\'s third step', ['ArrowRight', 'ArrowRight', 'ArrowRight']],
  ['the third step in high contrast, a vertex selected', ['ArrowRight', 'ArrowRight', 'ArrowRight', 'k', 'Tab']],
  ['the finished step with labels', ['End', 'l']],
  ['the finished step in high contrast', ['End', 'k']],
  ['edit mode', ['e']],
];

test('the GL stand-in draws its held blocks together with the pixels of each block alone', async () => {
  for (const [name, keys] of PICTURE_STATES) {
    const page = await open(commaAddress(example('star.txt')));
    for (const key of keys) {
      await pressKey(page, key);
    }
    const drawn = async (alone) => {
      await page.evaluate((alone) => {
        Module.eachBlockAlone = alone;
      }, alone);
      await pressKey(page, 'x');  // bound to nothing: a frame all the same
      return canvasPixels(page);
    };
    const together = await drawn(false);
    assertSamePicture(together, await drawn(true), name);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// The page's animation frames asked for, counted from before its script runs.
async function openCountingFrames(hash) {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error));
  await page.evaluateOnNewDocument(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = (callback) => {
      ++window.framesAsked;
      return ask(callback);
    };
  });
  await page.goto(pathToFileURL(PAGE).href + hash);
  await settle(page);
  return page;
}

test('a still page asks the browser for no animation frame; a key asks for one', async () => {
  const page = await openCountingFrames(commaAddress(example('pentagon.txt')));
  const asked = () => page.evaluate(() => window.framesAsked);
  const before = await asked();
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await asked(), before, 'frames asked for in half a second of stillness');
  const frames = (await pageState(page)).frames;
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('x');
  await page.waitForFunction((frames) => window.triangulatePage.frames > frames, {timeout: 5000},
                             frames);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A 100-vertex star (radii 10 and 9 about (10, 10)) as an address.
function starValues() {
  const values = ['100'];
  for (let i = 0; i < 100; ++i) {
    const angle = 2 * Math.PI * i / 100, r = i % 2 ? 9 : 10;
    values.push((10 + r * Math.cos(angle)).toFixed(2), (10 + r * Math.sin(angle)).toFixed(2));
  }
  return values;
}

test('a drag step changes only the console lines and table cells whose text changed', async () => {
  const page = await open('#' + starValues().join(','));
  await pressKey(page, 'e');
  const shown = () => page.evaluate(() => ({
    console: document.getElementById('konzola').textContent,
    table: [...document.querySelectorAll('#koraci tbody tr')].map(
        (row) => [...row.cells].map((cell) => cell.textContent).join('\t')),
    nodes: document.getElementById('konzola').childNodes.length +
        document.querySelectorAll('#koraci td').length,
  }));
  const before = await shown();
  await page.evaluate(() => {
    window.touched = new Set();
    window.observer = new MutationObserver((records) => records.forEach((r) => {
      window.touched.add(r.target);
      r.addedNodes.forEach((n) => window.touched.add(n));
    }));
    for (const id of ['konzola', 'koraci']) {
      window.observer.observe(document.getElementById(id),
                              {childList: true, characterData: true, subtree: true});
    }
  });
  const start = await pixelOf(page, 20, 10);
  const at = await overPixel(page, start.x, start.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.mouse.move(at.x - 3, at.y + 2);
  await page.mouse.up();
  await settle(page);
  const touched = await page.evaluate(() => window.touched.size);
  const after = await shown();
  assert.notEqual(after.console, before.console, 'the drag changed the console text');
  assert.ok(touched > 0 && touched < after.nodes / 10,
            `${touched} of ${after.nodes} console pieces and cells touched`);
  // The same text as a fresh load of the address the drag left.
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('e');  // the edit is done: the address holds it
  const fresh = await open(await page.evaluate(() => location.hash));
  const want = await fresh.evaluate(() => ({
    console: document.getElementById('konzola').textContent,
    table: [...document.querySelectorAll('#koraci tbody tr')].map(
        (row) => [...row.cells].map((cell) => cell.textContent).join('\t')),
  }));
  assert.equal(after.console, want.console);
  assert.deepEqual(after.table, want.table);
  assert.deepEqual(page.errors, []);
  await page.close();
  await fresh.close();
});

// The runs of pixels other than the background down the picture's middle column.
function columnRuns(picture, x) {
  const at = (y) => picture.rgb.subarray(3 * (y * picture.width + x), 3 * (y * picture.width + x) + 3);
  const background = [...picture.rgb.subarray(0, 3)].join();
  const runs = [];
  let run = 0;
  for (let y = 0; y < picture.height; ++y) {
    if ([...at(y)].join() !== background) {
      ++run;
    } else if (run > 0) {
      runs.push(run);
      run = 0;
    }
  }
  return runs;
}

test('high contrast draws the page\'s lines three pixels wide, as the desktop does', async () => {
  const page = await open(commaAddress(example('square.txt')));
  const x = WIDTH / 2 + 7;  // through the top and bottom edges and the diagonal, off the dots
  const thin = columnRuns(await canvasPixels(page), x);
  await pressKey(page, 'k');
  const wide = columnRuns(await canvasPixels(page), x);
  assert.equal(thin.length, 3, `the default picture's lines down the column: ${thin}`);
  assert.ok(thin.every((run) => run <= 2), `${thin}`);
  assert.equal(wide.length, 3, `the wide lines down the column: ${wide}`);
  assert.ok(wide.every((run) => run >= 3 && run <= 4), `${wide}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// ---- Where the features meet: the prediction mode, the handouts and the play beside a
// refused input, the step controls and the table.

const PREDICTION_QUESTION =
    'koje teme ce biti odrezano sljedece? (Tab ili klik, Enter za odgovor)';

// A refused input leaves nothing of the polygon before it: the buttons that would ask its
// questions, save its picture or print its replay wait with the step controls.
test('after a refused input Pogodi uho, Preuzmi SVG and Ispis wait until a polygon runs', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const buttons = () => page.evaluate(() => ['pogodi', 'preuzmi-svg', 'ispis'].map(
      (id) => document.getElementById(id).disabled));
  assert.deepEqual(await buttons(), [false, false, false]);
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2,5 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  assert.deepEqual(await buttons(), [true, true, true]);
  for (const id of ['#pogodi', '#preuzmi-svg', '#ispis']) {
    await page.click(id);
    await settle(page);
  }
  assert.ok(!(await overlayTexts(page)).includes(PREDICTION_QUESTION),
            'no questions about the polygon before');
  assert.equal(await page.$eval('#pogadanje', (p) => p.textContent), '');
  assert.deepEqual(await page.evaluate(() => window.triangulatePage.svgs), []);
  assert.equal(await page.evaluate(() => window.triangulatePage.printedPages), 0);
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  assert.deepEqual(await buttons(), [false, false, false]);
  await clickButton(page, 'Pogodi uho');
  assert.ok((await overlayTexts(page)).includes(PREDICTION_QUESTION));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// + and - as a student types them: with Shift on a US keyboard (Firefox gives codes of
// its own for both), unshifted as on a Croatian one (the key's code says =), and on the
// number pad; ? as Shift+/.
test('+ and - change the play\'s speed from every keyboard, in both browsers', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  const speed = () => page.evaluate(() => Module._pagePlaySpeed());
  const presses = [
    [['Shift', 'Equal'], 2], [['Minus'], 1], [['Minus'], 0], [['+'], 1], [['+'], 2],
    [['NumpadSubtract'], 1], [['NumpadAdd'], 2], [['-'], 1],
  ];
  assert.equal(await speed(), 1);
  for (const [keys, want] of presses) {
    for (const key of keys) {
      await page.keyboard.down(key);
    }
    for (const key of keys.slice().reverse()) {
      await page.keyboard.up(key);
    }
    await settle(page);
    assert.equal(await speed(), want, keys.join('+'));
    assert.equal(await page.$eval('#brzina', (s) => s.value), String(want), 'the speed choice follows');
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Slash');
  await page.keyboard.up('Shift');
  await settle(page);
  assert.ok((await overlayTexts(page)).includes('tipke i mis (razmaknica: algoritam korak po korak)'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A play under way when an input is refused stops: the polygon it played is dimmed, its
// table emptied, and Reproduciraj says so.
test('a refused input stops the play of the polygon before it', async () => {
  const page = await open(commaAddress(example('star.txt')));
  await page.select('#brzina', '2');
  await clickButton(page, 'Reproduciraj');
  await page.waitForFunction(() => Module._pageReplayStep() >= 1, {timeout: 5000});
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2,5 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  const step = await page.evaluate(() => Module._pageReplayStep());
  await new Promise((resolve) => setTimeout(resolve, 1200));  // two steps' time at 2 a second
  await settle(page);
  assert.deepEqual(await page.evaluate(() => [Module._pageReplayStep(), Module._pagePlaying()]),
                   [step, 0]);
  assert.equal(await page.$eval('#reproduciraj', (b) => b.textContent), 'Reproduciraj');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Ispis while Pogodi uho asks: the page hides its step table then, the print keeps it.
test('Ispis during the prediction mode prints the step table too', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await clickButton(page, 'Pogodi uho');
  assert.equal(await page.$eval('#koraci', (t) => t.hidden), true);
  const printed = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const table = document.querySelector('#ispis-stranice .ispis-koraci');
    return {rows: table.querySelectorAll('tbody tr').length, hidden: table.hidden};
  });
  assert.deepEqual(printed, {rows: 6, hidden: false});
  assert.deepEqual(page.errors, []);
  await page.close();
});

// An edit that leaves too few vertices clears the console box; Ispis's first page, which
// quotes the console, has nothing of the polygon before either.
test('Ispis after an edit to two vertices quotes no console text of the polygon before', async () => {
  const page = await open('#3,0,0,4,0,0,4');
  await pressKey(page, 'e');
  await clickPlane(page, 4, 0, {button: 'right'});
  assert.equal(valuesOfText((await pageState(page)).text)[0], '2');
  const first = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const svg = document.querySelector('#ispis-stranice .ispis-stranica svg');
    return Array.from(svg.querySelectorAll('text'), (t) => t.textContent).join('\n');
  });
  assert.doesNotMatch(first, /unesi/, first);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Under the veil the keys wait as the buttons do: Space, End, a, z and s do nothing to
// the polygon before; q still ends the program.
test('after a refused input the picture\'s keys wait, but q still ends the program', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2,5 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  const frames = (await pageState(page)).frames;
  for (const key of [' ', 'ArrowRight', 'a', 'z', 's', 'Tab', 'h']) {
    await pressKey(page, key);
  }
  await new Promise((resolve) => setTimeout(resolve, 1200));  // a play would have stepped
  await settle(page);
  const state = await pageState(page);
  assert.deepEqual(
      await page.evaluate(() => [Module._pageReplayStep(), Module._pagePlaying()]), [-1, 0]);
  assert.deepEqual(await overlayTexts(page), []);
  assert.deepEqual([state.frames, state.svgs], [frames, []], 'nothing drawn, nothing saved');
  assert.equal(await page.$eval('#pogadanje', (p) => p.textContent), '');
  await pressKey(page, 'q');
  assert.equal((await pageState(page)).ended, true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Leaving edit mode with no vertex says what a fresh load of the empty page says, in the
// page's letters and with the edit button's name as it reads.
test('edit mode left with no vertex says what a fresh empty page says', async () => {
  const page = await open('');
  const fresh = (await pageState(page)).message;
  assert.match(fresh, /Uredi mišem/);
  await pressKey(page, 'e');
  await pressKey(page, 'e');
  assert.equal((await pageState(page)).editing, false);
  assert.equal((await pageState(page)).message, fresh);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Pogodi uho or z in edit mode: the mode leaves edit mode, so that a click on a vertex
// answers instead of moving it.
test('the prediction mode started in edit mode leaves it, and a click answers', async () => {
  for (const start of ['button', 'z']) {
    const page = await open(commaAddress(example('pentagon.txt')));
    await pressKey(page, 'e');
    assert.equal((await pageState(page)).editing, true);
    if (start === 'button') {
      await clickButton(page, 'Pogodi uho');
    } else {
      await pressKey(page, 'z');
      await settle(page);
    }
    assert.equal((await pageState(page)).editing, false, start);
    await clickPlane(page, 4, 0);  // vertex 1, the first pass's ear
    assert.ok((await overlayTexts(page)).some((t) => t.startsWith('tocno: teme 1 je uho')),
              `${start}: ${await overlayTexts(page)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// A refused input in the middle of the prediction mode takes its score away with the
// rest of the polygon before, also when the picture is drawn again under the veil.
test('a refused input during the prediction mode clears its score', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await clickButton(page, 'Pogodi uho');
  await pressKey(page, 'Tab');
  await pressKey(page, 'Enter');
  const score = () => page.$eval('#pogadanje', (p) => p.textContent);
  assert.equal(await score(), 'Pogodi uho (do sada): rezultat: 0 od 1 tocno');
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2,5 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  assert.equal(await score(), '');
  await page.setViewport({width: 1300, height: 880, deviceScaleFactor: 1});  // a frame
  await settle(page);
  assert.equal(await score(), '');
  await page.$eval('#ulaz', (area) => {
    area.value = '4\n0 0\n2 0\n2 2\n0 2\n';
  });
  await clickButton(page, 'Pokreni');
  await clickButton(page, 'Pogodi uho');
  assert.equal(await score(), 'Pogodi uho (do sada): rezultat: 0 od 0 tocno');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// ---- Fast where a student waits, the rest: the text area and the address during a drag

test('a drag writes the text area and the address at most once an animation frame', async () => {
  const page = await open('#' + starValues().join(','));
  await pressKey(page, 'e');
  await page.evaluate(() => {
    const value = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value');
    const area = document.getElementById('ulaz');
    window.areaWrites = 0;
    Object.defineProperty(area, 'value', {
      configurable: true,
      get() { return value.get.call(this); },
      set(text) { ++window.areaWrites; value.set.call(this, text); },
    });
    const replace = history.replaceState.bind(history);
    window.addressWrites = 0;
    history.replaceState = (...args) => { ++window.addressWrites; return replace(...args); };
    window.framesSeen = 0;
    const tick = () => { ++window.framesSeen; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const start = await pixelOf(page, 20, 10);
  const at = await overPixel(page, start.x, start.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  const counts = () => page.evaluate(() => [window.areaWrites, window.addressWrites, window.framesSeen]);
  const [areaBefore, addressBefore, framesBefore] = await counts();
  // Sent without waiting for each to be handled, so that several come in one frame
  // (chromium hands the page its moves once a frame anyway; Firefox as they come).
  const moves = 40;
  await Promise.all([...Array(moves).keys()].map(
      (k) => page.mouse.move(at.x - 30 * (k + 1) / moves, at.y + 20 * (k + 1) / moves)));
  // The writes come on the frame after the moves: wait for two, the button still down.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const [areaDuring, addressDuring, framesDuring] = await counts();
  await page.mouse.up();
  await settle(page);
  const frames = framesDuring - framesBefore;
  assert.ok(areaDuring > areaBefore, 'the text area followed the drag');
  assert.ok(areaDuring - areaBefore <= frames + 1,
            `${areaDuring - areaBefore} writes of the text area in ${frames} frames, ${moves} moves`);
  assert.ok(addressDuring - addressBefore <= frames + 1,
            `${addressDuring - addressBefore} addresses in ${frames} frames`);
  // Once the drag is done, both hold the edit: a fresh load of the address shows the same.
  const text = await page.evaluate(() => document.getElementById('ulaz').value);
  const fresh = await open(await page.evaluate(() => location.hash));
  assert.equal(text, await fresh.evaluate(() => document.getElementById('ulaz').value));
  assert.deepEqual(page.errors, []);
  await page.close();
  await fresh.close();
});

// The emulation's programs are compiled while the program's code compiles, so that the
// first picture does not wait for them (that it is the desktop's, pixel for pixel, the
// examples' tests above check); the emulation's notices of itself, which cost the load
// some milliseconds each, stay out of the console.
test('the first picture links no program of its own, and the console has no notices', async () => {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  const messages = [];
  page.on('console', (message) => messages.push(message.text()));
  await page.evaluateOnNewDocument(() => {
    window.linkedAfterRun = 0;
    window.linked = 0;
    for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
      const link = type.prototype.linkProgram;
      type.prototype.linkProgram = function(program) {
        ++window.linked;
        if (window.triangulatePage && window.triangulatePage.ran) ++window.linkedAfterRun;
        return link.call(this, program);
      };
    }
  });
  await page.goto(pathToFileURL(PAGE).href + commaAddress(example('star.txt')));
  await settle(page);
  const seen = await page.evaluate(() => [window.linked, window.linkedAfterRun]);
  assert.ok(seen[0] >= 1, `${seen[0]} programs linked`);
  assert.equal(seen[1], 0, 'programs linked after the first run');
  assert.deepEqual(messages, []);
  await page.close();
});
