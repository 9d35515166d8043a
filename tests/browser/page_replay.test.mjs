// The replay in the page: its steps by the keys, Tab and a click, the step table and the
// step controls, the play, and the prediction mode, Pogodi uho.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {startBrowser, stopBrowser, example, commaAddress, open, settle, pageState, canvasPixels,
        assertSamePicture, pressKey, overlayTexts, clickPlane, clickButton,
        stepCaption} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
