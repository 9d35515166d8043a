// The window's keys in the page, pressed as a student presses them, wherever the focus
// is: the help panel, labels, the first picture again, high contrast, q, the keys after
// the page's buttons, and the play's speed from every keyboard.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {startBrowser, stopBrowser, example, commaAddress, open, settle, pageState, canvasPixels,
        assertSamePicture, samePicture, drag, pressKey, overlayTexts, clickButton,
        stepCaption} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
