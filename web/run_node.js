#!/usr/bin/env node
// Plays the browser build of the game in a console, through Node:
//
//   node web/run_node.js [--no-built-in-data] build-web/cricket.js [ARGUMENTS...]
//
// The game reads this process's standard input and writes its standard
// output and error, byte for byte as they are. Its working directory is the
// real one, so a page or team file there wins over the ones built into the
// program, as on Linux; its exit status is this process's.
//
// With --no-built-in-data the pages and team files built into the program
// are removed before it starts, so it reads the working directory alone, as
// a game run from the Linux build tree does (the golden transcripts of
// missing files need that).
'use strict';

const fs = require('fs');
const path = require('path');

// Emscripten 3.1.6 fetches its WebAssembly when fetch exists, which Node 20's
// fetch cannot do for the program's own file; without fetch it reads it as
// Node always did.
delete globalThis.fetch;

// The whole host file system is seen under this folder, so relative paths
// that climb out of the working directory still reach the same files.
const kHostRoot = '/host';

// The in-memory folder that holds the program's place and its built-in data
// (cmake/web.cmake lays it out).
const kBuiltInRoot = '/cricket';

// The bytes of standard input, handed out as the game asks for them.
function standardInput() {
  const chunks = [];
  let ended = false;
  let failure = null;
  let wake = null;
  const wakeReader = () => {
    if (wake !== null) {
      const reader = wake;
      wake = null;
      reader();
    }
  };
  process.stdin.on('data', (chunk) => {
    chunks.push(chunk);
    wakeReader();
  });
  process.stdin.on('end', () => {
    ended = true;
    wakeReader();
  });
  process.stdin.on('error', (error) => {
    failure = error;
    wakeReader();
  });
  return async (size) => {
    while (chunks.length === 0 && !ended && failure === null) {
      await new Promise((resolve) => {
        wake = resolve;
      });
    }
    if (chunks.length > 0) {
      const chunk = chunks[0];
      if (chunk.length <= size) {
        chunks.shift();
        return new Uint8Array(chunk);
      }
      chunks[0] = chunk.subarray(size);
      return new Uint8Array(chunk.subarray(0, size));
    }
    if (failure !== null) {
      throw failure;
    }
    return new Uint8Array(0);
  };
}

// Writes every byte, waiting while a non-blocking descriptor is full; any
// other failure is thrown, and the game reports it.
function writeAll(fd, bytes) {
  let offset = 0;
  while (offset < bytes.length) {
    try {
      offset += fs.writeSync(fd, bytes, offset, bytes.length - offset);
    } catch (error) {
      if (error.code !== 'EAGAIN') {
        throw error;
      }
    }
  }
}

// Removes a folder of the game's in-memory file system with all it holds.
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

function main() {
  let args = process.argv.slice(2);
  const withoutData = args[0] === '--no-built-in-data';
  if (withoutData) {
    args = args.slice(1);
  }
  const [program, ...gameArgs] = args;
  if (program === undefined) {
    process.stderr.write('usage: node run_node.js [--no-built-in-data] GAME.js [ARGUMENTS...]\n');
    process.exit(2);
  }
  const createCricket = require(path.resolve(program));
  const read = standardInput();
  // While a read waits, main has returned to Node's event loop and
  // Emscripten reports that as an exit; the game has not ended then.
  let reading = false;
  createCricket({
    arguments: gameArgs,
    thisProgram: path.basename(program, '.js'),
    preRun: [
      (game) => {
        game.FS.mkdir(kHostRoot);
        game.FS.mount(game.FS.filesystems.NODEFS, { root: '/' }, kHostRoot);
        game.FS.chdir(kHostRoot + process.cwd());
      },
    ],
    onRuntimeInitialized() {
      if (withoutData) {
        removeFolder(this.FS, kBuiltInRoot);
      }
    },
    cricketRead: async (fd, size) => {
      reading = true;
      try {
        return await read(size);
      } finally {
        reading = false;
      }
    },
    cricketWrite: writeAll,
    quit: (status, thrown) => {
      if (reading) {
        throw thrown;
      }
      process.exit(status);
    },
  });
}

main();
