// What the page saves and prints: p's picture, the SVG of Preuzmi SVG and s beside the
// desktop's, and Ispis's step table and handout.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {mkdtempSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {PNG} from 'pngjs';
import {required, CHROMIUM_ONLY, work, startBrowser, stopBrowser, example, commaAddress, desktop,
        open, pageState, assertSamePicture, pressKey, valuesOfText, clickPlane,
        clickButton} from './page_helpers.mjs';

before(startBrowser);
after(stopBrowser);

// The download is set up through the DevTools protocol, which only chromium speaks.
test('p offers the picture as triangulate-1.png, the same pixels as the canvas', {skip: CHROMIUM_ONLY}, async () => {
  const input = example('square.txt');
  const [want, page] = await Promise.all([desktop(input), open(commaAddress(input))]);
  const downloads = mkdtempSync(join(work, 'downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await pressKey(page, 'p');
  await page.waitForFunction(() => window.triangulatePage.pictures.length === 1, {timeout: 10000});
  const file = join(downloads, 'triangulate-1.png');
  await waitForFile(file);
  const png = PNG.sync.read(readFileSync(file));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) {
    png.data.copy(rgb, j, i, i + 3);
  }
  assertSamePicture({width: png.width, height: png.height, rgb}, want.first, 'the saved picture');
  assert.equal(await page.$eval('#greske', (e) => e.textContent),
               'triangulate: slika spremljena: triangulate-1.png\n');
  await page.close();
});

async function waitForFile(path) {
  for (let i = 0; i < 200; ++i) {
    try {
      if (readFileSync(path).length > 0) {
        return;
      }
    } catch {
      // not there yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${path} did not appear`);
}

// Handouts: Preuzmi SVG (and s) give the program's own SVG of the picture, byte for byte
// what the desktop writes for it without a window; Ispis lays out the step table and the
// handout's pages, one a sheet, their captions as text.
function desktopSvg(input) {
  const dir = mkdtempSync(join(work, 'handout-'));
  const path = join(dir, 'slika.svg');
  return new Promise((resolve, reject) => {
    const env = {...process.env};
    delete env.DISPLAY;
    const child = execFile(required('DESKTOP_PROGRAM'), ['--handout', path], {env},
                           (error, stdout, stderr) => {
                             if (error) {
                               reject(new Error(`--handout failed: ${stderr}`));
                               return;
                             }
                             resolve(readFileSync(path, 'utf8'));
                           });
    child.stdin.end(input);
  });
}

test('Preuzmi SVG and s give the desktop\'s SVG of the first picture, byte for byte', async () => {
  for (const name of ['pentagon.txt', 'square.txt', 'star.txt', 'cut-before.txt']) {
    const input = example(name);
    const [want, page] = await Promise.all([desktopSvg(input), open(commaAddress(input))]);
    await page.click('#preuzmi-svg');
    await page.waitForFunction(() => window.triangulatePage.svgs.length === 1, {timeout: 10000});
    await pressKey(page, 's');
    await page.waitForFunction(() => window.triangulatePage.svgs.length === 2, {timeout: 10000});
    const svgs = await page.evaluate(() => window.triangulatePage.svgs);
    assert.deepEqual(svgs.map((s) => s.name), ['triangulate-1.svg', 'triangulate-2.svg'], name);
    assert.equal(svgs[0].svg, want, `${name}: the page's SVG is the desktop's`);
    assert.equal(svgs[1].svg, want, name);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('Ispis lays out the step table, then the handout a page a step with its caption', async () => {
  const page = await open(commaAddress(example('cut-before.txt')));
  const laidOut = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const view = document.getElementById('ispis-stranice');
    return {
      pages: window.triangulatePage.printedPages,
      rows: view.querySelectorAll('.ispis-koraci tbody tr').length,
      texts: Array.from(view.querySelectorAll('.ispis-stranica svg'),
                        (svg) => Array.from(svg.querySelectorAll('text'), (t) => t.textContent)),
    };
  });
  assert.equal(laidOut.rows, 8);
  assert.equal(laidOut.pages, 9, 'the first page, then the eight steps');
  assert.ok(laidOut.texts[0].includes('Koraci:'), `${laidOut.texts[0]}`);
  for (let step = 1; step <= 8; ++step) {
    assert.ok(laidOut.texts[step].includes(`korak ${step} od 8`), `${laidOut.texts[step]}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Ispis while Pogodi uho asks: the page hides its step table then, the print keeps it.
test('Ispis during the prediction mode prints the step table too', async () => {
  const page = await open(commaAddress(example('pentagon.txt')));
  await clickButton(page, 'Pogodi uho');
  assert.equal(await page.$eval('#koraci', (t) => t.hidden), true);
  const printed = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const table = document.querySelector('#ispis-stranice .ispis-koraci');
    return {rows: table.querySelectorAll('tbody tr').length, hidden: table.hidden};
  });
  assert.deepEqual(printed, {rows: 6, hidden: false});
  assert.deepEqual(page.errors, []);
  await page.close();
});

// An edit that leaves too few vertices clears the console box; Ispis's first page, which
// quotes the console, has nothing of the polygon before either.
test('Ispis after an edit to two vertices quotes no console text of the polygon before', async () => {
  const page = await open('#3,0,0,4,0,0,4');
  await pressKey(page, 'e');
  await clickPlane(page, 4, 0, {button: 'right'});
  assert.equal(valuesOfText((await pageState(page)).text)[0], '2');
  const first = await page.evaluate(() => {
    window.triangulatePage.preparePrint();
    const svg = document.querySelector('#ispis-stranice .ispis-stranica svg');
    return Array.from(svg.querySelectorAll('text'), (t) => t.textContent).join('\n');
  });
  assert.doesNotMatch(first, /unesi/, first);
  assert.deepEqual(page.errors, []);
  await page.close();
});
