// Loaded into the Node runner by the runner's test (node --require), to
// make a data file misbehave at a chosen moment that a test could not
// otherwise hit. CRICKET_TEST_HOOK names what and which file:
//
//   fifo-at-open:NAME   just before NAME is opened (after the game has
//                       looked at it and found a plain file), a pipe is
//                       put in its place;
//   fifo-at-open-then-back:NAME  the same, and once the pipe is open the
//                       plain file is put back;
//   read-would-wait:NAME  every read of NAME fails as a non-blocking read
//                       with nothing to give does (EAGAIN).
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [hook, name] = (process.env.CRICKET_TEST_HOOK || '').split(':');
const named = (file) => typeof file === 'string' && path.basename(file) === name;

if (hook === 'fifo-at-open' || hook === 'fifo-at-open-then-back') {
  const openSync = fs.openSync;
  fs.openSync = (file, ...rest) => {
    if (!named(file)) {
      return openSync(file, ...rest);
    }
    fs.renameSync(file, `${file}.plain`);
    execFileSync('mkfifo', [file]);
    const fd = openSync(file, ...rest);
    if (hook === 'fifo-at-open-then-back') {
      fs.renameSync(`${file}.plain`, file);
    }
    return fd;
  };
} else if (hook === 'read-would-wait') {
  const openSync = fs.openSync;
  const readSync = fs.readSync;
  const waiting = new Set();
  fs.openSync = (file, ...rest) => {
    const fd = openSync(file, ...rest);
    if (named(file)) {
      waiting.add(fd);
    }
    return fd;
  };
  fs.readSync = (fd, ...rest) => {
    if (waiting.has(fd)) {
      throw Object.assign(new Error('EAGAIN: resource temporarily unavailable, read'),
        { code: 'EAGAIN', errno: -11, syscall: 'read' });
    }
    return readSync(fd, ...rest);
  };
} else if (hook !== '') {
  throw new Error(`unknown CRICKET_TEST_HOOK: ${process.env.CRICKET_TEST_HOOK}`);
}
