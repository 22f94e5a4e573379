'use strict';
// Writes the release's bill of materials (CycloneDX 1.6 JSON) to standard
// output: every download of the release folder with its SHA-256, and every
// part that goes into it with its version and licence. The C++ parts are
// the project's own list (packaging/cpp_parts.json), their versions those
// of the tools that built the downloads; the npm parts (xterm.js and its fit
// addon, in the site) are cyclonedx-npm's bill of package-lock.json.
//
//   node tools/bill_of_materials.js FACTS.json NPM_BILL.json RELEASE_DIR
//
// FACTS.json, written by tools/release: the version, the commit and its
// time (SOURCE_DATE_EPOCH), each download's file name by its kind (amd64,
// arm64, rpm_x86_64, rpm_aarch64, windows, msi, site), and the tools' versions. Nothing here depends on
// the clock or on chance: the serial number is derived from the commit and
// the version, the time stamp is the commit's, so two builds of one commit
// write the same bytes.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [factsFile, npmBillFile, releaseDir] = process.argv.slice(2);
if (!releaseDir) {
  console.error('usage: bill_of_materials.js FACTS.json NPM_BILL.json RELEASE_DIR');
  process.exit(2);
}
const facts = JSON.parse(fs.readFileSync(factsFile, 'utf8'));
const npmBill = JSON.parse(fs.readFileSync(npmBillFile, 'utf8'));
const partsFile = path.join(__dirname, '..', 'packaging', 'cpp_parts.json');
const cppParts = JSON.parse(fs.readFileSync(partsFile, 'utf8')).parts;

// A name-based UUID (version 5, RFC 4122) in the URL namespace.
function uuid5(name) {
  const namespace = Buffer.from('6ba7b8119dad11d180b400c04fd430c8', 'hex');
  const hash = crypto.createHash('sha1').update(namespace).update(name).digest();
  hash[6] = (hash[6] & 0x0f) | 0x50;
  hash[8] = (hash[8] & 0x3f) | 0x80;
  const hex = hash.subarray(0, 16).toString('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

function sha256(file) {
  return crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
}

function toolVersion(key) {
  const version = facts.tools[key];
  if (!version) {
    throw new Error(`no version of ${key} in ${factsFile}`);
  }
  return version;
}

const project = {
  type: 'application',
  'bom-ref': `${facts.name}@${facts.version}`,
  name: facts.name,
  version: facts.version,
  description: 'a text-mode game of cricket against the computer',
  licenses: [{ license: { id: 'MIT' } }],
};

// The downloads, in the order of their kinds.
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
const downloads = kinds.map((kind) => {
  const file = facts.downloads[kind];
  const download = {
    type: 'application',
    'bom-ref': file,
    name: file,
    version: facts.version,
    description: describe[kind],
    hashes: [{ alg: 'SHA-256', content: sha256(path.join(releaseDir, file)) }],
    licenses: [{ license: { id: 'MIT' } }],
  };
  if (kind === 'amd64' || kind === 'arm64') {
    download.purl = `pkg:deb/debian/${facts.name}@${facts.version}?arch=${kind}`;
  } else if (kind.startsWith('rpm_')) {
    download.purl = `pkg:rpm/${facts.name}@${facts.version}-1?arch=${kind.slice(4)}`;
  }
  return download;
});

// Every part names the downloads it goes into; a part in none (the tests'
// framework) is marked as excluded from what is shipped.
const contents = Object.fromEntries(kinds.map((kind) => [kind, []]));
function partOf(component, partKinds) {
  component.properties = (component.properties || []).concat(
    partKinds.map((kind) => ({ name: 'cricket:download', value: facts.downloads[kind] })),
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
  const version = toolVersion(part.version_of);
  return partOf(
    {
      type: 'library',
      'bom-ref': `${part.group}/${part.name}@${version}`,
      group: part.group,
      name: part.name,
      version,
      description: part.description,
      licenses: [{ expression: part.license }],
    },
    part.downloads,
  );
});
const npmComponents = npmBill.components.map((component) => partOf(component, ['site']));

const bill = {
  $schema: 'http://cyclonedx.org/schema/bom-1.6.schema.json',
  bomFormat: 'CycloneDX',
  specVersion: '1.6',
  serialNumber: `urn:uuid:${uuid5(`${facts.name}@${facts.version}:${facts.commit}`)}`,
  version: 1,
  metadata: {
    timestamp: new Date(Number(facts.source_date_epoch) * 1000).toISOString().replace('.000Z', 'Z'),
    tools: npmBill.metadata.tools,
    component: project,
    properties: [{ name: 'cricket:commit', value: facts.commit }],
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
