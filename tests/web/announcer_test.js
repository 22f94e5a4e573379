// What the page's screen reader region says (web/site/announcer.js) without
// a browser: the game's words of one turn in, the lines to say out.
//
//   node tests/web/announcer_test.js
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { Announcer } = require(path.join(__dirname, '../../web/site/announcer.js'));

const kClear = '\x1b[H\x1b[2J';
const transcript = fs.readFileSync(path.join(__dirname, '../transcripts/game_level1_win.out'), 'utf8');
const screens = transcript.split(kClear);
// The last screen of the won game: the board, the score, the question, then
// the last ball's banner, the pause, and the win.
const lastScreen = screens[screens.length - 1];

// Each case: a name, the text of a turn, the lines to say.
const cases = [
  ['a ball\'s result and the pause', '\n\n**********************************\n        Batsmen scored 3 runs\n' +
    '**********************************\n\nEnter a character to continue............\n',
  ['Batsmen scored 3 runs', 'Enter a character to continue............']],
  ['a wicket and the next question', '\n\n*********************************\n     Wicket LBW \n' +
    '*********************************\n\nNew Batsmans no: ', ['Wicket LBW', 'New Batsmans no:']],
  ['the board redrawn: the score, what is still required and the question, not the players',
    `${kClear}${lastScreen.slice(0, lastScreen.indexOf('Enter a number') + 43)}`,
    ['Over 0.2 Wicket 1 || total score: 5', '2 runs more required to win....',
      'Enter a number between 0 to 6 or 7 to EXIT']],
  ['the last screen: the score, then the banner and the win',
    `${kClear}${lastScreen}`,
    ['Over 0.2 Wicket 1 || total score: 5', '2 runs more required to win....',
      'Enter a number between 0 to 6 or 7 to EXIT', 'Batsmen scored 3 runs',
      'Enter a character to continue............', 'Congratulations you have won the match']],
  ['a menu is said as it is', '\nChoose number of Players\n1. One player\n2. Two player\n',
    ['Choose number of Players', '1. One player', '2. Two player']],
  ['nothing written, nothing said', '', []],
];

// How the game ended, in a player's words.
const endings = [
  ['Congratulations you have won the match', 0, 'You won the match.'],
  [' You Lost the game.... Better luck next time ', 0, 'You lost the match.'],
  ['Enter a number between 0 to 6 or 7 to EXIT\n', 0, 'The game is over.'],
  ['Could not open team file\n', 1, 'The game stopped: it could not go on.'],
];

// The result in words from the numbers the game tells: the banner's words,
// the margin, the score and the target.
const results = [
  [{ end: 'won', total: 21, wickets: 2, overs: 0, balls: 4, oversLimit: 1, target: 20 },
    'You have won the match with 2 balls to spare: 21 for 2 in 0.4 overs, chasing 20'],
  [{ end: 'won', total: 7, wickets: 0, overs: 0, balls: 5, oversLimit: 1, target: 6 },
    'You have won the match with 1 ball to spare: 7 for 0 in 0.5 overs, chasing 6'],
  [{ end: 'won', total: 19, wickets: 1, overs: 0, balls: 6, oversLimit: 1, target: 18 },
    'You have won the match off the last ball: 19 for 1 in 1.0 overs, chasing 18'],
  [{ end: 'won', total: 19, wickets: 1, overs: 0, balls: 6, oversLimit: 2, target: 18 },
    'You have won the match with 6 balls to spare: 19 for 1 in 1.0 overs, chasing 18'],
  [{ end: 'won', total: 31, wickets: 9, overs: 7, balls: 2, oversLimit: 0, target: 30 },
    'You have won the match with 1 wicket to spare: 31 for 9 in 7.2 overs, chasing 30'],
  [{ end: 'won', total: 12, wickets: 3, overs: 2, balls: 0, oversLimit: -4, target: 10 },
    'You have won the match with 7 wickets to spare: 12 for 3 in 2.0 overs, chasing 10'],
  [{ end: 'lost', total: 0, wickets: 10, overs: 1, balls: 4, oversLimit: 2, target: 24 },
    'You lost the game by 24 runs: 0 all out in 1.4 overs, chasing 24'],
  [{ end: 'lost', total: 9, wickets: 0, overs: 1, balls: 0, oversLimit: 1, target: 10 },
    'You lost the game by 1 run: 9 for 0 in 1.0 overs, chasing 10'],
  [{ end: 'lost', total: 10, wickets: 4, overs: 1, balls: 0, oversLimit: 1, target: 10 },
    'You lost the game with the scores level: 10 for 4 in 1.0 overs, chasing 10'],
  [{ end: 'left', total: 8, wickets: 0, overs: 0, balls: 2, oversLimit: 2, target: 35 },
    'You left the game: 8 for 0 in 0.2 overs, chasing 35'],
];

let failed = 0;
const check = (name, test) => {
  try {
    test();
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
};
for (const [name, text, lines] of cases) {
  check(name, () => assert.deepStrictEqual(Announcer.spokenLines(text), lines));
}
for (const [text, status, words] of endings) {
  check(`the end after "${text.trim()}" (${status}): "${words}"`,
    () => assert.strictEqual(Announcer.endWords(text, status), words));
}
for (const [result, words] of results) {
  check(`the result ${JSON.stringify(result)}: "${words}"`,
    () => assert.strictEqual(Announcer.resultWords(result), words));
}

// A refused answer: the game asks again having written nothing. The
// question is said again, and a second refusal in a row differs from the
// first, so that a live region says it too.
check('an answer the game did not take is said, with the question again', () => {
  const turns = new Announcer.TurnAnnouncer();
  assert.deepStrictEqual(turns.linesFor(''), []);
  const board = `${kClear}${lastScreen.slice(0, lastScreen.indexOf('Enter a number') + 43)}`;
  assert.strictEqual(turns.linesFor(board).pop(), 'Enter a number between 0 to 6 or 7 to EXIT');
  const first = turns.linesFor('');
  assert.deepStrictEqual(first, ['That answer was not taken.', 'Enter a number between 0 to 6 or 7 to EXIT']);
  const second = turns.linesFor('');
  assert.notStrictEqual(second[0], first[0]);
  assert.strictEqual(second[0].trim(), 'That answer was not taken.');
  assert.deepStrictEqual(turns.linesFor('\nNew Batsmans no: '), ['New Batsmans no:']);
  assert.deepStrictEqual(turns.linesFor(''), ['That answer was not taken.', 'New Batsmans no:']);
});

// The screen read on demand: its words without the board's rules.
check('the screen is read without its rule lines and blank rows', () => {
  const rows = lastScreen.split('\n').slice(0, 24);
  const read = Announcer.readableRows(rows);
  assert.deepStrictEqual(read.slice(0, 3), ['SriLanka Score', 'Sri Player 1 0', 'Sri Player 2 0']);
  assert.ok(read.includes('Over 0.2 Wicket 1 || total score: 5'), read.join('\n'));
  assert.ok(!read.some((row) => /^[/\-*]+$/.test(row) || row === ''), read.join('\n'));
});

console.log(`${cases.length + endings.length + results.length + 2 - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
