// How tools/release reads the version of Emscripten's libc++ from its
// __config header, for the releases of both of libc++'s ways of writing it.
//
//   node tests/release/libcxx_version_test.js
'use strict';

const assert = require('assert');
const path = require('path');
const { report, finish } = require(path.join(__dirname, 'report.js'));
const libcxxVersion = require(path.join(__dirname, '../../tools/libcxx_version.js'));

// Each header's lines as libc++ of that LLVM release writes them, and the
// version they say.
const releases = [
  ['LLVM 13 (Debian 12\'s Emscripten)', '#ifndef _LIBCPP_CONFIG\n#define _LIBCPP_CONFIG\n\n#define _LIBCPP_VERSION 13000\n', '13.0.0'],
  ['LLVM 9, one digit of major', '#define _LIBCPP_VERSION 9000\n', '9.0.0'],
  ['LLVM 15.0.7, a patch release', '#define _LIBCPP_VERSION 15007\n', '15.0.7'],
  ['LLVM 16, six digits, indented', '#if defined(__cplusplus)\n#  define _LIBCPP_VERSION 160000\n', '16.0.0'],
  ['LLVM 17.0.6', '// XXYYZZ\n#  define _LIBCPP_VERSION 170006\n', '17.0.6'],
  ['LLVM 18.1.8, a minor release', '#  define _LIBCPP_VERSION 180108\n', '18.1.8'],
  ['LLVM 21.1.0, a tab and a comment', '#\tdefine\t_LIBCPP_VERSION 210100 // LLVM 21\n', '21.1.0'],
];
// Headers that give no version: an error, never a number made up.
const unreadable = [
  ['no such line', '#define _LIBCPP_ABI_VERSION 1\n', /no _LIBCPP_VERSION/],
  ['a version in a comment only', '// _LIBCPP_VERSION 160000\n', /no _LIBCPP_VERSION/],
  ['a longer name', '#define _LIBCPP_VERSION_STRING 160000\n', /no _LIBCPP_VERSION/],
  ['two of them', '#define _LIBCPP_VERSION 15007\n#  define _LIBCPP_VERSION 160000\n', /more than one/],
  ['a number of no release', '#define _LIBCPP_VERSION 12\n', /no LLVM release/],
];

for (const [name, header, expected] of releases) {
  report(name, () => assert.strictEqual(libcxxVersion(header), expected));
}
for (const [name, header, message] of unreadable) {
  report(`${name} is refused`, () => assert.throws(() => libcxxVersion(header), message));
}
finish();
