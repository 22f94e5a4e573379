'use strict';
// Checks a release's bill of materials as a packager would, against the
// downloads beside it and what the machine and the source tree say:
//
//   node tools/check_bill.js BILL.cdx.json RELEASE_DIR
//
// run from the source tree of the commit the release was built from.
// - The serial number is the name-based UUID (version 5) of the name, the
//   version and the commit, and the commit is the source tree's; the time
//   stamp is that commit's time.
// - The top component is the game of packaging/release.json's name and
//   version, names its source repository and is made of every download.
// - Each download is there once with its SHA-256 and at least one part;
//   the purl of a package is the one its own fields give (dpkg-deb -f,
//   rpm -q: the architecture a package manager sees), under the game's
//   own name, as no distribution carries it.
// - Every component has a purl; a Debian part's version and architecture
//   are the ones dpkg-query gives for the package installed (the revision
//   kept); no component is two parts under one name (libgcc and libssp).
// - The npm parts are exactly the packages the page needs at run time,
//   package.json's dependencies and theirs as package-lock.json resolves
//   them, each with the lock file's SHA-512, each in the site and nothing
//   else.
// - The test framework (GoogleTest) alone is marked excluded and is in no
//   download; every other part is in one at least, and names the
//   downloads it is in.
// Ends with status 1, naming every fault, when any is found.
const crypto = require('crypto');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { PackageURL } = require('packageurl-js');
const releaseNames = require('./release_names.js');
const uuid5 = require('./uuid5.js');

const [billFile, releaseDir] = process.argv.slice(2);
if (process.argv.length !== 4) {
  console.error('usage: check_bill.js BILL.cdx.json RELEASE_DIR');
  process.exit(2);
}
const root = path.join(__dirname, '..');
const release = releaseNames();
const bill = JSON.parse(fs.readFileSync(billFile, 'utf8'));
const faults = [];
const fault = (text) => faults.push(text);
const run = (program, args) =>
  execFileSync(program, args, { cwd: root, encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] }).trim();
const components = Array.isArray(bill.components) ? bill.components : [];
const dependencies = Array.isArray(bill.dependencies) ? bill.dependencies : [];
const byRef = new Map(components.map((component) => [component['bom-ref'], component]));
const partsOf = (ref) => ((dependencies.find((entry) => entry.ref === ref) || {}).dependsOn || []);
const propertyValues = (component, name) =>
  (component.properties || []).filter((entry) => entry.name === name).map((entry) => entry.value);
function parsePurl(component) {
  try {
    return PackageURL.fromString(component.purl);
  } catch (error) {
    return null;
  }
}

// The commit, its time and the serial number.
const head = run('git', ['rev-parse', 'HEAD']);
const metadata = bill.metadata || {};
const commits = propertyValues(metadata, 'cricket:commit');
if (commits.length !== 1 || commits[0] !== head) {
  fault(`the bill names the commit ${commits.join(', ') || 'none'}, not the source tree's ${head}`);
}
const serial = `urn:uuid:${uuid5(`${release.name}@${release.version}:${head}`)}`;
if (bill.serialNumber !== serial) {
  fault(`the serial number ${bill.serialNumber} is not ${serial}, the one of ${release.name} ${release.version} and the commit`);
}
const commitTime = Number(run('git', ['log', '-1', '--format=%ct', head]));
const stamp = new Date(commitTime * 1000).toISOString().replace('.000Z', 'Z');
if (metadata.timestamp !== stamp) {
  fault(`the time stamp ${metadata.timestamp} is not the commit's, ${stamp}`);
}

// The game itself.
const game = metadata.component || {};
if (game.name !== release.name || game.version !== release.version) {
  fault(`the bill is of ${game.name} ${game.version}, not of ${release.name} ${release.version}`);
}
if (!(game.externalReferences || []).some((entry) => entry.type === 'vcs' && entry.url === release.repository)) {
  fault(`the game does not name its source repository ${release.repository}`);
}
// The game is made of its downloads: a scanner walks the dependencies from
// the top component, so a download the game does not name is never seen.
const gameParts = partsOf(game['bom-ref']).slice().sort().join(', ');
const allDownloads = Object.keys(release.downloads).filter((kind) => kind !== 'bill')
  .map((kind) => release.downloads[kind]).sort().join(', ');
if (gameParts !== allDownloads) {
  fault(`the game is not made of its downloads ${allDownloads} but of ${gameParts || 'nothing'}`);
}

// Every component: a purl, a reference of its own.
const refs = new Set();
for (const component of components) {
  const label = component['bom-ref'] || component.name;
  if (refs.has(component['bom-ref'])) {
    fault(`${label} is in the bill twice`);
  }
  refs.add(component['bom-ref']);
  if (!component.purl) {
    fault(`${label} has no purl`);
  } else if (!parsePurl(component)) {
    fault(`${label} has a purl no scanner reads: ${component.purl}`);
  }
  if (/ and |,/.test(component.name || '')) {
    fault(`${label} is two parts under one name`);
  }
}
for (const entry of dependencies) {
  for (const ref of [entry.ref].concat(entry.dependsOn || [])) {
    if (ref !== game['bom-ref'] && !byRef.has(ref)) {
      fault(`the dependencies name ${ref}, which is no component`);
    }
  }
}

// The downloads: each with its SHA-256, its parts and the purl its own
// fields give.
const kinds = Object.keys(release.downloads).filter((kind) => kind !== 'bill');
const downloadRefs = new Set();
const partKinds = new Map();  // each part's bom-ref: the downloads it is in
for (const kind of kinds) {
  const file = release.downloads[kind];
  const found = components.filter((component) => component.name === file);
  if (found.length !== 1) {
    fault(`the bill names ${file} ${found.length} times, not once`);
    continue;
  }
  const download = found[0];
  downloadRefs.add(download['bom-ref']);
  const where = path.join(releaseDir, file);
  const sum = crypto.createHash('sha256').update(fs.readFileSync(where)).digest('hex');
  const hashes = (download.hashes || []).filter((hash) => hash.alg === 'SHA-256');
  if (hashes.length !== 1 || hashes[0].content !== sum) {
    fault(`the bill does not give ${file}'s SHA-256, ${sum}`);
  }
  const parts = partsOf(download['bom-ref']);
  if (parts.length === 0) {
    fault(`the bill names no part of ${file}`);
  }
  for (const ref of parts) {
    partKinds.set(ref, (partKinds.get(ref) || []).concat(file));
  }
  let expected;
  if (file.endsWith('.deb')) {
    const read = (field) => run('dpkg-deb', ['-f', where, field]);
    expected = ['deb', read('Package'), read('Version'), read('Architecture')];
  } else if (file.endsWith('.rpm')) {
    const read = (tag) => run('rpm', ['-qp', '--nosignature', '--qf', tag, where]);
    expected = ['rpm', read('%{NAME}'), read('%{VERSION}-%{RELEASE}'), read('%{ARCH}')];
  } else {
    expected = ['generic', release.name, release.version, null];
  }
  const [type, name, version, arch] = expected;
  const purl = parsePurl(download);
  if (!purl) {
    continue;
  }
  const purlArch = (purl.qualifiers || {}).arch || null;
  if (purl.type !== type || purl.name !== name || purl.version !== version) {
    fault(`${file}'s purl ${download.purl} is not of the ${type} ${name} ${version} it is`);
  }
  if (purlArch !== arch) {
    fault(`${file}'s purl gives the architecture ${purlArch}, ${type === 'generic' ? 'where it has none' : `where its package says ${arch}`}`);
  }
  if (purl.namespace !== release.name) {
    fault(`${file}'s purl puts it in ${purl.namespace}, where it is ${release.name}'s own`);
  }
}

// The parts: Debian's as dpkg-query sees them installed.
const testFramework = 'googletest';
for (const component of components) {
  const ref = component['bom-ref'];
  if (downloadRefs.has(ref)) {
    continue;
  }
  const label = ref || component.name;
  const inDownloads = partKinds.get(ref) || [];
  const named = propertyValues(component, 'cricket:download');
  if (named.slice().sort().join() !== inDownloads.slice().sort().join()) {
    fault(`${label} names the downloads ${named.join(', ') || 'none'}, the bill puts it in ${inDownloads.join(', ') || 'none'}`);
  }
  if (component.name === testFramework) {
    if (component.scope !== 'excluded' || inDownloads.length > 0) {
      fault(`${label}, the tests' framework, is not excluded from every download`);
    }
  } else if (component.scope === 'excluded') {
    fault(`${label} is marked excluded, as only the tests' framework is`);
  } else if (inDownloads.length === 0) {
    fault(`${label} is in no download`);
  }
  const purl = parsePurl(component);
  if (purl && purl.type === 'deb' && purl.namespace === 'debian') {
    const arch = (purl.qualifiers || {}).arch;
    let installed = '';
    try {
      const query = arch && arch !== 'all' ? `${purl.name}:${arch}` : purl.name;
      installed = run('dpkg-query', ['-W', '-f=${Version} ${Architecture}', query]);
    } catch (error) {
      installed = 'none';
    }
    if (installed !== `${purl.version} ${arch}` || component.version !== purl.version) {
      fault(`${label}: the bill gives ${purl.name} ${component.version} (purl ${purl.version}, ${arch}), dpkg-query ${installed}`);
    }
  }
}
if (!components.some((component) => component.name === testFramework && component.scope === 'excluded')) {
  fault(`the bill lists no ${testFramework} marked excluded`);
}
const windowsParts = new Set(partsOf(release.downloads.windows).map((ref) => (byRef.get(ref) || {}).name));
for (const part of ['libstdc++', 'libgcc', 'libssp', 'winpthreads']) {
  if (!windowsParts.has(part)) {
    fault(`the bill gives no ${part} in ${release.downloads.windows}`);
  }
}

// The npm parts: what the page needs at run time, as the lock file pins it.
const packageJson = JSON.parse(fs.readFileSync(path.join(root, 'package.json'), 'utf8'));
const lock = JSON.parse(fs.readFileSync(path.join(root, 'package-lock.json'), 'utf8'));
const needed = new Map();  // name@version: the lock file's SHA-512 in hex
function need(name, from) {
  // Node's resolution: the nearest node_modules up from the one needing it.
  let folder = from;
  for (;;) {
    const key = `${folder ? `${folder}/` : ''}node_modules/${name}`;
    const entry = lock.packages[key];
    if (entry) {
      const id = `${name}@${entry.version}`;
      if (!needed.has(id)) {
        needed.set(id, /^sha512-/.test(entry.integrity || '')
          ? Buffer.from(entry.integrity.slice(7), 'base64').toString('hex') : null);
        for (const next of Object.keys(entry.dependencies || {})) {
          need(next, key);
        }
      }
      return;
    }
    if (!folder) {
      fault(`package-lock.json does not resolve ${name}`);
      return;
    }
    folder = folder.replace(/\/?node_modules\/(@[^/]+\/)?[^/]+$/, '');
  }
}
for (const name of Object.keys(packageJson.dependencies || {})) {
  need(name, '');
}
const npmParts = components.filter((component) => (parsePurl(component) || {}).type === 'npm');
const listed = new Set();
for (const component of npmParts) {
  const purl = parsePurl(component);
  const id = `${purl.namespace ? `${purl.namespace}/` : ''}${purl.name}@${purl.version}`;
  listed.add(id);
  if (!needed.has(id)) {
    fault(`${id} is in the bill as a part of the site, where the page does not need it`);
    continue;
  }
  const hashes = (component.hashes || []).filter((hash) => hash.alg === 'SHA-512');
  if (hashes.length !== 1 || hashes[0].content !== needed.get(id)) {
    fault(`${id} has not the lock file's SHA-512`);
  }
  const inDownloads = partKinds.get(component['bom-ref']) || [];
  if (inDownloads.join() !== release.downloads.site) {
    fault(`${id} is in ${inDownloads.join(', ') || 'no download'}, not in the site alone`);
  }
}
for (const id of needed.keys()) {
  if (!listed.has(id)) {
    fault(`the page needs ${id}, which the bill does not list`);
  }
}

if (faults.length > 0) {
  for (const text of faults) {
    console.log(`${billFile}: ${text}`);
  }
  process.exit(1);
}
console.log(`${billFile}: the bill agrees with the downloads, the machine and the lock file`);
