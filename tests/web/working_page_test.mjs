// The 「途中式」 window in the page, in Debian's Chromium (playwright-core):
// the rotation by 30° entered by clicks and the point P(2, 1) put down on
// the source view, then the key T opens the window in the canvas. Its lines
// are the desktop's lines after the same clicks and key
// (tests/web/desktop_views_program --working): a picture of the same size,
// every bar, stroke and glyph in its place. The glyphs' edges are not
// compared pixel for pixel: the desktop rasterises its faces through
// fontconfig's settings, the page through Qt's own FreeType defaults, and
// the edges' grey levels differ where the ink does not. So the pictures
// are compared as the ink in each 8×8 block; a glyph missing or drawn in
// another face, a line set a pixel off or another working differs there
// by far more (the comparison is shown to tell two workings apart). The
// page's copy for screen
// readers holds each line as a <math> element in the MathML namespace, the
// same elements as the desktop's MathML of that line (√3／2 as an mfrac
// over an msqrt), which Chromium's accessibility tree gives as mathematics.
// The arrow key on the window's kind choice shows 行列式と逆行列: the
// pixels and the <math> elements follow. Every character the lines show is
// in the faces the page is cut to.
//
//   node working_page_test.mjs <web folder> <desktop test build folder>
import { launchChromium, serveFolder } from './chromium_tools.mjs';
import { decodePng } from './png.mjs';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-working-web-'));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };

const key = c => '条件入力ボタン/' + c;
const rotationAndPoint = [
  '行列の成分/a=', key('Cos'), key('３'), key('０'), key('決定'),
  key('－'), key('Sin'), key('３'), key('０'), key('決定'),
  key('Sin'), key('３'), key('０'), key('決定'),
  key('Cos'), key('３'), key('０'), key('決定'),
  '点/2,1',
];

// The desktop's lines of the working after the clicks, the kind choice moved
// `down` entries: its clicks, its picture and size, each line's MathML.
function desktopWorking(name, down) {
  const picture = join(tmp, name + '.png');
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'),
    [join(tmp, name + '1.png'), join(tmp, name + '2.png'), ...rotationAndPoint, '--working', String(down), picture],
    { env: desktopEnv }).toString();
  const clicks = [...out.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
  const size = out.match(/^working (\d+) (\d+)$/m).slice(1).map(Number);
  const mathml = out.split('\n').filter(l => l.startsWith('ichiji: math\t')).map(l => l.split('\t')[1]);
  return { clicks, size, mathml, png: readFileSync(picture) };
}
const pointImage = desktopWorking('point-image', 0);
const inverse = desktopWorking('inverse', 2);
check(pointImage.mathml.length > 2 && inverse.mathml.length > 2,
      `the desktop printed ${pointImage.mathml.length} and ${inverse.mathml.length} lines of MathML`);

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
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The largest difference of ink between the w×h pictures a and b (decoded
// PNGs) in any block of 8×8 pixels at the same place, as a share of the
// block's full ink (0 the same, 1 white against black).
const BLOCK = 8, BLOCK_INK_LIMIT = 0.1;
function blockInkDifference(a, b, w, h) {
  let worst = 0;
  for (let by = 0; by < h; by += BLOCK) {
    for (let bx = 0; bx < w; bx += BLOCK) {
      let d = 0, n = 0;
      for (let y = by; y < Math.min(by + BLOCK, h); ++y) {
        for (let x = bx; x < Math.min(bx + BLOCK, w); ++x) {
          const p = (y * a.width + x) * 3, q = (y * b.width + x) * 3;
          d += a.rgb[p] + a.rgb[p + 1] + a.rgb[p + 2] - b.rgb[q] - b.rgb[q + 1] - b.rgb[q + 2];
          ++n;
        }
      }
      worst = Math.max(worst, Math.abs(d) / n / 765);
    }
  }
  return worst;
}
const exactDifferences = (a, b) => {
  let d = 0;
  for (let i = 0; i < a.rgb.length; i += 3) if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) ++d;
  return d;
};
{
  // The comparison tells two workings apart.
  const a = decodePng(pointImage.png), b = decodePng(inverse.png);
  const apart = blockInkDifference(a, b, Math.min(a.width, b.width), Math.min(a.height, b.height));
  console.log(`web working: the desktop's two workings differ in ink by ${apart.toFixed(3)} in an 8×8 block`);
  check(apart > 3 * BLOCK_INK_LIMIT, `the two workings' pictures differ in ink by only ${apart.toFixed(3)} in a block`);
}

// Where the page shows the working's lines: { x, y, from, size, kind }, or null.
async function working(page) {
  lines.length = 0;
  await page.evaluate(() => qtLoader.module()._ichiji_print_working());
  const line = await waitFor(/^ichiji: working /);
  if (line === 'ichiji: working none') return null;
  const n = line.match(/-?\d+/g).map(Number);
  return { x: n[0], y: n[1], from: [n[2], n[3]], size: [n[4], n[5]], kind: n[6] };
}

// Rows top .. top + h of a decoded picture, as a picture of its own.
const rowsOf = (png, top, h) => ({ width: png.width, height: h, rgb: png.rgb.subarray(top * png.width * 3, (top + h) * png.width * 3) });

// The lines in the canvas against the desktop's picture, until they settle
// (3 s at most under load). Lines taller than the page's screen (the canvas
// is the screen, 768 pixels at 100 %) are shown from their top in a window
// that scrolls: the part in sight is compared with the same rows of the
// desktop's picture, then the wheel scrolls on, until every row of the
// picture has been compared.
async function expectLines(page, expected, kind, what) {
  let at = null;
  for (let i = 0; i < 30 && !(at && at.kind === kind); ++i) {
    if (i) await sleep(100);
    at = await working(page);
  }
  if (!check(at !== null && at.kind === kind, `${what}: the working window is ${at ? 'at kind ' + at.kind : 'not shown'}, not at kind ${kind}`)) return;
  const fromTop = at.from[0] === 0 && at.from[1] === 0 && at.size[0] === expected.size[0] && at.size[1] <= expected.size[1];
  check(fromTop, `${what}: the page shows ${at.size} of the lines from ${at.from}, the desktop's lines are ${expected.size}`);
  if (!fromTop) return;
  const want = decodePng(expected.png);
  let compared = 0;  // the rows of the desktop's picture compared so far, from its top
  for (let part = 0; ; ++part) {
    if (!check(at.from[0] === 0 && at.size[0] === expected.size[0] && at.from[1] <= compared &&
               at.from[1] + at.size[1] <= expected.size[1],
               `${what}: part ${part} shows ${at.size} of the lines from ${at.from}, after ${compared} rows of ${expected.size}`)) return;
    const region = { x: at.x, y: at.y, width: at.size[0], height: at.size[1] };
    const wanted = rowsOf(want, at.from[1], at.size[1]);
    const shot = async () => decodePng(await page.screenshot({ clip: region }));
    let got = await shot(), ink = blockInkDifference(got, wanted, ...at.size);
    for (let i = 0; i < 15 && ink > BLOCK_INK_LIMIT; ++i) {
      await sleep(200);
      got = await shot();
      ink = blockInkDifference(got, wanted, ...at.size);
    }
    console.log(`web working: ${what}: lines at ${at.x},${at.y}, ${at.size.join('x')} from ${at.from.join(',')} as on the desktop ` +
                `(${expected.size.join('x')}); ink differs by at most ${ink.toFixed(3)} in an 8×8 block (limit ${BLOCK_INK_LIMIT}); ` +
                `${exactDifferences(got, wanted)} pixels not exactly the desktop's (glyph edges)`);
    check(ink <= BLOCK_INK_LIMIT, `${what}: the lines' ink from row ${at.from[1]} differs from the desktop's by ${ink.toFixed(3)} in an 8×8 block`);
    compared = at.from[1] + at.size[1];
    if (compared >= expected.size[1]) break;
    // On to the rest: the wheel over the lines, until the part in sight moves.
    const before = at.from[1];
    await page.mouse.move(at.x + at.size[0] / 2, at.y + at.size[1] / 2);
    await page.mouse.wheel(0, expected.size[1]);
    for (let i = 0; i < 30 && at.from[1] === before; ++i) {
      await sleep(100);
      at = await working(page);
      if (!at) break;
    }
    if (!check(at && at.from[1] > before, `${what}: the wheel did not scroll the lines on from row ${before}`)) return;
  }
  check(compared === expected.size[1], `${what}: ${compared} rows of the lines compared, not all ${expected.size[1]}`);
}

// The mirror's <math> elements against the desktop's MathML, element by
// element (name, namespace and text), once the copy has caught up.
async function expectMath(page, expected, what) {
  let result = null;
  for (let i = 0; i < 50; ++i) {
    result = await page.evaluate(want => {
      const MATHML = 'http://www.w3.org/1998/Math/MathML';
      const shape = el => el.nodeType === Node.TEXT_NODE ? JSON.stringify(el.data)
        : (el.namespaceURI === MATHML ? '' : '{' + el.namespaceURI + '}') + el.localName + '(' + [...el.childNodes].map(shape).join(' ') + ')';
      const got = [...document.querySelectorAll('#ichiji-mirror math')];
      const wanted = want.map(m => new DOMParser().parseFromString(m, 'application/xml').documentElement);
      return {
        count: got.length,
        same: got.length === wanted.length && got.every((el, i) => shape(el) === shape(wanted[i])),
        first: got.map(shape).find((s, i) => !wanted[i] || s !== shape(wanted[i])),
        rootsOverTwo: got.filter(el => [...el.querySelectorAll('mfrac')].some(f => f.firstElementChild?.localName === 'msqrt' ||
          f.firstElementChild?.querySelector('msqrt'))).length,
        // Laid out as mathematics: a fraction's numerator stands above its denominator.
        stacked: got.some(el => [...el.querySelectorAll('mfrac')].some(f =>
          f.children.length === 2 && f.children[0].getBoundingClientRect().bottom <= f.children[1].getBoundingClientRect().top)),
        inWindow: got.every(el => el.closest('[data-role=window]')?.getAttribute('aria-label') === '途中式'),
        html: document.querySelectorAll('#ichiji-mirror math *').length ===
          [...document.querySelectorAll('#ichiji-mirror math *')].filter(e => e.namespaceURI === MATHML).length,
      };
    }, expected.mathml);
    if (result.same) break;
    await sleep(100);
  }
  console.log(`web working: ${what}: ${result.count} <math> elements in the page's copy, ${expected.mathml.length} lines on the desktop: ` +
              `${result.same ? 'the same elements' : 'DIFFERENT'}; ${result.rootsOverTwo} with a root over a fraction bar`);
  check(result.same, `${what}: the <math> elements differ from the desktop's MathML (first: ${result.first})`);
  check(result.rootsOverTwo > 0, `${what}: no <math> element holds an mfrac over an msqrt`);
  check(result.stacked, `${what}: no fraction of the copy is laid out as a fraction (MathML not shown as such)`);
  check(result.inWindow, `${what}: a <math> element is not in the copy of the 途中式 window`);
  check(result.html, `${what}: an element inside <math> is outside the MathML namespace`);
}

try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.on('console', m => { lines.push(m.text()); for (const w of waiters) w(); });
  await page.goto(url);
  await waitFor(/^ichiji: pass-ms/);
  check(await working(page) === null, 'the working window is shown before its key');
  check(await page.evaluate(() => document.querySelectorAll('#ichiji-mirror math').length) === 0,
        'the copy holds <math> before the working window opens');
  for (const [x, y] of pointImage.clicks) await page.mouse.click(x, y);
  await sleep(300);
  // T once the window has the keyboard focus (the clicks gave it).
  for (let attempt = 0; attempt < 4 && !(await working(page)); ++attempt) {
    await page.keyboard.press('KeyT');
    await sleep(300);
  }
  await expectLines(page, pointImage, 0, '点の像 of P(2, 1) under the rotation by 30°');
  await expectMath(page, pointImage, '点の像 of P(2, 1) under the rotation by 30°');

  // Chromium's own accessibility tree: each line an object of MathML's role.
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const maths = nodes.filter(n => !n.ignored && n.role?.value === 'MathMLMath');
  console.log(`web working: Chromium's accessibility tree holds ${maths.length} objects of role MathMLMath`);
  check(maths.length === pointImage.mathml.length, `Chromium's accessibility tree holds ${maths.length} objects of role MathMLMath, not ${pointImage.mathml.length}`);

  // The kind choice has the focus in the window just opened: two entries down.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await sleep(300);
  await expectLines(page, inverse, 2, '行列式と逆行列 chosen by the arrow key');
  await expectMath(page, inverse, '行列式と逆行列 chosen by the arrow key');

  // Every character the lines show is in the faces the page is cut to.
  const listed = new Set(readFileSync(new URL('../../app/web/shown_characters.txt', import.meta.url), 'utf8'));
  for (const m of [...pointImage.mathml, ...inverse.mathml]) {
    const text = m.replace(/<[^>]*>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
    for (const ch of text) check(listed.has(ch), `«${ch}» of the working is not in app/web/shown_characters.txt`);
  }
  await page.screenshot({ path: join(web, '..', 'web-working-window.png') });
  await context.close();
} catch (e) {
  check(false, `stopped: ${e.stack || e.message}`);
} finally {
  await browser.close();
  server.kill();
}

if (failures.length) {
  for (const f of failures) console.error('FAIL: ' + f);
  process.exit(1);
}
console.log('web working: the 途中式 window draws as on the desktop and its lines reach the copy as MathML');
