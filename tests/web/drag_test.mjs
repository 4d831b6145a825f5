// The views taken in hand in the page (Debian's Chromium, playwright-core):
// the red and the blue tip dragged to the rotation by 30° and two points put
// down, once with the mouse (button down, moves, button up; clicks) and once
// with a finger (touch start, moves, end; taps), give both views pixel for
// pixel those of the desktop build after the same gestures, and the matrix
// labels Cos30, -Sin30, Sin30.
//
//   node drag_test.mjs <web folder> <desktop test build folder>
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-drag-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

// ---- The desktop's gestures and views.
const out = execFileSync(join(desktop, 'tests/desktop_drag_program'),
  [join(tmp, 'drag1.png'), join(tmp, 'drag2.png')], { env: desktopEnv }).toString();
const gestures = [...out.matchAll(/^(drag|tap) ([\d ]+)$/gm)].map(m => ({ kind: m[1], at: m[2].split(' ').map(Number) }));
const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
const images = [readFileSync(join(tmp, 'drag1.png')), readFileSync(join(tmp, 'drag2.png'))];
check(gestures.length === 4 && views.length === 2, `the desktop program printed ${gestures.length} gestures, ${views.length} views`);

// ---- A static server on loopback.
const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, web, '0']);
const url = await new Promise((resolve, reject) => {
  server.stdout.on('data', d => resolve(d.toString().trim()));
  server.on('exit', () => reject(new Error('server ended')));
});
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });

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
    lines.push(m.text());
    for (const w of waiters) w();
  });
  const waitFor = (re, ms = 30000) => new Promise((resolve, reject) => {
    const look = () => { const hit = lines.find(l => re.test(l)); if (hit) { resolve(hit); return true; } return false; };
    if (look()) return;
    const timer = setTimeout(() => reject(new Error('no console line ' + re)), ms);
    waiters.push(() => { if (look()) clearTimeout(timer); });
  });
  return { lines, waitFor };
}

async function texts(page, con) {
  const before = con.lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
  await con.waitFor(/^ichiji: texts-end/);
  return con.lines.slice(before).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
}

// The points of a drag: the press, eight moves, the release, as the desktop made them.
const path = ([x0, y0, x1, y1]) =>
  Array.from({ length: 9 }, (_, i) => [x0 + Math.trunc((x1 - x0) * i / 8), y0 + Math.trunc((y1 - y0) * i / 8)]);

const ways = {
  async mouse(page) {
    for (const g of gestures) {
      if (g.kind === 'tap') { await page.mouse.click(g.at[0], g.at[1]); continue; }
      const p = path(g.at);
      await page.mouse.move(p[0][0], p[0][1]);
      await page.mouse.down();
      for (const [x, y] of p.slice(1)) await page.mouse.move(x, y);
      await page.mouse.up();
    }
  },
  async touch(page, context) {
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    for (const g of gestures) {
      if (g.kind === 'tap') { await page.touchscreen.tap(g.at[0], g.at[1]); continue; }
      const p = path(g.at);
      await touch('touchStart', [{ x: p[0][0], y: p[0][1] }]);
      for (const [x, y] of p.slice(1)) await touch('touchMove', [{ x, y }]);
      await touch('touchEnd', []);
    }
  },
};

for (const [way, gesture] of Object.entries(ways)) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: way === 'touch' });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  await con.waitFor(/^ichiji: pass-ms/);
  await gesture(page, context);
  await page.waitForTimeout(300);
  for (const v of [0, 1]) {
    const d = await differences(page, views[v], images[v]);
    console.log(`web: tips dragged and points put down by ${way}, view ${v + 1}: ${d} of ${views[v][2] * views[v][3]} pixels differ from the desktop's`);
    check(d === 0, `${way}: view ${v + 1} differs from the desktop's in ${d} pixels`);
  }
  const shown = await texts(page, con);
  for (const t of ['Cos30', '-Sin30', 'Sin30']) check(shown.includes(t), `${way}: no control shows «${t}»`);
  check(shown.some(t => t.includes('P(2, 1) → P′(')), `${way}: the facts give no image of P`);
  await context.close();
}

await browser.close();
server.kill();
if (failures.length) {
  console.error('FAIL:\n  ' + failures.join('\n  '));
  process.exit(1);
}
console.log('web: dragging and points by mouse and by touch give the desktop\'s views');
