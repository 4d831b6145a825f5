// The link that the real program's share window shows while it serves the
// page itself (tests/xvfb/serve_test.sh), opened in Debian's Chromium: the
// page comes from the program's own server and shows the scene's views
// pixel for pixel as the desktop draws them (tests/desktop_views_program,
// as page_test.mjs compares them).
//
// With a window title given, the link is a lesson's (?lesson=…#scene=N):
// the page must show that lesson at that scene, the title the desktop
// window shows for it, instead of the first scene's pixels.
//
//   node served_page_test.mjs <link> <desktop test build folder> [<window title>]
import { launchChromium, pageDifferences as differences } from './chromium_tools.mjs';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [link, desktop, title] = process.argv.slice(2);
const failures = [];
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-served-'));
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
// The program's first scene: the one the share window's link describes.
const out = execFileSync(join(desktop, 'tests/desktop_views_program'), [join(tmp, 'v1.png'), join(tmp, 'v2.png')], { env }).toString();
const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
const images = [readFileSync(join(tmp, 'v1.png')), readFileSync(join(tmp, 'v2.png'))];

const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  const answers = [];
  page.on('response', r => answers.push(r));
  await page.goto(link);
  const end = Date.now() + 60000;
  while (!lines.some(l => l.startsWith('ichiji: pass-ms')) && Date.now() < end) await page.waitForTimeout(50);
  if (!lines.some(l => l.startsWith('ichiji: pass-ms'))) failures.push('the page never drew');
  const origin = new URL(link).origin;
  const foreign = answers.filter(r => !r.url().startsWith(origin) && !r.url().startsWith('data:'));
  if (foreign.length) failures.push('loaded from elsewhere: ' + foreign[0].url());
  if (!answers.some(r => r.url() === origin + '/ichiji-henkan.wasm' && r.status() === 200)) failures.push('no program from the server');
  if (title !== undefined) {
    // The page's texts, as its accessible copy holds them, until its window
    // title is the lesson's (it is fetched after the first frame).
    let shown = '';
    for (let i = 0; i < 50 && shown !== title; ++i) {
      const before = lines.length;
      await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
      for (let j = 0; j < 100 && !lines.slice(before).some(l => l.startsWith('ichiji: texts-end')); ++j) await page.waitForTimeout(20);
      const line = lines.slice(before).find(l => l.startsWith('ichiji: text\twindow\t'));
      shown = line ? line.split('\t')[2] : '';
      if (shown !== title) await page.waitForTimeout(200);
    }
    console.log(`served page: ${new URL(link).search}${new URL(link).hash}: «${shown}»`);
    if (shown !== title) failures.push(`the lesson's link showed «${shown}», the desktop «${title}»`);
  }
  for (const v of title === undefined ? [0, 1] : []) {
    // The views settle within a pass or two after the first.
    let d = -1;
    for (let i = 0; i < 15 && d !== 0; ++i) {
      d = await differences(page, views[v], images[v]);
      if (d) await page.waitForTimeout(200);
    }
    console.log(`served page: view ${v + 1}: ${d} of ${views[v][2] * views[v][3]} pixels differ from the desktop's`);
    if (d !== 0) failures.push(`view ${v + 1} differs from the desktop's in ${d} pixels`);
  }
  await context.close();
} finally {
  await browser.close();
  rmSync(tmp, { recursive: true, force: true });
}
for (const f of failures) console.log('served page: FAILED: ' + f);
process.exit(failures.length ? 1 : 0);
