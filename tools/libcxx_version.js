'use strict';
// The version of the libc++ whose __config header is given, as LLVM's
// MAJOR.MINOR.PATCH:
//
//   node tools/libcxx_version.js PATH/include/__config
//
// libc++ writes it as one number, _LIBCPP_VERSION: MMmpp up to LLVM 15
// (13000 is 13.0.0, 15007 is 15.0.7) and MMmmpp from LLVM 16 on (160000 is
// 16.0.0, 180100 is 18.1.0), in a line "#define" or, from LLVM 16 on,
// "#  define". A header with no such line, or two, is an error, never a
// version made up.
const fs = require('fs');

function libcxxVersion(text) {
  const found = [...text.matchAll(/^#[ \t]*define[ \t]+_LIBCPP_VERSION[ \t]+([0-9]+)[ \t]*(?:\/[/*].*)?$/gm)];
  if (found.length !== 1) {
    throw new Error(found.length === 0 ? 'no _LIBCPP_VERSION in the header'
      : 'more than one _LIBCPP_VERSION in the header');
  }
  const number = Number(found[0][1]);
  if (number >= 100000) {
    return `${Math.floor(number / 10000)}.${Math.floor(number / 100) % 100}.${number % 100}`;
  }
  if (number >= 1000) {
    return `${Math.floor(number / 1000)}.${Math.floor(number / 100) % 10}.${number % 100}`;
  }
  throw new Error(`_LIBCPP_VERSION ${found[0][1]} is no LLVM release's`);
}
module.exports = libcxxVersion;

if (require.main === module) {
  if (process.argv.length !== 3) {
    console.error('usage: libcxx_version.js PATH/include/__config');
    process.exit(2);
  }
  try {
    console.log(libcxxVersion(fs.readFileSync(process.argv[2], 'utf8')));
  } catch (error) {
    console.error(`${process.argv[2]}: ${error.message}`);
    process.exit(1);
  }
}
