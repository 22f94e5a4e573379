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
// The list keeps each of them, and wildcards for the parts of the standard
// library's streams and number parsing and of the game's own reading that a
// read could reach by another path than the transcripts take (a different
// answer, a different count of bytes in hand). A name that holds ">>"
// (std::istream's operator>>) cannot be listed, as binaryen cannot read it:
// the wildcard of its class stands in for it. The check is the test
// wasm_transcripts_one_byte (ctest --preset web): a function missing from
// the list makes some transcript go wrong when a read pauses inside it.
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
      cricketRead: (fd, size) => {
        fs.appendFileSync(censusFile, wasmFunctionsOnStack().map((name) => `${name}\n`).join(''));
        return options.cricketRead(fd, size);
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
