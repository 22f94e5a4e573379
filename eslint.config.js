// ESLint's recommended rules over the project's JavaScript: `npx eslint .`
// (the web step of CI runs it). The page's scripts are classic scripts in
// the browser, with xterm.js and the game's loader beside them; everything
// else is a CommonJS script for Node, and the tests and benchmarks that
// drive a browser also hold functions that run in the page.
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['build/', 'build-*/', 'out/', 'node_modules/'] },
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      // A `catch (refused)` names what it ignores.
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    files: ['web/site/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        Terminal: 'readonly',  // xterm.js
        FitAddon: 'readonly',  // xterm.js's fit addon
        createCricket: 'readonly',  // the game's loader, cricket.js
      },
    },
  },
  {
    // The page's scripts that Node's tests load as modules too.
    files: ['web/site/announcer.js', 'web/site/input_queue.js', 'web/site/line_editor.js'],
    languageOptions: { globals: { module: 'readonly' } },
  },
  {
    files: ['tests/web/browser_*.js', 'bench/web_*.js', 'web/make_icons.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
