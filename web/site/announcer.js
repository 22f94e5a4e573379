// What a screen reader says after each answer: the game's own words from
// what it wrote since the player answered, without the redrawn scoreboard
// and the rules around banners, so a player hears the ball's result, the
// score, the runs still required and the next question. The whole screen
// is read on demand instead.
//
// A classic script rather than a module, so the page also works opened from
// disk; in Node it is required as a CommonJS module (tests/web).
(function (Cricket) {
  'use strict';

  // eslint-disable-next-line no-control-regex -- the terminal's clear, ESC [H ESC [2J
  const kClear = /\x1b\[H\x1b\[2J/g;
  const kScoreboardTop = /^\/{10,}$/;
  const kScoreboardEnd = /^Extra /;
  const kRule = /^[*/\-=|]+$/;

  /// The lines to say for the text of one turn, as one string a line.
  function spokenLines(text) {
    const lines = text.replace(kClear, '\n').split('\n').map((line) => line.replace(/\s+/g, ' ').trim());
    const spoken = [];
    let inScoreboard = false;
    for (const line of lines) {
      if (kScoreboardTop.test(line) && !inScoreboard) {
        // Its rule, title, players and extras.
        inScoreboard = true;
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

  /// The rows of the screen to read out: the text of each row, without
  /// the rule lines of slashes, dashes and stars and the blank rows.
  function readableRows(rows) {
    return rows.map((row) => row.replace(/\s+/g, ' ').trim())
      .filter((row) => row !== '' && !kRule.test(row));
  }

  const plural = (count, one) => `${count} ${one}${count === 1 ? '' : 's'}`;

  /// The result of an innings in a player's words, from the numbers the
  /// game tells the page at its end: { end: 'won', 'lost' or 'left',
  /// total, wickets, overs, balls, oversLimit (0 or fewer: no limit),
  /// target }. The result banner's own words come first, then the margin,
  /// the score and the target chased.
  function resultWords(result) {
    // An innings won off an over's last ball ends before that over is
    // counted: its balls are told as six.
    const bowled = result.overs * 6 + result.balls;
    const score = `${result.wickets >= 10 ? `${result.total} all out` : `${result.total} for ${result.wickets}`}` +
      ` in ${Math.floor(bowled / 6)}.${bowled % 6} overs, chasing ${result.target}`;
    if (result.end === 'won') {
      const spare = result.oversLimit > 0 ? result.oversLimit * 6 - bowled : 0;
      const margin = result.oversLimit <= 0 ? `with ${plural(10 - result.wickets, 'wicket')} to spare` :
        spare > 0 ? `with ${plural(spare, 'ball')} to spare` : 'off the last ball';
      return `You have won the match ${margin}: ${score}`;
    }
    if (result.end === 'lost') {
      const short = result.target - result.total;
      return `You lost the game ${short === 0 ? 'with the scores level' : `by ${plural(short, 'run')}`}: ${score}`;
    }
    return `You left the game: ${score}`;
  }

  /// What to say for each turn of a game: the turn's own lines, or, when
  /// the game asks again having written nothing (an answer it did not
  /// take), that it was not taken and the question once more.
  class TurnAnnouncer {
    constructor() {
      this.question = '';
      this.refusals = 0;
    }

    /// The lines to say for the text of one turn.
    linesFor(text) {
      const lines = spokenLines(text);
      if (text === '' && this.question !== '') {
        this.refusals += 1;
        // A live region says again only a text that changed: the same
        // refusal twice in a row differs by a space that is not read.
        return [`That answer was not taken.${this.refusals % 2 === 0 ? '\u00a0' : ''}`, this.question];
      }
      if (lines.length > 0) {
        this.question = lines[lines.length - 1];
      }
      return lines;
    }
  }

  Cricket.Announcer = { spokenLines, endWords, readableRows, resultWords, TurnAnnouncer };
})(typeof module === 'object' ? module.exports : (window.Cricket = window.Cricket || {}));
