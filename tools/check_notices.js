'use strict';
// Checks that a download's THIRD-PARTY-NOTICES.txt and the release's bill
// of materials name the same parts with the same licences:
//
//   node tools/check_notices.js BILL.cdx.json DOWNLOAD_NAME NOTICES.txt
//
// Each part of the notices is headed "== GROUP/NAME: LICENCE"
// (cmake/notices.cmake); the bill lists the download's parts as its
// dependencies. The game's own heading must give the project's licence.
// Ends with status 1, naming each difference, when they disagree.
const fs = require('fs');

const [billFile, downloadName, noticesFile] = process.argv.slice(2);
if (!noticesFile) {
  console.error('usage: check_notices.js BILL.cdx.json DOWNLOAD_NAME NOTICES.txt');
  process.exit(2);
}
const bill = JSON.parse(fs.readFileSync(billFile, 'utf8'));
const notices = fs.readFileSync(noticesFile, 'utf8');

function licenceOf(component) {
  return (component.licenses || [])
    .map((entry) => entry.expression || (entry.license && (entry.license.id || entry.license.name)))
    .join(' AND ');
}
const download = bill.components.find((component) => component.name === downloadName);
if (!download) {
  console.log(`the bill has no download ${downloadName}`);
  process.exit(1);
}
const parts = bill.dependencies.find((entry) => entry.ref === download['bom-ref']).dependsOn;
const fromBill = new Set(parts.map((ref) => {
  const part = bill.components.find((component) => component['bom-ref'] === ref);
  return `${part.group}/${part.name}: ${licenceOf(part)}`;
}));
fromBill.add(`${bill.metadata.component.name}: ${licenceOf(bill.metadata.component)}`);
const fromNotices = new Set(notices.split('\n').filter((line) => line.startsWith('== '))
  .map((line) => line.slice(3)));

let agree = true;
for (const heading of fromBill) {
  if (!fromNotices.has(heading)) {
    console.log(`${downloadName}: the bill lists ${heading}, its notices do not`);
    agree = false;
  }
}
for (const heading of fromNotices) {
  if (!fromBill.has(heading)) {
    console.log(`${downloadName}: its notices give ${heading}, the bill does not`);
    agree = false;
  }
}
if (!agree) {
  process.exit(1);
}
console.log(`${downloadName}: its notices and the bill name the same ${fromBill.size} parts`);
