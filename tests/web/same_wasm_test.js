// The two builds of the page's game hold the same WebAssembly: the one
// written into cricket.js (opened from disk) and cricket_streamed.wasm
// (served over HTTP).
//
//   node tests/web/same_wasm_test.js cricket.js cricket_streamed.wasm
'use strict';

const fs = require('fs');

const [singleFile, wasmFile] = process.argv.slice(2);
const script = fs.readFileSync(singleFile, 'utf8');
const embedded = script.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/);
if (embedded === null) {
  console.log(`FAILED: ${singleFile} holds no wasm`);
  process.exit(1);
}
const inScript = Buffer.from(embedded[1], 'base64');
const onItsOwn = fs.readFileSync(wasmFile);
if (!inScript.equals(onItsOwn)) {
  console.log(`FAILED: the wasm in ${singleFile} (${inScript.length} bytes) is not ${wasmFile} ` +
    `(${onItsOwn.length} bytes)`);
  process.exit(1);
}
console.log(`ok: the same ${onItsOwn.length} bytes of wasm`);
