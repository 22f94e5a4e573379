// The version and the downloads' names as tools/release_names.js reads
// them from packaging/release.json: a copy of the tool beside a
// release.json of each case's own.
//
//   node tests/release/release_names_test.js
'use strict';

const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { report, finish } = require(path.join(__dirname, 'report.js'));

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'release-names-'));
fs.mkdirSync(path.join(work, 'tools'));
fs.mkdirSync(path.join(work, 'packaging'));
fs.copyFileSync(path.join(__dirname, '../../tools/release_names.js'), path.join(work, 'tools/release_names.js'));

function names(version, downloads, key) {
  fs.writeFileSync(path.join(work, 'packaging/release.json'), JSON.stringify({
    name: 'cricket-chase', version, rpm_release: '3', repository: 'https://example.org/cricket.git', downloads,
  }));
  const result = spawnSync('node', [path.join(work, 'tools/release_names.js'), key], { encoding: 'utf8' });
  return { status: result.status, out: result.stdout, said: result.stderr };
}


const downloads = { amd64: '@NAME@_@VERSION@_amd64.deb', rpm: '@NAME@-@VERSION@-@RELEASE@.x86_64.rpm' };
report('a download\'s name', () => {
  assert.deepStrictEqual(names('2.10.0', downloads, 'amd64'), { status: 0, out: 'cricket-chase_2.10.0_amd64.deb\n', said: '' });
  assert.strictEqual(names('2.10.0', downloads, 'rpm').out, 'cricket-chase-2.10.0-3.x86_64.rpm\n');
});
report('every place a name holds the version or the release gets it', () => {
  const twice = { notes: '@NAME@-@VERSION@/@NAME@-@VERSION@-@RELEASE@.@RELEASE@.txt' };
  assert.strictEqual(names('1.2.3', twice, 'notes').out, 'cricket-chase-1.2.3/cricket-chase-1.2.3-3.3.txt\n');
});
report('the version itself', () => {
  assert.strictEqual(names('1.2.3', downloads, 'version').out, '1.2.3\n');
});
// The packages' formats take MAJOR.MINOR.PATCH alone: a suffix would be
// read otherwise by dpkg, rpm and the installer.
for (const version of ['1.2.3-beta', '1.2.3.4', '1.2', 'v1.2.3', ' 1.2.3', '1.2.3\n']) {
  report(`the version ${JSON.stringify(version)} is refused`, () => {
    const { status, out, said } = names(version, downloads, 'amd64');
    assert.strictEqual(status, 1, `status ${status}, printed ${out}`);
    assert.strictEqual(out, '');
    assert(said.includes('is not MAJOR.MINOR.PATCH'), said);
  });
}
report('a kind it does not know is a usage error', () => {
  const { status, out } = names('1.2.3', downloads, 'arm64');
  assert.strictEqual(status, 2);
  assert.strictEqual(out, '');
});
fs.rmSync(work, { recursive: true, force: true });
finish();
