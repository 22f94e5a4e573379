// The page: a terminal widget (xterm.js) wired to the game (cricket.js,
// the WebAssembly build) through the line editing of line_editor.js, as a
// terminal in line mode would be wired to the console game.
(function () {
  'use strict';

  const kMinimumColumns = 80;
  const kMinimumRows = 27;  // the 26-line scoreboard and the cursor's line
  const kLargestFont = 18;
  const kSmallestFont = 6;

  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with "\n" alone
    cursorBlink: true,
    fontFamily: 'monospace',
    fontSize: kLargestFont,
    scrollback: 1000,
  });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));

  // The largest font that still shows 80 columns and 27 rows; on a window
  // too small even for the smallest font, the terminal keeps its 80 x 27
  // and the window shows part of it.
  function fitToWindow() {
    for (let size = kLargestFont; size >= kSmallestFont; size -= 1) {
      terminal.options.fontSize = size;
      const proposed = fit.proposeDimensions();
      if (proposed === undefined) {
        return;
      }
      if (proposed.cols >= kMinimumColumns && proposed.rows >= kMinimumRows) {
        terminal.resize(proposed.cols, proposed.rows);
        return;
      }
    }
    terminal.resize(kMinimumColumns, kMinimumRows);
  }
  fitToWindow();
  window.addEventListener('resize', fitToWindow);

  // The terminal parses what it is given a little later; the test waits
  // until it has shown everything.
  let unshownWrites = 0;
  function show(data) {
    unshownWrites += 1;
    terminal.write(data, () => {
      unshownWrites -= 1;
    });
  }

  // What the game writes in one turn, with the echo of the Enter that
  // started it, goes to the terminal in one piece when the game next waits
  // for keys or ends. The terminal parses the first write after a key at
  // once and later ones only after the next frame, so the answer to a key
  // shows in the frame after it.
  const encoder = new TextEncoder();
  let heldOutput = [];
  function hold(bytes) {
    heldOutput.push(bytes);
  }
  function showHeld() {
    if (heldOutput.length === 0) {
      return;
    }
    const size = heldOutput.reduce((sum, part) => sum + part.length, 0);
    const whole = new Uint8Array(size);
    let at = 0;
    for (const part of heldOutput) {
      whole.set(part, at);
      at += part.length;
    }
    heldOutput = [];
    show(whole);
  }

  const touchScreen = window.matchMedia('(pointer: coarse)').matches;

  const statusText = document.getElementById('status-text');
  const againButton = document.getElementById('again');

  // One game: its line editor, the lines it has not read yet, and the read
  // it is waiting in.
  let game = null;
  let games = 0;

  function newGame() {
    return {
      editor: new LineEditor(),
      queued: [],  // Uint8Array lines, or null for the end of input
      ended: false,  // the input has ended: every later read ends too
      waiting: null,  // resolves the read the game waits in
      reading: false,
      over: false,
      status: null,
    };
  }

  function hand(current, item) {
    current.queued.push(item);
    if (current.waiting !== null) {
      const wake = current.waiting;
      current.waiting = null;
      wake();
    }
  }

  async function read(current, size) {
    while (current.queued.length === 0 && !current.ended) {
      await new Promise((resolve) => {
        current.waiting = resolve;
      });
    }
    if (current.ended) {
      return new Uint8Array(0);
    }
    const next = current.queued[0];
    if (next === null) {
      current.queued.shift();
      current.ended = true;
      return new Uint8Array(0);
    }
    if (next.length <= size) {
      current.queued.shift();
      return next;
    }
    current.queued[0] = next.subarray(size);
    return next.subarray(0, size);
  }

  // Keys typed into the terminal (or pasted, or tapped on the key row).
  function type(data) {
    if (game === null || game.over) {
      return;
    }
    const { echo, handed } = game.editor.take(data);
    if (echo !== '') {
      hold(encoder.encode(echo));
    }
    if (handed.length === 0) {
      showHeld();
    }
    for (const item of handed) {
      hand(game, item);
    }
  }
  terminal.onData(type);

  for (const key of document.querySelectorAll('#keys button')) {
    // Tapping a key must not move the focus to the terminal, which would
    // bring up the soft keyboard.
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => type(key.dataset.key));
  }

  function gameOver(current, status) {
    current.over = true;
    current.status = status;
    statusText.textContent = `The game is over (exit status ${status}).`;
    againButton.hidden = false;
    if (!touchScreen) {
      againButton.focus();
    }
  }

  function start() {
    const current = newGame();
    game = current;
    games += 1;
    heldOutput = [];
    terminal.reset();
    fitToWindow();
    statusText.textContent = '';
    againButton.hidden = true;
    createCricket({
      preRun: [(module) => module.FS.chdir('/home/web_user')],
      cricketRead: async (fd, size) => {
        showHeld();
        current.reading = true;
        try {
          return await read(current, size);
        } finally {
          current.reading = false;
        }
      },
      cricketWrite: (fd, bytes) => hold(bytes),
      // Emscripten reports a wait for keys as an exit of main; the game has
      // not ended then. Either way the exit must not return to the game.
      quit: (status, thrown) => {
        if (!current.reading) {
          showHeld();
          gameOver(current, status);
        }
        throw thrown;
      },
    }).catch((failure) => {
      statusText.textContent = `The game could not start: ${failure}`;
    });
    // On a touch screen the focus would bring up the soft keyboard; the row
    // of keys plays there, and a tap on the terminal gives it the focus.
    if (!touchScreen) {
      terminal.focus();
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

  againButton.addEventListener('click', start);

  // For the browser test: the screen as text, one string a row.
  window.cricketPage = {
    screen() {
      const buffer = terminal.buffer.active;
      const rows = [];
      for (let row = 0; row < terminal.rows; row += 1) {
        const line = buffer.getLine(buffer.viewportY + row);
        rows.push(line === undefined ? '' : line.translateToString(true));
      }
      return rows;
    },
    size: () => ({ columns: terminal.cols, rows: terminal.rows }),
    games: () => games,
    waitingForKeys: () =>
      game !== null && game.reading && game.queued.length === 0 && unshownWrites === 0,
    shownAll: () => unshownWrites === 0,
    over: () => game !== null && game.over,
    status: () => (game === null ? null : game.status),
  };

  // Served, the page loads the game's wasm as a file of its own; opened
  // from disk it may fetch none, and loads the build whose script carries
  // the same wasm inside it.
  function loadGame() {
    const script = document.createElement('script');
    script.src = window.location.protocol === 'file:' ? 'cricket.js' : 'cricket_streamed.js';
    script.addEventListener('load', start);
    script.addEventListener('error', () => {
      statusText.textContent = `The game could not be loaded (${script.src}).`;
    });
    document.body.appendChild(script);
  }

  loadGame();
})();
