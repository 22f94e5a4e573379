// What the browser test and the page benchmark share: the site served on
// 127.0.0.1 from a free port, Debian's Chromium or Firefox started headless
// with a fresh profile, and reading the page's terminal.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

/// Serves the files of folder (no subfolders) as a plain static host would,
/// on a port the system picks; resolves to { server, url, requests, close }:
/// requests counts the requests for each file name, and delays (a file
/// name to milliseconds) holds some files back.
function serveSite(folder, delays = {}) {
  const requests = {};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1) ||
      'index.html';
    requests[name] = (requests[name] || 0) + 1;
    const file = path.join(folder, path.basename(name));
    fs.readFile(file, (error, data) => {
      if (error !== null || name.includes('/')) {
        response.writeHead(404);
        response.end();
        return;
      }
      setTimeout(() => {
        response.writeHead(200, {
          'Content-Type': kContentTypes[path.extname(file)] || 'application/octet-stream',
          'Cache-Control': 'no-cache',
        });
        response.end(data);
      }, delays[name] || 0);
    });
  });
  // Stops the server at once, open connections and all (as a host that goes
  // away would).
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, requests, close });
    });
  });
}

/// Starts Debian's Chromium headless with a profile of its own; resolves
/// to { browser, profile } (the profile folder is for closeChromium).
async function launchChromium(executable = '/usr/bin/chromium') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--window-size=1024,768',
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: executable,
    headless: true,
    userDataDir: profile,
    args,
    defaultViewport: { width: 1024, height: 768 },
  });
  return { browser, profile };
}

async function closeChromium({ browser, profile }) {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

/// Starts Debian's Firefox ESR headless over WebDriver BiDi, with a profile
/// of puppeteer's making; resolves to { browser, profile } as
/// launchChromium does (closeChromium closes it too).
async function launchFirefox(executable = '/usr/bin/firefox-esr') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cricket-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: executable,
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1024, height: 768 },
  });
  return { browser, profile };
}

/// The terminal's rows as text.
function screen(page) {
  return page.evaluate(() => window.Cricket.page.screen());
}

/// Waits until the terminal shows text (a string that must appear, or a
/// predicate of the rows); throws with the screen after timeout ms.
async function waitForScreen(page, wanted, timeout = 10000) {
  const test = typeof wanted === 'function' ? wanted : (rows) => rows.join('\n').includes(wanted);
  const started = Date.now();
  for (;;) {
    const rows = await screen(page).catch(() => null);
    if (rows !== null && test(rows)) {
      return rows;
    }
    if (Date.now() - started > timeout) {
      throw new Error(`the screen never showed ${typeof wanted === 'string' ? `"${wanted}"` : 'what was awaited'}:\n` +
        (rows === null ? '(no terminal)' : rows.join('\n')));
    }
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

module.exports = { serveSite, launchChromium, launchFirefox, closeChromium, screen, waitForScreen };
