// One more size pass of wasm-opt over a linked game, in place:
//
//   node cmake/shrink_wasm.js WASM_OPT cricket_streamed.wasm
//   node cmake/shrink_wasm.js WASM_OPT cricket.js
//
// A .wasm is optimised as it is; a single-file build's .js has its wasm
// written inside in base64, which is taken out, optimised the same way and
// written back, so that both builds of the page's game keep the same wasm
// (tests/web/same_wasm_test.js). The pass only shrinks the code: the names
// of what the wasm imports and exports stay, so the script that loads it
// is unchanged.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// The features Emscripten's output uses, so that wasm-opt neither refuses it
// nor adds any it lacks.
const kPass = ['-Oz', '--mvp-features', '--enable-mutable-globals'];
const kEmbedded = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/;

function shrink(wasmOpt, bytes) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-wasm-'));
  try {
    const input = path.join(scratch, 'in.wasm');
    const output = path.join(scratch, 'out.wasm');
    fs.writeFileSync(input, bytes);
    execFileSync(wasmOpt, [...kPass, input, '-o', output], { stdio: 'inherit' });
    return fs.readFileSync(output);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

function main() {
  const [wasmOpt, file] = process.argv.slice(2);
  if (file === undefined) {
    console.error('usage: node cmake/shrink_wasm.js WASM_OPT FILE.wasm|FILE.js');
    process.exit(2);
  }
  if (file.endsWith('.wasm')) {
    fs.writeFileSync(file, shrink(wasmOpt, fs.readFileSync(file)));
    return;
  }
  const script = fs.readFileSync(file, 'latin1');
  const found = script.match(kEmbedded);
  if (found === null) {
    console.error(`${file} holds no wasm in base64`);
    process.exit(1);
  }
  const shrunk = shrink(wasmOpt, Buffer.from(found[1], 'base64')).toString('base64');
  const start = found.index + found[0].length - found[1].length;
  fs.writeFileSync(file, script.slice(0, start) + shrunk + script.slice(start + found[1].length),
    'latin1');
}

main();
