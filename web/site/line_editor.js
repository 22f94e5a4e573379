// What a terminal's line mode does for a console program, as a pure
// function of keys in and bytes out: typed keys are echoed and collected
// into a line; Backspace erases one character; Enter hands the line over
// with "\n"; Ctrl-D hands over what is typed so far, and on an empty line
// ends the input. Pasted text goes in as if typed. Escape sequences (arrows,
// function keys) and other control keys do nothing.
//
// A classic script rather than a module, so the page also works opened from
// disk; in Node it is required as a CommonJS module (tests/web).
(function (exports) {
  'use strict';

  const kEnter = '\r';
  const kLineFeed = '\n';
  const kEndOfInput = '\x04';
  const kBackspaces = ['\x7f', '\b'];
  const kEscape = '\x1b';

  const encoder = new TextEncoder();

  // The length of the escape sequence that starts at text[start]: CSI
  // (ESC [ parameters final), SS3 (ESC O letter), or ESC and one key.
  function escapeLength(text, start) {
    const next = text[start + 1];
    if (next === undefined) {
      return 1;
    }
    if (next === '[') {
      let end = start + 2;
      while (end < text.length && !/[\x40-\x7e]/.test(text[end])) {
        end += 1;
      }
      return Math.min(end + 1, text.length) - start;
    }
    if (next === 'O') {
      return Math.min(3, text.length - start);
    }
    return 2;
  }

  function isPrintable(character) {
    const code = character.codePointAt(0);
    return code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0);
  }

  class LineEditor {
    constructor() {
      this.characters = [];  // the line being typed, one entry per character
    }

    /// Takes what the terminal reports for keys or a paste. Returns what to
    /// echo on the screen and what goes to the program: lines as UTF-8
    /// bytes, and null for the end of input.
    take(data) {
      let echo = '';
      const handed = [];
      let index = 0;
      while (index < data.length) {
        const character = String.fromCodePoint(data.codePointAt(index));
        if (character === kEscape) {
          index += escapeLength(data, index);
          continue;
        }
        index += character.length;
        if (character === kEnter || character === kLineFeed) {
          if (character === kEnter && data[index] === kLineFeed) {
            index += 1;  // a pasted CR LF is one line end
          }
          echo += '\r\n';
          handed.push(this.handOver('\n'));
        } else if (character === kEndOfInput) {
          handed.push(this.characters.length === 0 ? null : this.handOver(''));
        } else if (kBackspaces.includes(character)) {
          if (this.characters.length > 0) {
            this.characters.pop();
            echo += '\b \b';
          }
        } else if (isPrintable(character)) {
          this.characters.push(character);
          echo += character;
        }
      }
      return { echo, handed };
    }

    /// The line typed so far, not yet handed over.
    pending() {
      return this.characters.join('');
    }

    handOver(ending) {
      const bytes = encoder.encode(this.characters.join('') + ending);
      this.characters = [];
      return bytes;
    }
  }

  exports.LineEditor = LineEditor;
})(typeof module === 'object' ? module.exports : window);
