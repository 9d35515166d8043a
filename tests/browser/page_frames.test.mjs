// Fast where a student waits: no frame on a still page, the live drag's frames and run in
// place, the GL stand-in's blocks, the DOM a drag step touches, the writes of the text
// area and the address during a drag, and the first picture.
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {after, before, test} from 'node:test';
import {PAGE, WIDTH, HEIGHT, CHROMIUM_ONLY, browser, startBrowser, stopBrowser, example,
        commaAddress, open, settle, pageState, canvasPixels, assertSamePicture, pressKey, overPixel,
        pixelOf, valuesOfText} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
// examples' tests of page_desktop.test.mjs check); the emulation's notices of itself,
// which cost the load some milliseconds each, stay out of the console.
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
