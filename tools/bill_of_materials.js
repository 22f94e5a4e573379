'use strict';
// Writes the release's bill of materials (CycloneDX 1.6 JSON) to standard
// output: every download of the release folder with its SHA-256, and every
// part that goes into it with its version, licence and purl, the name a
// vulnerability scanner matches.
//
//   node tools/bill_of_materials.js COMMIT COMMIT_TIME NPM_BILL.json RELEASE_DIR
//
// COMMIT is the commit the release is built from and COMMIT_TIME its time
// in seconds (SOURCE_DATE_EPOCH); the name, the version, the source
// repository and the downloads' names are packaging/release.json's. Each
// download's purl is read from the file itself (dpkg-deb, rpm), so its
// architecture is the one a package manager sees. The C++ parts are the
// project's own list (packaging/cpp_parts.json): a Debian package of the
// build machine with the version and architecture dpkg-query gives (its
// revision kept, as Debian's security tracker names it), or a part inside
// Emscripten with the version Emscripten's own files give. The npm parts
// (xterm.js and its fit addon, in the site) are cyclonedx-npm's bill of
// package-lock.json without the development packages, each with the lock
// file's hash. Nothing here depends on the clock or on chance: the serial
// number is derived from the name, the version and the commit, the time
// stamp is the commit's, so two builds of one commit write the same bytes.
// A tool that fails, or a fact that cannot be read, ends it with status 1.
const crypto = require('crypto');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { PackageURL } = require('packageurl-js');
const libcxxVersion = require('./libcxx_version.js');
const releaseNames = require('./release_names.js');
const uuid5 = require('./uuid5.js');

const [commit, commitTime, npmBillFile, releaseDir] = process.argv.slice(2);
if (!releaseDir || process.argv.length !== 6) {
  console.error('usage: bill_of_materials.js COMMIT COMMIT_TIME NPM_BILL.json RELEASE_DIR');
  process.exit(2);
}
if (!/^[0-9a-f]{40}$/.test(commit) || !/^[0-9]+$/.test(commitTime)) {
  console.error(`bill_of_materials.js: ${commit} is no commit or ${commitTime} no time`);
  process.exit(2);
}
const root = path.join(__dirname, '..');
const release = releaseNames();
const npmBill = JSON.parse(fs.readFileSync(npmBillFile, 'utf8'));
const lock = JSON.parse(fs.readFileSync(path.join(root, 'package-lock.json'), 'utf8'));
const cppParts = JSON.parse(fs.readFileSync(path.join(root, 'packaging', 'cpp_parts.json'), 'utf8')).parts;
const emscripten = '/usr/share/emscripten';

function sha256(file) {
  return crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
}

// What a tool prints; its failure (with what it said) ends the bill.
function run(program, args) {
  return execFileSync(program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] }).trim();
}

function purl(type, namespace, name, version, qualifiers) {
  return new PackageURL(type, namespace, name, version, qualifiers).toString();
}

// A Debian package of the build machine: its name, version and
// architecture as dpkg knows them.
function debianPackage(query) {
  const found = run('dpkg-query', ['-W', '-f=${Package}\t${Version}\t${Architecture}\n', query]).split('\n');
  const [name, version, architecture] = found[0].split('\t');
  if (found.length !== 1 || !name || !version || !architecture) {
    throw new Error(`dpkg-query names no one installed package ${query}`);
  }
  return { name, version, architecture };
}

// The versions of the parts inside Emscripten, from its own files.
const versionOf = {
  emscripten_libcxx: () =>
    libcxxVersion(fs.readFileSync(`${emscripten}/system/lib/libcxx/include/__config`, 'utf8')),
  emscripten_musl: () => fs.readFileSync(`${emscripten}/system/lib/libc/musl/VERSION`, 'utf8').trim(),
};

const project = {
  type: 'application',
  'bom-ref': `${release.name}@${release.version}`,
  name: release.name,
  version: release.version,
  description: 'a text-mode game of cricket against the computer',
  licenses: [{ license: { id: 'MIT' } }],
  purl: purl('generic', null, release.name, release.version, {
    vcs_url: `git+${release.repository}@${commit}`,
  }),
  externalReferences: [{ type: 'vcs', url: release.repository, comment: `commit ${commit}` }],
};

// The downloads, in the order of their kinds; the game's own packages
// under the game's own name, as no distribution carries them.
const kinds = ['amd64', 'arm64', 'rpm_x86_64', 'rpm_aarch64', 'windows', 'msi', 'site'];
const describe = {
  amd64: 'the Debian package for x86-64 Linux',
  arm64: 'the Debian package for 64-bit ARM Linux',
  rpm_x86_64: 'the RPM for x86-64 Linux (Fedora, openSUSE)',
  rpm_aarch64: 'the RPM for 64-bit ARM Linux (Fedora, openSUSE)',
  windows: 'the Windows zip: cricket.exe with its pages and team files',
  msi: 'the Windows installer: cricket.exe with its pages and team files, a Start-menu shortcut',
  site: 'the site: a folder any static web host serves',
};
function downloadPurl(kind, file) {
  if (file.endsWith('.deb')) {
    const read = (field) => run('dpkg-deb', ['-f', file, field]);
    return purl('deb', release.name, read('Package'), read('Version'), { arch: read('Architecture') });
  }
  if (file.endsWith('.rpm')) {
    const read = (tag) => run('rpm', ['-qp', '--nosignature', '--qf', tag, file]);
    return purl('rpm', release.name, read('%{NAME}'), read('%{VERSION}-%{RELEASE}'), { arch: read('%{ARCH}') });
  }
  return purl('generic', release.name, release.name, release.version, {
    file_name: release.downloads[kind],
  });
}
const downloads = kinds.map((kind) => {
  const name = release.downloads[kind];
  const file = path.join(releaseDir, name);
  return {
    type: 'application',
    'bom-ref': name,
    name,
    version: release.version,
    description: describe[kind],
    hashes: [{ alg: 'SHA-256', content: sha256(file) }],
    licenses: [{ license: { id: 'MIT' } }],
    purl: downloadPurl(kind, file),
  };
});

// Every part names the downloads it goes into; a part in none (the tests'
// framework) is marked as excluded from what is shipped.
const contents = Object.fromEntries(kinds.map((kind) => [kind, []]));
function partOf(component, partKinds) {
  component.properties = (component.properties || []).concat(
    partKinds.map((kind) => ({ name: 'cricket:download', value: release.downloads[kind] })),
  );
  if (partKinds.length === 0) {
    component.scope = 'excluded';
  }
  for (const kind of partKinds) {
    contents[kind].push(component['bom-ref']);
  }
  return component;
}

const cppComponents = cppParts.map((part) => {
  let version;
  let partPurl;
  if (part.debian_package) {
    const installed = debianPackage(part.debian_package);
    version = installed.version;
    partPurl = purl('deb', 'debian', installed.name, version, { arch: installed.architecture });
  } else {
    const [namespace, name] = part.generic_purl.split('/');
    version = versionOf[part.version_of]();
    partPurl = purl('generic', namespace, name, version);
  }
  return partOf(
    {
      type: 'library',
      'bom-ref': `${part.group}/${part.name}@${version}`,
      group: part.group,
      name: part.name,
      version,
      description: part.description,
      licenses: [{ expression: part.license }],
      purl: partPurl,
    },
    part.downloads,
  );
});

// The lock file's hash of each npm part (its "integrity", SHA-512).
function lockHashes(component) {
  const name = component.group ? `${component.group}/${component.name}` : component.name;
  const entry = lock.packages[`node_modules/${name}`];
  if (!entry || entry.version !== component.version || !/^sha512-/.test(entry.integrity || '')) {
    throw new Error(`package-lock.json holds no SHA-512 of ${name}@${component.version}`);
  }
  return [{ alg: 'SHA-512', content: Buffer.from(entry.integrity.slice(7), 'base64').toString('hex') }];
}
const npmComponents = npmBill.components.map((component) =>
  partOf({ ...component, hashes: lockHashes(component) }, ['site']));

const bill = {
  $schema: 'http://cyclonedx.org/schema/bom-1.6.schema.json',
  bomFormat: 'CycloneDX',
  specVersion: '1.6',
  serialNumber: `urn:uuid:${uuid5(`${release.name}@${release.version}:${commit}`)}`,
  version: 1,
  metadata: {
    timestamp: new Date(Number(commitTime) * 1000).toISOString().replace('.000Z', 'Z'),
    tools: npmBill.metadata.tools,
    component: project,
    properties: [{ name: 'cricket:commit', value: commit }],
  },
  components: downloads.concat(cppComponents, npmComponents),
  dependencies: [
    { ref: project['bom-ref'], dependsOn: downloads.map((download) => download['bom-ref']) },
  ]
    .concat(downloads.map((download, index) => ({
      ref: download['bom-ref'],
      dependsOn: contents[kinds[index]],
    })))
    .concat(cppComponents.concat(npmComponents).map((component) => ({ ref: component['bom-ref'] }))),
};
process.stdout.write(`${JSON.stringify(bill, null, 2)}\n`);
