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
// a game run from the Linux build tree of a checkout does (the golden
// transcripts of missing files need that).
//
// --one-byte-reads is for the tests alone: each read of standard input
// hands the game at most one byte, so the game pauses at every byte it
// reads, wherever in its code the read is made.
'use strict';

const fs = require('fs');
const path = require('path');
const tty = require('tty');

// Emscripten 3.1.6 loads a separate .wasm with fetch whenever fetch exists,
// and Node 20's fetch cannot read a file; without it the file is read as
// Node always did. (A single-file build carries its wasm and needs neither.)
delete globalThis.fetch;

// The whole host file system is seen under this folder, so relative paths
// that climb out of the working directory still reach the same files.
const kHostRoot = '/host';

// The in-memory folder that holds the program's place and its built-in data
// (cmake/web.cmake lays it out).
const kBuiltInRoot = '/cricket';

// Reads up to size bytes of standard input, as the game's read(2) would:
// an empty array at its end, and a thrown error when it fails (a folder,
// say). A non-blocking standard input that has nothing yet is waited for.
function readStandardInput(size) {
  const buffer = Buffer.alloc(size);
  return new Promise((resolve, reject) => {
    const attempt = () => {
      fs.read(0, buffer, 0, size, null, (error, count) => {
        if (error !== null && error.code === 'EAGAIN') {
          setTimeout(attempt, 5);
        } else if (error !== null) {
          reject(error);
        } else {
          resolve(new Uint8Array(buffer.buffer, buffer.byteOffset, count));
        }
      });
    };
    attempt();
  });
}

// How long a write waits before it tries a full non-blocking descriptor
// again, so that the wait does not spin.
const kFullOutputPauseMs = 5;
const pause = new Int32Array(new SharedArrayBuffer(4));

// The device number of a pty's master side (/dev/ptmx, 5:2).
const kPtyMaster = (5 << 8) | 2;

// Whether a full non-blocking descriptor can never take more: the master
// side of a pty whose other side has closed says "not yet" to every write
// for ever. Linux's game learns it from poll (POLLHUP), which Node does not
// offer; a read of the master side says it (EIO) instead, once what is
// waiting there (the echo of what the game wrote) has been read. Only such
// a master is asked, and only once it is full; what is read from it is
// dropped, as the game never reads its output back.
function hungUp(fd) {
  const waiting = Buffer.alloc(4096);
  try {
    if (fs.fstatSync(fd).rdev !== kPtyMaster) {
      return false;
    }
    for (let read = 0; read < 16; ++read) {
      if (fs.readSync(fd, waiting, 0, waiting.length, null) === 0) {
        return true;
      }
    }
  } catch (error) {
    return error.code === 'EIO';
  }
  return false;  // more to read yet: asked again at the next full write
}

// Writes every byte, waiting while a non-blocking descriptor is full; any
// other failure is thrown, and the game reports it. A write that takes
// nothing is a failure, not a reason to try for ever, and so is a
// descriptor that has hung up.
function writeAll(fd, bytes) {
  let offset = 0;
  while (offset < bytes.length) {
    let written;
    try {
      written = fs.writeSync(fd, bytes, offset, bytes.length - offset);
    } catch (error) {
      if (error.code !== 'EAGAIN') {
        throw error;
      }
      if (hungUp(fd)) {
        throw Object.assign(new Error('the terminal has hung up'), { code: 'EIO' });
      }
      Atomics.wait(pause, 0, 0, kFullOutputPauseMs);
      continue;
    }
    if (written === 0) {
      throw Object.assign(new Error('a write took nothing'), { code: 'EIO' });
    }
    offset += written;
  }
}

// Emscripten's view of the host's files refuses to show an entry that is
// neither a file, a folder nor a link, so a pipe or a socket in the working
// folder would look missing and the built-in file would be read instead.
// Shown as what they are, the game sees them and refuses them as on Linux.
//
// A symbolic link's target is given as the host path it leads to, seen
// under kHostRoot, so that a link in the working folder (India ->
// India.real, or to anywhere else) is followed as on Linux; Emscripten's own
// answer is a path relative to the host's root, which would not be found.
function showEveryKindOfEntry(FS) {
  const NODEFS = FS.filesystems.NODEFS;
  NODEFS.createNode = (parent, name, mode) => {
    const node = FS.createNode(parent, name, mode);
    node.node_ops = NODEFS.node_ops;
    node.stream_ops = NODEFS.stream_ops;
    return node;
  };
  NODEFS.node_ops.readlink = (node) => {
    const hostPath = NODEFS.realPath(node);
    try {
      const target = fs.readlinkSync(hostPath);
      if (path.isAbsolute(target)) {
        return kHostRoot + target;
      }
      // A link in a working folder without a name is followed from where
      // the link lies, in the game's own view.
      if (!path.isAbsolute(hostPath)) {
        return target;
      }
      return kHostRoot + path.resolve(path.dirname(hostPath), target);
    } catch (error) {
      if (!error.code) {
        throw error;
      }
      throw new FS.ErrnoError(NODEFS.convertNodeCode(error));
    }
  };
}

// The game's own value of O_NONBLOCK (Emscripten's C library, as Linux's).
const kGameNonBlocking = 0o4000;

// The game's data files are opened as on Linux, without waiting: a name
// that leads to a pipe, or to a file another program holds a lease on,
// gives its answer at once instead of holding the game up. Emscripten drops
// O_NONBLOCK before it asks Node to open a file, so it is put back here; a
// read that would then wait fails with EAGAIN, which the game reports.
function openWithoutWaiting(FS) {
  const NODEFS = FS.filesystems.NODEFS;
  const flagsForNode = NODEFS.flagsForNode;
  NODEFS.flagsForNode = (flags) =>
    flagsForNode(flags) | ((flags & kGameNonBlocking) !== 0 ? fs.constants.O_NONBLOCK : 0);
}

// While a data file is open, the game is told about what was opened, as
// Linux tells it: Emscripten would answer the game's look at an open file
// from its name, which another program may have swapped again since.
function describeWhatWasOpened(FS) {
  const NODEFS = FS.filesystems.NODEFS;
  const { open, close } = NODEFS.stream_ops;
  const getattr = NODEFS.node_ops.getattr;
  NODEFS.stream_ops.open = (stream) => {
    open(stream);
    if (stream.nfd !== undefined) {
      stream.node.opened = fs.fstatSync(stream.nfd);
    }
  };
  NODEFS.stream_ops.close = (stream) => {
    delete stream.node.opened;
    close(stream);
  };
  NODEFS.node_ops.getattr = (node) => {
    const opened = node.opened;
    if (opened === undefined) {
      return getattr(node);
    }
    const { dev, ino, mode, nlink, uid, gid, rdev, size, atime, mtime, ctime, blksize, blocks } =
      opened;
    return { dev, ino, mode, nlink, uid, gid, rdev, size, atime, mtime, ctime, blksize, blocks };
  };
}

// The folder in which the working directory is seen when the system cannot
// name it (it was removed, or its path is longer than the system's limit):
// the folder itself, "." of this process, is shown there, so its files are
// found as the Linux game finds them.
const kNamelessWorkingFolder = '/working-folder';

// Makes the game's working directory this process's: seen under kHostRoot
// by its name, so that links and relative paths that climb out of it reach
// the same files as on Linux, or else, when it has no name the system can
// give, as the folder "." itself.
function enterWorkingFolder(FS) {
  try {
    FS.chdir(kHostRoot + process.cwd());
    return;
  } catch (error) {
    if (!error.code && !(error instanceof FS.ErrnoError)) {
      throw error;
    }
  }
  FS.mkdir(kNamelessWorkingFolder);
  FS.mount(FS.filesystems.NODEFS, { root: '.' }, kNamelessWorkingFolder);
  FS.chdir(kNamelessWorkingFolder);
}

// What Node says when it cannot set the game's memory aside: under a limit
// of the address space (ulimit -v) at or below the 8 GiB and more that
// Node's WebAssembly reserves for each memory, unless Node is started with
// --disable-wasm-trap-handler (as build-web/cricket-node starts it where
// its Node has that option).
const kWasmMemoryRefused = /Cannot allocate Wasm memory|WebAssembly\.Memory\(\): could not allocate/;

// A fault of this runner (not of the game, which reports its own) ends the
// game with one line on standard error and status 1, as the Linux game's
// own failures do, rather than with a page of script; a control character
// in it (a path may hold any) is shown as '?'. Memory that cannot be had
// is said in the game's own words. Emscripten's way of ending the program
// (ExitStatus) is left to it.
function endOnRunnerFault(programName) {
  const end = (fault) => {
    if (fault !== null && typeof fault === 'object' && fault.name === 'ExitStatus') {
      return;
    }
    let message = String(fault instanceof Error ? fault.message : fault).split('\n')[0]
      // eslint-disable-next-line no-control-regex -- what must not reach the terminal
      .replace(/[\x00-\x1f\x7f-\x9f]/g, '?');
    if (kWasmMemoryRefused.test(message)) {
      message = 'out of memory';
    }
    try {
      fs.writeSync(2, `${programName}: ${message}\n`);
    } finally {
      process.exit(1);
    }
  };
  process.on('uncaughtException', end);
  process.on('unhandledRejection', end);
}

// A terminal that hangs up (its window closed, its tmux server killed) is
// the game's to report, as on Linux: the read or write that finds it gone
// fails, and the game ends with its line and status 1. Node's own handling
// is kept out of it: a SIGHUP does not end this process by the signal, and
// at its end Node does not put back the modes of a terminal that is gone
// (it would abort, with a page of its own, when that fails). The runner
// changes no terminal's mode, so nothing needs putting back: the standard
// descriptors that were terminals are closed before Node's end looks at
// them.
function leaveHangUpsToTheGame() {
  const terminals = [0, 1, 2].filter((fd) => tty.isatty(fd));
  process.on('SIGHUP', () => {});
  process.on('exit', () => {
    for (const fd of terminals) {
      try {
        fs.closeSync(fd);
      } catch (error) {
        // already closed: nothing to put back
      }
    }
  });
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

const kOptions = ['--no-built-in-data', '--one-byte-reads'];

function main() {
  const args = process.argv.slice(2);
  const options = new Set();
  while (kOptions.includes(args[0])) {
    options.add(args.shift());
  }
  const withoutData = options.has('--no-built-in-data');
  const readSize = options.has('--one-byte-reads') ? () => 1 : (size) => size;
  const [program, ...gameArgs] = args;
  if (program === undefined) {
    process.stderr.write(
      'usage: node run_node.js [--no-built-in-data] [--one-byte-reads] GAME.js [ARGUMENTS...]\n');
    process.exit(2);
  }
  const programName = path.basename(program, '.js');
  endOnRunnerFault(programName);
  leaveHangUpsToTheGame();
  const createCricket = require(path.resolve(program));
  // While a read waits, main has returned to Node's event loop and
  // Emscripten reports that as an exit; the game has not ended then.
  let reading = false;
  createCricket({
    arguments: gameArgs,
    thisProgram: programName,
    // Emscripten's own lines on a fault that ends the game before it runs
    // (its wasm refused, say): the fault itself is reported above, once.
    printErr: () => {},
    preRun: [
      (game) => {
        showEveryKindOfEntry(game.FS);
        openWithoutWaiting(game.FS);
        describeWhatWasOpened(game.FS);
        game.FS.mkdir(kHostRoot);
        game.FS.mount(game.FS.filesystems.NODEFS, { root: '/' }, kHostRoot);
        enterWorkingFolder(game.FS);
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
        return await readStandardInput(readSize(size));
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
