// What a screen reader says after each answer: the game's own words from
// what it wrote since the player answered, without the redrawn scoreboard
// and the rules around banners, so a player hears the ball's result, the
// score, the runs still required and the next question. The whole screen
// is read on demand instead.
//
// A classic script rather than a module, so the page also works opened from
// disk; in Node it is required as a CommonJS module (tests/web).
(function (exports) {
  'use strict';

  const kClear = /\x1b\[H\x1b\[2J/g;
  const kScoreboardTop = /^\/{10,}$/;
  const kScoreboardEnd = /^Extra /;
  const kRule = /^[*\/\-=|]+$/;

  /// The lines to say for the text of one turn, as one string a line.
  function spokenLines(text) {
    const lines = text.replace(kClear, '\n').split('\n').map((line) => line.replace(/\s+/g, ' ').trim());
    const spoken = [];
    let inScoreboard = false;
    for (const line of lines) {
      if (kScoreboardTop.test(line) && !inScoreboard) {
        inScoreboard = true;  // its rule, title, players and extras
        continue;
      }
      if (inScoreboard) {
        inScoreboard = !kScoreboardEnd.test(line);
        continue;
      }
      if (line !== '' && !kRule.test(line)) {
        spoken.push(line);
      }
    }
    return spoken;
  }

  /// How the game ended, in a player's words, from the text of its last
  /// turn and its exit status.
  function endWords(text, status) {
    if (text.includes('Congratulations you have won the match')) {
      return 'You won the match.';
    }
    if (text.includes('You Lost the game')) {
      return 'You lost the match.';
    }
    if (status !== 0) {
      return 'The game stopped: it could not go on.';
    }
    return 'The game is over.';
  }

  exports.CricketAnnouncer = { spokenLines, endWords };
})(typeof module === 'object' ? module.exports : window);
