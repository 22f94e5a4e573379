// The terminal's size in the window: the largest font that shows 80
// columns and every row of a ball's screen, with no upper bound, and then
// as many rows as fit. On a touch screen in portrait, where the width sets
// the font, the terminal keeps just those rows and the key row below takes
// the rest of the height.
(function (exports) {
  'use strict';

  const kColumns = 80;
  // The tallest screen of a chase in the game's transcripts, from the
  // clear that draws the scoreboard to the next, answers and the cursor's
  // row included (tests/web/ball_screen_rows.js measures it).
  const kBallScreenRows = 45;
  const kSmallestFont = 4;
  const kLargestFont = 400;

  function fits(terminal, fit, size) {
    terminal.options.fontSize = size;
    const proposed = fit.proposeDimensions();
    return proposed !== undefined && proposed.cols >= kColumns && proposed.rows >= kBallScreenRows ?
      proposed : null;
  }

  /// Sizes terminal (an xterm.js Terminal with its fit addon) to its
  /// element, box; with onlyTheRows, the element's height is cut to the
  /// rows a ball's screen needs. On a window too small even for the
  /// smallest font, the terminal keeps 80 columns and those rows and the
  /// window shows part of it.
  function fitToWindow(terminal, fit, box, onlyTheRows) {
    box.style.height = '';
    let low = kSmallestFont;
    let high = kLargestFont;
    let best = null;
    while (low <= high) {
      const size = Math.floor((low + high) / 2);
      const proposed = fits(terminal, fit, size);
      if (proposed !== null) {
        best = { size, proposed };
        low = size + 1;
      } else {
        high = size - 1;
      }
    }
    if (best === null) {
      terminal.options.fontSize = kSmallestFont;
      terminal.resize(kColumns, kBallScreenRows);
      return;
    }
    terminal.options.fontSize = best.size;
    const rows = onlyTheRows ? kBallScreenRows : best.proposed.rows;
    terminal.resize(best.proposed.cols, rows);
    if (onlyTheRows) {
      const cell = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      box.style.height = `${Math.ceil(cell.height)}px`;
    }
  }

  exports.CricketLayout = { fitToWindow, kBallScreenRows, kColumns };
})(window);
