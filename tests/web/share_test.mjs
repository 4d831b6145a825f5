// Scenes and lessons that reach the page through its address, the share
// window in the page, and the service worker's updates, in Debian's Chromium
// (playwright-core):
// - a scene in the fragment shows both views pixel for pixel as the same
//   scene entered by clicks on the desktop; a second link in the same tab
//   (a new fragment) opens its scene; the scene is one undo step;
// - ?lesson=NAME#scene=2 opens the lesson beside the page at 2/n;
// - each refused address shows its message and leaves the start-up picture;
// - 「この場面を共有…」 (Ctrl+L) shows a QR code that zbarimg reads back,
//   from a screenshot of the page, as exactly the link;
// - a lesson changed on the server opens changed; without network a lesson
//   opened before, and a scene's link, open through the service worker;
// - build A visited, then build B put in its place: the visits after show B
//   and the caches hold B's files only.
//
//   node share_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pageDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, readdirSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2).filter(a => !a.startsWith('--'));
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-share-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
const examples = new URL('../../examples/', import.meta.url).pathname;

// ---- The desktop's views after clicks (tests/web/desktop_views_program).
const key = c => '条件入力ボタン/' + c;
const rotation = [
  '行列の成分/a=', key('Cos'), key('３'), key('０'), key('決定'),
  key('－'), key('Sin'), key('３'), key('０'), key('決定'),
  key('Sin'), key('３'), key('０'), key('決定'),
  key('Cos'), key('３'), key('０'), key('決定'),
  '部品を置く/正三角形', '部品を置く/正方形', '部品を置く/ミーコ',
];
// The reflection in y = x of y = 1／4x³ - 3x, with the cat.
const reflection = [
  '曲線の条件/a=', key('１'), key('／'), key('４'), key('決定'), key('０'), key('決定'),
  key('－'), key('３'), key('決定'), key('０'), key('決定'),
  key('０'), key('決定'), key('１'), key('決定'), key('１'), key('決定'), key('０'), key('決定'),
  '部品を置く/ミーコ',
];
function desktopViews(name, controls) {
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'),
    [join(tmp, name + '1.png'), join(tmp, name + '2.png'), ...controls], { env: desktopEnv }).toString();
  const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  return { out, views, images: [readFileSync(join(tmp, name + '1.png')), readFileSync(join(tmp, name + '2.png'))] };
}
const start = desktopViews('start', []);
const rotated = desktopViews('rotated', rotation);
const reflected = desktopViews('reflected', reflection);
const rotationLink = 'v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111';
const reflectionLink = 'v=1&k=1/4,0,-3,0&m=0,1,1,0&f=0011';

// ---- The page and lessons beside it, served on loopback from a folder of this run.
const site = join(tmp, 'site');
cpSync(web, site, { recursive: true });
cpSync(join(examples, 'first-lesson.ichiji'), join(site, 'first-lesson.ichiji'));
writeFileSync(join(site, 'broken.ichiji'), '{ "version": 1, "title": "壊れた", "scenes": [');
const firstLesson = JSON.parse(readFileSync(join(examples, 'first-lesson.ichiji'), 'utf8'));
const changing = title => JSON.stringify({ ...firstLesson, title }, null, 2);
writeFileSync(join(site, 'changing.ichiji'), changing('直す前の授業'));

const { server, url } = await serveFolder(site);
const browser = await launchChromium();


async function viewsDiffer(page, expected, name) {
  let all = 0;
  for (const v of [0, 1]) {
    const d = await differences(page, expected.views[v], expected.images[v]);
    console.log(`share: ${name}, view ${v + 1}: ${d} of ${expected.views[v][2] * expected.views[v][3]} pixels differ from the desktop's`);
    check(d === 0, `${name}: view ${v + 1} differs from the desktop's in ${d} pixels`);
    all += d;
  }
  return all;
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

async function texts(page, con) {
  const before = con.lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
  await con.waitFor(/^ichiji: texts-end/);
  return con.lines.slice(before).map(l => l.text).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
}

// Reads the texts until `done` holds for them (the address is opened just
// after the first paint, a lesson once it has been fetched), at most ~10 s.
async function textsWhen(page, con, done) {
  let shown = [];
  for (let i = 0; i < 50; ++i) {
    shown = await texts(page, con);
    if (done(shown)) break;
    await page.waitForTimeout(200);
  }
  return shown;
}

// A page of the program at an address relative to the server's root.
async function openAt(context, address) {
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(url + address);
  await con.waitFor(/^ichiji: pass-ms/);
  return { page, con };
}
const newContext = () => browser.newContext({ viewport: { width: 1024, height: 768 } });
const messageOf = shown => shown.find(t => /開けません|読み込めません|ありません/.test(t));
const labelsShow = (shown, wanted) => wanted.every(t => shown.includes(t));

// Presses a key on the window once it has the focus (a click on the
// window's own background first, where it changes nothing: a click on a view
// would put down a point; the first key may come before the focus).
async function pressOnWindow(page, keys, until) {
  for (let attempt = 0; attempt < 4; ++attempt) {
    await page.mouse.click(5, 5);
    await page.waitForTimeout(200);
    await page.keyboard.press(keys);
    await page.waitForTimeout(400);
    if (await until()) return true;
  }
  return false;
}

// What zbarimg reads in a screenshot of the page.
function decodedOnPage(png, name) {
  const file = join(tmp, name + '.png');
  writeFileSync(file, png);
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', file]).toString().replace(/\n$/, '');
  } catch {
    return '';
  }
}

// ---- A scene in the fragment: as the same scene entered by clicks.
{
  const context = await newContext();
  const { page, con } = await openAt(context, '#' + rotationLink);
  const shown = await textsWhen(page, con, s => labelsShow(s, ['Cos30', '-Sin30', 'Sin30']));
  check(labelsShow(shown, ['Cos30', '-Sin30', 'Sin30']), `the link's matrix is not shown: ${JSON.stringify(shown.slice(0, 12))}`);
  await viewsDiffer(page, rotated, 'scene from the fragment');

  // The share window: its code read from a screenshot of the page is the link.
  let code = '';
  await pressOnWindow(page, 'Control+KeyL', async () => (await texts(page, con)).includes('リンクをコピー'));
  const link = url + '#' + rotationLink;
  for (let i = 0; i < 10 && code !== link; ++i) {
    await page.waitForTimeout(300);
    code = decodedOnPage(await page.screenshot(), 'page-share');
  }
  check(code === link, `the share window's QR code reads «${code}», not «${link}»`);
  console.log(`share: the page's share window: its QR code reads ${code === link ? 'exactly the link' : '«' + code + '»'}`);
  await page.screenshot({ path: join(web, '..', 'web-share-window.png') });
  await page.keyboard.press('Escape');

  // A second link opened in the same tab changes only the fragment.
  await page.evaluate(l => { window.location.hash = l; }, reflectionLink);
  const after = await textsWhen(page, con, s => labelsShow(s, ['1／4', '-3']) && !s.includes('Cos30'));
  check(labelsShow(after, ['1／4', '-3']), 'a new fragment in the same tab did not open its scene');
  await viewsDiffer(page, reflected, 'scene from a new fragment in the same tab');

  // Each scene was one step: two undos give the start-up picture.
  const undone = async () => (await texts(page, con)).includes('Cos30');
  check(await pressOnWindow(page, 'Control+KeyZ', undone), 'Ctrl+Z did not go back to the first link\'s scene');
  await viewsDiffer(page, rotated, 'one undo after the second link');
  await pressOnWindow(page, 'Control+KeyZ', async () => !(await texts(page, con)).includes('Cos30'));
  await viewsDiffer(page, start, 'two undos after two links');
  await context.close();
}

// ---- A lesson beside the page, at its second scene.
{
  const context = await newContext();
  const { page, con } = await openAt(context, '?lesson=first-lesson.ichiji#scene=2');
  const n = firstLesson.scenes.length;
  const title = `${firstLesson.title} (2/${n})`;
  const shown = await textsWhen(page, con, s => s[0].includes(title));
  check(shown[0].includes(title), `?lesson=…#scene=2: the title is «${shown[0]}», not with «${title}»`);
  const m = firstLesson.scenes[1].matrix.map(t => t.replace('/', '／'));
  check(labelsShow(shown, m), `?lesson=…#scene=2: the matrix ${JSON.stringify(m)} is not shown`);
  console.log(`share: ?lesson=first-lesson.ichiji#scene=2: «${shown[0]}»`);
  await context.close();
}

// ---- Refused addresses: the message says what is wrong, the picture is the start-up one.
{
  const markupName = '<font size=7 color=red>大きな赤<br><img src=x>.ichiji';
  const refused = [
    { at: '#v=1&k=0,1,0&m=1,0,0,1&f=0000', says: 'このページのアドレスは開けません。' },
    { at: '#v=1&k=0,1,0,0&m=1,0,0,1,1,0,0,1&f=0000', says: 'このページのアドレスは開けません。' },
    { at: '#v=1&k=0,1,0,0&m=1,0,0,1&f=0000&zz=1', says: 'このページのアドレスは開けません。' },
    { at: '#v=1&k=0,1,0,0&m=x,0,0,1&f=0000', says: 'このページのアドレスは開けません。' },
    { at: '#v=1&k=0,1,0,0&m=s30,0,0,1&f=0000&p=' + '1'.repeat(2000), says: 'このページのアドレスは開けません。' },
    { at: '?lesson=../first-lesson.ichiji', says: 'このページのアドレスは開けません。' },
    { at: '?lesson=sub%2Ffirst-lesson.ichiji', says: 'このページのアドレスは開けません。' },
    { at: '?lesson=https://example.com/first-lesson.ichiji', says: 'このページのアドレスは開けません。' },
    { at: '?lesson=missing.ichiji', says: '授業ファイル「missing.ichiji」を読み込めません。' },
    { at: '?lesson=broken.ichiji', says: '「broken.ichiji」は授業ファイルとして開けません。' },
    { at: '?lesson=first-lesson.ichiji#scene=9', says: `場面 9 はありません（場面は 1 から ${firstLesson.scenes.length} まで）` },
    // A name that is markup: shown as its characters, whole, the reason after it
    // (what a screen reader reads of the box, in the page's mirror, too).
    { at: '?lesson=' + encodeURIComponent(markupName), says: `授業ファイル「${markupName}」を読み込めません。`, whole: true },
  ];
  const context = await newContext();
  for (const r of refused) {
    const { page, con } = await openAt(context, r.at);
    const shown = await textsWhen(page, con, s => messageOf(s));
    const said = messageOf(shown) || '';
    const ok = said.includes(r.says);
    check(ok, `«${r.at.slice(0, 80)}»: message «${said}», expected one with «${r.says}»`);
    check(shown[0] === '一次変換', `«${r.at.slice(0, 80)}»: the title became «${shown[0]}»`);
    if (r.whole) {
      // The box's text as it is shown: a label that takes it for markup
      // drops the tags (and the image) from what it shows and what it is read as.
      let read = '';
      for (let i = 0; i < 25 && !read.includes(r.says); ++i) {
        read = await page.evaluate(() => document.querySelector('#ichiji-mirror [role=alertdialog]')?.textContent ?? '');
        if (!read.includes(r.says)) await page.waitForTimeout(200);
      }
      check(read.includes(r.says) && /サーバー|見つかりません|ありません/.test(read.slice(read.indexOf(r.says) + r.says.length)),
            `«${r.at.slice(0, 80)}»: the box reads «${read}», not the name whole with the reason after it`);
      console.log(`share: the markup name's box reads «${read.replace(/\n/g, ' ').slice(0, 160)}»`);
    }
    // Escape closes the box; the views are the start-up ones.
    for (let i = 0; i < 4 && messageOf(await texts(page, con)); ++i) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
    }
    const d = await viewsDiffer(page, start, `refused «${r.at.slice(0, 60)}»`);
    console.log(`share: refused «${r.at.slice(0, 60)}»: «${said.replace(/\n/g, ' ')}»${d ? '' : ', the start-up picture'}`);
    await page.close();
  }
  await context.close();
}

// ---- Lessons on the server: a changed one opens changed; without network a
// lesson opened before and a scene's link open through the service worker.
{
  const context = await newContext();
  const first = await openAt(context, '?lesson=changing.ichiji');
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  const before = await textsWhen(first.page, first.con, s => s[0].includes('直す前の授業'));
  check(before[0].includes('直す前の授業'), `the lesson opened as «${before[0]}»`);
  await first.page.close();
  writeFileSync(join(site, 'changing.ichiji'), changing('直した授業'));
  const second = await openAt(context, '?lesson=changing.ichiji');
  const after = await textsWhen(second.page, second.con, s => s[0].includes('直した授業'));
  check(after[0].includes('直した授業'), `the lesson changed on the server opened as «${after[0]}»`);
  console.log(`share: a lesson changed on the server: «${before[0]}», then «${after[0]}»`);
  await second.page.close();

  await context.setOffline(true);
  const offline = await openAt(context, '?lesson=changing.ichiji#scene=2');
  const kept = await textsWhen(offline.page, offline.con, s => s[0].includes('直した授業'));
  check(kept[0].includes('直した授業 (2/'), `without network the lesson opened as «${kept[0]}»`);
  console.log(`share: without network: «${kept[0]}»`);
  await offline.page.close();
  const link = await openAt(context, '#' + rotationLink);
  await textsWhen(link.page, link.con, s => s.includes('Cos30'));
  await viewsDiffer(link.page, rotated, 'a scene\'s link without network');
  await link.page.close();
  const never = await openAt(context, '?lesson=first-lesson.ichiji');
  const said = messageOf(await textsWhen(never.page, never.con, s => messageOf(s))) || '';
  check(said.includes('サーバーにつながらず'), `without network a lesson never fetched said «${said}»`);
  await context.close();
}

// ---- A lesson link opened on a browser's first visit (no service worker
// controls that page yet) opens without network afterwards too.
{
  writeFileSync(join(site, 'first-visit.ichiji'), changing('初めての訪問の授業'));
  const context = await newContext();
  const first = await openAt(context, '?lesson=first-visit.ichiji');
  const opened = await textsWhen(first.page, first.con, s => s[0].includes('初めての訪問の授業'));
  check(opened[0].includes('初めての訪問の授業'), `the first visit's lesson opened as «${opened[0]}»`);
  // Every file of the page kept (the worker installed), before the network goes.
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  await first.page.close();
  await context.setOffline(true);
  const offline = await openAt(context, '?lesson=first-visit.ichiji#scene=2');
  const kept = await textsWhen(offline.page, offline.con, s => s[0].includes('初めての訪問の授業') || messageOf(s));
  check(kept[0].includes('初めての訪問の授業 (2/'),
        `without network the lesson of the first visit opened as «${kept[0]}» (${messageOf(kept) || 'no message'})`);
  console.log(`share: a lesson of a first visit, then without network: «${kept[0]}»`);
  await context.close();
}

await browser.close();
server.kill();

// ---- Updates: build A visited, then build B put in its place. A build's
// files differ from the other's in a file of its own and a mark in the page;
// its worker in its version and its list.
{
  const site = join(tmp, 'update');
  const worker = readFileSync(join(web, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]);
  const build = name => {
    rmSync(site, { recursive: true, force: true });
    cpSync(web, site, { recursive: true });
    writeFileSync(join(site, `only-${name}.txt`), name);
    const page = readFileSync(join(site, 'index.html'), 'utf8');
    writeFileSync(join(site, 'index.html'), page.replace('<head>', `<head>\n<meta name="ichiji-build" content="${name}">`));
    const list = [...files, `only-${name}.txt`].sort();
    writeFileSync(join(site, 'sw.js'), worker.replace(/^const VERSION = '.*';$/m, `const VERSION = 'build-${name}';`)
      .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(list)};`));
    // The test's server says a file is unchanged (304) by its time, to the
    // second, as plain static servers do; a first visit can end within the
    // second build A was written in. So each build's files carry a time of
    // their own, as two builds put on a server minutes apart do.
    const when = Date.now() / 1000 - (name === 'a' ? 600 : 0);
    for (const f of readdirSync(site, { recursive: true })) utimesSync(join(site, f), when, when);
    return list;
  };
  const { server, url: root } = await serveFolder((build('a'), site));
  const browser = await launchChromium();
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const visit = async () => {
    const page = await context.newPage();
    const con = consoleLines(page);
    await page.goto(root);
    await con.waitFor(/^ichiji: first-frame/);
    const shown = await page.evaluate(() => document.querySelector('meta[name=ichiji-build]').content);
    return { page, shown };
  };
  // What the caches hold: each cache's name and the paths it keeps.
  const cached = page => page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = (await cache.keys()).map(r => new URL(r.url).pathname).sort();
    }
    return out;
  });
  // Waits until the registration's active worker is activated, none
  // installs or waits, and the caches of builds are `want` alone; each change
  // of the worker's state wakes the wait. At most two minutes.
  const settled = (page, want) => page.evaluate(async want => {
    const end = Date.now() + 120000;
    const reg = await navigator.serviceWorker.getRegistration();
    const builds = async () => (await caches.keys()).filter(c => c.startsWith('ichiji-henkan-')).join();
    while (Date.now() < end) {
      if (reg && reg.active && reg.active.state === 'activated' && !reg.installing && !reg.waiting &&
          await builds() === want) return `${want} activated after ${Math.round((Date.now() + 120000 - end) / 100) / 10} s`;
      await new Promise(wake => {
        const timer = setTimeout(wake, 1000);
        const done = () => { clearTimeout(timer); wake(); };
        reg?.addEventListener('updatefound', done, { once: true });
        for (const w of [reg?.installing, reg?.waiting, reg?.active]) w?.addEventListener('statechange', done, { once: true });
      });
    }
    return `not settled on ${want} in 120 s: ${reg?.installing?.state ?? '-'} / ${reg?.waiting?.state ?? '-'} / ${reg?.active?.state ?? '-'}, ${await builds()}`;
  }, want);
  const a = await visit();
  await a.page.evaluate(() => navigator.serviceWorker.ready);
  check(a.shown === 'a', `the first visit showed build «${a.shown}»`);
  await a.page.close();

  const listB = build('b');
  const seen = [];
  let caches = {};
  for (let i = 0; i < 3; ++i) {
    const v = await visit();
    seen.push(v.shown);
    // The page stays busy fetching through its worker, as a page in use
    // does (a browser puts off its own look for a new worker while fetches
    // go on): the page itself must ask for the new build.
    await v.page.evaluate(() => { window.busy = setInterval(() => fetch('only-a.txt?' + Math.random()).catch(() => {}), 150); });
    // Until the new worker has taken over: waited for by its state, not for
    // a fixed time (under load its install of every file takes long).
    const state = await settled(v.page, 'ichiji-henkan-build-b');
    caches = await cached(v.page);
    if (i === 0) console.log(`share: the visit after build B was put on the server: ${state}`);
    await v.page.close();
  }
  console.log(`share: build B put on the server; the visits after showed ${seen.join(', ')}`);
  check(seen[1] === 'b' && seen[2] === 'b', `the visits after build B was put on the server showed ${seen.join(', ')}`);
  const builds = Object.keys(caches).filter(c => c.startsWith('ichiji-henkan-'));
  check(builds.join() === 'ichiji-henkan-build-b', `the caches of builds are ${JSON.stringify(builds)}`);
  // B's files, and of B's whole faces those its pages fetched (the worker
  // keeps them as they pass, not at its install).
  const faces = JSON.parse(worker.match(/^const FACES = (.*);$/m)[1]).map(f => '/' + f);
  const held = caches['ichiji-henkan-build-b'] || [];
  const wanted = listB.map(f => '/' + f.replace(/^\.\//, '')).sort();
  check(JSON.stringify(held.filter(f => !faces.includes(f))) === JSON.stringify(wanted),
        `build B's cache holds ${JSON.stringify(held)}, not B's files ${JSON.stringify(wanted)}`);
  check(!Object.values(caches).flat().includes('/only-a.txt'), 'a file of build A is still in a cache');
  console.log(`share: caches after the update: ${Object.entries(caches).map(([k, v]) => `${k} (${v.length} files)`).join(', ')}`);
  await browser.close();
  server.kill();
}

rmSync(tmp, { recursive: true, force: true });
if (failures.length) {
  for (const f of failures) console.log('share: FAILED: ' + f);
  process.exit(1);
}
console.log('share: all checks passed');
