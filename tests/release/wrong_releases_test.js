// A release folder checked as a packager would (.ci/check_release): a copy
// of the real folder passes, and each wrong folder made from it is refused,
// for the fault it has. A download that a case changes gets its new
// SHA-256 in the bill and in SHA256SUMS, as tools/release would give it, so
// that the check reaches the fault itself.
//
//   node tests/release/wrong_releases_test.js RELEASE_DIR
//
// run from the source tree of the commit the release was built from
// (.ci/steps/reproducible runs it on the folder tools/release made).
'use strict';

const assert = require('assert');
const { spawnSync } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { report, finish } = require(path.join(__dirname, 'report.js'));
const releaseNames = require(path.join(__dirname, '../../tools/release_names.js'));

const releaseDir = process.argv[2];
if (!releaseDir || process.argv.length !== 3) {
  console.error('usage: wrong_releases_test.js RELEASE_DIR');
  process.exit(2);
}
const root = path.join(__dirname, '../..');
const names = releaseNames();
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wrong-releases-'));

function run(program, args, cwd) {
  const result = spawnSync(program, args, { cwd, encoding: 'utf8' });
  if (result.status !== 0) {
    throw new Error(`${program} ${args.join(' ')}: ${result.stdout}${result.stderr}`);
  }
}

// SHA256SUMS as tools/release writes it: every other file, in the C
// locale's order of names.
function writeSums(folder) {
  const files = fs.readdirSync(folder).filter((file) => file !== 'SHA256SUMS')
    .sort((one, other) => Buffer.compare(Buffer.from(one), Buffer.from(other)));
  const lines = files.map((file) =>
    `${crypto.createHash('sha256').update(fs.readFileSync(path.join(folder, file))).digest('hex')}  ${file}\n`);
  fs.writeFileSync(path.join(folder, 'SHA256SUMS'), lines.join(''));
}

// A download's new SHA-256 in the bill, then SHA256SUMS made again.
function rehash(folder, download) {
  const billFile = path.join(folder, names.downloads.bill);
  const bill = JSON.parse(fs.readFileSync(billFile, 'utf8'));
  const component = bill.components.find((entry) => entry.name === download);
  component.hashes = [{ alg: 'SHA-256',
    content: crypto.createHash('sha256').update(fs.readFileSync(path.join(folder, download))).digest('hex') }];
  fs.writeFileSync(billFile, `${JSON.stringify(bill, null, 2)}\n`);
  writeSums(folder);
}

// Unpacks a zip of the folder, lets `edit` change the files of its one
// top folder, and packs it again under the same name.
function editZip(folder, zip, edit) {
  const unpacked = path.join(work, 'unpacked');
  fs.rmSync(unpacked, { recursive: true, force: true });
  fs.mkdirSync(unpacked);
  run('cmake', ['-E', 'tar', 'xf', path.join(folder, zip)], unpacked);
  const [top] = fs.readdirSync(unpacked);
  edit(path.join(unpacked, top));
  fs.rmSync(path.join(folder, zip));
  run('cmake', ['-E', 'tar', 'cf', path.join(folder, zip), '--format=zip', top], unpacked);
  rehash(folder, zip);
}

const windowsZip = names.downloads.windows;
const siteZip = names.downloads.site;

// Each wrong folder: what is wrong, what the check must say, and how it is
// made from a copy of the real one.
const wrongFolders = [
  ['SHA256SUMS leaves a download out', 'does not list every file', (folder) => {
    const sums = path.join(folder, 'SHA256SUMS');
    const lines = fs.readFileSync(sums, 'utf8').split('\n')
      .filter((line) => !line.endsWith(`  ${names.downloads.msi}`));
    fs.writeFileSync(sums, lines.join('\n'));
  }],
  ['a file beside the downloads that SHA256SUMS does not list', 'does not list every file', (folder) => {
    fs.writeFileSync(path.join(folder, 'notes.txt'), 'left over from another build\n');
  }],
  ['the page shows another version', `the page does not show the version ${names.version}`, (folder) => {
    editZip(folder, siteZip, (site) => {
      const page = path.join(site, 'index.html');
      const text = fs.readFileSync(page, 'utf8');
      assert(text.includes(names.version), 'the real page does not show the version');
      fs.writeFileSync(page, text.split(names.version).join('0.0.0-other'));
    });
  }],
  ['the Windows zip carries another LICENSE', `${windowsZip} does not carry the game's LICENSE`, (folder) => {
    editZip(folder, windowsZip, (game) => {
      fs.appendFileSync(path.join(game, 'LICENSE'), '\nAnd another clause.\n');
    });
  }],
  ['the Windows zip\'s notices leave a part out', 'its notices do not', (folder) => {
    editZip(folder, windowsZip, (game) => {
      const notices = path.join(game, 'THIRD-PARTY-NOTICES.txt');
      const lines = fs.readFileSync(notices, 'utf8').split('\n');
      const heading = lines.findIndex((line) => line.startsWith('== ') && line.includes('libssp'));
      assert(heading >= 0, 'the real notices have no libssp heading');
      lines.splice(heading, 1);
      fs.writeFileSync(notices, lines.join('\n'));
    });
  }],
  ['the site\'s notices give a part the bill does not', 'the bill does not', (folder) => {
    editZip(folder, siteZip, (site) => {
      fs.appendFileSync(path.join(site, 'THIRD-PARTY-NOTICES.txt'), '\n== left-pad/left-pad: WTFPL\n');
    });
  }],
];

function check(folder) {
  const result = spawnSync(path.join(root, '.ci/check_release'), [folder], { cwd: root, encoding: 'utf8' });
  return { status: result.status, said: `${result.stdout}${result.stderr}` };
}


function copyOfRelease(name) {
  const folder = path.join(work, name);
  fs.cpSync(releaseDir, folder, { recursive: true });
  return folder;
}

report('a copy of the real folder passes', () => {
  const { status, said } = check(copyOfRelease('real'));
  assert.strictEqual(status, 0, said);
});
wrongFolders.forEach(([name, expected, edit], index) => {
  report(`refused: ${name}`, () => {
    const folder = copyOfRelease(`wrong-${index}`);
    edit(folder);
    const { status, said } = check(folder);
    assert.strictEqual(status, 1, `the check said:\n${said}`);
    assert(said.includes(expected), `the check did not say "${expected}" but:\n${said}`);
    fs.rmSync(folder, { recursive: true, force: true });
  });
});
fs.rmSync(work, { recursive: true, force: true });
finish();
