// The row of number keys and Enter that a touch screen plays with, so that
// the soft keyboard need not come up.
(function (Cricket) {
  'use strict';

  /// Sends each key's data-key to type() when it is tapped or clicked.
  function wireKeyRow(row, type) {
    for (const key of row.querySelectorAll('button')) {
      // Tapping a key must not move the focus to the terminal, which would
      // bring up the soft keyboard.
      key.addEventListener('pointerdown', (event) => event.preventDefault());
      key.addEventListener('click', () => type(key.dataset.key));
    }
  }

  Cricket.KeyRow = { wireKeyRow };
})((window.Cricket = window.Cricket || {}));
