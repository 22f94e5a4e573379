// What the page's screen reader region says (web/site/announcer.js) without
// a browser: the game's words of one turn in, the lines to say out.
//
//   node tests/web/announcer_test.js
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { CricketAnnouncer } = require(path.join(__dirname, '../../web/site/announcer.js'));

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
  check(name, () => assert.deepStrictEqual(CricketAnnouncer.spokenLines(text), lines));
}
for (const [text, status, words] of endings) {
  check(`the end after "${text.trim()}" (${status}): "${words}"`,
    () => assert.strictEqual(CricketAnnouncer.endWords(text, status), words));
}
console.log(`${cases.length + endings.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
