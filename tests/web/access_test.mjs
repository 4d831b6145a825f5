// The page for screen readers, read through Chromium's own accessibility
// tree (the DevTools protocol's Accessibility domain), as a screen reader
// reads it: every object with a name that the desktop program's AT-SPI tree
// shows (read in the same run from the real program under Xvfb) is there, in
// the same order, with its role, name and checked state; the facts line is a
// polite live region. The mirrored buttons pressed as a screen reader presses
// them (element.click(), and Space on a focused one) enter the rotation by
// 30° with the figures: the tree then matches the desktop's after the same
// clicks, and both views are the desktop's pixels. A refused lesson's
// message box is a dialog read out at once, closed by its mirrored button; an
// opened lesson's title becomes the page's. The copy of the window shows
// nothing: the page's pixels are the same without it.
//
//   node access_test.mjs <web folder> <desktop test build folder>
import { launchChromium, pngDifferences as differences, serveFolder } from './chromium_tools.mjs';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-access-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
const here = new URL('.', import.meta.url).pathname;

// ---- The desktop's side: the rotation's clicks and views, its AT-SPI trees.
const rotation = [
  ['行列の成分', 'a='], ['条件入力ボタン', 'Cos'], ['条件入力ボタン', '３'], ['条件入力ボタン', '０'], ['条件入力ボタン', '決定'],
  ['条件入力ボタン', '－'], ['条件入力ボタン', 'Sin'], ['条件入力ボタン', '３'], ['条件入力ボタン', '０'], ['条件入力ボタン', '決定'],
  ['条件入力ボタン', 'Sin'], ['条件入力ボタン', '３'], ['条件入力ボタン', '０'], ['条件入力ボタン', '決定'],
  ['条件入力ボタン', 'Cos'], ['条件入力ボタン', '３'], ['条件入力ボタン', '０'], ['条件入力ボタン', '決定'],
  ['部品を置く', '正三角形'], ['部品を置く', '正方形'], ['部品を置く', 'ミーコ'],
];
const viewsOut = execFileSync(join(desktop, 'tests/desktop_views_program'),
  [join(tmp, 'r1.png'), join(tmp, 'r2.png'), ...rotation.map(([g, c]) => g + '/' + c)], { env: desktopEnv }).toString();
const clicks = [...viewsOut.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [m[1], m[2]]);
const views = [...viewsOut.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
const viewImages = [readFileSync(join(tmp, 'r1.png')), readFileSync(join(tmp, 'r2.png'))];

// What a screen reader on the desktop finds: objects on screen with a name,
// in the tree's order, by the role the page gives each kind.
const pageRole = { 'filler': 'region', 'frame': 'region', 'panel': 'group', 'label': 'StaticText',
  'push button': 'button', 'check box': 'checkbox', 'radio button': 'radio' };
function desktopTree(points) {
  const out = join(tmp, 'tree.txt');
  execFileSync('bash', [join(here, 'desktop_accessible_tree.sh'), join(desktop, 'app/ichiji-henkan'), out, ...points.flat()],
    { stdio: ['ignore', 'inherit', 'inherit'] });
  const seen = [];
  const showing = [];
  for (const line of readFileSync(out, 'utf8').split('\n').filter(Boolean)) {
    const [depth, role, rawName, states] = line.split('\t');
    const d = Number(depth);
    showing[d] = states.split(',').includes('showing') && (d === 0 || showing[d - 1]);
    const name = rawName.replace(/\\(.)/g, (_, c) => ({ n: '\n', t: '\t' }[c] || c));
    if (!showing[d] || name === '') continue;
    const role2 = pageRole[role];
    if (!check(role2 !== undefined, `the desktop shows a «${role}» (${name}) that the page has no role for`)) continue;
    seen.push({ role: role2, name, checked: role2 === 'checkbox' ? String(states.split(',').includes('checked')) : undefined });
  }
  return seen;
}
const desktopAtStart = desktopTree([]);
const desktopRotated = desktopTree(clicks);

// ---- The page.
const { server, url } = await serveFolder(web);
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
const page = await context.newPage();
const consoleText = [];
page.on('console', m => consoleText.push(m.text()));
await page.goto(url);
await page.waitForFunction(() => document.querySelector('#ichiji-mirror button'), null, { timeout: 60000 });
const cdp = await context.newCDPSession(page);
await cdp.send('DOM.getDocument', { depth: -1 });

// The page's tree under the window's copy, as the desktop's list is made:
// named objects in order; a control's own text is its name, not an object.
const property = (node, name) => (node.properties || []).find(p => p.name === name)?.value?.value;
async function pageTree() {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#ichiji-mirror > div:last-child' });
  const { node: dom } = await cdp.send('DOM.describeNode', { nodeId });
  const top = nodes.find(n => n.backendDOMNodeId === dom.backendNodeId);
  const seen = [];
  // A live region's text lies in its (generic) root: the text inherits it.
  const walk = (n, inside, group, live) => {
    const role = n.role?.value, name = n.name?.value ?? '';
    const liveHere = property(n, 'live') ?? live;
    const control = ['button', 'checkbox', 'radio'].includes(role);
    const kept = !n.ignored && !inside && name !== '' &&
      ['region', 'group', 'dialog', 'alertdialog', 'StaticText', 'button', 'checkbox', 'radio'].includes(role);
    if (kept) {
      seen.push({ role, name, checked: role === 'checkbox' ? String(property(n, 'checked')) : undefined,
        live: liveHere, backend: n.backendDOMNodeId, group });
    }
    const within = kept && role === 'group' ? name : group;
    for (const c of n.childIds || []) if (byId.has(c)) walk(byId.get(c), inside || (control && !n.ignored), within, liveHere);
  };
  if (check(top !== undefined, 'the window\'s copy is not in the accessibility tree')) walk(top, false, '', undefined);
  return seen;
}
const show = e => `${e.role} «${e.name}»${e.checked !== undefined ? ' checked=' + e.checked : ''}`;
function compare(got, want, when) {
  const n = Math.max(got.length, want.length);
  for (let i = 0; i < n; ++i) {
    const g = got[i], w = want[i];
    if (!g || !w || g.role !== w.role || g.name !== w.name || g.checked !== w.checked) {
      check(false, `${when}: object ${i + 1} is ${g ? show(g) : 'missing'} in the page, ${w ? show(w) : 'missing'} on the desktop`);
      return false;
    }
  }
  return true;
}
async function settled(want, when) {
  let got = [];
  for (let i = 0; i < 100; ++i) {
    got = await pageTree();
    const same = got.length === want.length &&
      got.every((g, k) => g.role === want[k].role && g.name === want[k].name && g.checked === want[k].checked);
    if (same) break;
    await page.waitForTimeout(100);
  }
  const ok = compare(got, want, when);
  console.log(`access: ${when}: ${got.length} objects in the page's tree, ${want.length} in the desktop's: ${ok ? 'the same' : 'DIFFERENT'}`);
  return got;
}

// ---- At start: the desktop's tree, the live facts line.
const atStart = await settled(desktopAtStart, 'at start');
const facts = atStart.filter(e => e.live === 'polite');
check(facts.length === 1 && facts[0].name.startsWith('行列式 1'), `the facts line is not one polite live region: ${JSON.stringify(facts.map(show))}`);
const liveRoots = await page.evaluate(() => [...document.querySelectorAll('#ichiji-mirror [aria-live=polite]')].map(e => e.getAttribute('aria-atomic')));
check(liveRoots.length === 1 && liveRoots[0] === 'true', `polite live regions: ${JSON.stringify(liveRoots)}`);
check(await page.title() === '一次変換', `the page's title is «${await page.title()}»`);

// ---- The rotation by 30° pressed on the mirrored keys: the figures by
// Space on the focused box, the rest as a screen reader's press.
async function press(group, name, byKey) {
  const target = (await pageTree()).find(e => e.group === group && e.name === name && ['button', 'checkbox'].includes(e.role));
  if (!check(target !== undefined, `no mirrored control «${name}» in «${group}»`)) return;
  if (byKey) {
    await cdp.send('DOM.focus', { backendNodeId: target.backend });
    await page.keyboard.press('Space');
  } else {
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: target.backend });
    await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
  }
}
const factsBefore = facts[0]?.name;
for (const [group, name] of rotation) await press(group, name, group === '部品を置く');
const rotated = await settled(desktopRotated, 'after the rotation by 30° pressed on the mirrored keys');
const matrix = rotated.filter(e => e.group === '行列の成分' && e.role === 'StaticText' && /Cos30|Sin30/.test(e.name)).map(e => e.name);
// The four targets' values and the four entries of the matrix beside them.
check(JSON.stringify([...matrix].sort()) === JSON.stringify(['-Sin30', '-Sin30', 'Cos30', 'Cos30', 'Cos30', 'Cos30', 'Sin30', 'Sin30']),
  `the matrix group reads ${JSON.stringify(matrix)}`);
const factsAfter = rotated.filter(e => e.live === 'polite').map(e => e.name);
check(factsAfter.length === 1 && factsAfter[0] !== factsBefore && factsAfter[0].includes('回転'),
  `the live facts line after the rotation: ${JSON.stringify(factsAfter)}`);
console.log(`access: matrix read ${matrix.join(', ')}; facts line «${factsAfter[0]}»`);

for (const v of [0, 1]) {
  const [x, y, width, height] = views[v];
  const d = await differences(await page.screenshot({ clip: { x, y, width, height } }), viewImages[v]);
  console.log(`access: after the mirrored presses, view ${v + 1}: ${d} of ${width * height} pixels differ from the desktop's`);
  check(d === 0, `view ${v + 1} after the mirrored presses differs from the desktop's in ${d} pixels`);
}

// ---- The copy shows nothing: the page without it is the same, pixel for pixel.
{
  const withCopy = await page.screenshot();
  await page.evaluate(() => { document.getElementById('ichiji-mirror').style.display = 'none'; });
  const d = await differences(await page.screenshot(), withCopy);
  await page.evaluate(() => { document.getElementById('ichiji-mirror').style.display = ''; });
  console.log(`access: the page without the copy of the window: ${d} pixels differ`);
  check(d === 0, `the copy of the window changes ${d} pixels of the page`);
}

// ---- The share window (Ctrl+L): its note is read by what it says, with
// 「お知らせ」 as its description, and the link field by its name, then the
// link it holds.
{
  let opened = false;
  // The keys go to the canvas, not to a mirrored button pressed before.
  await page.evaluate(() => { document.activeElement?.blur(); document.getElementById('qtcanvas').focus(); });
  for (let attempt = 0; attempt < 4 && !opened; ++attempt) {
    await page.mouse.click(5, 5);
    await page.waitForTimeout(200);
    await page.keyboard.press('Control+KeyL');
    for (let i = 0; i < 20 && !opened; ++i) {
      opened = (await pageTree()).some(e => e.role === 'dialog' && e.name === 'この場面を共有');
      if (!opened) await page.waitForTimeout(100);
    }
  }
  if (!check(opened, 'Ctrl+L gave no share window in the page\'s tree'))
    console.log('access: windows in the copy: ' + await page.evaluate(() => [...document.querySelectorAll('#ichiji-mirror > div:last-child > *')].map(e => e.getAttribute('aria-label')).join(', ')) + ' / ' + (await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 80))));
  let note = [], linkRead;
  for (let i = 0; i < 50; ++i) {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    note = nodes.filter(n => n.description?.value === 'お知らせ');
    note = await Promise.all(note.map(async n => {
      const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: n.backendDOMNodeId });
      return (await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, returnByValue: true,
        functionDeclaration: 'function () { return this.textContent; }' })).result.value;
    }));
    linkRead = (await pageTree()).find(e => e.role === 'StaticText' && e.name.includes('この場面へのリンク'));
    if (note.length && linkRead?.name.includes(url + '#')) break;
    await page.waitForTimeout(100);
  }
  check(note.length === 1 && note[0].includes('QR コード'), `the share window's note reads ${JSON.stringify(note)}`);
  check(linkRead?.name.includes(url + '#') === true, `the link field reads «${linkRead?.name}», without the link`);
  console.log(`access: share window: note «${note[0]?.slice(0, 40)}…» (described as お知らせ), link field «${linkRead?.name.replace(/\n/g, ' ').slice(0, 80)}»`);
  await page.keyboard.press('Escape');
}

// ---- A refused lesson: the message box as an alert dialog, read out at
// once, closed by its mirrored button; then a lesson opened: its title.
async function drop(name, text) {
  await page.evaluate(([n, t]) => {
    const d = new DataTransfer();
    d.items.add(new File([t], n));
    const canvas = document.getElementById('qtcanvas');
    canvas.dispatchEvent(new DragEvent('dragover', { dataTransfer: d, bubbles: true, cancelable: true }));
    canvas.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true, cancelable: true }));
  }, [name, text]);
}
{
  await drop('broken.ichiji', '{ not a lesson');
  let alert;
  for (let i = 0; i < 100 && !alert; ++i) {
    const tree = await pageTree();
    const at = tree.findIndex(e => e.role === 'alertdialog');
    if (at >= 0) alert = tree.slice(at);
    else await page.waitForTimeout(100);
  }
  if (check(alert !== undefined, 'no alert dialog in the page\'s tree after a refused drop')) {
    const said = alert.find(e => e.role === 'StaticText' && e.name.includes('は授業ファイルとして開けません。'));
    check(said !== undefined, `the alert dialog does not read the message: ${JSON.stringify(alert.map(show))}`);
    const announced = await page.evaluate(() => document.querySelector('#ichiji-mirror [aria-live=assertive]').textContent);
    check(announced.includes('は授業ファイルとして開けません。'), `the message was not read out at once: «${announced}»`);
    const ok = alert.find(e => e.role === 'button');
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: ok.backend });
    await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
    let gone = false;
    for (let i = 0; i < 100 && !gone; ++i) {
      gone = !(await pageTree()).some(e => e.role === 'alertdialog');
      if (!gone) await page.waitForTimeout(100);
    }
    check(gone, 'the message box stayed after its mirrored button was pressed');
    console.log(`access: refused drop: alert dialog «${said?.name.split('\n')[0]}», read out, ${gone ? 'closed by its mirrored button' : 'NOT closed'}`);
  }
  const lesson = readFileSync(new URL('../../examples/first-lesson.ichiji', import.meta.url), 'utf8');
  const lessonTitle = JSON.parse(lesson).title;
  await drop('first-lesson.ichiji', lesson);
  let title = '';
  for (let i = 0; i < 100 && !title.includes(lessonTitle); ++i) {
    title = await page.title();
    if (!title.includes(lessonTitle)) await page.waitForTimeout(100);
  }
  const region = (await pageTree()).find(e => e.role === 'region');
  check(title.includes(lessonTitle) && region?.name === title, `after opening a lesson: page title «${title}», window «${region?.name}»`);
  console.log(`access: lesson opened: page title and window's name «${title}»`);
}

await browser.close();
server.kill();
if (failures.length) {
  console.error('access test FAILED:\n  ' + failures.join('\n  '));
  process.exit(1);
}
console.log('access test passed');
