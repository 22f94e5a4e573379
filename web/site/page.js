// The page: the terminal widget (xterm.js) in the window, the game's host
// wired to it, the key row, the status line and Play again.
(function () {
  'use strict';

  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with "\n" alone
    cursorBlink: true,
    fontFamily: 'monospace',
    fontSize: CricketLayout.kLargestFont,
    scrollback: 1000,
  });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  const fitToWindow = () => CricketLayout.fitToWindow(terminal, fit);
  fitToWindow();
  window.addEventListener('resize', fitToWindow);

  const touchScreen = window.matchMedia('(pointer: coarse)').matches;
  const statusText = document.getElementById('status-text');
  const againButton = document.getElementById('again');

  const host = new GameHost(terminal, {
    onStart() {
      terminal.reset();
      fitToWindow();
      statusText.textContent = '';
      againButton.hidden = true;
      // On a touch screen the focus would bring up the soft keyboard; the
      // row of keys plays there, and a tap on the terminal gives it the
      // focus.
      if (!touchScreen) {
        terminal.focus();
      }
    },
    onOver(status) {
      statusText.textContent = `The game is over (exit status ${status}).`;
      againButton.hidden = false;
      if (!touchScreen) {
        againButton.focus();
      }
    },
    onFailure(message) {
      statusText.textContent = message;
    },
  });
  CricketKeyRow.wireKeyRow(document.getElementById('keys'), (data) => host.type(data));
  againButton.addEventListener('click', () => host.start());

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
    games: () => host.games,
    waitingForKeys: () => host.waitingForKeys(),
    shownAll: () => host.unshownWrites === 0,
    over: () => host.game !== null && host.game.over,
    status: () => (host.game === null ? null : host.game.status),
  };

  host.load();
})();
