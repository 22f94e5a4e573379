// The page's input queue (web/site/input_queue.js) without a browser: lines
// handed over, the game's reads taking them; and the game's host
// (web/site/game_host.js) keeping the keys of one game from the next.
//
//   node tests/web/input_queue_test.js
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { InputQueue, KeyQueue, kPasteLimit } = require(path.join(__dirname, '../../web/site/input_queue.js'));

const text = (bytes) => Buffer.from(bytes).toString('utf8');
const line = (value) => new Uint8Array(Buffer.from(value, 'utf8'));
const turn = () => new Promise((resolve) => setImmediate(resolve));

// Each check: a name and an async function that throws when it fails.
const checks = [
  ['a queued line is read whole when it fits', async () => {
    const input = new InputQueue();
    input.hand(line('4\n'));
    assert.strictEqual(text(await input.read(4096)), '4\n');
  }],
  ['a line exactly as long as the read is read whole, and the next after it', async () => {
    const input = new InputQueue();
    input.hand(line('12'));
    input.hand(line('3\n'));
    assert.strictEqual(text(await input.read(2)), '12');
    assert.strictEqual(text(await input.read(10)), '3\n');
  }],
  ['a line longer than the read is taken in parts, in order', async () => {
    const input = new InputQueue();
    input.hand(line('Zoë Ünal\n'));
    input.hand(line('2\n'));
    const parts = [];
    for (let read = 0; read < 5; read += 1) {
      parts.push(Array.from(await input.read(3)));
    }
    assert.deepStrictEqual(parts, [[0x5a, 0x6f, 0xc3], [0xab, 0x20, 0xc3], [0x9c, 0x6e, 0x61],
      [0x6c, 0x0a], [0x32, 0x0a]]);
  }],
  ['a read waits until a line is handed over', async () => {
    const input = new InputQueue();
    let got = null;
    const reading = input.read(100).then((bytes) => {
      got = text(bytes);
    });
    await turn();
    assert.strictEqual(got, null, 'the read did not wait');
    assert.strictEqual(input.waiting(), true, 'the queue does not say the game waits');
    input.hand(line('7\n'));
    await reading;
    assert.strictEqual(got, '7\n');
    assert.strictEqual(input.waiting(), false, 'the queue still says the game waits');
  }],
  ['the end of input ends this read and every later one', async () => {
    const input = new InputQueue();
    input.hand(line('1\n'));
    input.hand(null);
    input.hand(line('2\n'));
    const reads = [];
    for (let read = 0; read < 4; read += 1) {
      reads.push(text(await input.read(10)));
    }
    assert.deepStrictEqual(reads, ['1\n', '', '', '']);
    assert.strictEqual(input.waiting(), false, 'an ended queue says the game waits');
  }],
  ['the end of input wakes a waiting read', async () => {
    const input = new InputQueue();
    const reading = input.read(10);
    await turn();
    input.hand(null);
    assert.strictEqual((await reading).length, 0);
  }],
  ['nothing queued and no read: the game is not waiting', async () => {
    const input = new InputQueue();
    assert.strictEqual(input.waiting(), false);
    input.hand(line('3\n'));
    const reading = input.read(10);
    assert.strictEqual(input.waiting(), false, 'a read with a line queued is not a wait');
    await reading;
  }],
  ['keys are kept and given back in the order they came', async () => {
    const keys = new KeyQueue();
    for (const data of ['2', '\r', '1\r\n3\r']) {
      assert.strictEqual(keys.keep(data), true);
    }
    assert.deepStrictEqual([keys.next(), keys.next(), keys.next(), keys.next()],
      ['2', '\r', '1\r\n3\r', undefined]);
  }],
  ['a paste of 64 KiB is kept; one byte more is refused, and the keys around it stay', async () => {
    assert.strictEqual(kPasteLimit, 65536);
    const keys = new KeyQueue();
    assert.strictEqual(keys.keep('4'), true);
    assert.strictEqual(keys.keep('y'.repeat(65536)), true);
    assert.strictEqual(keys.keep('y'.repeat(65537)), false);
    // 21,846 two-byte characters are 43,692 bytes; as three-byte ones, 65,538.
    assert.strictEqual(keys.keep('ë'.repeat(21846)), true);
    assert.strictEqual(keys.keep('李'.repeat(21846)), false);
    assert.strictEqual(keys.keep('\r'), true);
    assert.deepStrictEqual([keys.next(), keys.next().length, keys.next().length, keys.next()],
      ['4', 65536, 21846, '\r']);
  }],
  ['a 64 MB paste is refused at once', async () => {
    const keys = new KeyQueue();
    const paste = '1'.repeat(64 * 1024 * 1024);
    const started = process.hrtime.bigint();
    assert.strictEqual(keys.keep(paste), false);
    assert.ok(process.hrtime.bigint() - started < 50000000n, 'the refusal took 50 ms or more');
    assert.strictEqual(keys.next(), undefined);
  }],
];

// The game's host as the page loads it, in a context of its own whose
// window is the context: the line editor, the input queue and the host's
// scripts, a terminal that takes what is written a turn later, and a game
// as small as the host needs (it asks, reads one line, answers and ends),
// which logs each line it reads.
function pageWithHost() {
  const context = vm.createContext({ TextEncoder, TextDecoder, setTimeout, console });
  context.window = context;
  context.addEventListener = () => {};
  for (const script of ['line_editor.js', 'input_queue.js', 'game_host.js']) {
    const file = path.join(__dirname, '../../web/site', script);
    vm.runInContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
  }
  const read = [];
  context.createCricket = (options) => {
    const game = { FS: { chdir: () => {} } };
    for (const step of options.preRun) {
      step(game);
    }
    return (async () => {
      options.cricketWrite(1, line('Your answer? '));
      const answer = text(await options.cricketRead(4096));
      read.push(answer);
      options.cricketWrite(1, line(`You said ${answer}`));
      try {
        options.quit(0, { name: 'ExitStatus', status: 0 });
      } catch (exit) {
        // The game's exit travels up to here.
      }
      return game;
    })();
  };
  const terminal = {
    cols: 80,
    buffer: { active: { cursorX: 0 } },
    onData(listener) {
      this.type = listener;
    },
    write(data, parsed) {
      setImmediate(parsed);
    },
  };
  const over = [];
  const host = new context.Cricket.GameHost(terminal, {
    onLoading: () => {}, onStart: () => {}, onTurn: () => {}, onRefused: () => {},
    onOver: (status) => over.push(status),
    onFailure: (message) => assert.fail(message),
  });
  return { host, terminal, read, over };
}

// Until the host's game waits for keys with none kept, or has ended (or
// the time is up).
async function waitForKeys(host) {
  for (let step = 0; step < 100 && !host.waitingForKeys() && !host.game.over; step += 1) {
    await new Promise((resolve) => setTimeout(resolve, 1));
  }
  assert.ok(host.waitingForKeys(), 'the game does not wait for keys with none kept');
}

async function untilOver(over, games) {
  for (let step = 0; step < 100 && over.length < games; step += 1) {
    await new Promise((resolve) => setTimeout(resolve, 1));
  }
  assert.strictEqual(over.length, games, 'the game did not end');
}

checks.push(
  ['keys typed at the end of a game do not reach the next one after Play again', async () => {
    const { host, terminal, read, over } = pageWithHost();
    host.start();
    await waitForKeys(host);
    terminal.type('1\r');
    await untilOver(over, 1);
    terminal.type('2\r');
    host.start();
    await waitForKeys(host).finally(() => assert.deepStrictEqual(read, ['1\n'], 'the next game read'));
    terminal.type('3\r');
    await untilOver(over, 2);
    assert.deepStrictEqual(read, ['1\n', '3\n']);
  }],
  ['keys typed ahead of a game\'s last answer do not reach the next one after Play again', async () => {
    const { host, terminal, read, over } = pageWithHost();
    host.start();
    await waitForKeys(host);
    terminal.type('1\r');
    terminal.type('9\r');
    await untilOver(over, 1);
    host.start();
    await waitForKeys(host).finally(() => assert.deepStrictEqual(read, ['1\n'], 'the next game read'));
    terminal.type('4\r');
    await untilOver(over, 2);
    assert.deepStrictEqual(read, ['1\n', '4\n']);
  }],
);

// What the host writes to the terminal, as text, each write apart; the
// cursor stands after the question once the terminal has parsed it.
function recording(terminal) {
  const written = [];
  const write = terminal.write;
  terminal.write = (data, parsed) => {
    const shown = typeof data === 'string' ? data : text(data);
    written.push(shown);
    write.call(terminal, data, () => {
      if (shown.endsWith('Your answer? ')) {
        terminal.buffer.active.cursorX = 'Your answer? '.length;
      }
      parsed();
    });
  };
  return written;
}

checks.push(
  ['keys typed before the question shows start their line after it', async () => {
    const { host, terminal, read, over } = pageWithHost();
    const written = recording(terminal);
    terminal.type('ab\x7f');
    host.start();
    await waitForKeys(host);
    // "b" was drawn at column 14, after the question's 13 and "a".
    assert.deepStrictEqual(written.slice(-1), [`ab\x1b[${'Your answer? '.length + 2}G\x1b[J`]);
    terminal.type('\r');
    await untilOver(over, 1);
    assert.deepStrictEqual(read, ['a\n']);
  }],
  ['a terminal made narrower while the game waits wraps the line at its new width', async () => {
    const { host, terminal, over } = pageWithHost();
    const written = recording(terminal);
    host.start();
    await waitForKeys(host);
    terminal.cols = 20;
    terminal.type('abcdefgh');
    await waitForKeys(host);
    terminal.type('\x7f');
    await waitForKeys(host);
    terminal.type('\x7f');
    await waitForKeys(host);
    // After the question's 13 columns, "abcdefg" fills the row and "h"
    // wraps to the next: its erase stays on that row, the "g"'s climbs back.
    assert.deepStrictEqual(written.slice(-3), ['abcdefgh', '\x1b[1G\x1b[J', '\x1b[1A\x1b[20G\x1b[J']);
    terminal.type('\r');
    await untilOver(over, 1);
  }],
);

// A read that never comes back must fail its check, not end the test.
function withinASecond(check) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error('a read never came back')), 1000);
  });
  return Promise.race([check(), late]).finally(() => clearTimeout(timer));
}

async function main() {
  let failed = 0;
  for (const [name, check] of checks) {
    try {
      await withinASecond(check);
      console.log(`ok: ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED: ${name}: ${error.message}`);
    }
  }
  console.log(`${checks.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
