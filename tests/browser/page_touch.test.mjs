// Touch and pen: in edit mode as the mouse would, outside it a pan and a pinch.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {CHROMIUM_ONLY, startBrowser, stopBrowser, example, commaAddress, open, settle, pageState,
        canvasPixels, assertSamePicture, pressKey, overPixel, pixelOf,
        valuesOfText} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
