// The page's line editing (web/site/line_editor.js) without a browser: keys
// in, echo and handed-over bytes out.
//
//   node tests/web/line_editor_test.js
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// The editor runs in a context of its own, as the page's script: a take
// that does not come back within the time limit is stopped there, and its
// case fails instead of hanging the test.
const kEditor = path.join(__dirname, '../../web/site/line_editor.js');
const context = vm.createContext({ module: { exports: {} }, TextEncoder, TextDecoder });
vm.runInContext(fs.readFileSync(kEditor, 'utf8'), context, { filename: kEditor });
const { LineEditor, cellWidth } = context.module.exports;
const kTakeTime = 5000;  // ms
function take(editor, data, column) {
  context.taking = () => editor.take(data, column);
  return vm.runInContext('taking()', context, { timeout: kTakeTime });
}

const bytes = (text) => Array.from(Buffer.from(text, 'utf8'));
const line = (text) => bytes(text);
const END = null;
// Text with its controls and every character beyond ASCII written out, for
// a failure's message.
const shown = (text) => text.replace(/[^\x20-\x7e]/gu, (character) => `\\u{${character.codePointAt(0).toString(16)}}`);

// What Backspace echoes to erase a grapheme drawn at column (0-based), up
// rows above the cursor: the cursor to it, and the screen erased from there
// on (the grapheme took width cells; the erase takes them all).
const erase = (column, width, up = 0) =>
  `${up > 0 ? `\x1b[${up}A` : ''}\x1b[${column + 1}G\x1b[J`;

// Each case: the pieces the terminal reports, one take() each; the echo of
// all of them; what the program was handed (lines as text, END for the end
// of input); the line still being typed. The line starts at column 0 of an
// 80-column terminal unless the case says otherwise.
const cases = [
  ['a typed number and Enter', ['4', '\r'], '4\r\n', ['4\n'], ''],
  ['Enter on an empty line', ['\r'], '\r\n', ['\n'], ''],
  ['Backspace erases the last character', ['1', '2', '\x7f', '3', '\r'], `12${erase(1, 1)}3\r\n`, ['13\n'], ''],
  ['Ctrl-H erases as Backspace does', ['ab', '\b', '\r'], `ab${erase(1, 1)}\r\n`, ['a\n'], ''],
  ['Backspace on an empty line does nothing', ['\x7f', '\x7f', '5'], '5', [], '5'],
  ['Backspace erases a whole two-byte character', ['Zoë', '\x7f', '\r'], `Zoë${erase(2, 1)}\r\n`, ['Zo\n'], ''],
  ['Backspace erases both cells of a wide character, then the one before it',
    ['Zoë李', '\x7f', '\x7f', 'ë', '\r'], `Zoë李${erase(3, 2)}${erase(2, 1)}ë\r\n`, ['Zoë\n'], ''],
  ['a letter and its combining accent are one character',
    ['Zoe\u0301', '\x7f', '\r'], `Zoe\u0301${erase(2, 1)}\r\n`, ['Zo\n'], ''],
  ['an accent typed after its letter joins it', ['e', '\u0301', '\x7f', 'a', '\r'],
    `e\u0301${erase(0, 1)}a\r\n`, ['a\n'], ''],
  ['a letter after an accent typed on its own is drawn one cell on',
    ['e', '\u0301', 'a', '\x7f', '\x7f', '\r'], `e\u0301a${erase(1, 1)}${erase(0, 1)}\r\n`, ['\n'], ''],
  ['an accent alone at the line start draws nothing and erases nothing',
    ['\u0301', 'e', '\x7f', '\x7f', '\x7f', '5', '\r'], `e${erase(24, 1)}5\r\n`, ['5\n'], '', { column: 24 }],
  ['a flag is one character of two cells', ['a\u{1f1ee}\u{1f1f3}', '\x7f', '\r'],
    `a\u{1f1ee}\u{1f1f3}${erase(1, 2)}\r\n`, ['a\n'], '', { cellWidth: (text) => (text === 'a' ? 1 : 2) }],
  ['a family emoji is one character, erased with every cell drawn for it',
    ['\u{1f468}\u200d\u{1f469}\u200d\u{1f467}', '\x7f', '\r'],
    `\u{1f468}\u200d\u{1f469}\u200d\u{1f467}${erase(0, 6)}\r\n`, ['\n'], ''],
  ['zero-width spaces draw nothing and erase nothing: the question stays',
    ['\u200b'.repeat(3), '\x7f'.repeat(4), '7', '\r'], '7\r\n', ['7\n'], '', { column: 24 }],
  ['the line starts after the question', ['12', '\x7f', '\x7f', '\x7f'], `12${erase(25, 1)}${erase(24, 1)}`,
    [], '', { column: 24 }],
  ['a line that wraps is erased back over the row it wrapped from',
    ['abcd', '\x7f', '\x7f', '\x7f'], `abcd${erase(1, 1)}${erase(0, 1)}${erase(5, 1, 1)}`, [], 'a',
    { column: 4, columns: 6 }],
  ['a line erased back over its wrapped row to its start climbs that row once',
    ['abcd', '\x7f', '\x7f', '\x7f', '\x7f', 'x', '\x7f'],
    `abcd${erase(1, 1)}${erase(0, 1)}${erase(5, 1, 1)}${erase(4, 1)}x${erase(4, 1)}`, [], '',
    { column: 4, columns: 6 }],
  ['typed again after an erase over the wrapped row, it wraps there again',
    ['abcd', '\x7f', '\x7f', '\x7f', 'xyz', '\x7f', '\x7f', '\x7f', '\x7f'],
    `abcd${erase(1, 1)}${erase(0, 1)}${erase(5, 1, 1)}xyz${erase(1, 1)}${erase(0, 1)}${erase(5, 1, 1)}` +
    `${erase(4, 1)}`, [], '', { column: 4, columns: 6 }],
  ['a wide character that does not fit at the row end goes to the next row',
    ['ab李', '\x7f', '\x7f'], `ab李${erase(0, 2)}${erase(3, 1, 1)}`, [], 'a', { column: 2, columns: 4 }],
  ['a UTF-8 name is handed over as UTF-8', ['Zoë Ünal', '\r'], 'Zoë Ünal\r\n', ['Zoë Ünal\n'], ''],
  ['a no-break space in a name is kept', ['Zoë\u00a0Ünal', '\r'], 'Zoë\u00a0Ünal\r\n', ['Zoë\u00a0Ünal\n'], ''],
  ['the first and last C1 controls are not echoed or passed on', ['\u00801\u009f', '\r'], '1\r\n', ['1\n'], ''],
  ['Ctrl-D on an empty line ends the input', ['\x04'], '', [END], ''],
  ['Ctrl-D after text hands the text over without a line end', ['12', '\x04'], '12', ['12'], ''],
  ['Ctrl-D twice after text: the text, then the end', ['12', '\x04', '\x04'], '12', ['12', END], ''],
  ['a paste of several lines, CR LF as one line end', ['1\r\n2\r3\n'], '1\r\n2\r\n3\r\n', ['1\n', '2\n', '3\n'], ''],
  ['after an Enter inside a paste the next line starts at the row\'s start',
    ['1234567\rabcdefgh', '\x7f', '\x7f'], `1234567\r\nabcdefgh${erase(7, 1)}${erase(6, 1)}`,
    ['1234567\n'], 'abcdef', { columns: 10 }],
  ['a wrapped line handed over inside a paste: the next is erased on its own row',
    ['123456789abc\rxy', '\x7f', '\x7f', '\x7f'], `123456789abc\r\nxy${erase(1, 1)}${erase(0, 1)}`,
    ['123456789abc\n'], '', { columns: 10 }],
  ['a pasted letter with 600 accents is one character, erased whole',
    [`e${'\u0301'.repeat(600)}`, '\x7f', '4', '\r'], `e${'\u0301'.repeat(600)}${erase(0, 1)}4\r\n`, ['4\n'], ''],
  ['a pasted letter with 600 accents is handed over whole',
    [`1e${'\u0301'.repeat(600)}2\r`], `1e${'\u0301'.repeat(600)}2\r\n`, [`1e${'\u0301'.repeat(600)}2\n`], ''],
  ['a paste is taken as if typed, Backspace included', ['ab\x7fc\rd'], `ab${erase(1, 1)}c\r\nd`, ['ac\n'], 'd'],
  ['arrow keys do nothing', ['1', '\x1b[D', '\x1b[A', '2', '\r'], '12\r\n', ['12\n'], ''],
  ['function keys do nothing', ['\x1bOP', '\x1b[15~', '\x1b[1;5C', '7', '\r'], '7\r\n', ['7\n'], ''],
  ['an escape sequence inside a paste is dropped whole', ['4\x1b[3~5\r'], '45\r\n', ['45\n'], ''],
  ['an escape sequence ends at any final byte, "@" to "~"', ['4\x1b[2@5\x1b[1;2~6\x1b[@7\r'], '4567\r\n', ['4567\n'], ''],
  ['Escape alone and Alt-letter do nothing', ['\x1b', '\x1bx', '6'], '6', [], '6'],
  ['other control keys are not passed on or echoed', ['\x03', '\t', '\x00', '\x1a', '8', '\r'], '8\r\n', ['8\n'], ''],
  ['C1 control characters are not echoed', ['\u009b2J', '\r'], '2J\r\n', ['2J\n'], ''],
  ['a character typed in two halves is one character',
    ['a', '\ud83d', '\ude00', '\x7f', '\ud83d', '\ude00', '\r'], `a\u{1f600}${erase(1, 2)}\u{1f600}\r\n`, ['a\u{1f600}\n'], ''],
  ['a family typed a character at a time is one character',
    ['\u{1f468}', '\u200d', '\u{1f469}', '\u200d', '\u{1f467}', '\x7f', '1', '\r'],
    `\u{1f468}\u200d\u{1f469}\u200d\u{1f467}${erase(0, 6)}1\r\n`, ['1\n'], ''],
  ['zero-width joiners alone draw nothing, even joined to each other',
    ['\u200b', '\u200d', '\u200d', '\x7f', '\x7f', '\x7f', '4'], '4', [], '4', { column: 10 }],
  ['a lone surrogate is not echoed or passed on', ['\ud800', '5', '\r'], '5\r\n', ['5\n'], ''],
];

// The editor's own cell widths, for a terminal that has none to give.
const widths = [['a', 1], ['ë', 1], ['e\u0301', 1], ['李', 2], ['\u200b', 0], ['\u0301', 0],
  ['\u{1f600}', 2], ['\uff21', 2], ['\u{1f468}\u200d\u{1f469}\u200d\u{1f467}', 6],
  // Hangul: syllables, and the leading jamo wide where the vowels and
  // finals that join them draw nothing.
  ['한글', 4], ['\uac00', 2], ['\ud7a3', 2], ['\ud7a4', 1], ['\uabff', 1],
  ['\u1100', 2], ['\u115f', 2], ['\u10ff', 1], ['\u1160', 0], ['\u11ff', 0], ['\u1100\u1161\u11a8', 2],
  // Each wide range at its two ends, and the character on either side.
  ['\u2328', 1], ['\u2329', 2], ['\u232a', 2], ['\u232b', 1],
  ['\u2e7f', 1], ['\u2e80', 2], ['\u303e', 2], ['\u303f', 1], ['\u3040', 2], ['\ua4cf', 2], ['\ua4d0', 1],
  ['\u302a', 0], ['\u3099', 0],
  ['\uf8ff', 1], ['\uf900', 2], ['\ufaff', 2], ['\ufb00', 1],
  ['\ufe0f', 0], ['\ufe10', 2], ['\ufe19', 2], ['\ufe1a', 1],
  ['\ufe2f', 0], ['\ufe30', 2], ['\ufe6f', 2], ['\ufe70', 1],
  ['\ufeff', 0], ['\uff00', 2], ['\uff60', 2], ['\uff61', 1],
  ['\uffdf', 1], ['\uffe0', 2], ['\uffe6', 2], ['\uffe7', 1],
  ['\u{1f2ff}', 1], ['\u{1f300}', 2], ['\u{1f64f}', 2], ['\u{1f650}', 1],
  ['\u{1f8ff}', 1], ['\u{1f900}', 2], ['\u{1f9ff}', 2], ['\u{1fa00}', 1],
  ['\u{1ffff}', 1], ['\u{20000}', 2], ['\u{2fffd}', 2], ['\u{2fffe}', 1],
  ['\u{30000}', 2], ['\u{3fffd}', 2], ['\u{3fffe}', 1]];

let failed = 0;
for (const [name, pieces, echo, handed, pending, options = {}] of cases) {
  const editor = new LineEditor(options);
  let echoed = '';
  const got = [];
  try {
    for (const piece of pieces) {
      const result = take(editor, piece, options.column);
      echoed += result.echo;
      for (const item of result.handed) {
        got.push(item === null ? END : Array.from(item));
      }
    }
    assert.strictEqual(shown(echoed), shown(echo), 'echo');
    assert.deepStrictEqual(got, handed.map((item) => (item === END ? END : line(item))), 'handed over');
    assert.strictEqual(editor.pending(), pending, 'still being typed');
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}
for (const [text, width] of widths) {
  try {
    assert.strictEqual(cellWidth(text), width);
    console.log(`ok: "${shown(text)}" takes ${width} cells`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: "${shown(text)}" takes ${width} cells, not ${cellWidth(text)}`);
  }
}

// Memory grows with the bytes typed: a 64 KiB paste in one line keeps a
// few bytes a character in typed arrays, not a string each.
{
  const editor = new LineEditor();
  const paste = 'x'.repeat(65536);
  editor.take(paste);
  const kept = editor.bytes.values.byteLength + editor.starts.values.byteLength +
    editor.rows.values.byteLength + editor.places.values.byteLength + editor.widths.values.byteLength;
  try {
    assert.strictEqual(editor.pending().length, 65536);
    assert.ok(kept <= 65536 * 12, `the line keeps ${kept} bytes`);
    console.log(`ok: a 64 KiB line keeps ${kept} bytes`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: a 64 KiB line: ${error.message}`);
  }
}

// A long paste is segmented in pieces; a family or a flag across the end
// of a piece is still one character.
{
  const family = '\u{1f468}\u200d\u{1f469}\u200d\u{1f467}';
  const flag = '\u{1f1ee}\u{1f1f3}';
  const editor = new LineEditor({ columns: 100000 });
  editor.take(`${'a'.repeat(510)}${family}${'b'.repeat(505)}${flag.repeat(4)}`);
  try {
    assert.strictEqual(editor.starts.length, 510 + 1 + 505 + 4, 'characters');
    const { echo } = editor.take('\x7f\x7f\x7f\x7f\x7f');
    // The family takes 6 cells of the editor's own widths, a flag 2.
    assert.strictEqual(echo, `${erase(1027, 2)}${erase(1025, 2)}${erase(1023, 2)}${erase(1021, 2)}` +
      `${erase(1020, 1)}`, 'Backspace');
    console.log('ok: a long paste keeps its families and flags whole');
  } catch (error) {
    failed += 1;
    console.log(`FAILED: a long paste keeps its families and flags whole: ${error.message}`);
  }
}

const total = cases.length + widths.length + 2;
console.log(`${total - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
