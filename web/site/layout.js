// The terminal's size in the window: the largest font that shows 80
// columns and every row of a ball's screen, with no upper bound, and then
// as many rows as fit; the end of a game, taller, scrolls the board's top
// away as a console of fewer rows would, and the scrollback keeps it. On a
// touch screen in portrait, where the width sets the font, the terminal
// keeps just those rows and the key row below takes the rest of the
// height.
(function (Cricket) {
  'use strict';

  const kColumns = 80;
  // A ball's screen: the scoreboard, the question, the answer, the ball's
  // result and the question after it (the pause or the new batsman) with
  // its answer and the cursor's row, the tallest in the game's transcripts
  // (tests/web/ball_screen_rows.js measures it), and a row for an answer
  // the game does not take.
  const kBallScreenRows = 36;
  const kSmallestFont = 4;
  const kScrollbar = 14;
  const kThinScrollbar = 4;
  const kLargestFont = 400;

  // The terminal's columns and rows at a font size, if it shows 80 columns
  // and (unless the width alone counts) a ball's rows there.
  function fits(terminal, fit, size, widthAlone) {
    terminal.options.fontSize = size;
    const proposed = fit.proposeDimensions();
    return proposed !== undefined && proposed.cols >= kColumns &&
      (widthAlone || proposed.rows >= kBallScreenRows) ? proposed : null;
  }

  // The largest font size that fits. A cell grows with the font nearly in
  // proportion, so the columns and rows at the present size give a guess,
  // and a step or two from it the size; each try costs the terminal a
  // measurement.
  function largestFont(terminal, fit, widthAlone) {
    const now = terminal.options.fontSize;
    const proposed = fit.proposeDimensions();
    if (proposed === undefined) {
      return null;
    }
    const byWidth = proposed.cols / kColumns;
    let size = Math.floor(now * (widthAlone ? byWidth : Math.min(byWidth, proposed.rows / kBallScreenRows)));
    size = Math.max(kSmallestFont, Math.min(kLargestFont, size));
    let best = fits(terminal, fit, size, widthAlone);
    while (best === null && size > kSmallestFont) {
      size -= 1;
      best = fits(terminal, fit, size, widthAlone);
    }
    if (best === null) {
      return null;
    }
    for (let next = fits(terminal, fit, size + 1, widthAlone); next !== null && size < kLargestFont;
      next = fits(terminal, fit, size + 1, widthAlone)) {
      size += 1;
      best = next;
    }
    return { size, proposed: best };
  }

  /// Sizes terminal (an xterm.js Terminal with its fit addon) to its
  /// element, box; with onlyTheRows, the width alone sets the font and the
  /// element's height is cut to the rows a ball's screen needs. With a
  /// scale other than 1 the font is that many times the fitted size, the
  /// terminal at least 80 columns and a ball's rows, and box shows part of
  /// it (the page lets it scroll). On a window too small even for the
  /// smallest font, the terminal keeps 80 columns and those rows and the
  /// window shows part of it. Returns the fitted size.
  function fitToWindow(terminal, fit, box, onlyTheRows, scale = 1) {
    box.style.height = '';
    // In a window higher than it is wide (a phone upright), where every
    // pixel of the width counts, the scrollbar is a thin line: the finger
    // or the wheel scrolls.
    const scrollbar = window.innerHeight > window.innerWidth ? kThinScrollbar : kScrollbar;
    if (terminal.options.overviewRuler.width !== scrollbar) {
      terminal.options.overviewRuler = { width: scrollbar };
    }
    const best = largestFont(terminal, fit, onlyTheRows);
    if (best === null) {
      terminal.options.fontSize = Math.max(kSmallestFont, Math.round(kSmallestFont * scale));
      terminal.resize(kColumns, kBallScreenRows);
      return kSmallestFont;
    }
    terminal.options.fontSize = best.size;
    const rows = onlyTheRows ? kBallScreenRows : best.proposed.rows;
    terminal.resize(best.proposed.cols, rows);
    if (onlyTheRows) {
      const cells = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      box.style.height = `${Math.ceil(cells.height)}px`;
    }
    if (scale !== 1) {
      terminal.options.fontSize = Math.max(kSmallestFont, Math.min(kLargestFont, Math.round(best.size * scale)));
      const proposed = fit.proposeDimensions() || { cols: kColumns, rows: kBallScreenRows };
      terminal.resize(Math.max(kColumns, proposed.cols),
        onlyTheRows ? kBallScreenRows : Math.max(kBallScreenRows, proposed.rows));
    }
    return best.size;
  }

  Cricket.Layout = { fitToWindow, kBallScreenRows, kColumns };
})((window.Cricket = window.Cricket || {}));
