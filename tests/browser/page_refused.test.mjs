// Refused input: its message, the program never started, nothing of the polygon before
// it left (the console, the table, the play, the prediction mode's buttons, keys and
// score), and markup that never runs.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {startBrowser, stopBrowser, example, commaAddress, open, settle, pageState, pressKey,
        overlayTexts, clickButton} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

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
