// The page's layout (web/site/layout.js) without a browser: the font it
// picks for a window is the largest at which the terminal shows 80 columns
// and a ball's 36 rows, and one pixel more does not.
//
//   node tests/web/layout_test.js
//
// The terminal and its fit addon are stood in for by a model of a
// monospace font whose cells do not grow in proportion to its size (a
// cell is 0.6 of the size and a tenth of a pixel wide, and its height is
// 1.17 of the size rounded up), so that the guess the layout starts from is
// off by a pixel or more either way, as it is with a real font.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const cellWidth = (size) => 0.6 * size + 0.1;
const cellHeight = (size) => Math.ceil(1.17 * size);

// The layout's script as the page loads it, with a window of that size.
function layout(width, height) {
  const context = vm.createContext({});
  context.window = { innerWidth: width, innerHeight: height };
  const file = path.join(__dirname, '../../web/site/layout.js');
  vm.runInContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
  return context.window.Cricket.Layout;
}

// A terminal in a box of width x height pixels, at a font size; its fit
// addon proposes the columns and rows that fit the box beside the
// scrollbar, as xterm.js's does.
function terminalIn(width, height, font) {
  const terminal = {
    options: { fontSize: font, overviewRuler: { width: 0 } },
    cols: 80,
    rows: 24,
    resize(cols, rows) {
      this.cols = cols;
      this.rows = rows;
    },
    element: {
      querySelector: () => ({
        getBoundingClientRect: () => ({ height: terminal.rows * cellHeight(terminal.options.fontSize) }),
      }),
    },
  };
  const proposedAt = (size) => ({
    cols: Math.floor((width - terminal.options.overviewRuler.width) / cellWidth(size)),
    rows: Math.floor(height / cellHeight(size)),
  });
  const fit = {
    measured: 0,
    proposeDimensions() {
      this.measured += 1;
      return proposedAt(terminal.options.fontSize);
    },
  };
  return { terminal, fit, box: { style: { height: '' } }, proposedAt };
}

// Each case: the window (the terminal's box is as large), the font the
// terminal has before, upright on a touch screen (the width alone sets
// the font, and the box is cut to the rows); the font, columns and rows,
// and the box's height then, and the scrollbar's width. Each size tried
// costs a real terminal a measurement: the layout starts from a guess a
// few pixels off, and takes at most 8.
const cases = [
  ['a laptop', [1280, 650], 15, false, { font: 15, cols: 139, rows: 36, height: '', scrollbar: 14 }],
  ['a laptop, from a font far too large', [1280, 650], 40, false,
    { font: 15, cols: 139, rows: 36, height: '', scrollbar: 14 }],
  ['a small window, from the smallest font: the first guess is too large', [448, 323], 4, false,
    { font: 6, cols: 117, rows: 40, height: '', scrollbar: 14 }],
  ['a large screen, from the largest font', [1920, 1000], 400, false,
    { font: 23, cols: 137, rows: 37, height: '', scrollbar: 14 }],
  ['a phone upright: the width sets the font, the box keeps the rows', [390, 700], 15, true,
    { font: 7, cols: 89, rows: 36, height: '324px', scrollbar: 4 }],
  ['a wall: a font several pixels above the first guess', [20000, 10000], 15, false,
    { font: 236, cols: 141, rows: 36, height: '', scrollbar: 14 }],
  ['a window too small for the smallest font: 80 columns and the rows at it', [150, 100], 15, false,
    { font: 4, cols: 80, rows: 36, height: '', scrollbar: 14 }],
];

let failed = 0;
for (const [name, [width, height], font, upright, want] of cases) {
  const { terminal, fit, box, proposedAt } = terminalIn(width, height, font);
  try {
    const fitted = layout(width, height).fitToWindow(terminal, fit, box, upright);
    assert.deepStrictEqual({ font: terminal.options.fontSize, cols: terminal.cols, rows: terminal.rows,
      height: box.style.height, scrollbar: terminal.options.overviewRuler.width }, want);
    assert.strictEqual(fitted, want.font, 'the fitted size returned');
    assert.ok(fit.measured <= 8, `${fit.measured} measurements`);
    // The font fits and one pixel more does not, unless not even the
    // smallest fits.
    const fits = (size) => {
      const proposed = proposedAt(size);
      return proposed.cols >= 80 && (upright || proposed.rows >= 36);
    };
    assert.ok(want.font === 4 && !fits(4) || fits(want.font) && !fits(want.font + 1),
      `${want.font} px is not the largest size that fits`);
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}

// A text size the player chose: that many times the fitted font, and the
// terminal at least 80 columns and a ball's rows, the box showing part of it.
{
  const { terminal, fit, box } = terminalIn(1280, 650, 15);
  try {
    const fitted = layout(1280, 650).fitToWindow(terminal, fit, box, false, 1.5);
    assert.deepStrictEqual({ fitted, font: terminal.options.fontSize, cols: terminal.cols, rows: terminal.rows },
      { fitted: 15, font: 23, cols: 91, rows: 36 });
    console.log('ok: a text size of 150% is 1.5 times the fitted font');
  } catch (error) {
    failed += 1;
    console.log(`FAILED: a text size of 150%: ${error.message}`);
  }
}

const total = cases.length + 1;
console.log(`${total - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
