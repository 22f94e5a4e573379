// Which of the game's functions are on the stack when it waits for the
// player: the census that web/asyncify_only.txt is made from.
//
// Only a function on the stack at a read of standard input can be paused
// and resumed, so only those need ASYNCIFY's instrumentation; every other
// function is left as the compiler made it. To find them, build the game
// with every function instrumented and named, then play every golden
// transcript through the Node runner with one byte per read, so that every
// read the game makes pauses, and note the functions on the stack each time:
//
//   cmake --preset web -B build-web-census -DCRICKET_WEB_ASYNCIFY_CENSUS=ON
//   NODE_PATH=/usr/share/nodejs cmake --build build-web-census -j6
//   rm -f /tmp/census
//   NODE_OPTIONS="--require $PWD/web/asyncify_census.js" CRICKET_CENSUS=/tmp/census \
//     tests/web/wasm_transcripts.sh --one-byte-reads node build-web-census/cricket.js \
//     build-web-census/cricket_scripted.js build-web-census/cricket_case_folder.js
//   node web/asyncify_census.js /tmp/census
//
// The last line prints the functions seen, sorted, one a line, written as
// Emscripten's lists want them (a space as ".", "," as "?", "&" as "#").
// The list keeps each of them by its full name, and a few more that a read
// can reach by another path than the transcripts take (a different count
// of bytes in hand): istreambuf_iterator's operator*, operator++ and ==,
// which read only when the stream's buffer is empty. To find those, link
// cricket_streamed by hand with --profiling-funcs added (its link line is
// in build-web/CMakeFiles/cricket_streamed.dir/link.txt), print it with
// `wasm-opt --print`, and follow the direct calls back from the import that
// reads (host_read) and from basic_streambuf's sgetc, sbumpc and uflow (a
// stream's underflow is called through its table): every function of the
// game and of the standard library's input on the way must be listed.
// (Facets the game never asks for, money_get, time_get and num_get for
// other numbers than long, are reached only through their tables.)
//
// Binaryen reads an entry with a "*" as a pattern, and a pattern counts as
// used only for the functions no earlier pattern took, so a wildcard over
// a listed name (console::*) makes the link warn of a "non-matching
// pattern". Two wildcards stay, each for a name that cannot be written out:
// std::istream's operator>>(int&) as "operator*(int#)", as binaryen cannot
// read a ">" that closes nothing; and os::*read_some*, the descriptor
// reading loops (read_some and read_some_retrying), as read_some is a
// function of its own in the game but inlined into the stream's underflow
// in the scripted game, which links the same list. The check is the test wasm_transcripts_one_byte
// (ctest --preset web): a function missing from the list makes some
// transcript go wrong when a read pauses inside it; the link must print no
// "non-matching pattern" or "non-existing function name" warning.
'use strict';

const fs = require('fs');

// The functions of the game's wasm on the current stack, innermost first.
function wasmFunctionsOnStack() {
  const limit = Error.stackTraceLimit;
  Error.stackTraceLimit = Infinity;
  const stack = new Error().stack;
  Error.stackTraceLimit = limit;
  const names = [];
  for (const line of stack.split('\n')) {
    const frame = line.match(/^\s+at (.*) \(wasm:\/\/wasm\/[^)]*\)$/);
    if (frame !== null) {
      names.push(frame[1].replace(/^[^.]*\.wasm\./, ''));
    }
  }
  return names;
}

// Watches every game this Node process loads: each read of standard input
// appends the names on the stack to the file CRICKET_CENSUS names.
function watchGames(censusFile) {
  const Module = require('module');
  const load = Module._load;
  Module._load = function loadAndWatch(...args) {
    const loaded = load.apply(this, args);
    // The runner loads the game by its absolute path, and nothing else so.
    if (typeof loaded !== 'function' || !require('path').isAbsolute(args[0])) {
      return loaded;
    }
    return (options) => loaded({
      ...options,
      cricketRead: (size) => {
        fs.appendFileSync(censusFile, wasmFunctionsOnStack().map((name) => `${name}\n`).join(''));
        return options.cricketRead(size);
      },
    });
  };
}

// The names as an -sASYNCIFY_ONLY list file wants them.
function listed(name) {
  return name.replace(/ /g, '.').replace(/,/g, '?').replace(/&/g, '#');
}

if (require.main === module) {
  const [censusFile] = process.argv.slice(2);
  if (censusFile === undefined) {
    console.error('usage: node web/asyncify_census.js CENSUS_FILE');
    process.exit(2);
  }
  const names = new Set(fs.readFileSync(censusFile, 'utf8').split('\n').filter((n) => n !== ''));
  process.stdout.write([...names].map(listed).sort().map((name) => `${name}\n`).join(''));
} else if (process.env.CRICKET_CENSUS) {
  watchGames(process.env.CRICKET_CENSUS);
}
