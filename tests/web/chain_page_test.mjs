// A chain of transformations in the page, in Debian's Chromium
// (playwright-core): the rotation by 30° with all figures entered by clicks,
// Ctrl+K, the rotation by 60° by clicks. The source view is then, pixel for
// pixel, the desktop's transformed view of the rotation by 30° alone, and the
// transformed view the desktop's rotation by 90° typed alone; the captions
// and the facts line, read through the console, name the steps and their
// product; undo goes back to the single rotation by 30°.
//
//   node chain_page_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pageDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-chain-web-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

const key = c => '条件入力ボタン/' + c;
const rotation = (tens) => [
  '行列の成分/a=', key('Cos'), key(tens), key('０'), key('決定'),
  key('－'), key('Sin'), key(tens), key('０'), key('決定'),
  key('Sin'), key(tens), key('０'), key('決定'),
  key('Cos'), key(tens), key('０'), key('決定'),
];
const figures = ['部品を置く/正三角形', '部品を置く/正方形', '部品を置く/ミーコ'];

function desktopViews(name, controls) {
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'),
    [join(tmp, name + '1.png'), join(tmp, name + '2.png'), ...controls], { env: desktopEnv }).toString();
  const clicks = [...out.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
  const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  return { clicks, views, images: [readFileSync(join(tmp, name + '1.png')), readFileSync(join(tmp, name + '2.png'))] };
}
// The desktop's pictures of each matrix alone, and where the page's clicks go.
const underA = desktopViews('rotation30', [...figures, ...rotation('３')]);
const quarter = desktopViews('rotation90', [...figures, ...rotation('９')]);
const sixty = desktopViews('rotation60', rotation('６'));

const { server, url } = await serveFolder(web);
const browser = await launchChromium();

// Pixels of a page region that differ from a desktop PNG, counted in the browser.

async function expectView(page, region, png, what) {
  const d = await differences(page, region, png);
  console.log(`web chain: ${what}: ${d} of ${region[2] * region[3]} pixels differ from the desktop's`);
  check(d === 0, `${what}: ${d} pixels differ from the desktop's`);
}

const lines = [];
const waiters = [];
const waitFor = (re, ms = 30000) => new Promise((resolve, reject) => {
  const look = () => { const hit = lines.find(l => re.test(l)); if (hit) { resolve(hit); return true; } return false; };
  if (look()) return;
  const timer = setTimeout(() => reject(new Error('no console line ' + re)), ms);
  waiters.push(() => { if (look()) clearTimeout(timer); });
});
async function texts(page) {
  const before = lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
  await waitFor(/^ichiji: texts-end/);
  const shown = lines.slice(before).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
  lines.length = 0;
  return shown;
}

try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.on('console', m => { lines.push(m.text()); for (const w of waiters) w(); });
  await page.goto(url);
  await waitFor(/^ichiji: pass-ms/);
  for (const [x, y] of underA.clicks) await page.mouse.click(x, y);
  await page.waitForTimeout(300);
  await expectView(page, underA.views[1], underA.images[1], 'the rotation by 30° alone');

  // Ctrl+K once the window has the keyboard focus (the clicks gave it).
  let shown = [];
  for (let attempt = 0; attempt < 4; ++attempt) {
    await page.keyboard.press('Control+KeyK');
    await page.waitForTimeout(300);
    shown = await texts(page);
    if (shown.includes('変換元：A で移したあと')) break;
  }
  check(shown.includes('変換元：A で移したあと'), 'no caption 変換元：A で移したあと after Ctrl+K');
  await expectView(page, underA.views[0], underA.images[1], 'after Ctrl+K, the source view under A');
  await expectView(page, underA.views[1], underA.images[1], 'after Ctrl+K, B the identity');

  for (const [x, y] of sixty.clicks) await page.mouse.click(x, y);
  await page.waitForTimeout(300);
  await expectView(page, underA.views[0], underA.images[1], 'the source view under A');
  await expectView(page, quarter.views[1], quarter.images[1], 'BA against the rotation by 90° typed');
  shown = await texts(page);
  const facts = shown.find(t => t.startsWith('A=')) ?? '';
  console.log(`web chain: facts line «${facts}»`);
  for (const part of ['A=(√3／2, -1／2; 1／2, √3／2)', 'B=(1／2, -√3／2; √3／2, 1／2)', 'BA=(0, -1; 1, 0)（AB=BA）',
                      '原点のまわりの 90° 回転'])
    check(facts.includes(part), `the facts line lacks «${part}»: ${facts}`);
  check(shown.includes('変換後：BA で移したあと（B を入力）'), 'no caption 変換後：BA で移したあと（B を入力）');
  const listed = new Set(readFileSync(new URL('../../app/web/shown_characters.txt', import.meta.url), 'utf8'));
  for (const t of shown)
    for (const ch of t) check(listed.has(ch), `«${ch}» of «${t}» is not in app/web/shown_characters.txt`);

  // Undo: B's four commits and the Ctrl+K give the single rotation by 30°.
  for (let i = 0; i < 5; ++i) await page.keyboard.press('Control+KeyZ');
  await page.waitForTimeout(300);
  await expectView(page, underA.views[0], underA.images[0], 'after undo, the plain source view');
  await expectView(page, underA.views[1], underA.images[1], 'after undo, the rotation by 30°');
  shown = await texts(page);
  check(!shown.some(t => t.startsWith('A=') || t.startsWith('変換元：')), 'the chain is still shown after undo');
  await context.close();
} finally {
  await browser.close();
  server.kill();
}

if (failures.length) {
  for (const f of failures) console.error('FAIL: ' + f);
  process.exit(1);
}
console.log('web chain: a chain built by clicks and Ctrl+K draws and reads as on the desktop, and undo takes it back');
