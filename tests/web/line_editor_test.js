// The page's line editing (web/site/line_editor.js) without a browser: keys
// in, echo and handed-over bytes out.
//
//   node tests/web/line_editor_test.js
'use strict';

const assert = require('assert');
const path = require('path');
const { LineEditor } = require(path.join(__dirname, '../../web/site/line_editor.js'));

const bytes = (text) => Array.from(Buffer.from(text, 'utf8'));
const line = (text) => bytes(text);
const END = null;

// Each case: the pieces the terminal reports, one take() each; the echo of
// all of them; what the program was handed (lines as text, END for the end
// of input); the line still being typed.
const cases = [
  ['a typed number and Enter', ['4', '\r'], '4\r\n', ['4\n'], ''],
  ['Enter on an empty line', ['\r'], '\r\n', ['\n'], ''],
  ['Backspace erases the last character', ['1', '2', '\x7f', '3', '\r'], '12\b \b3\r\n', ['13\n'], ''],
  ['Ctrl-H erases as Backspace does', ['ab', '\b', '\r'], 'ab\b \b\r\n', ['a\n'], ''],
  ['Backspace on an empty line does nothing', ['\x7f', '\x7f', '5'], '5', [], '5'],
  ['Backspace erases a whole two-byte character', ['Zoë', '\x7f', '\r'], 'Zoë\b \b\r\n', ['Zo\n'], ''],
  ['Backspace erases a whole four-byte character', ['a😀', '\x7f', '\r'], 'a😀\b \b\r\n', ['a\n'], ''],
  ['a UTF-8 name is handed over as UTF-8', ['Zoë Ünal', '\r'], 'Zoë Ünal\r\n', ['Zoë Ünal\n'], ''],
  ['Ctrl-D on an empty line ends the input', ['\x04'], '', [END], ''],
  ['Ctrl-D after text hands the text over without a line end', ['12', '\x04'], '12', ['12'], ''],
  ['Ctrl-D twice after text: the text, then the end', ['12', '\x04', '\x04'], '12', ['12', END], ''],
  ['a paste of several lines, CR LF as one line end', ['1\r\n2\r3\n'], '1\r\n2\r\n3\r\n', ['1\n', '2\n', '3\n'], ''],
  ['a paste is taken as if typed, Backspace included', ['ab\x7fc\rd'], 'ab\b \bc\r\nd', ['ac\n'], 'd'],
  ['arrow keys do nothing', ['1', '\x1b[D', '\x1b[A', '2', '\r'], '12\r\n', ['12\n'], ''],
  ['function keys do nothing', ['\x1bOP', '\x1b[15~', '\x1b[1;5C', '7', '\r'], '7\r\n', ['7\n'], ''],
  ['an escape sequence inside a paste is dropped whole', ['4\x1b[3~5\r'], '45\r\n', ['45\n'], ''],
  ['Escape alone and Alt-letter do nothing', ['\x1b', '\x1bx', '6'], '6', [], '6'],
  ['other control keys are not passed on or echoed', ['\x03', '\t', '\x00', '\x1a', '8', '\r'], '8\r\n', ['8\n'], ''],
  ['C1 control characters are not echoed', ['\u009b2J', '\r'], '2J\r\n', ['2J\n'], ''],
];

let failed = 0;
for (const [name, pieces, echo, handed, pending] of cases) {
  const editor = new LineEditor();
  let echoed = '';
  const got = [];
  for (const piece of pieces) {
    const result = editor.take(piece);
    echoed += result.echo;
    for (const item of result.handed) {
      got.push(item === null ? END : Array.from(item));
    }
  }
  try {
    assert.strictEqual(echoed, echo, 'echo');
    assert.deepStrictEqual(got, handed.map((item) => (item === END ? END : line(item))), 'handed over');
    assert.strictEqual(editor.pending(), pending, 'still being typed');
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}
console.log(`${cases.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
