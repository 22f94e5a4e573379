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
  // DejaVu Sans Mono or Noto Sans Mono with the rows as high as the game's
  // letters need (style.css), not the font's own line: Noto's is 1.36
  // times its size, DejaVu's 1.16, and the browsers round each part of it
  // up or to the pixel, so that 36 rows of a 9 px font took 432 px in
  // Firefox.
  const kFontFamily = '"Cricket DejaVu Mono", "Cricket Noto Mono", "Liberation Mono", Menlo, Consolas, monospace';

  // The terminal's columns and rows at a font size, if it shows 80 columns
  // and (unless the width alone counts) a ball's rows there. Each try costs
  // the terminal a measurement and a redraw.
  function fits(terminal, fit, size, widthAlone) {
    terminal.options.fontSize = size;
    const proposed = fit.proposeDimensions();
    return proposed !== undefined && proposed.cols >= kColumns &&
      (widthAlone || proposed.rows >= kBallScreenRows) ? proposed : null;
  }

  // A character's cell at a font size as the terminal measures it: the
  // advance of a "W" and the font's ascent and descent from the canvas's
  // text metrics (a line of 1.2 times the size where the browser has no
  // font metrics), the height in whole device pixels.
  let canvas = null;
  function cellAt(family, size) {
    canvas = canvas || document.createElement('canvas').getContext('2d');
    canvas.font = `${size}px ${family}`;
    const measured = canvas.measureText('W');
    const dpr = window.devicePixelRatio || 1;
    const height = measured.fontBoundingBoxAscent + measured.fontBoundingBoxDescent || 1.2 * size;
    return { width: measured.width, height: Math.ceil(height * dpr) / dpr };
  }

  // The room in element (the terminal's box) as the fit addon reckons it:
  // its width less the scrollbar, and its height.
  function room(element, scrollbar) {
    const style = window.getComputedStyle(element);
    return {
      width: Math.max(0, parseInt(style.getPropertyValue('width'), 10)) - scrollbar,
      height: parseInt(style.getPropertyValue('height'), 10),
    };
  }

  // The largest font size whose cells show 80 columns (and, unless the
  // width alone counts, a ball's rows) in space, worked out from the font's
  // metrics at each size rather than by drawing the terminal at each: a
  // cell is not quite in proportion to the font, its height being rounded
  // to pixels.
  function computedFont(space, family, widthAlone) {
    const fitsAt = (size) => {
      const cell = cellAt(family, size);
      return Math.round(cell.width * kColumns) <= space.width &&
        (widthAlone || Math.round(cell.height * kBallScreenRows) <= space.height);
    };
    const cell = cellAt(family, 100);
    const byWidth = space.width / kColumns / cell.width;
    const byHeight = widthAlone ? Infinity : space.height / kBallScreenRows / cell.height;
    let size = Math.max(kSmallestFont, Math.min(kLargestFont, Math.floor(100 * Math.min(byWidth, byHeight)) + 1));
    while (size > kSmallestFont && !fitsAt(size)) {
      size -= 1;
    }
    while (size < kLargestFont && fitsAt(size + 1)) {
      size += 1;
    }
    return size;
  }

  /// The terminal's first size in element, before there is a terminal, so
  /// that it opens at its font and shape and is not measured and drawn
  /// again: the terminal's options fontSize, cols and rows. As
  /// fitToWindow's, with widthAlone for onlyTheRows.
  function firstFit(element, family, widthAlone) {
    const space = room(element, scrollbarWidth());
    const fontSize = computedFont(space, family, widthAlone);
    const cell = cellAt(family, fontSize);
    return {
      fontSize,
      cols: Math.max(kColumns, Math.floor(space.width / cell.width)),
      rows: widthAlone ? kBallScreenRows : Math.max(kBallScreenRows, Math.floor(space.height / cell.height)),
    };
  }

  // The largest font size that fits, as worked out, tried on the terminal
  // once; a step down from there only if the terminal measures otherwise.
  function largestFont(terminal, fit, widthAlone, scrollbar) {
    let size = computedFont(room(terminal.element.parentElement, scrollbar), terminal.options.fontFamily,
      widthAlone);
    let best = fits(terminal, fit, size, widthAlone);
    while (best === null && size > kSmallestFont) {
      size -= 1;
      best = fits(terminal, fit, size, widthAlone);
    }
    return best === null ? null : { size, proposed: best };
  }

  /// The scrollbar's width for this window: in a window higher than it is
  /// wide (a phone upright), where every pixel of the width counts, the
  /// scrollbar is a thin line, and the finger or the wheel scrolls.
  function scrollbarWidth() {
    return window.innerHeight > window.innerWidth ? kThinScrollbar : kScrollbar;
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
    const scrollbar = scrollbarWidth();
    if (terminal.options.overviewRuler.width !== scrollbar) {
      terminal.options.overviewRuler = { width: scrollbar };
    }
    const best = largestFont(terminal, fit, onlyTheRows, scrollbar);
    if (best === null) {
      terminal.options.fontSize = Math.max(kSmallestFont, Math.round(kSmallestFont * scale));
      terminal.resize(kColumns, kBallScreenRows);
      return kSmallestFont;
    }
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

  // This script runs before the page is first drawn (it is not deferred):
  // on an upright touch screen, where the width sets the font, the height
  // the terminal will take is known now, and kept for it (style.css), so
  // that the bar below it does not move as the terminal opens.
  if (window.matchMedia('(pointer: coarse) and (orientation: portrait)').matches) {
    const width = document.documentElement.clientWidth;
    const cell = cellAt(kFontFamily, computedFont({ width: width - scrollbarWidth() }, kFontFamily, true));
    const dpr = window.devicePixelRatio || 1;
    document.documentElement.style.setProperty('--ball-screen-height',
      `${Math.ceil(Math.round(cell.height * dpr * kBallScreenRows) / dpr)}px`);
  }

  Cricket.Layout = { firstFit, fitToWindow, scrollbarWidth, kBallScreenRows, kColumns, kFontFamily };
})((window.Cricket = window.Cricket || {}));
