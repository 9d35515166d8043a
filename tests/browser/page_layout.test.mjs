// The page on a screen: the picture scaled to fit a laptop's window with the mouse
// working through the scale, the picture beside the table's current row, and a browser
// without WebGL.
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {after, before, test} from 'node:test';
import {PAGE, WIDTH, HEIGHT, launch, startBrowser, stopBrowser, example, commaAddress, desktop,
        open, settle, canvasPixels, assertSamePicture, desktopConsole,
        clickButton} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
