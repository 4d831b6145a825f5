// The browser build in Debian's Chromium (playwright-core): first what the
// page must do in every engine (engine_checks.mjs: the first frame, the
// rotation by 30° with all four figures by clicks and by touch taps pixel for
// pixel the desktop's, the texts, a dropped lesson, the reload without
// network through the service worker, the budgets), then what is tried in
// Chromium alone: a screen of twice the density; lessons opened through the
// file chooser and by a drop, refused files;
// pictures in each type offered, downloaded; on pages smaller than the layout
// the window shown at the fit, filling the canvas, and taps there giving the
// desktop's texts and views at that fit; a resize and back giving the same
// page; and the budgets, printed, fail the test when missed.
//
//   node page_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pageDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { engineChecks } from './engine_checks.mjs';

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
  return { out, clicks, views, images: [readFileSync(join(tmp, name + '1.png')), readFileSync(join(tmp, name + '2.png'))] };
}
const start = desktopViews('start', []);
const rotated = desktopViews('rotated', rotation);
// The same on a screen of twice the density: the views at device pixels.
const rotatedDouble = desktopViews('rotated-2x', rotation, { ...desktopEnv, QT_SCALE_FACTOR: '2' });

// ---- A static server on loopback.
const { server, url } = await serveFolder(web);

const browser = await launchChromium();

// Pixel differences between a page region and a desktop PNG, counted in the browser.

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

// A fresh page of the program, in a browser context of its own (a
// 1024x768 viewport unless options say otherwise), loading; its console.
async function openPage(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url);
  return { context, page, con };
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

// ---- What the page must do in every engine, one description for all three
// (engine_checks.mjs): the first frame and the rotation by clicks and by
// touch taps pixel for pixel the desktop's, the captions, a dropped lesson,
// the reload without network through the service worker, the budgets.
failures.push(...await engineChecks('chromium', { web, desktop }));

// ---- A screen of twice the density: drawn at device pixels, as the desktop
// draws them at a display scale of 2.
{
  const { context, page, con } = await openPage({ deviceScaleFactor: 2 });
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
  const { context, page, con } = await openPage();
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

// ---- A lesson file dropped on the page opens as on the desktop window; a
// file that is refused gets its message and changes nothing.
{
  const { context, page, con } = await openPage();
  await con.waitFor(/^ichiji: pass-ms/);
  const lessonText = readFileSync(new URL('../../examples/first-lesson.ichiji', import.meta.url), 'utf8');
  const title = JSON.parse(lessonText).title;
  const other = { ...JSON.parse(lessonText), title: '落とした授業' };
  // A drop as the browser makes it: a DataTransfer holding one file, dragged
  // over the canvas and dropped there. Returns whether the page took the
  // drag (else the browser opens the file in place of the page).
  const drop = async (name, text) => {
    const data = await page.evaluateHandle(([n, t]) => {
      const d = new DataTransfer();
      d.items.add(new File([t], n));
      return d;
    }, [name, text]);
    const taken = await page.evaluate(d => {
      const canvas = document.getElementById('qtcanvas');
      const over = new DragEvent('dragover', { dataTransfer: d, bubbles: true, cancelable: true });
      canvas.dispatchEvent(over);
      const dropped = new DragEvent('drop', { dataTransfer: d, bubbles: true, cancelable: true });
      canvas.dispatchEvent(dropped);
      return over.defaultPrevented && dropped.defaultPrevented;
    }, data);
    await page.waitForTimeout(500);
    return taken;
  };
  const windowTitle = async () => (await texts(page, con))[0];
  const messages = async () => (await texts(page, con)).filter(t => t.includes('は授業ファイルとして開けません。'));
  // Escape closes the message box once the key reaches it.
  const closeMessage = async () => {
    for (let attempt = 0; attempt < 4 && (await messages()).length; ++attempt) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
    }
    check((await messages()).length === 0, 'the message box did not close with Escape');
  };

  check(await drop('first-lesson.ichiji', lessonText), 'the page did not take a dragged file');
  const opened = await windowTitle();
  check(opened.includes(title), `the lesson's title «${title}» is not shown after dropping it (title «${opened}»)`);
  console.log(`web: lesson dropped on the page: «${title}» ${opened.includes(title) ? 'shown' : 'NOT shown'}`);

  // Refused files: the message names the copy the program made (only the
  // last part of the name, in its own folder) and why; the lesson stays.
  const refused = [
    { name: 'broken.ichiji', text: '{ "title": "壊れた", "scenes": [', says: ['「/tmp/uploads/broken.ichiji」', 'JSON'] },
    { name: 'sub/../../outside.ichiji', text: '{', says: ['「/tmp/uploads/outside.ichiji」'] },
    { name: '..\\..\\outside.ichiji', text: '{', says: ['「/tmp/uploads/outside.ichiji」'] },
    { name: '..', text: lessonText, says: ['「..」', 'ファイル名として使えません'] },
    { name: 'sub/', text: lessonText, says: ['ファイル名として使えません'] },
    // Larger than a lesson may be: no more than one byte over the limit is copied.
    { name: 'large.ichiji', text: ' '.repeat(3 * 1024 * 1024), says: ['1048577 バイト', '1 MB まで'] },
  ];
  for (const r of refused) {
    await drop(r.name, r.text);
    const said = await messages();
    const ok = said.length === 1 && r.says.every(s => said[0].includes(s));
    check(ok, `dropping «${r.name}»: message ${JSON.stringify(said)}, expected one with ${JSON.stringify(r.says)}`);
    const now = await windowTitle();
    check(now === opened, `dropping «${r.name}» changed the title to «${now}»`);
    console.log(`web: dropped «${r.name}»: ${ok ? 'refused with its message' : 'NOT refused as expected'}, title kept`);
    // While the box is open the window takes no drop, as on the desktop.
    await drop('first-lesson.ichiji', JSON.stringify(other));
    check((await windowTitle()) === opened, `a drop while «${r.name}»'s message was open opened a lesson`);
    await closeMessage();
  }
  await drop('other.ichiji', JSON.stringify(other));
  check((await windowTitle()).includes(other.title), 'a lesson dropped after the messages did not open');
  await context.close();
}

// ---- Pictures: Ctrl+E (Ctrl+Shift+E for the transformed view alone) offers
// PNG, SVG and PDF in a small menu; arrows and Enter choose; the picture is
// downloaded under the command's name.
{
  const { context, page, con } = await openPage();
  await con.waitFor(/^ichiji: pass-ms/);
  const png = b => b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  const pngWidth = b => b.readUInt32BE(16);
  const svg = b => /^(<\?xml|<svg)/.test(b.toString('utf8', 0, 64));
  const pdf = b => b.toString('latin1', 0, 5) === '%PDF-';
  // Both views and the gap between them are 860 × 420; the transformed view alone 420 × 420.
  const formats = [
    { keys: 'Control+KeyE', down: 0, name: '図を保存.png', is: png, size: b => pngWidth(b) === 860 },
    { keys: 'Control+KeyE', down: 1, name: '図を保存.svg', is: svg, size: b => b.toString('utf8').includes('width="860" height="420"') },
    { keys: 'Control+KeyE', down: 2, name: '図を保存.pdf', is: pdf, size: b => b.toString('latin1').includes('/MediaBox [0 0 645') },
    { keys: 'Control+Shift+KeyE', down: 0, name: '変換後だけ保存.png', is: png, size: b => pngWidth(b) === 420 },
    { keys: 'Control+Shift+KeyE', down: 2, name: '変換後だけ保存.pdf', is: pdf, size: b => b.toString('latin1').includes('/MediaBox [0 0 315') },
  ];
  for (const f of formats) {
    // The keys reach the window once it has the focus: click it first, and
    // try again if the menu did not open.
    let offered = [];
    for (let attempt = 0; attempt < 4 && !offered.length; ++attempt) {
      await page.mouse.click(start.views[0][0] + 10, start.views[0][1] + 10);
      await page.waitForTimeout(300);
      await page.keyboard.press(f.keys);
      await page.waitForTimeout(300);
      const before = con.lines.length;
      await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
      await con.waitFor(/^ichiji: texts-end/);
      offered = con.lines.slice(before).map(l => l.text).filter(t => t.startsWith('ichiji: text\tmenu ')).map(t => t.split('\t')[2]);
    }
    // The command's name over the three types.
    const menu = [f.name.replace(/\.\w+$/, ''), 'PNG 画像', 'SVG 図', 'PDF 文書'];
    check(JSON.stringify(offered) === JSON.stringify(menu), `${f.keys} offered ${JSON.stringify(offered)}, not ${JSON.stringify(menu)}`);
    for (let i = 0; i < f.down; ++i) await page.keyboard.press('ArrowDown');
    const download = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('Enter')])
      .then(([d]) => d, () => null);
    if (!check(download !== null, `${f.keys}, entry ${f.down + 1}: no download`)) continue;
    const bytes = readFileSync(await download.path());
    const name = download.suggestedFilename();
    check(name === f.name, `${f.keys}, entry ${f.down + 1}: downloaded as «${name}», not «${f.name}»`);
    check(f.is(bytes), `${f.keys}, entry ${f.down + 1}: «${name}» does not begin as its type does`);
    check(f.size(bytes), `${f.keys}, entry ${f.down + 1}: «${name}» is not the size of its views`);
    console.log(`web: ${f.keys} and entry ${f.down + 1}: «${name}», ${bytes.length} bytes, ` +
                `${f.is(bytes) && f.size(bytes) ? 'its type and size' : 'NOT its type and size'}`);
  }
  await context.close();
}

// ---- A page smaller than the layout: the canvas is the layout at the largest
// whole per cent that fits, centred on whole pixels, and the window is shown
// at that zoom so that it fills the canvas exactly. Taps at the desktop's
// click points times the fit give the desktop's texts and, pixel for pixel,
// the views of the desktop build at that fit.
async function windowState(page, con) {
  const before = con.lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_window());
  await con.waitFor(/^ichiji: window /);
  const line = con.lines.slice(before).map(l => l.text).find(t => t.startsWith('ichiji: window '));
  const n = line.split(' ').filter(w => /^\d+$/.test(w)).map(Number);
  return { width: n[0], height: n[1], zoom: n[2], shown: n[3], bars: n[4] + n[5] };
}

// Until the program has followed the page (a resize reaches it through
// Qt's observer of the canvas).
async function windowAt(page, con, shown) {
  let state = null;
  for (let i = 0; i < 50 && !(state && state.shown === shown); ++i) {
    if (i) await page.waitForTimeout(100);
    state = await windowState(page, con);
  }
  await page.waitForTimeout(300);
  return windowState(page, con);
}

const canvasBox = page => page.evaluate(() => {
  const r = document.getElementById('qtcanvas').getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});
const pageScrolls = page => page.evaluate(() => {
  const e = document.scrollingElement;
  window.scrollTo(2000, 2000);
  return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight || e.scrollTop > 0 || e.scrollLeft > 0;
});
const inCanvas = (expected, box) =>
  ({ ...expected, views: expected.views.map(([x, y, w, h]) => [x + box.x, y + box.y, w, h]) });

// The canvas and the window at a fit: its size, its place, the window filling
// it without scroll bars, and no scrolling of the page.
async function checkFit(page, con, name, viewport, percent) {
  const state = await windowAt(page, con, percent);
  const box = await canvasBox(page);
  const width = Math.floor((1024 * percent + 50) / 100), height = Math.floor((768 * percent + 50) / 100);
  const place = [Math.floor((viewport.width - width) / 2), Math.floor((viewport.height - height) / 2)];
  check(box.width === width && box.height === height && box.x === place[0] && box.y === place[1],
        `${name}: the canvas is ${box.width}x${box.height} at ${box.x},${box.y}, not ${width}x${height} at ${place}`);
  check(state.width === box.width && state.height === box.height,
        `${name}: the window is ${state.width}x${state.height} in a canvas of ${box.width}x${box.height}`);
  check(state.shown === percent && state.zoom === 100, `${name}: shown at ${state.shown} % (chosen ${state.zoom} %), not at the fit ${percent} %`);
  check(state.bars === 0, `${name}: the window shows a scroll bar`);
  check(!(await pageScrolls(page)), `${name}: the page scrolls`);
  console.log(`web: ${name}: canvas ${box.width}x${box.height} at ${box.x},${box.y}, window shown at ${state.shown} %, ` +
              `${state.bars ? 'with' : 'no'} scroll bars`);
  return box;
}

const textsOf = out => out.split('\n').filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
const fits = [
  { viewport: { width: 800, height: 600 }, percent: 78, shot: 'web-shot-800x600.png' },   // a small tablet
  { viewport: { width: 768, height: 1024 }, percent: 75, shot: 'web-shot-768x1024.png' }, // the same, upright
  { viewport: { width: 667, height: 375 }, percent: 48, shot: 'web-shot-667x375.png' },   // a phone on its side
];
for (const fit of fits) {
  const name = `${fit.viewport.width}x${fit.viewport.height}`;
  const desktopAtFit = desktopViews('fit' + fit.percent, ['--fit', String(fit.percent), ...rotation]);
  const { context, page, con } = await openPage({ viewport: fit.viewport, hasTouch: true });
  await con.waitFor(/^ichiji: pass-ms/);
  const box = await checkFit(page, con, name, fit.viewport, fit.percent);
  const f = fit.percent / 100;
  for (const [x, y] of rotated.clicks) await page.touchscreen.tap(box.x + x * f, box.y + y * f);
  await page.waitForTimeout(300);
  await viewsDiffer(page, inCanvas(desktopAtFit, box), `${name} at ${fit.percent} %, rotation by touch taps`);
  const shown = await texts(page, con), want = textsOf(desktopAtFit.out);
  const missing = want.filter((t, i) => shown[i] !== t);
  check(want.length > 50 && shown.length === want.length && missing.length === 0,
        `${name}: ${missing.length} of ${want.length} texts differ from the desktop's (first: «${missing[0]}»)`);
  for (const t of ['Cos30', '-Sin30', 'Sin30']) check(shown.includes(t), `${name}: no control shows «${t}» after the taps`);
  console.log(`web: ${name}: ${shown.length} texts after the taps, ${missing.length} differ from the desktop's`);
  await checkFit(page, con, name + ' after the taps', fit.viewport, fit.percent);
  await page.screenshot({ path: join(web, '..', fit.shot) });
  await context.close();
}

// ---- A resize (a tablet turned, a window made smaller) and back: the window
// follows the page, and at 1024x768 again it is at 100 % with every pixel of
// the page as before.
{
  const { context, page, con } = await openPage();
  await con.waitFor(/^ichiji: pass-ms/);
  for (const [x, y] of rotated.clicks) await page.mouse.click(x, y);
  await page.waitForTimeout(300);
  await viewsDiffer(page, rotated, 'before the resize');
  const before = await page.screenshot();
  await page.setViewportSize({ width: 800, height: 600 });
  const box = await checkFit(page, con, 'resized to 800x600', { width: 800, height: 600 }, 78);
  await viewsDiffer(page, inCanvas(desktopViews('fit78', ['--fit', '78', ...rotation]), box), 'resized to 800x600');
  await page.setViewportSize({ width: 1024, height: 768 });
  const state = await windowAt(page, con, 100);
  check(state.shown === 100 && state.width === 1024 && state.height === 768 && state.bars === 0,
        `back at 1024x768 the window is ${state.width}x${state.height} at ${state.shown} %`);
  await viewsDiffer(page, rotated, 'resized back to 1024x768');
  // Under load the last of the window's controls may be drawn a moment after
  // the views: the page is compared again until it settles, for 3 s at most.
  let d = await differences(page, [0, 0, 1024, 768], before);
  for (let i = 0; d !== 0 && i < 15; ++i) {
    await page.waitForTimeout(200);
    d = await differences(page, [0, 0, 1024, 768], before);
  }
  console.log(`web: resized back to 1024x768: ${d} of ${1024 * 768} pixels of the page differ from before the resize`);
  check(d === 0, `resized back to 1024x768: ${d} pixels of the page differ from before`);
  await context.close();
}

// ---- The views' own menu (a right click) opens, and closes with Escape,
// without stopping the page: the texts are still read afterwards. Last of
// the pages, since a page stuck in a loop answers nothing any more.
{
  const { context, page, con } = await openPage();
  await con.waitFor(/^ichiji: pass-ms/);
  const within = (promise, what) => Promise.race([promise, new Promise((_, reject) =>
    setTimeout(() => reject(new Error(`${what}: no answer from the page within 5 s`)), 5000))]);
  const menuEntries = async () => {
    const before = con.lines.length;
    await within(page.evaluate(() => qtLoader.module()._ichiji_print_texts()), 'texts');
    await con.waitFor(/^ichiji: texts-end/, 5000);
    return con.lines.slice(before).map(l => l.text).filter(t => t.startsWith('ichiji: text\tmenu 操作の一覧\t')).map(t => t.split('\t')[2]);
  };
  try {
    await within(page.mouse.click(start.views[0][0] + 100, start.views[0][1] + 100, { button: 'right' }), 'right click');
    await page.waitForTimeout(300);
    const listed = await menuEntries();
    check(listed.includes('図を保存…') && listed.includes('変換後だけ保存…'), `a right click on the view gave the menu ${JSON.stringify(listed)}`);
    await within(page.keyboard.press('Escape'), 'Escape');
    await page.waitForTimeout(300);
    const after = await menuEntries();
    check(after.length === 0, `after Escape the menu still shows ${JSON.stringify(after)}`);
    console.log(`web: the views' menu by a right click: ${listed.length} entries, ${after.length === 0 ? 'closed by Escape' : 'NOT closed'}`);
    await context.close();
  } catch (e) {
    check(false, `the views' menu: ${e.message}`);
  }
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
console.log(`web: first frame ${mb(total(firstFrame))} uncompressed, ${mb(firstBr)} brotli (budget 3 MB brotli); ` +
            `.wasm ${mb(size('ichiji-henkan.wasm'))} (${mb(br('ichiji-henkan.wasm'))} brotli)`);
console.log(`web: whole faces after the first frame ${mb(total(faces))} uncompressed, ${mb(totalBr(faces))} brotli`);
check(firstBr <= 3e6, `first frame ${firstBr} bytes brotli`);

if (failures.length) {
  for (const f of failures) console.log('web: FAILED: ' + f);
  process.exit(1);
}
console.log('web: all checks passed');
