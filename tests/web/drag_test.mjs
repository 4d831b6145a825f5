// The views taken in hand in the page (Debian's Chromium, playwright-core):
// the red and the blue tip dragged to the rotation by 30° and two points put
// down, once with the mouse (button down, moves, button up; clicks) and once
// with a finger (touch start, moves, end; taps), give both views pixel for
// pixel those of the desktop build after the same gestures, and the matrix
// labels Cos30, -Sin30, Sin30. The same again in a chain opened from a link
// (A the rotation by 30°, the step being entered the identity): the tips then
// are the step's own, the views show the plane under A and under BA, and the
// step's handles are drawn over the transformed view while the mouse is on
// it, and only then.
//
//   node drag_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pageDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-drag-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

// ---- The desktop's gestures and views, for each scene.
const scenes = [
  { what: 'alone', link: '' },
  { what: 'in a chain', link: '#v=1&k=0,0,0,0&a=c30,-s30,s30,c30&m=1,0,0,1&f=1110', caption: '変換元：A で移したあと' },
];
for (const [n, scene] of scenes.entries()) {
  const pictures = [join(tmp, `drag${n}-1.png`), join(tmp, `drag${n}-2.png`)];
  const out = execFileSync(join(desktop, 'tests/desktop_drag_program'),
    [...pictures, ...(scene.link ? [scene.link] : [])], { env: desktopEnv }).toString();
  scene.gestures = [...out.matchAll(/^(drag|tap) ([\d ]+)$/gm)].map(m => ({ kind: m[1], at: m[2].split(' ').map(Number) }));
  scene.views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  scene.images = pictures.map(f => readFileSync(f));
  check(scene.gestures.length === 4 && scene.views.length === 2,
    `${scene.what}: the desktop program printed ${scene.gestures.length} gestures, ${scene.views.length} views`);
}

// ---- A static server on loopback.
const { server, url } = await serveFolder(web);
const browser = await launchChromium();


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
  async mouse(page, context, gestures) {
    for (const g of gestures) {
      if (g.kind === 'tap') { await page.mouse.click(g.at[0], g.at[1]); continue; }
      const p = path(g.at);
      await page.mouse.move(p[0][0], p[0][1]);
      await page.mouse.down();
      for (const [x, y] of p.slice(1)) await page.mouse.move(x, y);
      await page.mouse.up();
    }
  },
  async touch(page, context, gestures) {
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

async function expectViews(page, scene, what) {
  let all = 0;
  for (const v of [0, 1]) {
    const d = await differences(page, scene.views[v], scene.images[v]);
    console.log(`web: ${what}, view ${v + 1}: ${d} of ${scene.views[v][2] * scene.views[v][3]} pixels differ from the desktop's`);
    all += d;
  }
  return all;
}

for (const scene of scenes) {
  for (const [way, gesture] of Object.entries(ways)) {
    const what = `tips dragged and points put down ${scene.what} by ${way}`;
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: way === 'touch' });
    const page = await context.newPage();
    const con = consoleLines(page);
    await page.goto(url + scene.link);
    await con.waitFor(/^ichiji: pass-ms/);
    if (scene.caption) {
      let shown = [];
      for (let i = 0; i < 50 && !shown.includes(scene.caption); ++i) {
        await page.waitForTimeout(100);
        shown = await texts(page, con);
      }
      if (!check(shown.includes(scene.caption), `${what}: the link's chain is not shown`)) { await context.close(); continue; }
    }
    await gesture(page, context, scene.gestures);
    await page.waitForTimeout(300);
    if (way === 'mouse') {
      // Over the transformed view a chain's handles show; nothing is drawn
      // over it without one.
      const [x, y, w, h] = scene.views[1];
      await page.mouse.move(x + w - 20, y + h - 20);
      await page.waitForTimeout(300);
      const over = await expectViews(page, scene, `${what}, the mouse over the transformed view`);
      check(scene.caption ? over > 0 : over === 0,
        `${what}: ${over} pixels differ with the mouse over the transformed view`);
      await page.mouse.move(5, 5);
      await page.waitForTimeout(300);
    }
    const d = await expectViews(page, scene, what);
    check(d === 0, `${what}: the views differ from the desktop's in ${d} pixels`);
    const shown = await texts(page, con);
    for (const t of ['Cos30', '-Sin30', 'Sin30']) check(shown.includes(t), `${what}: no control shows «${t}»`);
    check(shown.some(t => t.includes('P(2, 1) → P′(')), `${what}: the facts give no image of P`);
    await context.close();
  }
}

await browser.close();
server.kill();
if (failures.length) {
  console.error('FAIL:\n  ' + failures.join('\n  '));
  process.exit(1);
}
console.log('web: dragging and points by mouse and by touch, alone and in a chain, give the desktop\'s views');
