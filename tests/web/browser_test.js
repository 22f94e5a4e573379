// The page played as a person would, in Debian's headless Chromium: keys
// typed into the page's terminal, the screen read back.
//
//   node tests/web/browser_test.js SITE_FOLDER SCREENSHOT.png [CHROMIUM]
//
// Ends with a line "N passed, N failed" and status 1 when any check failed.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');
const { serveSite, launchChromium, closeChromium, loadedFiles, screen, waitForScreen } =
  require('./browser_support.js');

const kFirstMenu = '2. Go to game :';
const kBallPrompt = 'Enter a number between 0 to 6 or 7 to EXIT';
const kContinuePrompt = 'Enter a character to continue';
const kBatsmanPrompt = 'New Batsmans no:';
const kGameOver = 'The game is over (exit status 0).';

// ---- Talking to the page --------------------------------------------------

async function openPage(browser, url) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('requestfailed', (request) => problems.push(`failed to load ${request.url()}`));
  // Everything the page needs comes from where the page came from.
  const home = url.startsWith('file:') ? 'file:' : new URL(url).origin;
  page.on('request', (request) => {
    const wanted = request.url();
    if (!wanted.startsWith(home) && !wanted.startsWith('data:')) {
      problems.push(`fetched from elsewhere: ${wanted}`);
    }
  });
  await page.goto(url);
  await waitForScreen(page, kFirstMenu);
  await page.focus('.xterm-helper-textarea');
  page.problems = problems;
  return page;
}

// True while the game waits for keys with nothing typed ahead.
function idle(page) {
  return page.evaluate(() => window.cricketPage.waitingForKeys() ||
    (window.cricketPage.over() && window.cricketPage.shownAll()));
}

async function settle(page) {
  const started = Date.now();
  while (!(await idle(page))) {
    if (Date.now() - started > 10000) {
      throw new Error(`the game never came back for keys:\n${(await screen(page)).join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 2));
  }
}

// Types text and Enter through the keyboard, then waits for the game.
async function answer(page, text) {
  if (text !== '') {
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Enter');
  await settle(page);
}

async function ctrlD(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyD');
  await page.keyboard.up('Control');
  await settle(page);
}

const rowsText = (rows) => rows.join('\n');

// Which of the game's questions the screen ends with.
function lastPrompt(rows) {
  const text = rowsText(rows);
  let found = null;
  let at = -1;
  for (const prompt of [kBallPrompt, kContinuePrompt, kBatsmanPrompt]) {
    const where = text.lastIndexOf(prompt);
    if (where > at) {
      at = where;
      found = prompt;
    }
  }
  return found;
}

function expect(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

// ---- The checks ------------------------------------------------------------

// A one-player game against Pakistan's side, one over, played to its end;
// the scoreboard's screenshot is taken on the way.
async function wholeGame(browser, site, screenshot) {
  const page = await openPage(browser, site);
  const files = await loadedFiles(page);
  expect(files.includes('cricket_streamed.wasm') && !files.includes('cricket.js'),
    `served, the page loaded ${files.join(' ')}`);
  const size = await page.evaluate(() => window.cricketPage.size());
  expect(size.columns >= 80 && size.rows >= 27, `the terminal is ${size.columns}x${size.rows}`);
  for (const text of ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(page, text);
  }
  let nextBatsman = 3;
  let balls = 0;
  let shot = false;
  for (let step = 0; step < 200 && !(await page.evaluate(() => window.cricketPage.over())); step += 1) {
    const rows = await screen(page);
    const prompt = lastPrompt(rows);
    if (prompt === kBallPrompt) {
      if (!shot && balls === 2) {
        expect(rowsText(rows).includes('Pakistan Score'), 'no scoreboard on the screen');
        // From its top rule down to the question, the scoreboard is on the screen.
        expect(rows[0].startsWith('//////////') && rows.some((row) => row.startsWith('Extra ')),
          `the scoreboard is not whole:\n${rowsText(rows)}`);
        await page.screenshot({ path: screenshot });
        shot = true;
      }
      await answer(page, String((balls % 6) + 1));
      balls += 1;
    } else if (prompt === kBatsmanPrompt) {
      await answer(page, String(nextBatsman));
      nextBatsman += 1;
    } else if (prompt === kContinuePrompt) {
      await answer(page, 'c');
    } else {
      throw new Error(`no question on the screen:\n${rowsText(rows)}`);
    }
  }
  const rows = await waitForScreen(page, (shown) => /You Lost the game|won the match|All out|ALL OUT/i
    .test(rowsText(shown)));
  expect(await page.evaluate(() => window.cricketPage.status()) === 0, 'the game did not end with 0');
  await waitForScreen(page, () => true);
  expect(await page.$eval('#status-text', (node) => node.textContent) === kGameOver,
    'the page does not say the game is over');
  expect(shot, `the game ended before its third ball (${balls} balls):\n${rowsText(rows)}`);
  expect(page.problems.length === 0, page.problems.join('\n'));
  return page;
}

// Backspace erases what was typed: "3", Backspace, "2" goes to the game.
async function backspace(browser, site) {
  const page = await openPage(browser, site);
  await page.keyboard.type('3');
  await waitForScreen(page, (rows) => rows.some((row) => row.endsWith('3')));
  await page.keyboard.press('Backspace');
  await page.keyboard.type('2');
  const rows = await waitForScreen(page, (shown) => shown.some((row) => row.endsWith('2')));
  expect(!rowsText(rows).includes('32'), 'the erased 3 is still on the screen');
  await answer(page, '');
  await waitForScreen(page, 'Choose number of Players');
  await page.close();
}

// Ctrl-D at the first menu ends the game with status 0; then the page
// plays again without a reload.
async function endOfInputThenPlayAgain(browser, site) {
  const page = await openPage(browser, site);
  await ctrlD(page);
  await waitForScreen(page, () => true);
  expect(await page.evaluate(() => window.cricketPage.over()), 'the game did not end');
  expect(await page.evaluate(() => window.cricketPage.status()) === 0, 'the status is not 0');
  expect(await page.$eval('#status-text', (node) => node.textContent) === kGameOver,
    'the page does not say the game is over');
  await page.click('#again');
  await waitForScreen(page, kFirstMenu);
  expect(await page.evaluate(() => window.cricketPage.games()) === 2, 'no second game');
  expect(await page.evaluate(() => !window.cricketPage.over()), 'the second game is over at once');
  await page.focus('.xterm-helper-textarea');
  await answer(page, '2');
  await waitForScreen(page, 'Choose number of Players');
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

// A team of one's own with names typed in UTF-8 shows them as typed.
async function utf8Names(browser, site) {
  const page = await openPage(browser, site);
  for (const text of ['2', '1', 'x', '1', '2', 'Zoë', 'y']) {
    await answer(page, text);
  }
  const names = ['Zoë', 'Ünal', 'Ôscar', 'Åsa', 'Çem', 'Ñico', 'Ørjan', 'Łukasz', 'Émile', 'SSen',
    'Ÿves'];
  for (const [index, name] of names.entries()) {
    await answer(page, name);
    await answer(page, String((index % 4) + 1));
  }
  const rows = await waitForScreen(page, 'Your team Zoë :');
  for (const [index, name] of names.entries()) {
    expect(rows.includes(`${index + 1}. ${name}`), `no row "${index + 1}. ${name}":\n${rowsText(rows)}`);
  }
  await page.close();
}

// On a phone-sized touch screen the row of keys plays without the soft
// keyboard: the terminal keeps its 80 x 27 and never takes the focus.
async function touchKeys(browser, site) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.goto(site);
  await waitForScreen(page, kFirstMenu);
  expect(await page.$eval('#keys', (node) => getComputedStyle(node).display) === 'flex',
    'no row of keys on a touch screen');
  const size = await page.evaluate(() => window.cricketPage.size());
  expect(size.columns >= 80 && size.rows >= 27, `the terminal is ${size.columns}x${size.rows}`);
  const tap = async (key) => {
    await page.tap(key === '\r' ? '#keys .enter' : `#keys button[data-key="${key}"]`);
    await settle(page);
  };
  // Go to game, one player, the pause, Amateur, a ready-made team, Pakistan,
  // one over, openers 1 and 2.
  for (const key of ['2', '1', '1', '1', '1', '2', '1', '1', '2']) {
    await tap(key);
    await tap('\r');
  }
  await waitForScreen(page, kBallPrompt);
  await tap('4');
  await tap('\r');
  // The ball is played: its runs, or a wicket and the next batsman's question.
  await waitForScreen(page, (rows) => lastPrompt(rows) !== kBallPrompt);
  expect(await page.evaluate(() => !document.activeElement.classList.contains('xterm-helper-textarea')),
    'the terminal took the focus, which brings up the soft keyboard');
  await page.close();
}

// The same page opened from disk.
async function fromDisk(browser, folder) {
  const page = await openPage(browser, pathToFileURL(path.join(folder, 'index.html')).href);
  // Chromium keeps no resource timings for files; the scripts tell.
  const scripts = await page.evaluate(() => Array.from(document.scripts, (script) =>
    script.src.split('/').pop()));
  expect(scripts.includes('cricket.js') && !scripts.includes('cricket_streamed.js'),
    `from disk, the page loaded ${scripts.join(' ')}`);
  await answer(page, '2');
  await waitForScreen(page, 'Choose number of Players');
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

async function main() {
  const [folder, screenshot, executable] = process.argv.slice(2);
  if (screenshot === undefined) {
    console.error('usage: node browser_test.js SITE_FOLDER SCREENSHOT.png [CHROMIUM]');
    process.exit(2);
  }
  const site = await serveSite(path.resolve(folder));
  const chromium = await launchChromium(executable);
  const checks = [
    ['a whole one-player game to its end', () => wholeGame(chromium.browser, site.url,
      path.resolve(screenshot)).then((page) => page.close())],
    ['Backspace erases the last character typed', () => backspace(chromium.browser, site.url)],
    ['Ctrl-D at the first menu ends with status 0, then play again',
      () => endOfInputThenPlayAgain(chromium.browser, site.url)],
    ['names typed in UTF-8 show as typed', () => utf8Names(chromium.browser, site.url)],
    ['the row of keys plays on a touch screen', () => touchKeys(chromium.browser, site.url)],
    ['the page opened from disk', () => fromDisk(chromium.browser, path.resolve(folder))],
  ];
  let passed = 0;
  let failed = 0;
  for (const [name, check] of checks) {
    try {
      await check();
      passed += 1;
      console.log(`ok: ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED: ${name}: ${error.message}`);
    }
  }
  await closeChromium(chromium);
  site.server.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack}`);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
