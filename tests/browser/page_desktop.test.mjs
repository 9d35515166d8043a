// The page beside the desktop program on a private X server, in the same run: each
// example's console bytes and first picture, the drags made of real mouse events, a
// wheel turn in a drag, the right button over the canvas, and high contrast's lines.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {WIDTH, startBrowser, stopBrowser, example, commaAddress, desktop, open, settle, pageState,
        canvasPixels, assertSamePicture, assertPictureWithinAPixel, samePicture, drag,
        pressKey} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
