// Draws the page's PNG icons (web/site/icon-192.png, icon-512.png, and
// icon-maskable-512.png, the one a phone may cut to its own shape) from the
// game's own icon, packaging/desktop/cricket-chase.svg, in Debian's headless
// Chromium, and makes each as small as it can be without a pixel changed
// (zopflipng, from Debian's zopfli). The PNGs are kept in the source tree;
// run this again when the SVG changes:
//
//   node web/make_icons.js [CHROMIUM]
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const { launchChromium, closeChromium } = require('../tests/web/browser_support.js');

const kSource = path.join(__dirname, '..');

async function main() {
  const svg = fs.readFileSync(path.join(kSource, 'packaging/desktop/cricket-chase.svg'), 'utf8');
  const chromium = await launchChromium(process.argv[2]);
  // A maskable icon fills its square with the pitch's green and keeps the
  // game's icon inside the circle that any shape leaves whole.
  const icons = [
    { name: 'icon-192.png', size: 192 },
    { name: 'icon-512.png', size: 512 },
    { name: 'icon-maskable-512.png', size: 512, maskable: true },
  ];
  for (const { name, size, maskable } of icons) {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: size, height: size });
    const image = `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
    const drawn = maskable ? Math.round(size * 0.7) : size;
    await page.setContent(`<body style="margin:0;background:${maskable ? '#3f8f3a' : 'transparent'};` +
      `display:grid;place-items:center;height:${size}px"><img src="${image}" width="${drawn}" height="${drawn}">`);
    const file = path.join(kSource, 'web/site', name);
    await page.screenshot({ path: file, omitBackground: !maskable });
    await page.close();
    childProcess.execFileSync('zopflipng', ['-y', '-m', file, file], { stdio: 'ignore' });
  }
  await closeChromium(chromium);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
