// The game's host in the page: loads the game's script (cricket.js, the
// WebAssembly build), starts a game on it, and wires the terminal to it
// through the line editing and the input queue, as a terminal in line mode
// is wired to the console game.
(function (exports) {
  'use strict';

  const encoder = new TextEncoder();

  class GameHost {
    /// terminal: the xterm.js Terminal; callbacks: onStart() before each
    /// game and onOver(status) when one ends.
    constructor(terminal, callbacks) {
      this.terminal = terminal;
      this.callbacks = callbacks;
      this.game = null;
      this.games = 0;
      this.heldOutput = [];
      this.unshownWrites = 0;
      terminal.onData((data) => this.type(data));
    }

    // The terminal parses what it is given a little later; the test waits
    // until it has shown everything.
    show(data) {
      this.unshownWrites += 1;
      this.terminal.write(data, () => {
        this.unshownWrites -= 1;
      });
    }

    // What the game writes in one turn, with the echo of the Enter that
    // started it, goes to the terminal in one piece when the game next
    // waits for keys or ends. The terminal parses the first write after a
    // key at once and later ones only after the next frame, so the answer
    // to a key shows in the frame after it.
    hold(bytes) {
      this.heldOutput.push(bytes);
    }

    showHeld() {
      if (this.heldOutput.length === 0) {
        return;
      }
      const size = this.heldOutput.reduce((sum, part) => sum + part.length, 0);
      const whole = new Uint8Array(size);
      let at = 0;
      for (const part of this.heldOutput) {
        whole.set(part, at);
        at += part.length;
      }
      this.heldOutput = [];
      this.show(whole);
    }

    /// Keys typed into the terminal (or pasted, or tapped on the key row).
    type(data) {
      const game = this.game;
      if (game === null || game.over) {
        return;
      }
      const { echo, handed } = game.editor.take(data);
      if (echo !== '') {
        this.hold(encoder.encode(echo));
      }
      if (handed.length === 0) {
        this.showHeld();
      }
      for (const item of handed) {
        game.input.hand(item);
      }
    }

    /// Starts a new game on the loaded script.
    start() {
      const game = { editor: new LineEditor(), input: new InputQueue(), over: false, status: null };
      this.game = game;
      this.games += 1;
      this.heldOutput = [];
      this.callbacks.onStart();
      createCricket({
        preRun: [(module) => module.FS.chdir('/home/web_user')],
        cricketRead: (fd, size) => {
          this.showHeld();
          return game.input.read(size);
        },
        cricketWrite: (fd, bytes) => this.hold(bytes),
        // Emscripten reports a wait for keys as an exit of main; the game
        // has not ended then. Either way the exit must not return to the
        // game.
        quit: (status, thrown) => {
          if (!game.input.reading) {
            this.showHeld();
            game.over = true;
            game.status = status;
            this.callbacks.onOver(status);
          }
          throw thrown;
        },
      }).catch((failure) => {
        this.callbacks.onFailure(`The game could not start: ${failure}`);
      });
    }

    /// Served, the page loads the game's wasm as a file of its own; opened
    /// from disk it may fetch none, and loads the build whose script
    /// carries the same wasm inside it. Starts the first game once loaded.
    load() {
      const script = document.createElement('script');
      script.src = window.location.protocol === 'file:' ? 'cricket.js' : 'cricket_streamed.js';
      script.addEventListener('load', () => this.start());
      script.addEventListener('error', () => {
        this.callbacks.onFailure(`The game could not be loaded (${script.src}).`);
      });
      document.body.appendChild(script);
    }

    /// True while the game waits for keys with nothing typed ahead and the
    /// terminal shows everything.
    waitingForKeys() {
      return this.game !== null && this.game.input.waiting() && this.unshownWrites === 0;
    }
  }

  // The game's exit travels up as an exception with no handler; it is how
  // the game ends, not a fault.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason && event.reason.name === 'ExitStatus') {
      event.preventDefault();
    }
  });
  window.addEventListener('error', (event) => {
    if (event.error && event.error.name === 'ExitStatus') {
      event.preventDefault();
    }
  });

  exports.GameHost = GameHost;
})(window);
