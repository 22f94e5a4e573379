// The page: the terminal widget (xterm.js) in the window, the game's host
// wired to it, the key row, what a screen reader hears, and the end of a
// game with Play again.
(function () {
  'use strict';

  const touchScreen = window.matchMedia('(pointer: coarse)').matches;
  const portrait = window.matchMedia('(orientation: portrait)');
  const box = document.getElementById('play');
  const keyRow = document.getElementById('keys');
  const statusLine = document.getElementById('status');
  const end = document.getElementById('end');
  const endWords = document.getElementById('end-words');
  const againButton = document.getElementById('again');
  const spoken = document.getElementById('spoken');
  const screenText = document.getElementById('screen-text');

  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with "\n" alone
    cursorBlink: true,
    fontFamily: 'monospace',
    scrollback: 1000,
  });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  // Tab leaves the terminal for the page's buttons, as on any page; the
  // game has no use for it.
  terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');

  const fitToWindow = () => CricketLayout.fitToWindow(terminal, fit, box,
    touchScreen && portrait.matches);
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

  let lastTurn = '';
  const host = new GameHost(terminal, {
    onStart() {
      terminal.reset();
      statusLine.textContent = '';
      end.hidden = true;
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
      lastTurn = text;
      say(CricketAnnouncer.spokenLines(text));
    },
    onOver(status) {
      keyRow.hidden = true;
      endWords.textContent = CricketAnnouncer.endWords(lastTurn, status);
      say([endWords.textContent, 'Play again?']);
      end.hidden = false;
      againButton.focus();
    },
    onRefused() {
      statusLine.textContent =
        `That paste was not typed in: it is larger than ${kPasteLimit / 1024} KiB.`;
    },
    onFailure(message) {
      statusLine.textContent = message;
    },
  });
  CricketKeyRow.wireKeyRow(keyRow, (data) => host.type(data));
  againButton.addEventListener('click', () => host.start());
  // The whole screen as text, read out on demand.
  document.getElementById('read-screen').addEventListener('click', () => {
    screenText.textContent = screenRows().join('\n').replace(/\n+$/, '');
    say([screenText.textContent]);
  });

  // For the browser test: the screen as text, one string a row.
  window.cricketPage = {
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
  };

  host.load();
})();
