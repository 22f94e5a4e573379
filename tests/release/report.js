'use strict';
// The release tests' cases: each says "ok" or "FAILED" and why, and the
// run ends with status 1 once any has failed.
let failed = 0;

function report(name, test) {
  try {
    test();
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}

function finish() {
  if (failed > 0) {
    console.log(`${failed} failed`);
    process.exit(1);
  }
}

module.exports = { report, finish };
