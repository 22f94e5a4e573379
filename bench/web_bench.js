// Figures of the browser page (not a timed test): sizes, and times taken
// in Debian's headless Chromium.
//
//   node bench/web_bench.js build-web/site [RUNS] [CHROMIUM]
//
// Sizes: the wasm raw and gzipped (-9), and the whole page gzipped file by
// file as served and as opened from disk. Times, as medians of RUNS (11):
// from navigation to the frame that paints the first menu, with a warm
// browser (the page loaded before, caches on) and cold (a fresh browser
// context, cache disabled); and from the Enter key's keydown to the frame
// that paints the game's answer, over every answer of three one-over games.
// A frame's time is when its animation frame callbacks run, just before it
// is painted. Last come the goals, each with whether this build meets it.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serveSite, launchChromium, closeChromium } =
  require('../tests/web/browser_support.js');

const kFirstMenu = '2. Go to game :';
const kPageFiles = ['index.html', 'preload.js', 'style.css', 'xterm.css', 'xterm.js', 'addon-fit.js',
  'line_editor.js', 'input_queue.js', 'announcer.js', 'layout.js', 'key_row.js', 'game_host.js',
  'web_app.js', 'page.js', 'cricket-chase.svg'];

// The goals: sizes in bytes gzipped, times in milliseconds at the median.
// The first menu, cold, was 193.8 ms before the game was built for size
// and paused only where it reads, on the machine that measured commit 66fe2e4;
// with its script and wasm asked for with the page, it is to be within
// 150 ms cold and 80 ms warm.
const kGoals = {
  wasm: 68 * 1024,
  served: 215 * 1024,
  singleFile: 125 * 1024,
  firstMenuCold: 150,
  firstMenuWarm: 80,
  answer: 1000 / 60,
};

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (values) => `${median(values).toFixed(1)} ms median (${Math.min(...values).toFixed(1)}` +
  ` to ${Math.max(...values).toFixed(1)}, ${values.length} runs)`;

// Watches the terminal from the page's first moment, once a frame: the
// frame in which the first menu is in the terminal's buffer (and so is
// painted), and for each Enter the frame that paints the game's answer.
function watcher(firstMenu) {
  const bench = { firstMenu: null, answers: [], enterAt: null, before: null };
  window.cricketBench = bench;
  const screenNow = () => (window.Cricket && window.Cricket.page ? window.Cricket.page.screen().join('\n') : '');
  const everyFrame = () => {
    const now = performance.now();
    if (bench.firstMenu === null && screenNow().includes(firstMenu)) {
      bench.firstMenu = now;
    }
    if (bench.enterAt !== null && window.Cricket.page.shownAll() && screenNow() !== bench.before) {
      bench.answers.push(now - bench.enterAt);
      bench.enterAt = null;
    }
    requestAnimationFrame(everyFrame);
  };
  requestAnimationFrame(everyFrame);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      bench.before = screenNow();
      bench.enterAt = performance.now();
    }
  }, true);
}

async function firstMenuTime(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.cricketBench.firstMenu !== null, { polling: 5 });
  return page.evaluate(() => window.cricketBench.firstMenu);
}

async function navigationTimes(browser, url, runs) {
  const warm = [];
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watcher, kFirstMenu);
  await firstMenuTime(page, url);  // the page, now in the caches
  for (let run = 0; run < runs; run += 1) {
    warm.push(await firstMenuTime(page, url));
  }
  await page.close();
  const cold = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.createBrowserContext();
    const fresh = await context.newPage();
    await fresh.setCacheEnabled(false);
    await fresh.evaluateOnNewDocument(watcher, kFirstMenu);
    cold.push(await firstMenuTime(fresh, url));
    await context.close();
  }
  return { warm, cold };
}

// Plays a one-over game with Pakistan's side and returns every answer's time.
async function answerTimes(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watcher, kFirstMenu);
  await firstMenuTime(page, url);
  await page.focus('.xterm-helper-textarea');
  const answer = async (text) => {
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
    const started = Date.now();
    while (await page.evaluate(() => window.cricketBench.enterAt !== null) &&
      Date.now() - started < 5000) {
      await new Promise((resolve) => setTimeout(resolve, 2));
    }
  };
  for (const text of ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(text);
  }
  for (let ball = 0; ball < 40 && !(await page.evaluate(() => window.Cricket.page.over())); ball += 1) {
    const text = (await page.evaluate(() => window.Cricket.page.screen().join('\n')));
    const wantsBatsman = text.lastIndexOf('New Batsmans no:') > text.lastIndexOf('EXIT');
    const wantsKey = text.lastIndexOf('continue') > text.lastIndexOf('EXIT');
    await answer(wantsBatsman ? String(3 + (ball % 9)) : wantsKey ? 'c' : String((ball % 6) + 1));
  }
  const times = await page.evaluate(() => window.cricketBench.answers);
  await page.close();
  return times;
}

async function main() {
  const [folder, runsText, executable] = process.argv.slice(2);
  if (folder === undefined) {
    console.error('usage: node bench/web_bench.js SITE_FOLDER [RUNS] [CHROMIUM]');
    process.exit(2);
  }
  const runs = Number(runsText || 11);
  const file = (name) => path.join(folder, name);
  const pageGzipped = kPageFiles.reduce((sum, name) => sum + gzipped(file(name)), 0);
  const served = pageGzipped + gzipped(file('cricket_streamed.js')) +
    gzipped(file('cricket_streamed.wasm'));
  const fromDisk = pageGzipped + gzipped(file('cricket.js'));
  console.log(`wasm:                     ${kb(fs.statSync(file('cricket_streamed.wasm')).size)}, ` +
    `${kb(gzipped(file('cricket_streamed.wasm')))} gzipped`);
  console.log(`whole page, served:       ${kb(served)} gzipped (xterm.js and its css ` +
    `${kb(gzipped(file('xterm.js')) + gzipped(file('xterm.css')))})`);
  console.log(`whole page, from disk:    ${kb(fromDisk)} gzipped (the wasm in base64 in cricket.js)`);
  const singleFile = gzipped(file('cricket.js'));
  console.log(`single-file build:        ${kb(fs.statSync(file('cricket.js')).size)}, ` +
    `${kb(singleFile)} gzipped (cricket.js)`);

  // The times move with the machine's load: it is given with them.
  const load = os.loadavg().map((value) => value.toFixed(1)).join(', ');
  console.log(`machine:                  ${os.cpus().length} cores, load ${load} (1, 5, 15 min)`);
  const site = await serveSite(path.resolve(folder));
  const chromium = await launchChromium(executable);
  const { warm, cold } = await navigationTimes(chromium.browser, site.url, runs);
  console.log(`first menu, warm:         ${ms(warm)}`);
  console.log(`first menu, cold:         ${ms(cold)}`);
  let answers = [];
  for (let game = 0; game < 3; game += 1) {
    answers = answers.concat(await answerTimes(chromium.browser, site.url));
  }
  console.log(`Enter to the answer:      ${ms(answers)}`);
  await closeChromium(chromium);
  site.server.close();

  const wasm = gzipped(file('cricket_streamed.wasm'));
  const goal = (what, met) => console.log(`goal: ${what.padEnd(46)} ${met ? 'met' : 'NOT MET'}`);
  goal(`wasm at most ${kb(kGoals.wasm)} gzipped`, wasm <= kGoals.wasm);
  goal(`served page at most ${kb(kGoals.served)} gzipped`, served <= kGoals.served);
  goal(`single-file build at most ${kb(kGoals.singleFile)} gzipped`,
    singleFile <= kGoals.singleFile);
  goal(`first menu, cold, within ${kGoals.firstMenuCold} ms`,
    median(cold) <= kGoals.firstMenuCold);
  goal(`first menu, warm, within ${kGoals.firstMenuWarm} ms`,
    median(warm) <= kGoals.firstMenuWarm);
  goal(`Enter to the answer within one frame (16.7 ms)`, median(answers) <= kGoals.answer);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
