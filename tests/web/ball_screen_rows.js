// The rows the page must show so that no ball's screen scrolls: every
// golden transcript played as the page plays it (one typed line for each
// read, echoed where the player types it), and the tallest ball's screen
// counted in terminal rows of 80 columns, the cursor's row included. A
// ball's screen runs from the clear that draws the scoreboard through the
// question, the answer and the ball's result to the question that follows
// it (the pause, or the new batsman) and its answer; what comes after
// that on the same screen (the over's end, the last banner) may scroll the
// board's top away, as on a console of fewer rows. The page's layout
// (web/site/layout.js) must keep exactly that many rows and one more, for
// an answer the game does not take (an empty line at the pause, a 9 at the
// ball), which the terminal echoes on a row of its own.
//
//   node tests/web/ball_screen_rows.js GAME_JS SCRIPTED_JS CASE_FOLDER_JS
//
// Prints the tallest ball's screen and the case it is in; fails when a case
// is not played byte for byte as its .out, or when the layout's rows are
// not those of the tallest ball's screen and one more.
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { caseFolder: makeCaseFolder, play } = require('./play_in_process.js');

const kSource = path.join(__dirname, '../..');
const kColumns = 80;
const kClear = '\x1b[H\x1b[2J';
const kScoreboardTop = '//////////';

// The layout's rows, read from the page's script as the browser runs it.
function layoutRows() {
  const window = {};
  new Function('window', fs.readFileSync(path.join(kSource, 'web/site/layout.js'), 'utf8'))(window);
  return window.Cricket.Layout.kBallScreenRows;
}

const kAfterBall = /(Enter a character to continue\.+\n|\nNew Batsmans no: )[^\n]*\n/;

// The balls' screens of a chase: from a clear that draws the scoreboard to
// the answer of the question after the ball, with the answers typed on
// them. A screen that has no such question (the game left, or ended by its
// last ball's wicket) is not one.
function ballScreens(text) {
  return text.split(kClear).filter((screen) => screen.startsWith(kScoreboardTop))
    .map((screen) => kAfterBall.exec(screen))
    .filter((found) => found !== null)
    .map((found) => found.input.slice(0, found.index + found[0].length));
}

// The rows a screen of text takes: a line end starts a row, a line longer
// than the terminal wraps. Every character of the transcripts takes one
// column.
function height(screen) {
  let rows = 1;
  let column = 0;
  for (const character of screen) {
    if (character === '\n') {
      rows += 1;
      column = 0;
    } else if (character === '\r') {
      column = 0;
    } else {
      if (column === kColumns) {
        rows += 1;
        column = 0;
      }
      column += 1;
    }
  }
  return rows;
}

async function main() {
  const [game, scripted, caseFolder] = process.argv.slice(2).map((file) => path.resolve(file));
  if (caseFolder === undefined) {
    console.error('usage: node ball_screen_rows.js GAME_JS SCRIPTED_JS CASE_FOLDER_JS');
    process.exit(2);
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-rows-'));
  const folder = path.join(scratch, 'play');
  const transcripts = path.join(kSource, 'tests/transcripts');
  let tallest = { rows: 0, name: '' };
  let failed = 0;
  const names = fs.readdirSync(transcripts).filter((name) => name.endsWith('.in'))
    .map((name) => name.slice(0, -3));
  for (const name of names) {
    const base = path.join(transcripts, name);
    makeCaseFolder(caseFolder, base, folder);
    fs.copyFileSync(`${base}.in`, path.join(scratch, 'typed.in'));
    const clocked = fs.existsSync(`${base}.clock`);
    if (clocked) {
      fs.copyFileSync(`${base}.clock`, path.join(scratch, 'game.clock'));
    }
    const createCricket = require(clocked ? scripted : game);
    const result = await play(createCricket, clocked ? ['../game.clock'] : [], folder);
    fs.rmSync(folder, { recursive: true, force: true });
    if (!result.output.equals(fs.readFileSync(`${base}.out`))) {
      console.log(`FAILED: ${name}: not played as ${name}.out`);
      failed += 1;
      continue;
    }
    const rows = Math.max(0, ...ballScreens(result.screen).map(height));
    if (rows > tallest.rows) {
      tallest = { rows, name };
    }
  }
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(`the tallest ball's screen: ${tallest.rows} rows (${tallest.name}), of ${names.length} cases`);
  try {
    assert.strictEqual(layoutRows(), tallest.rows + 1,
      'the layout keeps other rows than the tallest ball\'s screen and one more');
  } catch (error) {
    console.log(`FAILED: ${error.message}`);
    failed += 1;
  }
  process.exit(failed === 0 ? 0 : 1);
}

main();
