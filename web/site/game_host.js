// The game's host in the page: loads the game (cricket.js and its wasm,
// compiled once a visit), starts a game on it as often as the player asks,
// and wires the terminal to it through the input queue and the line
// editing, as a terminal in line mode is wired to the console game.
(function (Cricket) {
  'use strict';

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // The game's exit travels up from the game as an exception. When the game
  // ends after a wait for keys, nothing above it would catch it, and the
  // browser would report a promise rejected without a handler; so each of
  // the game's entry points takes its own exit as a return.
  function endingQuietly(instance) {
    const exports = {};
    for (const [name, entry] of Object.entries(instance.exports)) {
      exports[name] = typeof entry !== 'function' ? entry : (...args) => {
        try {
          return entry(...args);
        } catch (thrown) {
          if (thrown && thrown.name === 'ExitStatus') {
            return 0;
          }
          throw thrown;
        }
      };
    }
    return { exports };
  }

  class GameHost {
    /// terminal: the xterm.js Terminal; callbacks: onLoading(loaded, total)
    /// as the game's wasm arrives (total 0 when not known), and onLoaded()
    /// when the last of it arrives after the first game started (its
    /// script came first); onStart() before each game, onTurn(text) with what the game wrote since the player last
    /// answered, each time it waits for keys and at its end, onOver(status,
    /// result) when it ends (result: the innings' numbers as the game told
    /// them, or null when it ended before an innings did), onRefused() for a paste too large, onFailure(message).
    constructor(terminal, callbacks) {
      this.terminal = terminal;
      this.callbacks = callbacks;
      this.keys = new Cricket.KeyQueue();
      this.game = null;
      this.games = 0;
      // A promise of the game's WebAssembly.Module.
      this.compiled = null;
      this.heldOutput = [];
      this.unshownWrites = 0;
      terminal.onData((data) => this.type(data));
    }

    // The terminal parses what it is given a little later; kept keys go to
    // the game once it has shown everything.
    show(data) {
      this.unshownWrites += 1;
      this.terminal.write(data, () => {
        this.unshownWrites -= 1;
        this.pump();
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

    /// Keys typed into the terminal (or pasted, or tapped on the key row):
    /// kept until the game can take them.
    type(data) {
      if (this.game !== null && this.game.over) {
        return;
      }
      if (!this.keys.keep(data)) {
        this.callbacks.onRefused();
        return;
      }
      this.pump();
    }

    // Gives the game the oldest kept keys once it waits for them and the
    // terminal shows everything, so the line starts where the cursor is.
    pump() {
      const game = this.game;
      if (game === null || game.over || !game.input.waiting() || this.unshownWrites > 0) {
        return;
      }
      const data = this.keys.next();
      if (data === undefined) {
        return;
      }
      game.editor.columns = this.terminal.cols;
      const { echo, handed } = game.editor.take(data, this.terminal.buffer.active.cursorX);
      if (handed.length === 0) {
        this.show(echo === '' ? new Uint8Array(0) : encoder.encode(echo));
        return;
      }
      this.hold(encoder.encode(echo));
      for (const item of handed) {
        game.input.hand(item);
      }
    }

    // The terminal's own widths, where it lets them be read.
    cellWidth() {
      const unicode = this.terminal._core && this.terminal._core.unicodeService;
      return unicode && typeof unicode.getStringCellWidth === 'function' ?
        (text) => unicode.getStringCellWidth(text) : undefined;
    }

    // What the game wrote since the player last answered.
    turnText(game) {
      const text = game.turn.map((bytes) => decoder.decode(bytes, { stream: true })).join('') +
        decoder.decode();
      game.turn = [];
      return text;
    }

    /// Starts a new game on the loaded game.
    start() {
      const game = {
        editor: new Cricket.LineEditor({ cellWidth: this.cellWidth(), columns: this.terminal.cols }),
        input: new Cricket.InputQueue(),
        over: false,
        status: null,
        result: null,
        // What the game wrote since the player last answered.
        turn: [],
      };
      this.game = game;
      this.games += 1;
      this.heldOutput = [];
      this.callbacks.onStart();
      createCricket(this.options({
        preRun: [(module) => module.FS.chdir('/home/web_user')],
        cricketRead: (fd, size) => {
          if (game.input.lines.length === 0) {
            this.callbacks.onTurn(this.turnText(game));
          }
          this.showHeld();
          const reading = game.input.read(size);
          this.pump();
          return reading;
        },
        cricketWrite: (fd, bytes) => {
          this.hold(bytes);
          game.turn.push(bytes);
        },
        // The game tells the innings' result as numbers as the innings
        // ends (os/innings_result_wasm.cpp).
        cricketResult: (end, total, wickets, overs, balls, oversLimit, target) => {
          game.result = { end, total, wickets, overs, balls, oversLimit, target };
        },
        // Emscripten reports a wait for keys as an exit of main; the game
        // has not ended then. Either way the exit must not return to the
        // game.
        quit: (status, thrown) => {
          if (!game.input.reading) {
            this.showHeld();
            game.over = true;
            game.status = status;
            this.keys.drop();
            this.callbacks.onTurn(this.turnText(game));
            this.callbacks.onOver(status, game.result);
          }
          throw thrown;
        },
      })).catch((failure) => {
        this.callbacks.onFailure(`The game could not start: ${failure}`);
      });
    }

    // Every game after the first is instantiated from the module compiled
    // once; the first one served is too, and the first one from disk gives
    // the module its script compiled.
    options(options) {
      if (this.compiled !== null) {
        options.instantiateWasm = (imports, receive) => {
          this.compiled.then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receive(endingQuietly(instance), module)))
            .catch((failure) => this.callbacks.onFailure(`The game could not start: ${failure}`));
          return {};
        };
        return options;
      }
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = (source, imports) => {
        WebAssembly.instantiate = instantiate;
        return instantiate.call(WebAssembly, source, imports).then((result) => {
          this.compiled = Promise.resolve(result.module);
          return { module: result.module, instance: endingQuietly(result.instance) };
        });
      };
      return options;
    }

    /// Served, the page loads the game's wasm as a file of its own, once;
    /// opened from disk it may fetch none, and loads the build whose script
    /// carries the same wasm inside it. Starts the first game once loaded.
    load() {
      const fromDisk = window.location.protocol === 'file:';
      if (!fromDisk) {
        const wasm = fetch('cricket_streamed.wasm').then((response) => this.counted(response));
        this.compiled = typeof WebAssembly.compileStreaming === 'function' ?
          WebAssembly.compileStreaming(wasm) :
          wasm.then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
      }
      const script = document.createElement('script');
      script.src = fromDisk ? 'cricket.js' : 'cricket_streamed.js';
      script.addEventListener('load', () => this.start());
      script.addEventListener('error', () => {
        this.callbacks.onFailure(`The game could not be loaded (${script.src}).`);
      });
      document.body.appendChild(script);
    }

    // The wasm's response as it arrives, its bytes counted on the way to
    // the compiler for the page's loading line (compiling still starts
    // with the first bytes).
    counted(response) {
      if (!response.ok || response.body === null || typeof ReadableStream !== 'function') {
        return response;
      }
      const total = Number(response.headers.get('Content-Length')) || 0;
      let loaded = 0;
      const reader = response.body.getReader();
      const counting = new ReadableStream({
        pull: (controller) => reader.read().then(({ done, value }) => {
          if (done) {
            if (this.game !== null) {
              this.callbacks.onLoaded();
            }
            controller.close();
            return;
          }
          loaded += value.length;
          this.callbacks.onLoading(loaded, total);
          controller.enqueue(value);
        }),
        cancel: (reason) => reader.cancel(reason),
      });
      return new Response(counting, { status: response.status, headers: response.headers });
    }

    /// True while the game waits for keys with none kept or typed ahead and
    /// the terminal shows everything.
    waitingForKeys() {
      return this.game !== null && this.game.input.waiting() && this.unshownWrites === 0 &&
        this.keys.kept.length === 0;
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

  Cricket.GameHost = GameHost;
})((window.Cricket = window.Cricket || {}));
