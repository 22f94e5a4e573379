'use strict';
// The version and the downloads' names, from packaging/release.json (the
// one place that holds them; CMake reads it with cmake/release.cmake):
//
//   node tools/release_names.js KEY
//
// prints one of them: name, version, rpm_release, repository, or a
// download's file name by its kind (amd64, arm64, rpm_x86_64, rpm_aarch64,
// windows, msi, site, bill). Required as a module, it gives them all.
const fs = require('fs');
const path = require('path');

function releaseNames() {
  const file = path.join(__dirname, '..', 'packaging', 'release.json');
  const release = JSON.parse(fs.readFileSync(file, 'utf8'));
  if (!/^[0-9]+\.[0-9]+\.[0-9]+$/.test(release.version)) {
    throw new Error(`${file}: the version ${release.version} is not MAJOR.MINOR.PATCH`);
  }
  const downloads = {};
  for (const [kind, template] of Object.entries(release.downloads)) {
    downloads[kind] = template
      .replaceAll('@NAME@', release.name)
      .replaceAll('@VERSION@', release.version)
      .replaceAll('@RELEASE@', release.rpm_release);
  }
  return {
    name: release.name,
    version: release.version,
    rpm_release: release.rpm_release,
    repository: release.repository,
    downloads,
  };
}
module.exports = releaseNames;

if (require.main === module) {
  const key = process.argv[2];
  const names = releaseNames();
  const value = key in names && key !== 'downloads' ? names[key] : names.downloads[key];
  if (process.argv.length !== 3 || value === undefined) {
    console.error('usage: release_names.js name|version|rpm_release|repository|KIND');
    process.exit(2);
  }
  console.log(value);
}
