// One golden transcript's game played in this Node process, as the page
// plays it: each read gets the next typed line. What ball_screen_rows.js
// and innings_result_test.js share.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

// Emscripten loads a separate .wasm with fetch whenever fetch exists, and
// Node's fetch cannot read a file (as in web/run_node.js).
delete globalThis.fetch;

const kSource = path.join(__dirname, '../..');

/// Makes the working folder of the case whose files are base.* (the
/// fixtures and the case's .setup), with the same program as the
/// transcript tests' (CASE_FOLDER_JS).
function caseFolder(caseFolderJs, base, folder) {
  const setup = fs.existsSync(`${base}.setup`) ? [path.relative(kSource, `${base}.setup`)] : [];
  childProcess.execFileSync(process.execPath, [path.join(kSource, 'web/run_node.js'),
    '--no-built-in-data', caseFolderJs, 'tests/fixtures', path.relative(kSource, folder), ...setup],
  { cwd: kSource, stdio: 'inherit' });
}

// Plays one case in process: each read gets the next typed line, whose echo
// goes on the screen after what the game wrote so far; hooks are more of
// the Module's options. Resolves to { output, screen, status }.
function play(createCricket, args, folder, hooks = {}) {
  return new Promise((resolve) => {
    const typed = fs.readFileSync(path.join(folder, '..', 'typed.in'), 'utf8');
    const lines = typed.match(/[^\n]*\n|[^\n]+$/g) || [];
    const output = [];
    let screen = '';
    let reading = false;
    createCricket({
      ...hooks,
      arguments: args,
      preRun: [(game) => {
        game.FS.mkdir('/host');
        game.FS.mount(game.FS.filesystems.NODEFS, { root: '/' }, '/host');
        game.FS.chdir(`/host${folder}`);
      }],
      onRuntimeInitialized() {
        removeFolder(this.FS, '/cricket');
      },
      cricketRead: async () => {
        reading = true;
        await null;
        reading = false;
        const line = lines.shift();
        if (line === undefined) {
          return new Uint8Array(0);
        }
        screen += `${line.replace('\n', '')}\r\n`;
        return new Uint8Array(Buffer.from(line, 'utf8'));
      },
      cricketWrite: (fd, bytes) => {
        if (fd === 1) {
          output.push(Buffer.from(bytes));
          screen += Buffer.from(bytes).toString('utf8');
        }
      },
      quit: (status, thrown) => {
        if (!reading) {
          resolve({ output: Buffer.concat(output), screen, status });
        }
        throw thrown;
      },
    });
    catchExits();
  });
}

function removeFolder(FS, folder) {
  for (const name of FS.readdir(folder)) {
    if (name === '.' || name === '..') {
      continue;
    }
    const entry = `${folder}/${name}`;
    if (FS.isDir(FS.lstat(entry).mode)) {
      removeFolder(FS, entry);
    } else {
      FS.unlink(entry);
    }
  }
  FS.rmdir(folder);
}

// A game's exit travels up as an exception with no handler; it is how the
// game ends. Every copy of the game's script adds listeners that know only
// its own exits: they are replaced by one that knows them all.
function catchExits() {
  for (const event of ['uncaughtException', 'unhandledRejection']) {
    process.removeAllListeners(event);
    process.on(event, (error) => {
      if (!error || error.name !== 'ExitStatus') {
        console.log(`FAILED: ${error && error.stack}`);
        process.exit(1);
      }
    });
  }
}

module.exports = { caseFolder, play };
