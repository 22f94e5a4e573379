// What a terminal's line mode does for a console program, as a pure
// function of keys in and bytes out: typed keys are echoed and collected
// into a line; Backspace erases the last character the player sees (a
// grapheme: a flag, a family emoji, a letter with its accents) and exactly
// the cells the terminal drew for it; Enter hands the line over with "\n";
// Ctrl-D hands over what is typed so far, and on an empty line ends the
// input. Pasted text goes in as if typed. Escape sequences (arrows, function
// keys) and other control keys do nothing.
//
// The editor knows where each character of the line was drawn: the line
// starts at the column the page gives it (after the game's question), and
// each grapheme takes the cells cellWidth() says, wrapping at the
// terminal's width as the terminal does. So Backspace never reaches the
// game's question, and a character that draws nothing erases nothing.
//
// The line is kept as its UTF-8 bytes and a few numbers per grapheme, in
// arrays that grow by doubling: its memory grows with the bytes typed.
//
// A classic script rather than a module, so the page also works opened from
// disk; in Node it is required as a CommonJS module (tests/web).
(function (Cricket) {
  'use strict';

  const kEnter = '\r';
  const kLineFeed = '\n';
  const kEndOfInput = '\x04';
  const kBackspaces = ['\x7f', '\b'];
  const kEscape = '\x1b';

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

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

  // Printable: no C0 or C1 control, no DEL, no lone surrogate.
  function isPrintable(code) {
    return code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0) &&
      !(code >= 0xd800 && code <= 0xdfff);
  }

  const kZeroWidth = /^[\p{Mn}\p{Me}\p{Cf}\u1160-\u11ff]$/u;
  const kWide = /^[\u1100-\u115f\u2329\u232a\u2e80-\u303e\u3040-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe10-\ufe19\ufe30-\ufe6f\uff00-\uff60\uffe0-\uffe6\u{1f300}-\u{1f64f}\u{1f900}-\u{1f9ff}\u{20000}-\u{2fffd}\u{30000}-\u{3fffd}]$/u;

  /// The cells a terminal draws for text when it has no width function of
  /// its own to give: none for combining marks and format characters, two
  /// for East Asian wide characters and most emoji, one for the rest.
  function cellWidth(text) {
    let width = 0;
    for (const character of text) {
      width += kZeroWidth.test(character) ? 0 : kWide.test(character) ? 2 : 1;
    }
    return width;
  }

  // Graphemes: Intl.Segmenter where the browser has it; elsewhere each
  // character with the zero-width ones that follow it.
  const segmenter = typeof Intl === 'object' && typeof Intl.Segmenter === 'function' ?
    new Intl.Segmenter(undefined, { granularity: 'grapheme' }) : null;
  // The segmenter slows down on long text, so a paste is cut into pieces,
  // each begun again at the last grapheme of the one before.
  const kPiece = 512;
  function graphemes(text) {
    if (segmenter !== null) {
      const parts = [];
      let start = 0;
      while (start < text.length) {
        let end = Math.min(text.length, start + kPiece);
        const piece = Array.from(segmenter.segment(text.slice(start, end)), (part) => part.segment);
        if (end < text.length && piece.length > 1) {
          // It may go on in the next piece.
          end -= piece.pop().length;
        } else if (end < text.length) {
          piece[0] = longGrapheme(text, start);
          end = start + piece[0].length;
        }
        for (const part of piece) {
          parts.push(part);
        }
        start = end;
      }
      return parts;
    }
    const parts = [];
    for (const character of text) {
      if (parts.length > 0 && kZeroWidth.test(character)) {
        parts[parts.length - 1] += character;
      } else {
        parts.push(character);
      }
    }
    return parts;
  }

  // A grapheme that fills a whole piece (a letter with hundreds of
  // accents) may go on past it: it is looked for in slices twice as long
  // each time, asking for the first grapheme alone, until one holds it.
  function longGrapheme(text, start) {
    for (let size = 2 * kPiece; ; size *= 2) {
      const end = Math.min(text.length, start + size);
      const first = segmenter.segment(text.slice(start, end)).containing(0).segment;
      if (first.length < end - start || end === text.length) {
        return first;
      }
    }
  }

  // A growing array of numbers, as typed arrays that double.
  class Numbers {
    constructor(Type) {
      this.Type = Type;
      this.values = new Type(16);
      this.length = 0;
    }

    push(value) {
      if (this.length === this.values.length) {
        const larger = new this.Type(this.values.length * 2);
        larger.set(this.values);
        this.values = larger;
      }
      this.values[this.length] = value;
      this.length += 1;
    }

    last() {
      return this.values[this.length - 1];
    }
  }

  class LineEditor {
    /// options.cellWidth(text): the cells the terminal draws for a
    /// grapheme (the terminal's own when it has one); options.columns: the
    /// terminal's width.
    constructor(options = {}) {
      this.cellWidth = options.cellWidth || cellWidth;
      this.columns = options.columns || 80;
      // The cursor's column.
      this.column = 0;
      this.halfCharacter = '';
      this.clear();
    }

    clear() {
      // The line in UTF-8.
      this.bytes = new Numbers(Uint8Array);
      // Each grapheme's first byte.
      this.starts = new Numbers(Uint32Array);
      // The row it was drawn on, from the line's first.
      this.rows = new Numbers(Uint32Array);
      // The column it was drawn at.
      this.places = new Numbers(Uint16Array);
      // The cells it took.
      this.widths = new Numbers(Uint8Array);
      // The cursor's row, from the line's first.
      this.row = 0;
    }

    /// Takes what the terminal reports for keys or a paste; column is where
    /// the terminal's cursor is now (it matters when a line starts).
    /// Returns what to echo on the screen and what goes to the program:
    /// lines as UTF-8 bytes, and null for the end of input.
    take(data, column = 0) {
      // A character beyond the first 65,536 may come in two halves, one a
      // take: the first half waits for the second.
      if (this.halfCharacter !== '') {
        data = this.halfCharacter + data;
        this.halfCharacter = '';
      }
      if (/[\ud800-\udbff]$/.test(data)) {
        this.halfCharacter = data.slice(-1);
        data = data.slice(0, -1);
      }
      if (this.starts.length === 0) {
        this.row = 0;
        this.column = Math.min(column, this.columns);
      }
      let echo = '';
      const handed = [];
      let index = 0;
      let printable = '';
      const flush = () => {
        if (printable !== '') {
          echo += this.add(printable);
          printable = '';
        }
      };
      while (index < data.length) {
        const code = data.codePointAt(index);
        const character = String.fromCodePoint(code);
        if (character === kEscape) {
          flush();
          index += escapeLength(data, index);
          continue;
        }
        index += character.length;
        if (isPrintable(code)) {
          printable += character;
          continue;
        }
        flush();
        if (character === kEnter || character === kLineFeed) {
          if (character === kEnter && data[index] === kLineFeed) {
            // A pasted CR LF is one line end.
            index += 1;
          }
          echo += '\r\n';
          handed.push(this.handOver('\n'));
          this.column = 0;
        } else if (character === kEndOfInput) {
          handed.push(this.starts.length === 0 ? null : this.handOver(''));
        } else if (kBackspaces.includes(character)) {
          echo += this.erase();
        }
      }
      flush();
      return { echo, handed };
    }

    /// The line typed so far, not yet handed over.
    pending() {
      return decoder.decode(this.bytes.values.subarray(0, this.bytes.length));
    }

    // The last grapheme typed, as text.
    lastGrapheme() {
      const start = this.starts.last();
      return decoder.decode(this.bytes.values.subarray(start, this.bytes.length));
    }

    // Adds printable text to the line; returns its echo. Text that joins
    // the last grapheme (an accent, a second half of a flag) extends it.
    add(text) {
      let echo = '';
      let rest = text;
      if (this.starts.length > 0) {
        const last = this.lastGrapheme();
        const first = graphemes(last + text)[0];
        if (first.length > last.length) {
          const added = first.slice(last.length);
          rest = text.slice(added.length);
          if (this.widths.last() > 0) {
            this.append(added);
            this.widen(this.cellWidth(first));
            echo += added;
          } else {
            // It drew nothing so far: it is placed again, whole.
            this.forgetLast();
            echo += this.push(first);
          }
        }
      }
      for (const part of graphemes(rest)) {
        echo += this.push(part);
      }
      return echo;
    }

    append(text) {
      for (const byte of encoder.encode(text)) {
        this.bytes.push(byte);
      }
    }

    // A new grapheme at the cursor. One that draws nothing is kept for the
    // program but not echoed: alone, it would mark the question's last
    // character.
    push(text) {
      const width = Math.min(this.cellWidth(text), this.columns);
      if (width > 0 && this.column + width > this.columns) {
        // The terminal wraps it whole to the next row.
        this.row += 1;
        this.column = 0;
      }
      this.starts.push(this.bytes.length);
      this.rows.push(this.row);
      this.places.push(this.column);
      this.widths.push(width);
      this.append(text);
      this.column += width;
      return width > 0 ? text : '';
    }

    // The last grapheme takes more cells than it did.
    widen(width) {
      const at = this.widths.length - 1;
      const grown = Math.min(width, this.columns - this.places.values[at]);
      this.column += grown - this.widths.values[at];
      this.widths.values[at] = grown;
    }

    // Forgets the last grapheme, and puts the cursor where it began.
    forgetLast() {
      const at = this.starts.length - 1;
      this.bytes.length = this.starts.values[at];
      this.row = this.rows.values[at];
      this.column = this.places.values[at];
      for (const numbers of [this.starts, this.rows, this.places, this.widths]) {
        numbers.length = at;
      }
    }

    // Forgets the last grapheme; returns what erases its cells and leaves
    // the cursor where it began.
    erase() {
      if (this.starts.length === 0) {
        return '';
      }
      const at = this.starts.length - 1;
      const width = this.widths.values[at];
      const up = this.row - this.rows.values[at];
      const place = this.places.values[at];
      this.forgetLast();
      if (width === 0) {
        return '';
      }
      // Up to its row, to its column, and everything from there on erased:
      // it was the last thing on the screen.
      return `${up > 0 ? `\x1b[${up}A` : ''}\x1b[${place + 1}G\x1b[J`;
    }

    handOver(ending) {
      const line = this.bytes.values.slice(0, this.bytes.length);
      const end = encoder.encode(ending);
      const bytes = new Uint8Array(line.length + end.length);
      bytes.set(line);
      bytes.set(end, line.length);
      this.clear();
      return bytes;
    }
  }

  Cricket.LineEditor = LineEditor;
  Cricket.cellWidth = cellWidth;
})(typeof module === 'object' ? module.exports : (window.Cricket = window.Cricket || {}));
