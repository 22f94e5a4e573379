// The page: the terminal widget (xterm.js) in the window, the game's host
// wired to it, the key row, what a screen reader hears, and the end of a
// game with Play again.
(function (Cricket) {
  'use strict';

  const touchScreen = window.matchMedia('(pointer: coarse)').matches;
  const portrait = window.matchMedia('(orientation: portrait)');
  const box = document.getElementById('play');
  const keyRow = document.getElementById('keys');
  const statusLine = document.getElementById('status');
  const end = document.getElementById('end');
  const endWords = document.getElementById('end-words');
  const againButton = document.getElementById('again');
  const shareButton = document.getElementById('share');
  const spoken = document.getElementById('spoken');
  const screenText = document.getElementById('screen-text');

  // The cursor blinks unless the player asks for less motion.
  const lessMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with "\n" alone
    cursorBlink: !lessMotion.matches,
    // DejaVu Sans Mono's line is 1.16 times its size, where some systems'
    // monospace (Noto Sans Mono) takes 1.36: named first where it is there,
    // 36 rows of it get a larger size in the same height.
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    scrollback: 1000,
  });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  // Tab leaves the terminal for the page's buttons, as on any page; the
  // game has no use for it.
  terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
  lessMotion.addEventListener('change', () => {
    terminal.options.cursorBlink = !lessMotion.matches;
  });

  // The focus goes back to the terminal after a button of the page. On a
  // touch screen the soft keyboard is not brought up by that: the key row
  // plays there, and a tap on the terminal asks for the keyboard.
  const typing = terminal.textarea;
  function focusTerminal() {
    if (touchScreen) {
      typing.setAttribute('inputmode', 'none');
    }
    terminal.focus();
  }
  if (touchScreen) {
    document.getElementById('terminal').addEventListener('pointerup', () => {
      if (typing.getAttribute('inputmode') === 'none') {
        typing.removeAttribute('inputmode');
        typing.blur();
        terminal.focus();
      }
    });
  }

  // A finger drawn up or down the terminal scrolls its scrollback, as the
  // wheel does (the terminal widget has no touch scrolling of its own).
  // The listeners are passive: pinch zoom and the page's own scrolling
  // stay the browser's.
  const terminalBox = document.getElementById('terminal');
  let fingerY = null;
  terminalBox.addEventListener('touchstart', (event) => {
    fingerY = event.touches.length === 1 ? event.touches[0].clientY : null;
  }, { passive: true });
  terminalBox.addEventListener('touchmove', (event) => {
    if (fingerY === null || event.touches.length !== 1) {
      return;
    }
    const row = terminal.element.querySelector('.xterm-rows > div');
    const rowHeight = row === null ? 0 : row.getBoundingClientRect().height;
    const lines = rowHeight > 0 ? Math.trunc((event.touches[0].clientY - fingerY) / rowHeight) : 0;
    if (lines !== 0) {
      terminal.scrollLines(-lines);
      fingerY += lines * rowHeight;
    }
  }, { passive: true });
  terminalBox.addEventListener('touchend', () => {
    fingerY = null;
  }, { passive: true });

  // The text size the player chose, as a step from the fitted size, kept
  // for the next visit; the page's own words follow the terminal's size.
  const kTextScales = [0.5, 0.75, 1, 1.25, 1.5, 1.75, 2];
  const kFitted = kTextScales.indexOf(1);
  const kTextSizeKey = 'cricket-chase-text-size';
  const kept = (() => {
    try {
      return Number(window.localStorage.getItem(kTextSizeKey));
    } catch (refused) {
      return NaN;
    }
  })(window.Cricket);
  let textStep = kTextScales.includes(kept) ? kTextScales.indexOf(kept) : kFitted;
  const textSizeLine = document.getElementById('text-size-now');
  const fitToWindow = () => {
    const scale = kTextScales[textStep];
    terminalBox.classList.toggle('zoomed', scale > 1);
    Cricket.Layout.fitToWindow(terminal, fit, box, touchScreen && portrait.matches, scale);
    document.documentElement.style.setProperty('--text-size', `${terminal.options.fontSize}px`);
    textSizeLine.textContent = scale === 1 ? 'Text fits the window' :
      `Text at ${Math.round(scale * 100)}% of the fitted size`;
    keepCursorInView();
  };
  // A terminal larger than its box is panned to keep the cursor in view.
  function keepCursorInView() {
    if (!terminalBox.classList.contains('zoomed')) {
      return;
    }
    const cells = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    const cellWidth = cells.width / terminal.cols;
    const cellHeight = cells.height / terminal.rows;
    const buffer = terminal.buffer.active;
    const x = buffer.cursorX * cellWidth;
    const y = (buffer.cursorY + 1) * cellHeight;
    if (y > terminalBox.scrollTop + terminalBox.clientHeight || y - cellHeight < terminalBox.scrollTop) {
      terminalBox.scrollTop = Math.max(0, y - terminalBox.clientHeight);
    }
    if (x > terminalBox.scrollLeft + terminalBox.clientWidth - cellWidth || x < terminalBox.scrollLeft) {
      terminalBox.scrollLeft = Math.max(0, x - terminalBox.clientWidth / 2);
    }
  }
  terminal.onWriteParsed(keepCursorInView);
  function chooseTextStep(step) {
    textStep = Math.max(0, Math.min(kTextScales.length - 1, step));
    try {
      window.localStorage.setItem(kTextSizeKey, String(kTextScales[textStep]));
    } catch (refused) {
      // The choice holds for this visit alone.
    }
    fitToWindow();
  }
  document.getElementById('text-larger').addEventListener('click', () => chooseTextStep(textStep + 1));
  document.getElementById('text-smaller').addEventListener('click', () => chooseTextStep(textStep - 1));
  document.getElementById('text-fit').addEventListener('click', () => chooseTextStep(kFitted));
  fitToWindow();
  window.addEventListener('resize', fitToWindow);

  function screenRows() {
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let row = 0; row < terminal.rows; row += 1) {
      const line = buffer.getLine(buffer.viewportY + row);
      rows.push(line === undefined ? '' : line.translateToString(true));
    }
    return rows;
  }

  let spokenCount = 0;
  function say(lines) {
    if (lines.length > 0) {
      spoken.textContent = lines.join('\n');
      spokenCount += 1;
    }
  }

  // The first visit's hint names the key row on a touch screen.
  if (touchScreen) {
    document.getElementById('hint').textContent = 'Tap a number, then Enter.';
  }

  let lastTurn = '';
  let resultText = '';
  const turns = new Cricket.Announcer.TurnAnnouncer();
  const host = new Cricket.GameHost(terminal, {
    onLoading(loaded, total) {
      statusLine.textContent = total >= loaded ?
        `Loading the game: ${Math.round(loaded / 1024)} of ${Math.round(total / 1024)} KB` :
        `Loading the game: ${Math.round(loaded / 1024)} KB`;
    },
    // The first game started before the last of the wasm arrived.
    onLoaded() {
      if (statusLine.textContent.startsWith('Loading the game')) {
        statusLine.textContent = '';
      }
    },
    onStart() {
      terminal.reset();
      statusLine.textContent = '';
      end.hidden = true;
      resultText = '';
      // The key row plays on a touch screen, while a game runs.
      keyRow.hidden = !touchScreen;
      // On a touch screen the focus would bring up the soft keyboard; the
      // row of keys plays there, and a tap on the terminal gives it the
      // focus.
      if (!touchScreen) {
        terminal.focus();
      }
    },
    onTurn(text) {
      if (text !== '') {
        lastTurn = text;
      }
      say(turns.linesFor(text));
    },
    onOver(status, result) {
      keyRow.hidden = true;
      resultText = result === null ? '' : Cricket.Announcer.resultWords(result);
      endWords.textContent = resultText || Cricket.Announcer.endWords(lastTurn, status);
      say([endWords.textContent, 'Play again?']);
      shareButton.hidden = resultText === '';
      end.hidden = false;
      againButton.focus();
    },
    onRefused() {
      statusLine.textContent =
        `That paste was not typed in: it is larger than ${Cricket.kPasteLimit / 1024} KiB.`;
    },
    onFailure(message) {
      statusLine.textContent = message;
    },
  });
  Cricket.KeyRow.wireKeyRow(keyRow, (data) => host.type(data));
  againButton.addEventListener('click', () => {
    host.start();
    focusTerminal();
  });
  // The result to keep or send: shared where the browser can share, and
  // else copied.
  const canShare = typeof navigator.share === 'function';
  shareButton.textContent = canShare ? 'Share the result' : 'Copy the result';
  shareButton.addEventListener('click', () => {
    const told = (words) => {
      statusLine.textContent = words;
    };
    if (canShare) {
      navigator.share({ title: 'Cricket Chase', text: resultText }).catch(() => {});
    } else if (navigator.clipboard && typeof navigator.clipboard.writeText === 'function') {
      navigator.clipboard.writeText(resultText).then(() => told('The result is copied.'),
        () => told(`The result could not be copied: ${resultText}`));
    } else {
      told(`The result could not be copied: ${resultText}`);
    }
  });
  // The whole screen as text, read out on demand without the board's rule
  // lines; the focus goes back to where it was, so the next keys play.
  document.getElementById('read-screen').addEventListener('click', () => {
    screenText.textContent = Cricket.Announcer.readableRows(screenRows()).join('\n');
    say([screenText.textContent]);
    if (!(host.game !== null && host.game.over)) {
      focusTerminal();
    } else {
      againButton.focus();
    }
  });

  // For the browser test: the screen as text, one string a row.
  Cricket.page = {
    screen: screenRows,
    size: () => ({ columns: terminal.cols, rows: terminal.rows, font: terminal.options.fontSize }),
    games: () => host.games,
    waitingForKeys: () => host.waitingForKeys(),
    shownAll: () => host.unshownWrites === 0,
    over: () => host.game !== null && host.game.over,
    status: () => (host.game === null ? null : host.game.status),
    spokenCount: () => spokenCount,
    // A paste as the terminal takes one from the clipboard.
    paste: (text) => terminal.paste(text),
    scrollToBottom: () => terminal.scrollToBottom(),
    cursor: () => ({ x: terminal.buffer.active.cursorX, y: terminal.buffer.active.cursorY }),
    // The columns and rows the terminal's fit addon finds room for at a
    // font size, the font put back after.
    proposedAt: (size) => {
      const fitted = terminal.options.fontSize;
      terminal.options.fontSize = size;
      const proposed = fit.proposeDimensions();
      terminal.options.fontSize = fitted;
      return proposed;
    },
  };

  host.load();
})(window.Cricket);
