// The release's bill of materials checked as a packager would
// (tools/check_bill.js): the real bill of a release folder passes, and each
// wrong bill made from it is refused, for the fault it has.
//
//   node tests/release/wrong_bills_test.js RELEASE_DIR
//
// run from the source tree of the commit the release was built from
// (.ci/steps/reproducible runs it on the folder tools/release made).
'use strict';

const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { report, finish } = require(path.join(__dirname, 'report.js'));
const releaseNames = require(path.join(__dirname, '../../tools/release_names.js'));
const uuid5 = require(path.join(__dirname, '../../tools/uuid5.js'));

const releaseDir = process.argv[2];
if (!releaseDir || process.argv.length !== 3) {
  console.error('usage: wrong_bills_test.js RELEASE_DIR');
  process.exit(2);
}
const root = path.join(__dirname, '../..');
const names = releaseNames();
const realFile = path.join(releaseDir, names.downloads.bill);
const real = JSON.parse(fs.readFileSync(realFile, 'utf8'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wrong-bills-'));

// Helpers that find what a case changes.
const component = (bill, test) => {
  const found = bill.components.find(test);
  assert(found, 'the real bill lacks a component this case changes');
  return found;
};
const byName = (name) => (entry) => entry.name === name;
const byPurl = (start) => (entry) => (entry.purl || '').startsWith(start);
const partsOf = (bill, ref) => bill.dependencies.find((entry) => entry.ref === ref).dependsOn;
const drop = (list, item) => list.splice(list.indexOf(item), 1);

// Each wrong bill: what is wrong, what the check must say, and how it is
// made from the real one.
const wrongBills = [
  ['xterm.js in no download', 'is in no download', (bill) => {
    const xterm = component(bill, byPurl('pkg:npm/%40xterm/xterm@'));
    drop(partsOf(bill, names.downloads.site), xterm['bom-ref']);
    xterm.properties = [];
  }],
  ['the development packages (puppeteer, the bill tool) as parts of the site',
    'where the page does not need it', (bill) => {
      const lock = JSON.parse(fs.readFileSync(path.join(root, 'package-lock.json'), 'utf8'));
      for (const [key, entry] of Object.entries(lock.packages)) {
        if (!entry.dev) continue;
        const name = key.replace(/^.*node_modules\//, '');
        const ref = `dev|${key}@${entry.version}`;
        const purlName = name.startsWith('@') ? `%40${name}` : name;
        bill.components.push({
          type: 'library', 'bom-ref': ref, name, version: entry.version,
          purl: `pkg:npm/${purlName}@${entry.version}`,
          properties: [{ name: 'cricket:download', value: names.downloads.site }],
        });
        partsOf(bill, names.downloads.site).push(ref);
        bill.dependencies.push({ ref });
      }
      assert(bill.components.length > real.components.length + 200, 'the lock file has few development packages');
    }],
  ['dated 1970', "is not the commit's", (bill) => {
    bill.metadata.timestamp = '1970-01-01T00:00:00Z';
  }],
  ['a time stamp of the day it was made, not the commit\'s', "is not the commit's", (bill) => {
    bill.metadata.timestamp = new Date(Date.parse(real.metadata.timestamp) + 3600 * 1000)
      .toISOString().replace('.000Z', 'Z');
  }],
  ['the arm64 package labelled arch=amd64', 'where its package says arm64', (bill) => {
    const arm64 = component(bill, byName(names.downloads.arm64));
    arm64.purl = arm64.purl.replace('arch=arm64', 'arch=amd64');
  }],
  ['the aarch64 RPM labelled x86_64', 'where its package says aarch64', (bill) => {
    const rpm = component(bill, byName(names.downloads.rpm_aarch64));
    rpm.purl = rpm.purl.replace('arch=aarch64', 'arch=x86_64');
  }],
  ['a serial number the same for every commit', 'the serial number', (bill) => {
    bill.serialNumber = `urn:uuid:${uuid5(`${names.name}@${names.version}`)}`;
  }],
  ['another commit named', "not the source tree's", (bill) => {
    bill.metadata.properties = [{ name: 'cricket:commit', value: '0'.repeat(40) }];
    bill.serialNumber = `urn:uuid:${uuid5(`${names.name}@${names.version}:${'0'.repeat(40)}`)}`;
  }],
  ['a Debian part without its revision (12.2.0 for 12.2.0-14+deb12u1)', 'dpkg-query', (bill) => {
    const libstdcxx = component(bill, byPurl('pkg:deb/debian/libstdc%2B%2B6@'));
    const upstream = libstdcxx.version.replace(/-[^-]*$/, '');
    assert.notStrictEqual(upstream, libstdcxx.version);
    libstdcxx.purl = libstdcxx.purl.replace(`@${libstdcxx.version}`, `@${upstream}`);
    libstdcxx.version = upstream;
  }],
  ['a Debian part of another architecture', 'dpkg-query', (bill) => {
    const glibc = component(bill, byPurl('pkg:deb/debian/libc6@'));
    glibc.purl = glibc.purl.replace('arch=amd64', 'arch=arm64');
  }],
  ['a part with no purl (MinGW-w64\'s C runtime)', 'has no purl', (bill) => {
    delete component(bill, byName('mingw-w64-crt')).purl;
  }],
  ['a purl no scanner reads', 'no scanner reads', (bill) => {
    component(bill, byName('musl')).purl = 'musl 1.2.2';
  }],
  ['libgcc and libssp as one part', 'two parts under one name', (bill) => {
    const libssp = component(bill, byName('libssp'));
    component(bill, byName('libgcc')).name = 'libgcc and libssp';
    for (const entry of bill.dependencies) {
      if (entry.dependsOn && entry.dependsOn.includes(libssp['bom-ref'])) drop(entry.dependsOn, libssp['bom-ref']);
    }
    bill.dependencies = bill.dependencies.filter((entry) => entry.ref !== libssp['bom-ref']);
    drop(bill.components, libssp);
  }],
  ['the game\'s Debian package claimed for Debian', 'puts it in debian', (bill) => {
    const amd64 = component(bill, byName(names.downloads.amd64));
    amd64.purl = amd64.purl.replace(`pkg:deb/${names.name}/`, 'pkg:deb/debian/');
  }],
  ['a download without its SHA-256', 'SHA-256', (bill) => {
    component(bill, byName(names.downloads.msi)).hashes[0].content = '0'.repeat(64);
  }],
  ['a download with no parts', 'names no part', (bill) => {
    partsOf(bill, names.downloads.windows).length = 0;
  }],
  ['no source repository named', 'source repository', (bill) => {
    delete bill.metadata.component.externalReferences;
  }],
  ['a shipped part marked excluded', 'is marked excluded', (bill) => {
    component(bill, byName('musl')).scope = 'excluded';
  }],
  ['the tests\' framework not excluded', 'not excluded', (bill) => {
    delete component(bill, byName('googletest')).scope;
  }],
  ['an npm part without the lock file\'s hash', "lock file's SHA-512", (bill) => {
    delete component(bill, byPurl('pkg:npm/%40xterm/addon-fit@')).hashes;
  }],
  ['a runtime dependency left out (the fit addon)', 'which the bill does not list', (bill) => {
    const fit = component(bill, byPurl('pkg:npm/%40xterm/addon-fit@'));
    drop(partsOf(bill, names.downloads.site), fit['bom-ref']);
    bill.dependencies = bill.dependencies.filter((entry) => entry.ref !== fit['bom-ref']);
    drop(bill.components, fit);
  }],
  ['an npm part also in the Windows zip', 'not in the site alone', (bill) => {
    const xterm = component(bill, byPurl('pkg:npm/%40xterm/xterm@'));
    partsOf(bill, names.downloads.windows).push(xterm['bom-ref']);
    xterm.properties.push({ name: 'cricket:download', value: names.downloads.windows });
  }],
  ['a part naming a download it is not in', 'names the downloads', (bill) => {
    component(bill, byName('musl')).properties.push({ name: 'cricket:download', value: names.downloads.msi });
  }],
  ['a Debian part whose version is not its purl\'s', 'dpkg-query', (bill) => {
    const libstdcxx = component(bill, byPurl('pkg:deb/debian/libstdc%2B%2B6@'));
    libstdcxx.version = `${libstdcxx.version}.1`;
  }],
  ['the Windows zip without libssp', 'gives no libssp in', (bill) => {
    const libssp = component(bill, byName('libssp'));
    for (const entry of bill.dependencies) {
      if (entry.dependsOn && entry.dependsOn.includes(libssp['bom-ref'])) drop(entry.dependsOn, libssp['bom-ref']);
    }
    bill.dependencies = bill.dependencies.filter((entry) => entry.ref !== libssp['bom-ref']);
    drop(bill.components, libssp);
  }],
  ['the downloads not said to be the game\'s', 'the game is not made of', (bill) => {
    partsOf(bill, bill.metadata.component['bom-ref']).length = 0;
  }],
  ['a download left out of the game\'s', 'the game is not made of', (bill) => {
    drop(partsOf(bill, bill.metadata.component['bom-ref']), names.downloads.msi);
  }],
];

function check(file) {
  const result = spawnSync('node', [path.join(root, 'tools/check_bill.js'), file, releaseDir],
    { cwd: root, encoding: 'utf8' });
  return { status: result.status, said: `${result.stdout}${result.stderr}` };
}


// The serial number's UUID as Python's uuid.uuid5(uuid.NAMESPACE_URL, name) gives it.
report('the serial number is RFC 4122\'s version-5 UUID', () => {
  assert.strictEqual(uuid5('http://python.org/'), '4c565f0d-3f5a-5890-b41b-20cf47701c5e');
  assert.strictEqual(uuid5('cricket-chase@1.0.0:0123456789abcdef0123456789abcdef01234567'),
    'c82d3ff0-13b3-52cc-b223-6b88f89cc964');
});
report('the real bill passes', () => {
  const { status, said } = check(realFile);
  assert.strictEqual(status, 0, said);
});
for (const [name, expected, edit] of wrongBills) {
  report(`refused: ${name}`, () => {
    const bill = JSON.parse(JSON.stringify(real));
    edit(bill);
    const file = path.join(work, `${names.downloads.bill}`);
    fs.writeFileSync(file, JSON.stringify(bill, null, 2));
    const { status, said } = check(file);
    assert.strictEqual(status, 1, `the check said:\n${said}`);
    assert(said.includes(expected), `the check did not say "${expected}" but:\n${said}`);
  });
}
fs.rmSync(work, { recursive: true, force: true });
finish();
