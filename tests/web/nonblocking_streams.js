// Plays a game under Node with a standard stream left non-blocking, the
// way another program may hand it over, and the other end slow:
//
//   node tests/web/nonblocking_streams.js output|input INPUT_FILE OUTPUT_FILE COMMAND...
//
// output: standard output is a non-blocking pipe that nobody reads for half
// a second, so it fills and the game's write finds it full ("not yet");
// then it is read to its end.
// input: standard input is a non-blocking pipe whose writer sends
// INPUT_FILE only after half a second, so the game's first read finds
// nothing yet.
// Either way the game must wait, not fail: what it wrote goes to
// OUTPUT_FILE, its standard error to this one's, and this program's exit
// status is the game's.
'use strict';

const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kLateMs = 500;
const kPollMs = 2;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A pipe with a name, both ends opened without waiting: [reader, writer].
function nonBlockingPipe(folder) {
  const fifo = path.join(folder, 'pipe');
  execFileSync('mkfifo', [fifo]);
  const { O_RDONLY, O_WRONLY, O_NONBLOCK } = fs.constants;
  const reader = fs.openSync(fifo, O_RDONLY | O_NONBLOCK);
  const writer = fs.openSync(fifo, O_WRONLY | O_NONBLOCK);
  return [reader, writer];
}

// Reads a non-blocking descriptor to its end, waiting while it is empty.
async function readToEnd(fd) {
  const parts = [];
  const block = Buffer.alloc(65536);
  for (;;) {
    let got;
    try {
      got = fs.readSync(fd, block, 0, block.length, null);
    } catch (error) {
      if (error.code !== 'EAGAIN') {
        throw error;
      }
      await sleep(kPollMs);
      continue;
    }
    if (got === 0) {
      return Buffer.concat(parts);
    }
    parts.push(Buffer.from(block.subarray(0, got)));
  }
}

// Writes every byte to a non-blocking descriptor, waiting while it is full.
async function writeAll(fd, bytes) {
  let offset = 0;
  while (offset < bytes.length) {
    try {
      offset += fs.writeSync(fd, bytes, offset, bytes.length - offset);
    } catch (error) {
      if (error.code !== 'EAGAIN') {
        throw error;
      }
      await sleep(kPollMs);
    }
  }
}

// Node starts a child with its standard streams made blocking, so the
// child leaves its stream non-blocking itself (perl, which Debian always
// has) before it becomes the game.
function leavingNonBlocking(fd, command) {
  const script = 'use Fcntl; my ($mode, $fd) = splice(@ARGV, 0, 2);' +
    ' open(my $stream, $mode, $fd) or die "$fd: $!\\n";' +
    ' fcntl($stream, F_SETFL, fcntl($stream, F_GETFL, 0) | O_NONBLOCK) or die "$!\\n";' +
    ' exec @ARGV or die "$ARGV[0]: $!\\n"';
  return ['perl', ['-e', script, fd === 0 ? '<&=' : '>&=', String(fd), ...command]];
}

const exited = (child) =>
  new Promise((resolve) => child.on('exit', (code) => resolve(code === null ? 128 : code)));

async function main() {
  const [mode, inputFile, outputFile, ...command] = process.argv.slice(2);
  if (!['output', 'input'].includes(mode) || command.length === 0) {
    console.error('usage: node nonblocking_streams.js output|input INPUT OUTPUT COMMAND...');
    process.exit(2);
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-pipe-'));
  try {
    const [reader, writer] = nonBlockingPipe(folder);
    if (mode === 'output') {
      const input = fs.openSync(inputFile, 'r');
      const child = spawn(...leavingNonBlocking(1, command), { stdio: [input, writer, 'inherit'] });
      fs.closeSync(writer);
      fs.closeSync(input);
      await sleep(kLateMs);
      const [output, status] = await Promise.all([readToEnd(reader), exited(child)]);
      fs.writeFileSync(outputFile, output);
      process.exitCode = status;
    } else {
      const output = fs.openSync(outputFile, 'w');
      const child = spawn(...leavingNonBlocking(0, command), { stdio: [reader, output, 'inherit'] });
      fs.closeSync(reader);
      fs.closeSync(output);
      const status = exited(child);
      await sleep(kLateMs);
      await writeAll(writer, fs.readFileSync(inputFile));
      fs.closeSync(writer);
      process.exitCode = await status;
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`nonblocking_streams: ${error.message}`);
  process.exit(2);
});
