// What the page's tests share (tests/browser/page_*.test.mjs, each file a subject): the
// page in a real browser (Debian's chromium, headless, or with TRIANGULATE_ENGINE=
// firefox Debian's Firefox ESR on a private Xvfb), opened from file:// and driven with
// real input events, beside the desktop program on a private X server in the same run.
// Each file has a browser of its own: before(startBrowser) and after(stopBrowser).
import assert from 'node:assert/strict';
import {execFile, spawn} from 'node:child_process';
import {accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

export const PAGE = required('TRIANGULATE_PAGE');
const DESKTOP_FRAMES = required('DESKTOP_FRAMES');
const EXAMPLES = required('EXAMPLES_DIR');
export const WIDTH = 1024, HEIGHT = 700;

export function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set (ctest sets it; see tests/CMakeLists.txt)`);
  }
  return value;
}

// The engine: chromium (headless), or firefox (Debian's Firefox ESR, driven through
// WebDriver BiDi; shown on a private Xvfb, where it has WebGL through Mesa).
export const ENGINE = process.env.TRIANGULATE_ENGINE || 'chromium';
export const CHROMIUM_ONLY = ENGINE !== 'chromium' && `${ENGINE} is not headless chromium`;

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

export const work = mkdtempSync(join(tmpdir(), 'triangulate-browser-'));
export let browser;
let xServer;

// The engine's browser; without WebGL when asked, as where a browser gives none.
export async function launch({webGL = true} = {}) {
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

// The engine's browser for a file's tests, and for Firefox the X server it is shown on.
export async function startBrowser() {
  if (ENGINE === 'firefox') {
    xServer = await startXvfb();
  }
  browser = await launch();
}

export async function stopBrowser() {
  await browser?.close();
  xServer?.stop();
  rmSync(work, {recursive: true, force: true});
}

export function example(name) {
  return readFileSync(join(EXAMPLES, name), 'utf8');
}

// The values of a polygon file, as the address form numbers separated by commas.
export function commaAddress(text) {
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
export function desktop(input, drag = []) {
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
export async function open(hash) {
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
export async function settle(page) {
  await page.waitForFunction(
      () => !window.triangulatePage.ran || window.triangulatePage.frames >= 1, {timeout: 20000});
  await page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
}

export async function pageState(page) {
  return page.evaluate(() => ({
    ...window.triangulatePage,
    console: document.getElementById('konzola').textContent,
    message: document.getElementById('poruka').textContent,
    text: document.getElementById('ulaz').value,
  }));
}

// The canvas as the screen shows it, in RGB.
export async function canvasPixels(page) {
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
export function assertSamePicture(got, want, what) {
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
export function assertPictureWithinAPixel(got, want, what) {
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

export function samePicture(a, b) {
  return a.width === b.width && a.height === b.height && a.rgb.equals(b.rgb);
}

// A drag with real mouse events over the canvas, in canvas pixels, in `steps` equal
// moves as the desktop's drag makes them.
export async function drag(page, buttons, x0, y0, x1, y1, steps) {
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

// A 100-gon on a parabola, a vertex a line: the whole table.
export const PARABOLA_100 = [...Array(100).keys()].map((k) => `${k} ${k * k}`).join('\n');

// A key pressed as a student presses it, wherever the focus is, and the frame after it.
// Typed into the text area, keys are text; elsewhere on the page they reach the program.
export async function pressKey(page, key) {
  await page.keyboard.press(key);
  await settle(page);
}

export async function overlayTexts(page) {
  return page.$$eval('#natpisi span', (spans) => spans.map((s) => s.textContent));
}

// A mouse position over canvas pixel (x, y) through the canvas's scale on the screen.
export async function overPixel(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + (x + 0.5) * box.width / WIDTH, y: box.y + (y + 0.5) * box.height / HEIGHT};
}

// The canvas pixel where a plane point lies in the page's current view.
export async function pixelOf(page, x, y) {
  return page.evaluate((x, y) => {
    Module._pageWindowPoint(x, y);
    return {x: Math.round(Module._pageMappedX()), y: Math.round(Module._pageMappedY())};
  }, x, y);
}

export function valuesOfText(text) {
  return text.split(/\s+/).filter(Boolean);
}

// The desktop program's console text for an input, without a display: it writes the
// whole console phase before it tries to open its window.
export function desktopConsole(input) {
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

// A click and a drag in edit mode, through real mouse events, at plane points.
export async function clickPlane(page, x, y, options = {}) {
  const p = await pixelOf(page, x, y);
  const at = await overPixel(page, p.x, p.y);
  await page.mouse.click(at.x, at.y, options);
  await settle(page);
}

export async function dragPlane(page, from, to) {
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

// A button by its name as a student reads it (its label, or its text without the icons
// beside it), clicked with the mouse.
export async function clickButton(page, name) {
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

export async function stepCaption(page) {
  return (await overlayTexts(page)).find((t) => /^korak \d+ od \d+$/.test(t)) || null;
}
