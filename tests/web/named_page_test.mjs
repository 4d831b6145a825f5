// Matrices by their names in the page, in Debian's Chromium (playwright-core):
// the key M opens the dialog of the reflection in y = mx, 2 and Enter set the
// matrix; the transformed view is then, pixel for pixel, the desktop's with
// (−3／5, 4／5; 4／5, 3／5) typed on the keypad, the matrix labels and the
// facts line read through the console are the desktop's, and one undo takes
// it back to the start-up picture.
//
//   node named_page_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pageDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-named-web-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

const key = c => '条件入力ボタン/' + c;
const typed = ['行列の成分/a=',
  key('－'), key('３'), key('／'), key('５'), key('決定'),
  key('４'), key('／'), key('５'), key('決定'),
  key('４'), key('／'), key('５'), key('決定'),
  key('３'), key('／'), key('５'), key('決定')];
function desktopViews(name, controls) {
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'),
    [join(tmp, name + '1.png'), join(tmp, name + '2.png'), ...controls], { env: desktopEnv }).toString();
  const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  return { views, images: [readFileSync(join(tmp, name + '1.png')), readFileSync(join(tmp, name + '2.png'))] };
}
const reflection = desktopViews('reflection', typed);
const start = desktopViews('start', []);

const { server, url } = await serveFolder(web);
const browser = await launchChromium();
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
  const shown = lines.slice(before).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t').slice(1));
  lines.length = 0;
  return shown;
}
// Until the view is the desktop's picture (a pass or two after the change), at most ~3 s.
async function expectView(page, region, png, what) {
  let d = -1;
  for (let i = 0; i < 15 && d !== 0; ++i) {
    d = await differences(page, region, png);
    if (d) await page.waitForTimeout(200);
  }
  console.log(`web named: ${what}: ${d} of ${region[2] * region[3]} pixels differ from the desktop's`);
  check(d === 0, `${what}: ${d} pixels differ from the desktop's`);
}

try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.on('console', m => { lines.push(m.text()); for (const w of waiters) w(); });
  await page.goto(url);
  await waitFor(/^ichiji: pass-ms/);
  // The window takes the keyboard once clicked (on the empty space below the views).
  await page.mouse.click(700, 735);
  let shown = [];
  for (let attempt = 0; attempt < 4; ++attempt) {
    await page.keyboard.press('KeyM');
    await page.waitForTimeout(300);
    shown = await texts(page);
    if (shown.some(([, t]) => t === '直線 y = mx に関する対称移動')) break;
  }
  check(shown.some(([, t]) => t === '直線 y = mx に関する対称移動'), 'the key M opened no dialog of the reflection in y = mx');
  await page.keyboard.press('Digit2');
  await page.waitForTimeout(200);
  await page.keyboard.press('Enter');
  await expectView(page, reflection.views[1], reflection.images[1], 'the reflection in y = 2x from its dialog');
  shown = await texts(page);
  const values = shown.map(([, t]) => t);
  for (const t of ['-3／5', '4／5', '3／5'])
    check(values.includes(t), `no label «${t}» after the dialog: ${JSON.stringify(values.slice(0, 30))}`);
  const facts = values.find(t => t.startsWith('行列式')) ?? '';
  console.log(`web named: facts line «${facts}»`);
  check(facts.includes('直線 y=2x に関する対称移動'), `the facts line does not name the reflection in y=2x: «${facts}»`);
  // Straight after the dialog: the keys are the window's again.
  await page.keyboard.press('Control+KeyZ');
  await expectView(page, start.views[1], start.images[1], 'after one undo, the start-up picture');
  await context.close();
} finally {
  await browser.close();
  server.kill();
  rmSync(tmp, { recursive: true, force: true });
}

if (failures.length) {
  for (const f of failures) console.error('FAIL: ' + f);
  process.exit(1);
}
console.log('web named: the reflection in y = 2x set from its dialog draws and reads as typed on the desktop, and undo takes it back');
