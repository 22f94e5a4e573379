// The innings' result as the game tells it to the page
// (os/innings_result_wasm.cpp): golden transcripts of a win, a loss all
// out, a loss by overs and a game left with 7, played in process with the
// scripted clock. Each must still write its .out byte for byte, and tell
// the page the numbers its last board and banner show.
//
//   node tests/web/innings_result_test.js SCRIPTED_JS CASE_FOLDER_JS
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { caseFolder, play } = require('./play_in_process.js');

const kTranscripts = path.join(__dirname, '../transcripts');

// Each case: the transcript, and the numbers of its end as its screen
// shows them (the last board's score, then the last ball).
const kCases = [
  // 5 for 1 after 0.2 overs of 1, 2 more required; then 3 runs.
  ['game_level1_win', { end: 'won', total: 8, wickets: 1, overs: 0, balls: 3, oversLimit: 1, target: 6 }],
  // 0 for 9 after 1.3 overs of 2, 25 more required; then the tenth wicket.
  ['game_level1_all_out', { end: 'lost', total: 0, wickets: 10, overs: 1, balls: 4, oversLimit: 2, target: 24 }],
  // 5 for 0 after 0.5 overs of 1, 6 more required; then 1 run and the over.
  ['game_level1_loss_by_overs',
    { end: 'lost', total: 6, wickets: 0, overs: 1, balls: 0, oversLimit: 1, target: 10 }],
  // 8 for 0 after 0.2 overs of 2, 28 more required; then 7.
  ['game_level1_modified_team_exit',
    { end: 'left', total: 8, wickets: 0, overs: 0, balls: 2, oversLimit: 2, target: 35 }],
];

async function main() {
  const [scripted, caseFolderJs] = process.argv.slice(2).map((file) => path.resolve(file));
  if (caseFolderJs === undefined) {
    console.error('usage: node innings_result_test.js SCRIPTED_JS CASE_FOLDER_JS');
    process.exit(2);
  }
  const createCricket = require(scripted);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-result-'));
  const folder = path.join(scratch, 'play');
  let failed = 0;
  for (const [name, expected] of kCases) {
    const base = path.join(kTranscripts, name);
    caseFolder(caseFolderJs, base, folder);
    fs.copyFileSync(`${base}.in`, path.join(scratch, 'typed.in'));
    fs.copyFileSync(`${base}.clock`, path.join(scratch, 'game.clock'));
    const told = [];
    const result = await play(createCricket, ['../game.clock'], folder, {
      cricketResult: (end, total, wickets, overs, balls, oversLimit, target) => {
        told.push({ end, total, wickets, overs, balls, oversLimit, target });
      },
    });
    fs.rmSync(folder, { recursive: true, force: true });
    try {
      assert.ok(result.output.equals(fs.readFileSync(`${base}.out`)), `not played as ${name}.out`);
      assert.deepStrictEqual(told, [expected]);
      console.log(`ok: ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED: ${name}: ${error.message}`);
    }
  }
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(`${kCases.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
