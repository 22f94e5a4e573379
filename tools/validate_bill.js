'use strict';
// Checks a bill of materials against the CycloneDX JSON schema of its
// specVersion, with the strict validator of @cyclonedx/cyclonedx-library
// (its schemas ship in the package: nothing is fetched), and fails with the
// schema's complaints when it does not hold.
//
//   node tools/validate_bill.js BILL.json
const fs = require('fs');
const { Validation } = require('@cyclonedx/cyclonedx-library');

async function main(file) {
  const text = fs.readFileSync(file, 'utf8');
  const { specVersion } = JSON.parse(text);
  const validator = new Validation.JsonStrictValidator(specVersion);
  const errors = await validator.validate(text);
  if (errors !== null) {
    console.error(`${file} does not hold to CycloneDX ${specVersion}:`);
    console.error(JSON.stringify(errors, null, 2));
    process.exit(1);
  }
  console.log(`${file}: a valid CycloneDX ${specVersion} bill`);
}

if (process.argv.length !== 3) {
  console.error('usage: validate_bill.js BILL.json');
  process.exit(2);
}
main(process.argv[2]).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
