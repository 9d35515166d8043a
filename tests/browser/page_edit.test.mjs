// Editing with the mouse: a drag, a click and a right click give what a fresh load of
// the final address gives; an empty page drawn on; edit mode at every scale, its words
// and its cases.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {startBrowser, stopBrowser, example, commaAddress, desktop, open, settle, pageState,
        canvasPixels, assertSamePicture, PARABOLA_100, pressKey, overPixel, pixelOf, valuesOfText,
        clickPlane, dragPlane} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
  // step aside (see the turn in page_desktop.test.mjs), so the picture is compared with a
  // fresh load of the page.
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

// ---- Edit mode at every scale, its words, and its cases (the release probe) ----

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
