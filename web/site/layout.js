// The terminal's size in the window: the largest font that still shows 80
// columns and the rows the game needs, and as many of each as then fit.
(function (exports) {
  'use strict';

  const kMinimumColumns = 80;
  const kMinimumRows = 27;  // the 26-line scoreboard and the cursor's line
  const kLargestFont = 18;
  const kSmallestFont = 6;

  /// Sizes terminal (an xterm.js Terminal with its fit addon) to its
  /// element. On a window too small even for the smallest font, the
  /// terminal keeps 80 x 27 and the window shows part of it.
  function fitToWindow(terminal, fit) {
    for (let size = kLargestFont; size >= kSmallestFont; size -= 1) {
      terminal.options.fontSize = size;
      const proposed = fit.proposeDimensions();
      if (proposed === undefined) {
        return;
      }
      if (proposed.cols >= kMinimumColumns && proposed.rows >= kMinimumRows) {
        terminal.resize(proposed.cols, proposed.rows);
        return;
      }
    }
    terminal.resize(kMinimumColumns, kMinimumRows);
  }

  exports.CricketLayout = { fitToWindow, kLargestFont };
})(window);
