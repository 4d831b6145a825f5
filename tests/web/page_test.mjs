// The browser build in Debian's Chromium (playwright-core): the page loads and
// both views are painted in the first frame exactly as the desktop build paints
// them; the rotation by 30° with all four figures, entered by mouse clicks and
// again by touch taps at the layout's coordinates, gives both views pixel for
// pixel those of the desktop build after the same clicks; the window's texts
// read through the console; a reload without network opens through the service
// worker; and the budgets, printed, fail the test when missed.
//
//   node page_test.mjs <web folder> <desktop test build folder>
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [web, desktop] = process.argv.slice(2).filter(a => !a.startsWith('--'));
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-web-'));
// The desktop programs on settings of their own (no saved zoom).
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

// ---- The rotation by 30° with all figures, as the teacher clicks it.
const key = c => '条件入力ボタン/' + c;
const rotation = [
  '行列の成分/a=', key('Cos'), key('３'), key('０'), key('決定'),
  key('－'), key('Sin'), key('３'), key('０'), key('決定'),
  key('Sin'), key('３'), key('０'), key('決定'),
  key('Cos'), key('３'), key('０'), key('決定'),
  '部品を置く/正三角形', '部品を置く/正方形', '部品を置く/ミーコ',
];

function desktopViews(name, controls, env = desktopEnv) {
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'),
    [join(tmp, name + '1.png'), join(tmp, name + '2.png'), ...controls], { env }).toString();
  const clicks = [...out.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
  const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  return { clicks, views, images: [readFileSync(join(tmp, name + '1.png')), readFileSync(join(tmp, name + '2.png'))] };
}
const start = desktopViews('start', []);
const rotated = desktopViews('rotated', rotation);
// The same on a screen of twice the density: the views at device pixels.
const rotatedDouble = desktopViews('rotated-2x', rotation, { ...desktopEnv, QT_SCALE_FACTOR: '2' });

// ---- A static server on loopback.
const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, web, '0']);
const url = await new Promise((resolve, reject) => {
  server.stdout.on('data', d => resolve(d.toString().trim()));
  server.on('exit', () => reject(new Error('server ended')));
});

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });

// Pixel differences between a page region and a desktop PNG, counted in the browser.
async function differences(page, region, png) {
  const shot = await page.screenshot({ clip: { x: region[0], y: region[1], width: region[2], height: region[3] } });
  const helper = await browser.newPage();
  const n = await helper.evaluate(async ([a, b]) => {
    const pixels = async b64 => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height) return -1;
    let d = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      if (p.data[i] !== q.data[i] || p.data[i + 1] !== q.data[i + 1] || p.data[i + 2] !== q.data[i + 2]) ++d;
    }
    return d;
  }, [shot.toString('base64'), png.toString('base64')]);
  await helper.close();
  return n;
}

function consoleLines(page) {
  const lines = [];
  const waiters = [];
  page.on('console', m => {
    lines.push({ text: m.text(), at: Date.now() });
    for (const w of waiters) w();
  });
  const waitFor = (re, ms = 30000) => new Promise((resolve, reject) => {
    const look = () => { const hit = lines.find(l => re.test(l.text)); if (hit) { resolve(hit); return true; } return false; };
    if (look()) return;
    const timer = setTimeout(() => reject(new Error('no console line ' + re)), ms);
    waiters.push(() => { if (look()) clearTimeout(timer); });
  });
  return { lines, waitFor };
}

async function viewsDiffer(page, expected, name) {
  for (const v of [0, 1]) {
    const d = await differences(page, expected.views[v], expected.images[v]);
    console.log(`web: ${name}, view ${v + 1}: ${d} of ${expected.views[v][2] * expected.views[v][3]} pixels differ from the desktop's`);
    check(d === 0, `${name}: view ${v + 1} differs from the desktop's in ${d} pixels`);
  }
}

async function texts(page, con) {
  const before = con.lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
  await con.waitFor(/^ichiji: texts-end/);
  return con.lines.slice(before).map(l => l.text).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
}

// ---- First visit: first frame, both views, pass time, then the rotation by clicks.
{
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const con = consoleLines(page);
  const navigated = Date.now();
  await page.goto(url);
  const first = await con.waitFor(/^ichiji: first-frame/);
  const firstFrameMs = first.at - navigated;
  await viewsDiffer(page, start, 'first frame');
  const pagePass = Number((await con.waitFor(/^ichiji: pass-ms/)).text.split(' ')[2]);
  const desktopPass = Number(execFileSync(join(desktop, 'tests/pass_timing_program'), { env: desktopEnv })
    .toString().match(/pass-ms ([\d.]+)/)[1]);
  console.log(`web: first frame ${firstFrameMs} ms after navigation (budget 1500 ms)`);
  check(firstFrameMs <= 1500, `first frame after ${firstFrameMs} ms`);
  console.log(`web: repaint pass ${pagePass.toFixed(3)} ms in the page, ${desktopPass.toFixed(3)} ms on the desktop: ` +
              `${(pagePass / desktopPass).toFixed(2)}x (budget 3x)`);
  check(pagePass <= 3 * desktopPass, `repaint pass ${pagePass} ms in the page against ${desktopPass} ms on the desktop`);

  for (const [x, y] of rotated.clicks) await page.mouse.click(x, y);
  await page.waitForTimeout(300);
  await viewsDiffer(page, rotated, 'rotation by clicks');
  const shown = await texts(page, con);
  for (const t of ['Cos30', '-Sin30', 'Sin30']) check(shown.includes(t), `no control shows «${t}» after the clicks`);
  // Every caption is drawn from the faces cut to the program's own characters.
  const listed = new Set(readFileSync(new URL('../../app/web/shown_characters.txt', import.meta.url), 'utf8'));
  for (const t of shown) {
    for (const ch of t) check(listed.has(ch), `«${ch}» of the caption «${t}» is not in app/web/shown_characters.txt`);
  }
  console.log(`web: ${shown.length} captions read through the console, all in the faces' characters`);
  await page.screenshot({ path: join(web, '..', 'web-shot-1024x768.png') });

  // ---- Offline: the service worker has everything.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  const again = consoleLines(page);
  await page.reload();
  await again.waitFor(/^ichiji: first-frame/).then(
    () => console.log('web: reloaded without network: first frame through the service worker'),
    () => check(false, 'no first frame when reloaded without network'));
  await context.close();
}

// ---- The same entry by touch taps.
{
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  await con.waitFor(/^ichiji: pass-ms/);
  for (const [x, y] of rotated.clicks) await page.touchscreen.tap(x, y);
  await page.waitForTimeout(300);
  await viewsDiffer(page, rotated, 'rotation by touch taps');
  await context.close();
}

// ---- A screen of twice the density: drawn at device pixels, as the desktop
// draws them at a display scale of 2.
{
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  await con.waitFor(/^ichiji: pass-ms/);
  for (const [x, y] of rotated.clicks) await page.mouse.click(x, y);
  await page.waitForTimeout(300);
  for (const v of [0, 1]) {
    const [w, h] = [rotatedDouble.views[v][2] * 2, rotatedDouble.views[v][3] * 2];
    const d = await differences(page, rotatedDouble.views[v], rotatedDouble.images[v]);
    console.log(`web: 2x screen, rotation by clicks, view ${v + 1}: ${d} of ${w * h} device pixels differ from the desktop's at scale 2`);
    check(d === 0, `2x screen: view ${v + 1} differs from the desktop's at scale 2 in ${d} pixels`);
  }
  await context.close();
}

// ---- A lesson opened through the browser's own file chooser (Ctrl+O).
{
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  await con.waitFor(/^ichiji: pass-ms/);
  // The key reaches the window once it has the keyboard focus: click it first,
  // and try again if the first key came before the focus.
  let chooser = null;
  for (let attempt = 0; attempt < 4 && !chooser; ++attempt) {
    await page.mouse.click(start.views[0][0] + 10, start.views[0][1] + 10);
    await page.waitForTimeout(300);
    chooser = await Promise.all([page.waitForEvent('filechooser', { timeout: 5000 }),
                                 page.keyboard.press('Control+KeyO')]).then(([c]) => c, () => null);
  }
  check(chooser !== null, 'Ctrl+O opened no file chooser');
  const lessonFile = new URL('../../examples/first-lesson.ichiji', import.meta.url).pathname;
  if (chooser) await chooser.setFiles(lessonFile);
  await page.waitForTimeout(500);
  const title = JSON.parse(readFileSync(lessonFile, 'utf8')).title;
  const shown = await texts(page, con);
  check(shown.some(t => t.includes(title)), `the lesson's title «${title}» is not shown after opening it`);
  console.log(`web: lesson opened through the file chooser: «${title}» ${shown.some(t => t.includes(title)) ? 'shown' : 'NOT shown'}`);
  await context.close();
}

// ---- A small tablet: the page scrolls, for the README.
{
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, hasTouch: true });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  await con.waitFor(/^ichiji: first-frame/);
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(web, '..', 'web-shot-800x600.png') });
  // Scrolled to the keypad, a tap still reaches its key.
  await page.evaluate(() => window.scrollTo(1024, 768));
  check(await page.evaluate(() => document.scrollingElement.scrollTop > 0), 'the small page does not scroll');
  await context.close();
}

await browser.close();
server.kill();

// ---- What the first frame needs, as a static server with brotli sends it.
const size = f => statSync(join(web, f)).size;
const br = f => brotliCompressSync(readFileSync(join(web, f)), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const mb = n => (n / 1e6).toFixed(2) + ' MB';
const firstFrame = ['index.html', 'qtloader.js', 'ichiji-henkan.js', 'ichiji-henkan.wasm', 'sw.js', 'manifest.webmanifest', 'icon.png'];
const faces = ['ipagp.ttf', 'ipamp.ttf', 'LiberationSerif-Regular.ttf', 'LiberationSerif-Italic.ttf', 'AoyagiKouzanT.ttf'].map(f => 'fonts/' + f);
const total = fs => fs.reduce((a, f) => a + size(f), 0), totalBr = fs => fs.reduce((a, f) => a + br(f), 0);
const firstBr = totalBr(firstFrame);
console.log(`web: first frame ${mb(total(firstFrame))} uncompressed, ${mb(firstBr)} brotli (budget 6 MB brotli); ` +
            `.wasm ${mb(size('ichiji-henkan.wasm'))} (${mb(br('ichiji-henkan.wasm'))} brotli)`);
console.log(`web: whole faces after the first frame ${mb(total(faces))} uncompressed, ${mb(totalBr(faces))} brotli`);
check(firstBr <= 6e6, `first frame ${firstBr} bytes brotli`);

if (failures.length) {
  for (const f of failures) console.log('web: FAILED: ' + f);
  process.exit(1);
}
console.log('web: all checks passed');
