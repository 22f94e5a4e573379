// The page played as a person would, in Debian's headless Chromium or
// Firefox ESR: keys typed or tapped into the page, the screen read back, at
// five window sizes (the two phone sizes with touch where the browser can
// give it).
//
//   node tests/web/browser_test.js chromium|firefox SITE_FOLDER SCREENSHOT.png [BROWSER_PROGRAM]
//
// Saves SCREENSHOT.png (the scoreboard at 1280x720) and one screenshot per
// size beside it; ends with a line "N passed, N failed" and status 1 when
// any check failed.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { serveSite, launchChromium, launchFirefox, closeChromium, screen, waitForScreen } =
  require('./browser_support.js');

const kFirstMenu = '2. Go to game :';
const kPlayersMenu = 'Choose number of Players';
const kOnePlayerPage = 'ONE PLAYER GAME';
const kBallPrompt = 'Enter a number between 0 to 6 or 7 to EXIT';
const kContinuePrompt = 'Enter a character to continue';
const kBatsmanPrompt = 'New Batsmans no:';
const kOversPrompt = 'Enter no of Overs in one Innings: ';
const kBallScreenRows = 36;

// Each size with the least font a ball's screen gets there.
const kSizes = [
  { name: '1280x720', width: 1280, height: 720, font: 15 },
  { name: '800x600', width: 800, height: 600, font: 12 },
  { name: '2560x1440', width: 2560, height: 1440, font: 30 },
  // Firefox, with no touch here, plays it as a small window, and makes the
  // rows of a 9 px font taller than 36 of them leave room for.
  { name: '844x390', width: 844, height: 390, touch: true, font: 9, firefoxFont: 8 },
  { name: '390x844', width: 390, height: 844, touch: true, font: 8 },
];
const kLaptop = kSizes[0];

const rowsText = (rows) => rows.join('\n');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function expect(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

// ---- Talking to the page --------------------------------------------------

// Opens url at a size; with wait, once the first menu shows. The page's
// faults, failed and refused loads and anything fetched from elsewhere are
// kept in page.problems.
async function openPage(browser, url, size, { wait = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: size.width, height: size.height, isMobile: Boolean(size.touch),
    hasTouch: Boolean(size.touch) });
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('requestfailed', (request) => problems.push(`failed to load ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) {
      problems.push(`${response.status()} for ${response.url()}`);
    }
  });
  // Everything the page needs comes from where the page came from.
  const home = url.startsWith('file:') ? 'file:' : new URL(url).origin;
  page.on('request', (request) => {
    const wanted = request.url();
    if (!wanted.startsWith(home) && !wanted.startsWith('data:')) {
      problems.push(`fetched from elsewhere: ${wanted}`);
    }
  });
  page.problems = problems;
  // What the page's Content-Security-Policy refuses is a fault of the page.
  await page.exposeFunction('cricketRefused', (what) => problems.push(`refused by the policy: ${what}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      window.cricketRefused(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  await page.goto(url, { waitUntil: wait ? 'load' : 'domcontentloaded' });
  page.touch = await page.evaluate(() => window.matchMedia('(pointer: coarse)').matches);
  if (wait) {
    await waitForScreen(page, kFirstMenu);
    if (!page.touch) {
      await page.focus('.xterm-helper-textarea');
    }
  }
  return page;
}

// True while the game waits for keys with nothing typed ahead.
function idle(page) {
  return page.evaluate(() => window.Cricket.page.waitingForKeys() ||
    (window.Cricket.page.over() && window.Cricket.page.shownAll()));
}

async function settle(page) {
  const started = Date.now();
  while (!(await idle(page))) {
    if (Date.now() - started > 10000) {
      throw new Error(`the game never came back for keys:\n${rowsText(await screen(page))}`);
    }
    await pause(2);
  }
}

// Types text and Enter, on the keyboard or, on a touch screen, on the key
// row (digits only), then waits for the game.
async function answer(page, text) {
  if (page.touch) {
    for (const key of text) {
      await page.tap(`#keys button[data-key="${key}"]`);
    }
    await page.tap('#keys .enter');
  } else {
    if (text !== '') {
      await page.keyboard.type(text);
    }
    await page.keyboard.press('Enter');
  }
  await settle(page);
}

async function ctrlD(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyD');
  await page.keyboard.up('Control');
  await settle(page);
}

async function press(page, key, times = 1) {
  for (let time = 0; time < times; time += 1) {
    await page.keyboard.press(key);
  }
}

// Pastes text into the terminal as the clipboard would: a paste event
// where the browser lets a page make one with its text (Chromium), and
// else the terminal's own paste, where that event leads.
function paste(page, text) {
  return page.evaluate((pasted) => {
    const area = document.querySelector('.xterm-helper-textarea');
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    if (event.clipboardData && event.clipboardData.getData('text/plain') === pasted) {
      area.dispatchEvent(event);
    } else {
      window.Cricket.page.paste(pasted);
    }
  }, text);
}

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

// A ball's screen is whole when its scoreboard's top rule is the first row
// and its title, total and question are all on the screen.
function expectWholeBallScreen(rows, when) {
  const text = rowsText(rows);
  expect(rows[0].startsWith('//////////') && / Score /.test(rows[1]) && text.includes('total score:') &&
    text.includes(kBallPrompt), `${when}, the ball's screen is not whole:\n${text}`);
}

const text = (page, selector) => page.$eval(selector, (node) => node.textContent);
const shown = (page, selector) => page.$eval(selector, (node) => !node.hidden &&
  getComputedStyle(node).display !== 'none' && node.getBoundingClientRect().height > 0);

// ---- The checks ------------------------------------------------------------

// axe-core's rules (WCAG 2.2 A and AA and its best practices) on the page
// as it stands; its script is run through the browser's own channel, which
// the page's Content-Security-Policy does not govern.
const kAxe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function expectNoAxeViolation(page, when) {
  if (await page.evaluate(() => typeof window.axe === 'undefined')) {
    await page.evaluate(kAxe);
  }
  const violations = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
  }).then((results) => results.violations.map((violation) =>
    `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`)));
  expect(violations.length === 0, `${when}, axe finds:\n${violations.join('\n')}`);
}

// The terminal at a size: 80 columns and a ball's rows, the font as large
// as either allows, nothing wider than the window, and in portrait the key
// row filling the height below the terminal.
async function expectLayout(page, size) {
  const layout = await page.evaluate(() => {
    const box = (selector) => {
      const rect = document.querySelector(selector).getBoundingClientRect();
      return { top: rect.top, bottom: rect.bottom, width: rect.width, height: rect.height, right: rect.right };
    };
    return { size: window.Cricket.page.size(), screen: box('.xterm-screen'), play: box('#play'),
      keys: box('#keys'), bar: box('#bar'), width: window.innerWidth, height: window.innerHeight,
      scrollWidth: document.documentElement.scrollWidth };
  });
  const { size: terminal, screen: cells, play } = layout;
  const where = `at ${size.name}`;
  expect(terminal.columns >= 80 && terminal.rows >= kBallScreenRows,
    `${where} the terminal is ${terminal.columns}x${terminal.rows}`);
  const least = (page.browserName === 'firefox' && size.firefoxFont) || size.font;
  expect(least === undefined || terminal.font >= least,
    `${where} the font is ${terminal.font} px, less than ${least}`);
  const cellWidth = cells.width / terminal.columns;
  const cellHeight = cells.height / terminal.rows;
  expect(cells.right <= layout.width + 1 && layout.scrollWidth <= layout.width,
    `${where} the terminal is wider than the window (${cells.right}, ${layout.scrollWidth})`);
  expect(cells.top + kBallScreenRows * cellHeight <= layout.height + 1,
    `${where} a ball's rows do not fit the height`);
  // The font is as large as the width or the height allows, give or take
  // the last pixel of its size.
  // Upright on a touch screen the terminal is cut to its rows, and the
  // width is what sets the font.
  const upright = page.touch && size.height > size.width;
  const room = upright ? { width: layout.width, height: Infinity } : play;
  expect(80 * cellWidth > 0.85 * room.width || kBallScreenRows * cellHeight > 0.85 * room.height,
    `${where} the font (${terminal.font} px) could be larger: 80 columns take ${80 * cellWidth} of ` +
    `${room.width}, ${kBallScreenRows} rows ${kBallScreenRows * cellHeight} of ${room.height}`);
  // And it is the largest that fits: the terminal's fit addon finds room
  // for 80 columns and the rows at its size, and not at one pixel more.
  const [atFont, atLarger] = await page.evaluate((font) =>
    [window.Cricket.page.proposedAt(font), window.Cricket.page.proposedAt(font + 1)], terminal.font);
  const fits = (proposed) => Boolean(proposed) && proposed.cols >= 80 &&
    (upright || proposed.rows >= kBallScreenRows);
  expect(fits(atFont) && !fits(atLarger), `${where} the font (${terminal.font} px) is not the largest ` +
    `that fits: ${JSON.stringify(atFont)} there, ${JSON.stringify(atLarger)} at one pixel more`);
  if (upright) {
    const covered = cells.height + layout.keys.height + layout.bar.height;
    expect(layout.keys.top - cells.bottom < 0.05 * layout.height && covered > 0.9 * layout.height,
      `${where} the screen is left empty: the terminal to ${cells.bottom}, the keys ` +
      `${layout.keys.top} to ${layout.keys.bottom}, the bar ${layout.bar.height} high`);
  }
}

// The end's screen, taller than the terminal, has scrolled the last
// board's top away: the wheel, a finger or Shift+PageUp brings it back.
async function expectScrollBack(page, size) {
  const boardTop = async () => (await screen(page)).some((row, at, rows) => row.startsWith('//////////') &&
    / Score /.test(rows[at + 1] || ''));
  const box = await page.$eval('.xterm-screen', (node) => {
    const rect = node.getBoundingClientRect();
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2, height: rect.height };
  });
  const ways = [];
  if (page.touch && typeof page.touchscreen.touchMove === 'function') {
    ways.push(['a finger', async () => {
      await page.touchscreen.touchStart(box.x, box.y - box.height / 4);
      for (let step = 1; step <= 10; step += 1) {
        await page.touchscreen.touchMove(box.x, box.y - box.height / 4 + step * box.height / 20);
      }
      await page.touchscreen.touchEnd();
    }]);
  }
  if (!page.touch) {
    ways.push(['the wheel', async () => {
      await page.mouse.move(box.x, box.y);
      for (let notch = 0; notch < 20; notch += 1) {
        await page.mouse.wheel({ deltaY: -100 });
      }
    }]);
    ways.push(['Shift+PageUp', async () => {
      await page.focus('.xterm-helper-textarea');
      await page.keyboard.down('Shift');
      await page.keyboard.press('PageUp');
      await page.keyboard.up('Shift');
    }]);
  }
  for (const [name, way] of ways) {
    await page.evaluate(() => window.Cricket.page.scrollToBottom());
    expect(!(await boardTop()), `at ${size.name} the board's top shows at the bottom of the scrollback`);
    await way();
    await page.waitForFunction(() => window.Cricket.page.screen().some((row, at, rows) =>
      row.startsWith('//////////') && / Score /.test(rows[at + 1] || '')), { timeout: 3000 }).catch(() => {});
    expect(await boardTop(), `at ${size.name} ${name} does not bring the board's top back:\n` +
      rowsText(await screen(page)));
  }
  await page.evaluate(() => window.Cricket.page.scrollToBottom());
  await page.focus('#again');
}

// A one-player game against Pakistan's side, one over, played to its end
// at a size, with every ball's screen whole; the page's end of the game.
async function wholeGame(browser, site, size, screenshot) {
  const page = await openPage(browser, site, size);
  // Once the game shows its first menu, the loading line has gone.
  expect(await text(page, '#status') === '', `at ${size.name} the first menu shows with "${await text(page, '#status')}"`);
  await expectLayout(page, size);
  if (page.touch) {
    expect(await shown(page, '#keys'), 'no row of keys on a touch screen while the game runs');
  }
  await expectNoAxeViolation(page, `at ${size.name} at the first menu`);
  // Go to game, one player, the pause, Amateur, a ready-made team,
  // Pakistan, one over, openers 1 and 2.
  for (const answerText of page.touch ? ['2', '1', '1', '1', '1', '2', '1', '1', '2'] :
    ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(page, answerText);
  }
  let nextBatsman = 3;
  let balls = 0;
  let shot = false;
  for (let step = 0; step < 200 && !(await page.evaluate(() => window.Cricket.page.over())); step += 1) {
    const rows = await screen(page);
    const prompt = lastPrompt(rows);
    expectWholeBallScreen(rows, `at ${size.name}, before answer ${step + 1}`);
    if (prompt === kBallPrompt) {
      // The screenshot is of the third ball's board, or of the last one
      // when the target falls sooner (the computer's numbers follow the
      // clock, and at one over a low target can be passed in two balls).
      if (balls <= 2) {
        await page.screenshot({ path: screenshot });
        shot = true;
      }
      if (balls === 2) {
        await expectNoAxeViolation(page, `at ${size.name} at the third ball`);
      }
      await answer(page, String((balls % 6) + 1));
      balls += 1;
    } else if (prompt === kBatsmanPrompt) {
      await answer(page, String(nextBatsman));
      nextBatsman += 1;
    } else if (prompt === kContinuePrompt) {
      await answer(page, page.touch ? '0' : 'c');
    } else {
      throw new Error(`no question on the screen:\n${rowsText(rows)}`);
    }
  }
  const rows = await waitForScreen(page, (last) => /won the match|You Lost the game/.test(rowsText(last)));
  // The end may scroll the last board's top away; the scrollback keeps it,
  // a few keys or the wheel away.
  if (!rows[0].startsWith('//////////')) {
    await expectScrollBack(page, size);
  }
  expect(await page.evaluate(() => window.Cricket.page.status()) === 0, 'the game did not end with 0');
  expect(shot, `the game ended before its first ball (${balls} balls)`);
  // The end in a player's words with the score, and Play again, large and
  // with the focus.
  await expectResult(page, rows);
  const again = await page.$eval('#again', (button) => ({ focused: document.activeElement === button,
    height: button.getBoundingClientRect().height, width: button.getBoundingClientRect().width }));
  expect(again.focused && again.height >= 44 && again.width >= 120,
    `Play again: focused ${again.focused}, ${again.width}x${again.height}`);
  expect(!(await shown(page, '#keys')), 'the key row shows when no game runs');
  // The end words fit beside Play again, on one line.
  const fit = await page.evaluate(() => {
    const words = document.getElementById('end-words').getBoundingClientRect();
    const font = parseFloat(getComputedStyle(document.getElementById('end-words')).fontSize);
    return { right: words.right, width: window.innerWidth, lines: Math.round(words.height / (font * 1.2)) };
  });
  expect(fit.right <= fit.width, `at ${size.name} the end words run off the window (${fit.right} of ${fit.width})`);
  await expectNoAxeViolation(page, `at ${size.name} at the end`);
  if (size === kLaptop) {
    await expectResultCopied(page);
  }
  expect(page.problems.length === 0, page.problems.join('\n'));
  // Play again gives the terminal the focus, on a touch screen too.
  await (page.touch ? page.tap('#again') : page.click('#again'));
  await waitForScreen(page, kFirstMenu);
  expect(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')),
    `at ${size.name} after Play again the focus is on ${await page.evaluate(() => document.activeElement.id ||
      document.activeElement.tagName)}`);
  return page;
}

// The result's button: Share where the browser has the Web Share API, and
// else Copy, which puts the end words on the clipboard (read back where the
// browser lets the test read it).
async function expectResultCopied(page) {
  const button = await page.evaluate(() => ({ label: document.getElementById('share').textContent,
    share: typeof navigator.share === 'function', shown: !document.getElementById('share').hidden }));
  expect(button.shown && button.label === (button.share ? 'Share the result' : 'Copy the result'),
    `the result's button: ${JSON.stringify(button)}`);
  if (button.share || page.browserName !== 'chromium') {
    return;
  }
  await page.browserContext().overridePermissions(new URL(page.url()).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const words = await text(page, '#end-words');
  expect(copied === words, `copied "${copied}" for "${words}"`);
  expect(await text(page, '#status') === 'The result is copied.', `the page says "${await text(page, '#status')}"`);
}

// The page's end words and the live region: the result with the score, the
// target and the margin, which agree with the last board the screen shows
// (its score and the runs still required) and the banner.
async function expectResult(page, rows) {
  const screenText = rowsText(rows);
  const won = screenText.includes('Congratulations you have won the match');
  const words = await text(page, '#end-words');
  const told = /^You (have won the match (with (\d+) (balls?|wickets?) to spare|off the last ball)|lost the game (by (\d+) runs?|with the scores level)): (\d+) (for (\d+)|all out) in (\d+)\.([0-5]) overs, chasing (\d+)$/.exec(words);
  expect(told !== null && (won === words.startsWith('You have won')), `the page says "${words}"`);
  const [total, target] = [Number(told[7]), Number(told[12])];
  const board = /total score: (\d+)\n(\d+) runs more required/.exec(screenText);
  expect(board !== null, `no last board:\n${screenText}`);
  const [before, required] = [Number(board[1]), Number(board[2])];
  expect(target === before + required - 1, `"${words}", but the board needed ${required} more from ${before}`);
  expect(won ? total > target && total <= before + 6 : total <= target && total >= before,
    `"${words}" after a board of ${before}`);
  if (!won) {
    expect(told[6] === undefined ? total === target : Number(told[6]) === target - total, `"${words}"`);
  }
  const spoken = await page.$eval('#spoken', (node) => node.textContent);
  expect(spoken.includes(words), `the live region says "${spoken}"`);
}

// What the player typed and what the screen shows stay one: Backspace over
// a wide character, a family emoji and a flag; zero-width spaces that draw
// nothing and erase nothing, the game's question left whole.
async function backspace(browser, site) {
  const page = await openPage(browser, site, kLaptop);
  for (const answerText of ['2', '1', 'x', '1', '1', '2']) {
    await answer(page, answerText);
  }
  await waitForScreen(page, kOversPrompt);
  const before = rowsText(await screen(page));
  expect(before.trimEnd().endsWith(kOversPrompt.trimEnd()), `no overs question:\n${before}`);
  await page.keyboard.type('\u200b'.repeat(12));
  await press(page, 'Backspace', 12);
  await page.keyboard.type('\u{1f468}\u200d\u{1f469}\u200d\u{1f467}\u{1f1ee}\u{1f1f3}李');
  await press(page, 'Backspace', 3);
  await settle(page);
  expect(rowsText(await screen(page)) === before, `the screen changed:\n${rowsText(await screen(page))}`);
  await answer(page, '1');
  await waitForScreen(page, 'Your opponent has scored');
  await page.close();

  // An own team whose name is typed with a slip: "Zoë李", two Backspaces,
  // "ë": the screen and the game both have "Zoë".
  const team = await openPage(browser, site, kLaptop);
  for (const answerText of ['2', '1', 'x', '1', '2']) {
    await answer(team, answerText);
  }
  await team.keyboard.type('Zoë李');
  await press(team, 'Backspace', 2);
  await team.keyboard.type('ë');
  await settle(team);
  const teamRows = await screen(team);
  const typed = teamRows[teamRows.findIndex((row) => row.includes('Enter your team name')) + 1];
  expect(typed === 'Zoë', `the name typed shows as "${typed}"`);
  await answer(team, '');
  await answer(team, 'y');
  const names = ['Zoë', 'Ünal', 'Ôscar', 'Åsa', 'Çem', 'Ñico', 'Ørjan', 'Łukasz', 'Émile', 'SSen', 'Ÿves'];
  for (const [index, name] of names.entries()) {
    await answer(team, name);
    await answer(team, String((index % 4) + 1));
  }
  const rows = await waitForScreen(team, 'Your team Zoë :');
  for (const [index, name] of names.entries()) {
    expect(rows.includes(`${index + 1}. ${name}`), `no row "${index + 1}. ${name}":\n${rowsText(rows)}`);
  }
  expect(team.problems.length === 0, team.problems.join('\n'));
  await team.close();
}

// Keys typed while the game is still loading are kept and reach it in order.
async function earlyKeys(browser, folder) {
  const slow = await serveSite(folder, { 'cricket_streamed.js': 1500 });
  try {
    const page = await openPage(browser, slow.url, kLaptop, { wait: false });
    await page.waitForSelector('.xterm-helper-textarea');
    await page.focus('.xterm-helper-textarea');
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    expect(!(await page.evaluate(() => typeof window.createCricket === 'function')),
      'the game loaded before the keys were typed');
    // While the game loads, the page says so, with the bytes come so far.
    await page.waitForFunction(() => /^Loading the game: \d+/.test(document.getElementById('status').textContent),
      { timeout: 5000 });
    await waitForScreen(page, kOnePlayerPage, 15000);
    expect(await text(page, '#status') === '', `once loaded the page says "${await text(page, '#status')}"`);
    expect(page.problems.length === 0, page.problems.join('\n'));
    await page.close();
  } finally {
    slow.close();
  }
}

// A paste larger than 64 KiB is refused with a line on the page; the game
// carries on, and takes a small paste as typed.
async function pastes(browser, site) {
  const page = await openPage(browser, site, kLaptop);
  const before = rowsText(await screen(page));
  await paste(page, '9'.repeat(64 * 1024 + 1));
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  expect(/not typed in: it is larger than 64 KiB/.test(await text(page, '#status')),
    `the page says "${await text(page, '#status')}"`);
  await settle(page);
  expect(rowsText(await screen(page)) === before, 'the refused paste reached the screen');
  await paste(page, '2\r');
  await waitForScreen(page, kPlayersMenu);
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

// Play again starts a new game from the game already loaded: nothing is
// fetched again, and the memory stays flat over many games.
async function playAgain(browser, site, games) {
  const page = await openPage(browser, site.url, kLaptop);
  // What the page asks for, whether the host or the service worker answers.
  let asked = 0;
  page.on('request', () => {
    asked += 1;
  });
  const requests = () => asked + Object.values(site.requests).reduce((sum, count) => sum + count, 0);
  const heap = async () => {
    if (page.browserName !== 'chromium') {
      return 0;
    }
    const session = await page.createCDPSession();
    await session.send('HeapProfiler.collectGarbage');
    const usage = await session.send('Runtime.getHeapUsage');
    await session.detach();
    return usage.usedSize + (usage.backingStorageSize || 0);
  };
  await ctrlD(page);
  let fetched = null;
  let early = 0;
  for (let game = 2; game <= games; game += 1) {
    await page.click('#again');
    await waitForScreen(page, kFirstMenu);
    if (game === 2) {
      fetched = requests();
    }
    if (game === 20) {
      early = await heap();
    }
    expect(await page.evaluate(() => !window.Cricket.page.over()), 'a new game is over at once');
    if (game === 3) {
      await answer(page, '2');
      await waitForScreen(page, kPlayersMenu);
    }
    await ctrlD(page);
  }
  expect(await page.evaluate(() => window.Cricket.page.games()) === games, 'not every game was played');
  expect(requests() === fetched, `Play again fetched ${requests() - fetched} files`);
  const late = await heap();
  expect(late - early < 8 * 1024 * 1024,
    `the memory grew by ${((late - early) / 1048576).toFixed(1)} MB over ${games - 20} games`);
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

// A phone turned on its side and back, then a tablet upright: the layout
// follows each time, and grows when the window does.
async function turning(browser, site) {
  const [upright, onItsSide] = [kSizes[4], kSizes[3]];
  const tablet = { name: '768x1024', width: 768, height: 1024, touch: true };
  const page = await openPage(browser, site, upright);
  for (const size of [upright, onItsSide, upright, tablet]) {
    await page.setViewport({ width: size.width, height: size.height, isMobile: Boolean(size.touch),
      hasTouch: Boolean(size.touch) });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    await expectLayout(page, size);
  }
  await page.close();
}

// The first visit: the page's title, a hint to type a number and press
// Enter (the key row's on a touch screen), the rules a link away (the
// manual page as HTML), and without JavaScript a message instead of a
// black window.
async function firstVisit(browser, site) {
  for (const size of [kLaptop, kSizes[4]]) {
    const page = await openPage(browser, site, size);
    const seen = await page.evaluate(() => {
      const shownText = (selector) => {
        const node = document.querySelector(selector);
        const box = node.getBoundingClientRect();
        return box.width > 0 && box.height > 0 && box.bottom <= window.innerHeight + 1 ? node.textContent : null;
      };
      return { title: shownText('h1'), hint: shownText('#hint'), rules: shownText('#rules'),
        href: document.getElementById('rules').getAttribute('href') };
    });
    expect(seen.title === 'Cricket Chase', `at ${size.name} the title shows as ${seen.title}`);
    expect(seen.hint === (page.touch ? 'Tap a number, then Enter.' :
      'Type a number and press Enter.'), `at ${size.name} the hint shows as ${seen.hint}`);
    expect(seen.rules === 'Rules', `at ${size.name} the rules' link shows as ${seen.rules}`);
    const rules = await browser.newPage();
    await rules.goto(new URL(seen.href, site).href);
    const rulesText = await rules.evaluate(() => ({ lang: document.documentElement.lang, title: document.title,
      text: document.body.innerText }));
    expect(rulesText.lang === 'en' && /rules/.test(rulesText.title) && /HOW A BALL IS DECIDED/.test(rulesText.text) &&
      /Back to the game/.test(rulesText.text), `the rules page: ${rulesText.title} ${rulesText.text.slice(0, 200)}`);
    await rules.close();
    expect(page.problems.length === 0, page.problems.join('\n'));
    await page.close();
  }
  // (Firefox over WebDriver BiDi cannot turn JavaScript off.)
  const page = await browser.newPage();
  if (await page.setJavaScriptEnabled(false).then(() => true, () => false)) {
    await page.goto(site);
    const words = await page.$eval('.no-script', (node) => node.textContent).catch(() => '');
    expect(/plays in this page with JavaScript, which is off here/.test(words), `without JavaScript: "${words}"`);
  }
  await page.close();
}

// The smallest phone, upright and on its side: every control of the page
// can be scrolled to and tapped, the end's as well as the game's.
async function smallestPhone(browser, site) {
  for (const size of [{ name: '320x568', width: 320, height: 568, touch: true },
    { name: '568x320', width: 568, height: 320, touch: true }]) {
    await smallestPhoneAt(browser, site, size);
  }
}

async function smallestPhoneAt(browser, site, size) {
  const page = await openPage(browser, site, size);
  const outOfReach = () => page.evaluate(() => {
    const far = [];
    for (const control of document.querySelectorAll('button, a[href]')) {
      if (control.closest('[hidden]') !== null) {
        continue;
      }
      control.scrollIntoView({ block: 'nearest' });
      const box = control.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (box.bottom > window.innerHeight + 1 || box.right > window.innerWidth + 1 || box.top < -1 ||
        hit === null || !control.contains(hit)) {
        far.push(`${control.id || control.textContent} at ${Math.round(box.top)} to ${Math.round(box.bottom)}`);
      }
    }
    return far;
  });
  let far = await outOfReach();
  expect(far.length === 0, `at ${size.name} out of reach while the game runs: ${far.join(', ')}`);
  await page.focus('.xterm-helper-textarea');
  await ctrlD(page);
  await page.waitForSelector('#again', { visible: true });
  far = await outOfReach();
  expect(far.length === 0, `at ${size.name} out of reach at the end: ${far.join(', ')}`);
  await page.close();
}

// The cursor: still when the player asks for less motion, and drawn where
// forced colours take its own colours away.
async function cursor(browser, site) {
  const page = await openPage(browser, site, kLaptop);
  const looks = () => page.evaluate(() => {
    const shown = document.querySelector('.xterm-rows .xterm-cursor');
    const style = shown === null ? null : getComputedStyle(shown);
    return shown === null ? null : { blinks: shown.classList.contains('xterm-cursor-blink'),
      animation: style.animationName, outline: style.outlineStyle, width: parseFloat(style.outlineWidth) };
  });
  await waitForScreen(page, kFirstMenu);
  let now = await looks();
  expect(now !== null && now.blinks, `the cursor does not blink by default: ${JSON.stringify(now)}`);
  if (page.browserName === 'chromium') {
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia',
      { features: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
    await answer(page, '2');
    // The page hears of the change in an event of its own and the
    // terminal redraws its cursor on a later frame: give both a moment.
    await page.waitForFunction(() => document.querySelector('.xterm-rows .xterm-cursor-blink') === null,
      { timeout: 3000 }).catch(() => {});
    now = await looks();
    expect(now !== null && !now.blinks && now.animation === 'none',
      `under less motion the cursor blinks: ${JSON.stringify(now)}`);
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    now = await looks();
    expect(now !== null && now.outline === 'solid' && now.width >= 2,
      `in forced colours the cursor has no outline: ${JSON.stringify(now)}`);
    await session.detach();
  }
  await page.close();
}

// The text-size control: larger up to twice the fitted size, the terminal
// then panned in its box with the cursor kept in view; smaller; back to
// fit; the choice kept for the next visit. The viewport never blocks
// pinch zoom.
async function textSize(browser, site) {
  const page = await openPage(browser, site, kLaptop);
  const viewport = await page.$eval('meta[name="viewport"]', (meta) => meta.content);
  expect(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(viewport), `the viewport blocks zoom: ${viewport}`);
  const font = () => page.evaluate(() => window.Cricket.page.size().font);
  const fitted = await font();
  const press = async (id, times = 1) => {
    for (let time = 0; time < times; time += 1) {
      await page.click(`#${id}`);
    }
  };
  await press('text-larger');
  expect(await font() === Math.round(fitted * 1.25), `one step larger is ${await font()} px from ${fitted}`);
  await press('text-larger', 6);
  expect(await font() === Math.round(fitted * 2), `the largest is ${await font()} px from ${fitted}`);
  await page.focus('.xterm-helper-textarea');
  await answer(page, '2');
  await answer(page, '1');
  await answer(page, 'x');
  const view = await page.evaluate(() => {
    const box = document.getElementById('terminal');
    const cells = document.querySelector('.xterm-screen').getBoundingClientRect();
    const { rows, columns } = window.Cricket.page.size();
    const cursor = window.Cricket.page.cursor();
    const outer = box.getBoundingClientRect();
    const cellHeight = cells.height / rows;
    const cursorTop = cells.top + cursor.y * cellHeight;
    return { columns, rows, wider: box.scrollWidth > box.clientWidth, cursorTop, cursorBottom: cursorTop + cellHeight,
      boxTop: outer.top, boxBottom: outer.top + box.clientHeight };
  });
  expect(view.columns >= 80 && view.rows >= kBallScreenRows && view.wider,
    `at twice the size the terminal is ${view.columns}x${view.rows}, wider than its box: ${view.wider}`);
  expect(view.cursorTop >= view.boxTop - 1 && view.cursorBottom <= view.boxBottom + 1,
    `the cursor is out of view: ${JSON.stringify(view)}`);
  await page.reload();
  await waitForScreen(page, kFirstMenu);
  expect(await font() === Math.round(fitted * 2), `after a reload the font is ${await font()} px`);
  await press('text-fit');
  expect(await font() === fitted, `back to fit the font is ${await font()} px, not ${fitted}`);
  await press('text-smaller');
  expect(await font() < fitted, `smaller is ${await font()} px from ${fitted}`);
  await press('text-fit');
  await page.reload();
  await waitForScreen(page, kFirstMenu);
  expect(await font() === fitted, `after a reload at fit the font is ${await font()} px`);
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

// Tab leaves the terminal for the page's link and buttons (the rules
// first), and Shift-Tab comes back.
async function tabbing(browser, site) {
  const page = await openPage(browser, site, kLaptop);
  const focused = () => page.evaluate(() => document.activeElement.className || document.activeElement.id ||
    document.activeElement.tagName);
  await page.keyboard.press('Tab');
  expect(await focused() === 'rules', `Tab went to ${await focused()}`);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  expect((await focused()).includes('xterm-helper-textarea'), `Shift-Tab went to ${await focused()}`);
  await answer(page, '2');
  await waitForScreen(page, kPlayersMenu);
  await page.close();
}

// The nodes of the accessibility tree whose names hold text.
function treeNames(node, names = []) {
  if (node.name) {
    names.push({ role: node.role, name: node.name });
  }
  for (const child of node.children || []) {
    treeNames(child, names);
  }
  return names;
}

// What a screen reader hears: each answer's result, the score and the runs
// still required, and the next question, in a polite live region; not the
// board, which is read on demand; the key row's buttons by their labels.
async function screenReader(browser, site) {
  const size = kSizes[4];
  const page = await openPage(browser, site, size);
  const chromium = page.browserName === 'chromium';
  const heard = async () => {
    if (!chromium) {
      return page.$eval('#spoken', (node) => (node.getAttribute('aria-live') === 'polite' ?
        node.textContent.replace(/\n/g, ' ') : ''));
    }
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    return treeNames(tree).map((node) => node.name).join(' | ');
  };
  if (chromium) {
    const tree = treeNames(await page.accessibility.snapshot());
    for (const label of ['Type 0', 'Type 7', 'Enter: send the answer', 'Read the screen']) {
      expect(tree.some((node) => node.role === 'button' && node.name === label), `no button "${label}"`);
    }
  }
  for (const answerText of page.touch ? ['2', '1', '1', '1', '1', '2', '1', '1', '2'] :
    ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(page, answerText);
  }
  let words = await heard();
  expect(/Over 0\.0 Wicket 0 \|\| total score: 0/.test(words) && /runs more required to win/.test(words) &&
    words.includes(kBallPrompt), `before the first ball the page says: ${words}`);
  expect(!/Pakistan Score|Player 1/.test(words), `the whole board is read out: ${words}`);
  await answer(page, '4');
  words = await heard();
  expect(/Batsmen scored 4 runs|Wide Ball|No Ball|Wicket/.test(words),
    `after the ball the page says: ${words}`);
  await page.click('#read-screen');
  words = await heard();
  expect(words.includes('Pakistan Score'), `the screen read on demand lacks the board: ${words}`);
  expect(!/\/\/\/\/|----|\*\*\*\*/.test(words), `the screen is read with its rule lines: ${words}`);
  const focused = await page.evaluate(() => document.activeElement.className);
  expect(focused.includes('xterm-helper-textarea'), `after Read the screen the focus is on "${focused}"`);
  await page.close();

  // An answer the game does not take is heard, with the question again.
  const refused = await openPage(browser, site, kLaptop);
  for (const answerText of ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(refused, answerText);
  }
  await waitForScreen(refused, kBallPrompt);
  for (const wrong of ['9', 'abc', '12', '']) {
    const before = await refused.evaluate(() => window.Cricket.page.spokenCount());
    await answer(refused, wrong);
    await refused.waitForFunction((count) => window.Cricket.page.spokenCount() > count, {}, before);
    const said = await refused.$eval('#spoken', (node) => node.textContent.replace(/\s+/g, ' ').trim());
    expect(said === `That answer was not taken. ${kBallPrompt}`, `after "${wrong}" the page says: ${said}`);
  }
  await refused.close();
}

// A page of the web: what it is, its icon and colour, installable, and
// playable offline after one visit (served by a host that then goes away).
async function webApp(browser, folder) {
  const host = await serveSite(folder);
  const page = await openPage(browser, host.url, kLaptop);
  const head = await page.evaluate(() => ({
    title: document.title,
    description: document.querySelector('meta[name="description"]').content,
    theme: document.querySelector('meta[name="theme-color"]').content,
    icon: document.querySelector('link[rel="icon"]').href,
  }));
  expect(/cricket/i.test(head.title) && /cricket game/.test(head.description) && head.theme !== '',
    `the page says of itself: ${JSON.stringify(head)}`);
  expect(host.requests['favicon.ico'] === undefined, 'the browser looked for favicon.ico');
  // The game's script and wasm are asked for with the page (preloaded),
  // and the page's own requests for them take the preloaded ones (the
  // service worker fetches them again for its cache).
  const early = await page.evaluate(() => ['cricket_streamed.wasm', 'cricket_streamed.js'].map((name) =>
    performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith(`/${name}`))
      .map((entry) => entry.initiatorType)));
  expect(early.every((kinds) => kinds.length === 1 && kinds[0] === 'link'),
    `the page asked for the game's files as ${JSON.stringify(early)}`);
  const cacheName = /const kCache = '([^']+)'/.exec(fs.readFileSync(path.join(folder, 'service_worker.js'),
    'utf8'))[1];
  await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), { timeout: 15000 });
  await page.waitForFunction((name) => caches.keys().then((names) => names.length === 1 &&
    names[0] === name), { timeout: 15000 }, cacheName);
  if (page.browserName === 'chromium') {
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
    await session.detach();
  }
  expect(page.problems.length === 0, page.problems.join('\n'));
  host.close();
  await page.reload();
  await waitForScreen(page, kFirstMenu);
  await page.focus('.xterm-helper-textarea');
  await answer(page, '2');
  await waitForScreen(page, kPlayersMenu);
  // The rules are kept too.
  await page.goto(`${host.url}rules.html`);
  expect(/HOW A BALL IS DECIDED/.test(await page.evaluate(() => document.body.innerText)), 'no rules offline');
  // The page by its own name is the page kept as the site's address.
  await page.goto(`${host.url}index.html`);
  await waitForScreen(page, kFirstMenu);
  await page.close();
}

// The same page opened from disk: the single-file game, and no manifest or
// service worker asked for.
async function fromDisk(browser, folder) {
  const page = await openPage(browser, pathToFileURL(path.join(folder, 'index.html')).href, kLaptop);
  const scripts = await page.evaluate(() => Array.from(document.scripts, (script) =>
    script.src.split('/').pop()));
  expect(scripts.includes('cricket.js') && !scripts.includes('cricket_streamed.js'),
    `from disk, the page loaded ${scripts.join(' ')}`);
  // A page from disk cannot even ask for its service workers.
  const app = await page.evaluate(async () => ({
    manifest: document.querySelector('link[rel="manifest"]') !== null,
    workers: navigator.serviceWorker ?
      (await navigator.serviceWorker.getRegistrations().catch(() => [])).length : 0,
  }));
  expect(!app.manifest && app.workers === 0, `from disk the page asked for ${JSON.stringify(app)}`);
  await answer(page, '2');
  await waitForScreen(page, kPlayersMenu);
  await ctrlD(page);
  await page.click('#again');
  await waitForScreen(page, kFirstMenu);
  expect(page.problems.length === 0, page.problems.join('\n'));
  await page.close();
}

async function main() {
  const [browserName, folder, screenshot, executable] = process.argv.slice(2);
  if (!['chromium', 'firefox'].includes(browserName) || screenshot === undefined) {
    console.error('usage: node browser_test.js chromium|firefox SITE_FOLDER SCREENSHOT.png [BROWSER]');
    process.exit(2);
  }
  const siteFolder = path.resolve(folder);
  const site = await serveSite(siteFolder);
  const launched = await (browserName === 'chromium' ? launchChromium : launchFirefox)(executable);
  // Each check gets a browser context of its own, so no service worker or
  // cache of one is seen by another; the one that installs the page gets
  // the browser's own (Chromium installs nothing from a private context),
  // on a host of its own.
  const inContext = (check, { own = true } = {}) => async () => {
    const context = own ? await launched.browser.createBrowserContext() :
      launched.browser.defaultBrowserContext();
    const newPage = context.newPage.bind(context);
    const browser = { newPage: async () => Object.assign(await newPage(), { browserName }) };
    try {
      await check(browser);
    } finally {
      if (own) {
        await context.close();
      }
    }
  };
  const shot = (size) => (size === kLaptop ? path.resolve(screenshot) :
    path.resolve(screenshot).replace(/\.png$/, `-${size.name}.png`));
  const checks = [];
  for (const size of kSizes) {
    // Firefox over WebDriver BiDi emulates no touch screen: there the phone
    // sizes are small windows played with the keyboard.
    const touch = !size.touch ? '' : browserName === 'chromium' ? ' with touch' : ' (no touch in Firefox)';
    checks.push([`a whole game at ${size.name}${touch}`,
      inContext((browser) => wholeGame(browser, site.url, size, shot(size)).then((page) => page.close()))]);
  }
  checks.push(
    ['Backspace erases what the screen shows, and only that', inContext((browser) => backspace(browser, site.url))],
    ['keys typed while the game loads reach it in order', inContext((browser) => earlyKeys(browser, siteFolder))],
    ['a paste over 64 KiB is refused, a small one typed', inContext((browser) => pastes(browser, site.url))],
    ['Play again fetches nothing and keeps the memory flat',
      inContext((browser) => playAgain(browser, site, browserName === 'chromium' ? 120 : 8))],
    ['a phone turned on its side and back, and a tablet, keep the whole screen', inContext((browser) => turning(browser, site.url))],
    ['Tab leaves the terminal and comes back', inContext((browser) => tabbing(browser, site.url))],
    ['the first visit: title, hint, rules, and a word without JavaScript',
      inContext((browser) => firstVisit(browser, site.url))],
    ['the text is made larger, smaller and fit again, and kept', inContext((browser) => textSize(browser, site.url))],
    ['every control within reach at 320x568 and 568x320', inContext((browser) => smallestPhone(browser, site.url))],
    [`the cursor${browserName === 'chromium' ? ' still under less motion, outlined in forced colours' :
      ' blinks'}`, inContext((browser) => cursor(browser, site.url))],
    [`a screen reader hears each answer, and the board on demand (${browserName === 'chromium' ?
      'the accessibility tree' : 'the live region'})`,
      inContext((browser) => screenReader(browser, site.url))],
    ['installable, and playable offline after one visit',
      inContext((browser) => webApp(browser, siteFolder), { own: false })],
    ['the page opened from disk', inContext((browser) => fromDisk(browser, siteFolder))],
  );
  let passed = 0;
  let failed = 0;
  for (const [name, check] of checks) {
    const started = Date.now();
    try {
      await check();
      passed += 1;
      console.log(`ok: ${browserName}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED: ${browserName}: ${name}: ${error.message}`);
    }
  }
  await closeChromium(launched);
  site.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack}`);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
