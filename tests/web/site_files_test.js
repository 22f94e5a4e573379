// The built site's own files, without a browser: no source map named that
// the site does not carry, a Content-Security-Policy that allows only the
// site's own files and its wasm, a manifest with its id, language and a
// maskable icon (each icon a PNG of its stated size), a service worker
// that keeps each file once, and the page's own scripts, made smaller for
// the site, the same programs as their sources.
//
//   node tests/web/site_files_test.js SITE_FOLDER
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');

const site = path.resolve(process.argv[2] || '');
const sources = path.join(__dirname, '../../web/site');
const read = (name) => fs.readFileSync(path.join(site, name), 'utf8');
const names = fs.readdirSync(site);

// A PNG's width and height, from its header.
function pngSize(name) {
  const bytes = fs.readFileSync(path.join(site, name));
  assert.strictEqual(bytes.toString('latin1', 1, 4), 'PNG', `${name} is not a PNG`);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

const checks = [
  ['every source map named is in the site', () => {
    for (const name of names.filter((file) => /\.(js|css)$/.test(file))) {
      for (const [, map] of read(name).matchAll(/[#@] sourceMappingURL=(\S+)/g)) {
        assert.ok(map.startsWith('data:') || names.includes(map), `${name} names ${map}`);
      }
    }
  }],
  ['the page allows only its own files and the wasm', () => {
    const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(read('index.html'));
    assert.ok(policy !== null, 'no Content-Security-Policy');
    const rules = Object.fromEntries(policy[1].split(';').map((rule) => rule.trim().split(/\s+/))
      .map(([name, ...values]) => [name, values]));
    assert.deepStrictEqual(rules['default-src'], ["'self'"]);
    assert.deepStrictEqual(rules['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
    assert.deepStrictEqual(rules['object-src'], ["'none'"]);
    for (const [name, values] of Object.entries(rules)) {
      assert.ok(!values.some((value) => /^(https?:|\*|'unsafe-eval')/.test(value)), `${name} ${values.join(' ')}`);
    }
  }],
  ['each of the page scripts is the same program as its source, token for token', () => {
    const espree = require('espree');
    const tokens = (code) => espree.tokenize(code, { ecmaVersion: 'latest', sourceType: 'script' })
      .map((token) => `${token.type} ${token.value}`);
    const scripts = fs.readdirSync(sources).filter((name) => name.endsWith('.js'));
    assert.ok(scripts.length >= 9, scripts.join(' '));
    for (const name of scripts) {
      const source = fs.readFileSync(path.join(sources, name), 'utf8');
      assert.ok(read(name).length < source.length, `${name} is no smaller in the site`);
      assert.deepStrictEqual(tokens(read(name)), tokens(source), name);
    }
  }],
  ['the manifest has its id, its language and a maskable icon', () => {
    const manifest = JSON.parse(read('manifest.webmanifest'));
    assert.strictEqual(manifest.id, './');
    assert.strictEqual(manifest.lang, 'en');
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'), 'no maskable icon');
    for (const icon of manifest.icons.filter((each) => each.type === 'image/png')) {
      assert.strictEqual(pngSize(icon.src), icon.sizes, icon.src);
    }
  }],
  ['the service worker keeps each file once, every one of them there', () => {
    const files = JSON.parse(/const kFiles = (\[.*\]);/.exec(read('service_worker.js'))[1].replace(/'/g, '"'));
    assert.deepStrictEqual(files, [...new Set(files)], 'a file is kept twice');
    assert.ok(files.includes('./') && !files.includes('index.html'), files.join(' '));
    for (const file of files.filter((name) => name !== './')) {
      assert.ok(names.includes(file), `${file} is not in the site`);
    }
  }],
];

let failed = 0;
for (const [name, check] of checks) {
  try {
    check();
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}
console.log(`${checks.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
