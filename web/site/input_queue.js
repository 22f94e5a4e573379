// The player's keys and lines on their way to the game, as a terminal's
// input queue holds them for a console program. Keys (and pastes) are kept
// in order until the game can take them: before it has loaded, and while
// it works on the last answer; a paste larger than kPasteLimit is refused
// whole. The line editor hands lines over (or the end of input), and each
// read of the game takes at most the bytes it asks for, waiting while
// nothing is queued. After the end of input every read ends too.
//
// A classic script rather than a module, so the page also works opened from
// disk; in Node it is required as a CommonJS module (tests/web).
(function (Cricket) {
  'use strict';

  // The largest paste kept, in bytes of UTF-8.
  const kPasteLimit = 64 * 1024;
  const encoder = new TextEncoder();

  class KeyQueue {
    constructor() {
      this.kept = [];
    }

    /// Keeps what the terminal reports for keys or a paste; false, and
    /// nothing kept, when it is larger than kPasteLimit.
    keep(data) {
      // A UTF-8 text has at least as many bytes as UTF-16 units, so a long
      // one is refused before it is encoded.
      if (data.length > kPasteLimit || encoder.encode(data).length > kPasteLimit) {
        return false;
      }
      this.kept.push(data);
      return true;
    }

    /// The oldest kept keys, or undefined when none are kept.
    next() {
      return this.kept.shift();
    }

    /// Forgets every kept key.
    drop() {
      this.kept = [];
    }
  }

  class InputQueue {
    constructor() {
      // Uint8Array lines, or null for the end of input.
      this.lines = [];
      this.ended = false;
      // Resolves the read the game waits in.
      this.wake = null;
      // The game is inside a read.
      this.reading = false;
    }

    /// Queues a line (UTF-8 bytes) or, for null, the end of input, and
    /// wakes the read that waits for it.
    hand(item) {
      this.lines.push(item);
      if (this.wake !== null) {
        const wake = this.wake;
        this.wake = null;
        wake();
      }
    }

    /// The game's read of at most size bytes: the next queued bytes, or an
    /// empty array at the end of input.
    async read(size) {
      this.reading = true;
      try {
        while (this.lines.length === 0 && !this.ended) {
          await new Promise((resolve) => {
            this.wake = resolve;
          });
        }
        return this.take(size);
      } finally {
        this.reading = false;
      }
    }

    /// True while the game waits in a read with nothing queued for it.
    waiting() {
      return this.reading && this.lines.length === 0 && !this.ended;
    }

    take(size) {
      if (this.ended) {
        return new Uint8Array(0);
      }
      const next = this.lines[0];
      if (next === null) {
        this.lines.shift();
        this.ended = true;
        return new Uint8Array(0);
      }
      if (next.length <= size) {
        this.lines.shift();
        return next;
      }
      this.lines[0] = next.subarray(size);
      return next.subarray(0, size);
    }
  }

  Cricket.InputQueue = InputQueue;
  Cricket.KeyQueue = KeyQueue;
  Cricket.kPasteLimit = kPasteLimit;
})(typeof module === 'object' ? module.exports : (window.Cricket = window.Cricket || {}));
