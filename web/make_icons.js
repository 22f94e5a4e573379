// Draws the page's PNG icons (web/site/icon-192.png, icon-512.png) from the
// game's own icon, packaging/desktop/cricket-chase.svg, in Debian's headless
// Chromium. The PNGs are kept in the source tree; run this again when the
// SVG changes:
//
//   node web/make_icons.js [CHROMIUM]
'use strict';

const fs = require('fs');
const path = require('path');
const { launchChromium, closeChromium } = require('../tests/web/browser_support.js');

const kSource = path.join(__dirname, '..');

async function main() {
  const svg = fs.readFileSync(path.join(kSource, 'packaging/desktop/cricket-chase.svg'), 'utf8');
  const chromium = await launchChromium(process.argv[2]);
  for (const size of [192, 512]) {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: size, height: size });
    const image = `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
    await page.setContent(`<body style="margin:0"><img src="${image}" width="${size}" height="${size}">`);
    await page.screenshot({ path: path.join(kSource, `web/site/icon-${size}.png`), omitBackground: true });
    await page.close();
  }
  await closeChromium(chromium);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
