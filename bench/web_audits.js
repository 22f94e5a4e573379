// The page's audits by the web platform's own tool (not a timed test):
// Lighthouse in Debian's headless Chromium, mobile and desktop, on the
// served site: a navigation to the first menu, and a user flow through a
// whole one-over game with snapshots at the third ball and at the end.
// Prints each step's four scores (Performance where the step has one),
// its cumulative layout shift and total blocking time, then the goals,
// each with whether this build meets it.
//
//   node bench/web_audits.js build-web/site [CHROMIUM]
'use strict';

const os = require('os');
const path = require('path');
const { serveSite, launchChromium, closeChromium, waitForScreen } =
  require('../tests/web/browser_support.js');

const kFirstMenu = '2. Go to game :';
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];

// Types an answer and Enter into the terminal, and waits for the game.
async function answer(page, text) {
  await page.focus('.xterm-helper-textarea');
  if (text !== '') {
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Enter');
  const started = Date.now();
  while (!(await page.evaluate(() => window.Cricket.page.waitingForKeys() ||
    (window.Cricket.page.over() && window.Cricket.page.shownAll())))) {
    if (Date.now() - started > 10000) {
      throw new Error('the game never came back for keys');
    }
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

// A one-over game against Pakistan's side, with a snapshot at the third
// ball and one at the end.
async function playWithSnapshots(flow, page) {
  for (const text of ['2', '1', 'x', '1', '1', '2', '1', '1 2']) {
    await answer(page, text);
  }
  let balls = 0;
  let batsman = 3;
  for (let step = 0; step < 200 && !(await page.evaluate(() => window.Cricket.page.over())); step += 1) {
    const text = (await page.evaluate(() => window.Cricket.page.screen().join('\n')));
    const at = (words) => text.lastIndexOf(words);
    if (at('New Batsmans no:') > at('EXIT')) {
      await answer(page, String(batsman));
      batsman += 1;
    } else if (at('continue') > at('EXIT')) {
      await answer(page, 'c');
    } else {
      if (balls === 2) {
        await flow.snapshot({ name: 'the third ball' });
      }
      await answer(page, String((balls % 6) + 1));
      balls += 1;
    }
  }
  await flow.snapshot({ name: 'the end' });
}

function stepLine(formFactor, step) {
  const lhr = step.lhr;
  // A snapshot's Performance is a few of its audits, not a score of the
  // page's speed: it is left out.
  const scores = kCategories.filter((name) => lhr.categories[name] !== undefined &&
    lhr.categories[name].score !== null && (name !== 'performance' || lhr.gatherMode === 'navigation'))
    .map((name) => `${name} ${Math.round(lhr.categories[name].score * 100)}`).join(', ');
  const cls = lhr.audits['cumulative-layout-shift'];
  const tbt = lhr.audits['total-blocking-time'];
  const timing = [cls && cls.numericValue !== undefined ? `CLS ${cls.numericValue.toFixed(3)}` : '',
    tbt && tbt.numericValue !== undefined ? `TBT ${Math.round(tbt.numericValue)} ms` : ''].filter(Boolean);
  console.log(`${`${formFactor}, ${step.name}:`.padEnd(36)} ${scores}${timing.length ? `; ${timing.join(', ')}` : ''}`);
  return { formFactor, name: step.name, lhr };
}

async function main() {
  const [folder, executable] = process.argv.slice(2);
  if (folder === undefined) {
    console.error('usage: node bench/web_audits.js SITE_FOLDER [CHROMIUM]');
    process.exit(2);
  }
  const { startFlow, desktopConfig } = await import('lighthouse');
  const load = os.loadavg().map((value) => value.toFixed(1)).join(', ');
  console.log(`machine: ${os.cpus().length} cores, load ${load} (1, 5, 15 min)`);
  const site = await serveSite(path.resolve(folder));
  const chromium = await launchChromium(executable);
  const steps = [];
  try {
    for (const formFactor of ['mobile', 'desktop']) {
      const context = await chromium.browser.createBrowserContext();
      const page = await context.newPage();
      const flow = await startFlow(page, {
        name: `a game, ${formFactor}`,
        config: formFactor === 'desktop' ? desktopConfig : undefined,
        flags: { formFactor, screenEmulation: formFactor === 'desktop' ? undefined : { mobile: true } },
      });
      await flow.navigate(site.url, { name: 'the first menu' });
      await waitForScreen(page, kFirstMenu);
      await playWithSnapshots(flow, page);
      const result = await flow.createFlowResult();
      for (const step of result.steps) {
        steps.push(stepLine(formFactor, step));
      }
      await context.close();
    }
  } finally {
    await closeChromium(chromium);
    site.close();
  }
  const goal = (what, met) => console.log(`goal: ${what.padEnd(58)} ${met ? 'met' : 'NOT MET'}`);
  const score = (step, name) => (step.lhr.categories[name] ? step.lhr.categories[name].score * 100 : 100);
  const navigations = steps.filter((step) => step.lhr.gatherMode === 'navigation');
  goal('Performance at least 95 on mobile, 100 on desktop', navigations.every((step) =>
    score(step, 'performance') >= (step.formFactor === 'mobile' ? 95 : 100)));
  goal('Accessibility, Best Practices and SEO 100 in every step', steps.every((step) =>
    ['accessibility', 'best-practices', 'seo'].every((name) => score(step, name) === 100)));
  goal('cumulative layout shift at most 0.02', navigations.every((step) =>
    step.lhr.audits['cumulative-layout-shift'].numericValue <= 0.02));
  goal('total blocking time at most 100 ms on mobile', navigations.filter((step) => step.formFactor === 'mobile')
    .every((step) => step.lhr.audits['total-blocking-time'].numericValue <= 100));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
