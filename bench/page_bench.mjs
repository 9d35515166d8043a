// The page beside its floor (bench/page_floor.html, a plain WebGL page drawing the same
// scene), in one browser, side by side: the live drag of a vertex of the 100-vertex star
// in edit mode (one input event per step: CDP's Input.dispatchMouseEvent in chromium,
// one WebDriver BiDi action in Firefox), the frames the program draws beside the
// browser's animation frames, the main thread's time per step (chromium), the frame's
// cost (the frame's animation-frame callback and a one-pixel read that waits for its
// drawing) beside the floor's, the first picture beside the floor's, and the CPU a
// still page takes over 10 s (every process of the browser, and without its first) beside
// the floor's and an empty page's, each round; in chromium, the first picture also with no
// DevTools session on the page while it loads.
//
// node bench/page_bench.mjs PAGE [PAGE...]: chromium, or Firefox ESR with
// TRIANGULATE_ENGINE=firefox (on the display in DISPLAY). Prints one JSON line a page and
// its figures beside their targets. BENCH_ROUNDS (3) rounds, BENCH_STEPS (300) drag steps.
import {spawn, spawnSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(root, 'tests/browser/package.json'));
const puppeteer = require('puppeteer-core');
const ENGINE = process.env.TRIANGULATE_ENGINE || 'chromium';
const FLOOR = pathToFileURL(join(root, 'bench/page_floor.html')).href;
// A still page's second floor: the browser with an empty page, whose own first process
// (Firefox's, on Xvfb) works now and then whatever the page.
const BLANK = 'about:blank';
const STEPS = Number(process.env.BENCH_STEPS || 300);
const ROUNDS = Number(process.env.BENCH_ROUNDS || 3);
// BENCH_FIRST_ONLY=1: the first picture alone.
const FIRST_ONLY = process.env.BENCH_FIRST_ONLY === '1';

function which(names) {
  for (const name of names) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).stdout.trim();
    if (found) {
      return found;
    }
  }
  throw new Error(`no ${names[0]}`);
}

// Firefox's background jobs that puppeteer's profile leaves on, each a burst in the browser's
// first process that a 10-second window of a still page catches or not: the session store's
// save every 15 s while tabs come and go, telemetry's pings and its files (the first a minute
// after the start) and Glean's pings, the daily and the history database's maintenance on
// idle, the push service's and the network checks' connections, studies and rollouts.
// Nothing of the page's own running, drawing or timing.
const FIREFOX_QUIET_PREFS = {
  'browser.sessionstore.interval': 3600000,
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.unified': false,
  'toolkit.telemetry.archive.enabled': false,
  'toolkit.telemetry.bhrPing.enabled': false,
  'toolkit.telemetry.firstShutdownPing.enabled': false,
  'toolkit.telemetry.newProfilePing.enabled': false,
  'toolkit.telemetry.shutdownPingSender.enabled': false,
  'toolkit.telemetry.updatePing.enabled': false,
  'toolkit.telemetry.testing.suppressPingsender': true,
  'telemetry.fog.test.localhost_port': -1,
  'telemetry.fog.test.activity_limit': -1,
  'telemetry.fog.test.inactivity_limit': -1,
  'idle.lastDailyNotification': -1,
  'places.database.lastMaintenance': 2147483647,
  'dom.push.connection.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'app.normandy.enabled': false,
  'app.shield.optoutstudies.enabled': false,
  'nimbus.rollouts.enabled': false,
};

async function launch() {
  if (ENGINE === 'firefox') {
    return puppeteer.launch({browser: 'firefox', executablePath: which(['firefox-esr', 'firefox']),
                             headless: false, extraPrefsFirefox: FIREFOX_QUIET_PREFS});
  }
  return puppeteer.launch({
    executablePath: which(['chromium', 'chromium-browser']),
    headless: true,
    pipe: true,
    args: CHROMIUM_ARGS,
  });
}

const CHROMIUM_ARGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                       '--disable-background-networking', '--disable-component-update',
                       '--disable-sync', '--no-first-run', '--disable-quic',
                       ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

// The first pictures of the pages at urls, each round in turn, with no DevTools session on
// a page while it loads (chromium): each is opened as a target nobody attaches to until it
// has drawn, through the browser's protocol on a pipe of its own. With a session, every new
// Error has its stack's places worked out, which for the page's one large script means
// reading all of it again (the runtime makes one as it starts): some 6 ms a student, with
// no developer tools open, never waits.
async function unwatchedFirstPictures(urls, rounds) {
  const headless = spawn(which(['chromium', 'chromium-browser']),
                         ['--headless', '--remote-debugging-pipe', ...CHROMIUM_ARGS, 'about:blank'],
                         {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
  const [toBrowser, fromBrowser] = [headless.stdio[3], headless.stdio[4]];
  const answers = new Map();
  let next = 0, pending = '';
  fromBrowser.on('data', (data) => {
    pending += data.toString();
    for (let end; (end = pending.indexOf('\0')) >= 0; pending = pending.slice(end + 1)) {
      const message = JSON.parse(pending.slice(0, end));
      answers.get(message.id)?.(message.result);
      answers.delete(message.id);
    }
  });
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve) => {
    answers.set(++next, resolve);
    toBrowser.write(JSON.stringify({id: next, method, params, sessionId}) + '\0');
  });
  const firstMs = async (url) => {
    const {targetId} = await send('Target.createTarget', {url});
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
    const {result} = await send('Runtime.evaluate', {returnByValue: true, expression:
        'window.triangulatePage ? window.triangulatePage.firstFrameMs : window.floorFirstFrameMs'},
                                sessionId);
    await send('Target.closeTarget', {targetId});
    return result.value;
  };
  try {
    for (const url of urls) {
      await firstMs(url);  // the browser's own start, on no page's figure
    }
    const times = urls.map(() => []);
    for (let round = 0; round < rounds; ++round) {
      for (const [k, url] of urls.entries()) {
        times[k].push(await firstMs(url));
      }
    }
    return times;
  } finally {
    headless.kill();
  }
}

// Before the page's script: the animation-frame callbacks timed (while window.syncFrames
// is set, with a one-pixel read before each, so that what came before is drawn first, and
// one after, so that the time covers the frame's drawing), and the WebGL calls counted.
function instrument() {
  const ask = window.requestAnimationFrame.bind(window);
  window.frameTimes = [];
  window.animationFrames = 0;
  window.syncFrames = false;
  const drawn = () => (window.triangulatePage ? window.triangulatePage.frames : window.floorFrames);
  const sync = () => document.getElementById('canvas').getContext('webgl')
      .readPixels(0, 0, 1, 1, 0x1908, 0x1401, new Uint8Array(4));
  window.requestAnimationFrame = (callback) => ask((time) => {
    if (window.syncFrames) {
      sync();  // what came before, drawn first
    }
    const before = drawn(), start = performance.now();
    callback(time);
    if (drawn() !== before) {
      if (window.syncFrames) {
        sync();
      }
      window.frameTimes.push(performance.now() - start);
    }
  });
  window.glCalls = {};
  const proto = WebGLRenderingContext.prototype;
  for (const name of ['drawArrays', 'drawElements', 'bufferSubData', 'bufferData', 'useProgram',
                      'disableVertexAttribArray', 'enableVertexAttribArray', 'vertexAttribPointer']) {
    const plain = proto[name];
    proto[name] = function(...args) {
      window.glCalls[name] = (window.glCalls[name] || 0) + 1;
      return plain.apply(this, args);
    };
  }
}

async function open(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 900, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await page.waitForFunction(
      () => (window.triangulatePage ? window.triangulatePage.frames : window.floorFrames) >= 1,
      {timeout: 30000});
  return page;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
}

function starAddress() {
  const values = ['100'];
  for (let i = 0; i < 100; ++i) {
    const angle = 2 * Math.PI * i / 100, r = i % 2 ? 9 : 10;
    values.push((10 + r * Math.cos(angle)).toFixed(2), (10 + r * Math.sin(angle)).toFixed(2));
  }
  return '#' + values.join(',');
}

// CPU seconds of the browser's processes (the browser and all it started), and of those
// it started alone (without its first process's own).
function browserCpu(pid) {
  const parents = new Map(), ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) {
      continue;
    }
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone
    }
  }
  let total = 0;
  for (const [p, t] of ticks) {
    for (let q = p; q > 1; q = parents.get(q)) {
      if (q === pid) {
        total += t;
        break;
      }
    }
  }
  const own = ticks.get(pid) || 0;
  return {all: total / 100, started: (total - own) / 100};  // USER_HZ
}

// The window opens when what came before has settled: 8 s after the last page's closing (its
// process ends and Firefox starts the next one ahead) and 3 s after the first picture
// (Firefox fades the overlay scrollbars of the page's boxes out 1 to 1.5 s after it).
async function still(browser, url) {
  await new Promise((r) => setTimeout(r, 8000));
  const page = url === BLANK ? await browser.newPage() : await open(browser, url);
  await new Promise((r) => setTimeout(r, 3000));
  const pid = browser.process().pid;
  const c0 = browserCpu(pid), t0 = performance.now();
  await new Promise((r) => setTimeout(r, 10000));
  const c1 = browserCpu(pid), t1 = performance.now();
  await page.close();
  const seconds = (t1 - t0) / 1000;
  return {all: (c1.all - c0.all) / seconds, started: (c1.started - c0.started) / seconds};
}

// The live drag: the vertex at (20.00, 10.00) dragged in STEPS steps, one input event
// each; returns the program's frames a second, the animation frames a second, the main
// thread's milliseconds a step (chromium), the frame times (synced) and the calls a frame.
async function drag(page, sync) {
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('e');
  await page.waitForFunction(() => window.triangulatePage.editing);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    Module._pageWindowPoint(20, 10);
    return {x: r.left, y: r.top, sx: r.width / 1024, sy: r.height / 700,
            px: Module._pageMappedX(), py: Module._pageMappedY()};
  });
  const at = (i) => ({x: box.x + (box.px - i % 120 + 0.5) * box.sx,
                      y: box.y + (box.py + i % 60 + 0.5) * box.sy});
  // The browser's animation frames a second on the still page, over a second: as often
  // as the program may draw.
  const stillRafs = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - start < 1000) {
        requestAnimationFrame(tick);
      } else {
        resolve(frames / ((performance.now() - start) / 1000));
      }
    };
    requestAnimationFrame(tick);
  }));
  const session = ENGINE === 'chromium' ? await page.createCDPSession() : null;
  const move = ENGINE === 'chromium' ?
      (p, type = 'mouseMoved') => session.send('Input.dispatchMouseEvent',
                                               {type, x: p.x, y: p.y, button: 'left', buttons: 1,
                                                clickCount: type === 'mouseMoved' ? 0 : 1}) :
      (p) => page.mouse.move(p.x, p.y);
  if (session) {
    await session.send('Performance.enable');
    await move(at(0), 'mouseMoved');
    await move(at(0), 'mousePressed');
  } else {
    await page.mouse.move(at(0).x, at(0).y);
    await page.mouse.down();
  }
  await page.evaluate((sync) => {
    window.syncFrames = sync;
    window.frameTimes = [];
    window.glCalls = {};
    window.animationFrames = 0;
    window.countFrames = true;
    const tick = () => {
      ++window.animationFrames;
      if (window.countFrames) {
        requestAnimationFrame(tick);
      }
    };
    requestAnimationFrame(tick);
    window.dragStart = [window.triangulatePage.frames, performance.now()];
  }, sync);
  const metric = async () => {
    if (!session) {
      return NaN;
    }
    const {metrics} = await session.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
  };
  const busy0 = await metric();
  for (let i = 1; i <= STEPS; ++i) {
    await move(at(i));
  }
  const busy1 = await metric();
  const seen = await page.evaluate(() => {
    window.countFrames = false;
    const [f0, t0] = window.dragStart;
    const seconds = (performance.now() - t0) / 1000;
    return {fps: (window.triangulatePage.frames - f0) / seconds,
            rafs: window.animationFrames / seconds, frames: window.triangulatePage.frames - f0,
            frameTimes: window.frameTimes, calls: window.glCalls};
  });
  if (session) {
    await move(at(STEPS), 'mouseReleased');
  } else {
    await page.mouse.up();
  }
  const perFrame = {};
  for (const [name, count] of Object.entries(seen.calls)) {
    perFrame[name] = Math.round(count / seen.frames);
  }
  return {fps: seen.fps, rafs: seen.rafs, stillRafs, busyPerStep: (busy1 - busy0) / STEPS,
          frameMs: median(seen.frameTimes), callsPerFrame: perFrame};
}

async function floorFrame(browser) {
  const page = await open(browser, FLOOR);
  const times = await page.evaluate(() => new Promise((resolve) => {
    window.syncFrames = true;
    window.frameTimes = [];
    let left = 120;
    const next = () => {
      if (left-- === 0) {
        resolve(window.frameTimes);
        return;
      }
      window.floorAsk();
      requestAnimationFrame(next);
    };
    requestAnimationFrame(next);
  }));
  await page.close();
  return median(times.slice(10));
}

async function firstPicture(browser, url) {
  const page = await open(browser, url);
  const ms = await page.evaluate(
      () => (window.triangulatePage ? window.triangulatePage.firstFrameMs : window.floorFirstFrameMs));
  await page.close();
  return ms;
}

const pages = process.argv.slice(2);
const browser = await launch();
const results = pages.map(() => ({first: [], floorFirst: [], fps: [], rafs: [], stillRafs: [], busy: [],
                                   frame: [], floorFrame: [], still: [], floorStill: [], blankStill: [],
                                   calls: null}));
try {
  // Once each first, so that no page's figures carry the browser's own start.
  for (const path of pages) {
    await firstPicture(browser, pathToFileURL(resolve(path)).href + starAddress());
  }
  await firstPicture(browser, FLOOR);
  for (let round = 0; round < ROUNDS; ++round) {
    for (const [k, path] of pages.entries()) {
      const url = pathToFileURL(resolve(path)).href + starAddress();
      const r = results[k];
      r.first.push(await firstPicture(browser, url));
      r.floorFirst.push(await firstPicture(browser, FLOOR));
      if (FIRST_ONLY) {
        continue;
      }
      let page = await open(browser, url);
      const live = await drag(page, false);
      await page.close();
      r.fps.push(live.fps);
      r.rafs.push(live.rafs);
      r.stillRafs.push(live.stillRafs);
      r.busy.push(live.busyPerStep);
      r.calls = live.callsPerFrame;
      page = await open(browser, url);
      r.frame.push((await drag(page, true)).frameMs);
      await page.close();
      r.floorFrame.push(await floorFrame(browser));
      for (const [list, at] of [[r.still, url], [r.floorStill, FLOOR], [r.blankStill, BLANK]]) {
        list.push(await still(browser, at));
      }
    }
  }
} finally {
  await browser.close();
}
if (ENGINE === 'chromium') {
  const urls = pages.map((path) => pathToFileURL(resolve(path)).href + starAddress());
  const [floorTimes, ...pageTimes] = await unwatchedFirstPictures([FLOOR, ...urls], Math.max(ROUNDS, 5));
  pageTimes.forEach((times, k) => {
    Object.assign(results[k], {unwatchedFirst: times, floorUnwatchedFirst: floorTimes});
  });
}
const fixed = (v, digits = 2) => (Number.isFinite(v) ? v.toFixed(digits) : 'n/a');
for (const [k, path] of pages.entries()) {
  const r = results[k];
  const m = (name) => median(r[name]);
  const figures = {
    page: path, engine: ENGINE,
    dragFps: m('fps'), animationFpsStill: m('stillRafs'), animationFpsDragging: m('rafs'),
    dragRatio: median(r.fps.map((f, i) => f / r.stillRafs[i])),
    mainThreadMsPerStep: m('busy'), frameMs: m('frame'), floorFrameMs: m('floorFrame'),
    frameRatio: median(r.frame.map((f, i) => f / r.floorFrame[i])),
    firstMs: m('first'), floorFirstMs: m('floorFirst'),
    firstRatio: median(r.first.map((f, i) => f / r.floorFirst[i])),
    unwatchedFirstMs: median(r.unwatchedFirst || []),
    floorUnwatchedFirstMs: median(r.floorUnwatchedFirst || []),
    unwatchedFirstRatio: median((r.unwatchedFirst || []).map((f, i) => f / r.floorUnwatchedFirst[i])),
    stillCores: median(r.still.map((c) => c.all)),
    floorStillCores: median(r.floorStill.map((c) => c.all)),
    blankStillCores: median(r.blankStill.map((c) => c.all)),
    stillCoresStarted: median(r.still.map((c) => c.started)),
    floorStillCoresStarted: median(r.floorStill.map((c) => c.started)),
    blankStillCoresStarted: median(r.blankStill.map((c) => c.started)),
    glCallsPerFrame: r.calls,
  };
  console.log(JSON.stringify(figures));
  const f = figures;
  console.log(`${path} in ${ENGINE} (median of ${ROUNDS} rounds, ${STEPS} drag steps each)`);
  console.log(`  live drag           ${fixed(f.dragFps, 1)} frames a second, browser ${fixed(f.animationFpsStill, 1)} ` +
              `animation frames a second: ${fixed(f.dragRatio)} (target >= ${ENGINE === 'firefox' ? 0.85 : 0.95})`);
  console.log(`  main thread a step  ${fixed(f.mainThreadMsPerStep, 1)} ms (target <= 12)`);
  console.log(`  frame               ${fixed(f.frameMs, 1)} ms, floor ${fixed(f.floorFrameMs, 1)} ms: ` +
              `${fixed(f.frameRatio)} (target <= 1.5)`);
  console.log(`  first picture       ${fixed(f.firstMs, 0)} ms, floor ${fixed(f.floorFirstMs, 0)} ms: ` +
              `${fixed(f.firstRatio)} (target <= ${ENGINE === 'firefox' ? 1.5 : 3})`);
  if (ENGINE === 'chromium') {
    console.log(`  first picture, no DevTools session on the page while it loads: ` +
                `${fixed(f.unwatchedFirstMs, 0)} ms, floor ${fixed(f.floorUnwatchedFirstMs, 0)} ms: ` +
                `${fixed(f.unwatchedFirstRatio)} (target <= 3)`);
  }
  console.log(`  still page, 10 s    ${fixed(f.stillCores, 4)} cores, floor ${fixed(f.floorStillCores, 4)}, ` +
              `an empty page ${fixed(f.blankStillCores, 4)} (target <= 0.005); without the browser's ` +
              `first process ${fixed(f.stillCoresStarted, 4)}, ${fixed(f.floorStillCoresStarted, 4)}, ` +
              `${fixed(f.blankStillCoresStarted, 4)}`);
  console.log(`  WebGL calls a frame ${Object.entries(f.glCallsPerFrame || {}).map(([n, c]) => `${n} ${c}`).join(', ')}`);
}
