// Input that runs: the address as text, input at the edges of what the page lets
// through, a new polygon run in place as a fresh load, the console box as a terminal,
// a thousand runs in one page, and the link that follows every run.
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {after, before, test} from 'node:test';
import {PAGE, ENGINE, startBrowser, stopBrowser, example, commaAddress, desktop, open, settle,
        pageState, canvasPixels, assertSamePicture, PARABOLA_100, pressKey, overPixel, pixelOf,
        valuesOfText, desktopConsole, clickButton} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

test('URL-encoded text in the address runs like the numbers and commas', async () => {
  const input = example('pentagon.txt');
  const [want, page] = await Promise.all([desktop(input), open('#' + encodeURIComponent(input))]);
  const state = await pageState(page);
  assert.equal(state.stdout, want.console);
  assert.equal(state.text, input, 'the text area shows the text');
  assertSamePicture(await canvasPixels(page), want.first, 'first frame');
  await page.close();
});

// Input at the edges of what the page lets through runs as on the desktop: the same
// console text and picture, and nothing on standard error. The 100-gon's console text
// alone is compared: its 197 lines, meeting at many slopes, leave a few pixels where
// the two GL implementations differ on which line lies on top.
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
