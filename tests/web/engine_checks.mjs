// What the page must do in every browser engine, written once and run in
// each through the driver layer of engines.mjs:
// - the first frame, both views pixel for pixel the desktop build's;
// - the rotation by 30° with all four figures entered by mouse clicks and,
//   where the engine's driver can send touch, again by touch taps, at the
//   layout's coordinates, both views pixel for pixel the desktop's after the
//   same clicks, the window's texts read through the console;
// - a lesson file dropped on the page opening, its title shown;
// - a reload with nothing listening on the network, through the service worker;
// - the first-frame time (median of three first visits, each with nothing
//   cached) and the repaint pass against the desktop's, printed and held to
//   the engine's budget.
//
// engineChecks returns the list of failures (empty when all passed).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchEngine } from './engines.mjs';
import { startPageServer } from './page_server.mjs';
import { decodePng, regionDifferences } from './png.mjs';

const key = c => '条件入力ボタン/' + c;
export const rotation = [
  '行列の成分/a=', key('Cos'), key('３'), key('０'), key('決定'),
  key('－'), key('Sin'), key('３'), key('０'), key('決定'),
  key('Sin'), key('３'), key('０'), key('決定'),
  key('Cos'), key('３'), key('０'), key('決定'),
  '部品を置く/正三角形', '部品を置く/正方形', '部品を置く/ミーコ',
];

// Budgets. The first frame is timed from navigation on loopback, as the
// median of three first visits; the pass as the median of 31 samples of 8
// passes, against the desktop's test build timed in the same run. Firefox
// and WebKit run in an Xvfb display with software GL and start their pages
// in new profiles, and WebKit's wasm tiers up later: their budgets only
// catch a page that stalls or a pass gone badly wrong.
export const BUDGETS = {
  chromium: { firstFrameMs: 1500, passRatio: 3 },
  firefox: { firstFrameMs: 5000, passRatio: 4 },
  webkit: { firstFrameMs: 8000, passRatio: 8 },
};

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Both views of the desktop build after clicks on the named controls: the
// click points, the views' rectangles and pictures.
export function desktopViews(desktop, name, controls, extraEnv = {}) {
  const tmp = mkdtempSync(join(tmpdir(), 'ichiji-desktop-'));
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp, ...extraEnv };
  const files = [join(tmp, name + '1.png'), join(tmp, name + '2.png')];
  const out = execFileSync(join(desktop, 'tests/desktop_views_program'), [...files, ...controls], { env }).toString();
  const clicks = [...out.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
  const views = [...out.matchAll(/^view\d (\d+) (\d+) (\d+) (\d+)$/gm)].map(m => m.slice(1).map(Number));
  return { out, clicks, views, images: files.map(f => decodePng(readFileSync(f))) };
}

export function desktopPassMs(desktop) {
  const tmp = mkdtempSync(join(tmpdir(), 'ichiji-desktop-'));
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
  return Number(execFileSync(join(desktop, 'tests/pass_timing_program'), { env }).toString().match(/pass-ms ([\d.]+)/)[1]);
}

// The program's console lines, as the page's recorder kept them (see
// page_server.mjs), each with its time since navigation.
function consoleOf(page) {
  const seen = [];
  const more = async () => {
    const fresh = await page.evaluate(n => (window.ichijiConsole || []).slice(n), seen.length).catch(() => []);
    seen.push(...fresh);
  };
  return {
    seen,
    async waitFor(re, ms = 30000) {
      const until = Date.now() + ms;
      for (;;) {
        await more();
        const hit = seen.find(l => re.test(l.text));
        if (hit) return hit;
        if (Date.now() > until) throw new Error('no console line ' + re);
        await sleep(25);
      }
    },
  };
}

// The window's texts as the program prints them, the window's title first.
const windowTexts = page => page.evaluate(() => {
  const lines = window.ichijiConsole, from = lines.length;
  qtLoader.module()._ichiji_print_texts();
  return lines.slice(from).map(l => l.text);
}).then(lines => lines.filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]));

// A lesson file dropped on the page's canvas as a browser makes the drop: a
// DataTransfer with one file, dragged over and dropped. True when the page
// took both events.
const dropFile = (page, name, text) => page.evaluate(([n, t]) => {
  const data = new DataTransfer();
  data.items.add(new File([t], n));
  const canvas = document.getElementById('qtcanvas');
  const over = new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true });
  canvas.dispatchEvent(over);
  const dropped = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
  canvas.dispatchEvent(dropped);
  return over.defaultPrevented && dropped.defaultPrevented;
}, [name, text]);

export async function engineChecks(engineName, { web, desktop }) {
  const failures = [];
  const check = (ok, what) => { if (!ok) failures.push(`${engineName}: ${what}`); return ok; };
  const say = text => console.log(`${engineName}: ${text}`);
  const budget = BUDGETS[engineName];

  const start = desktopViews(desktop, 'start', []);
  const rotated = desktopViews(desktop, 'rotated', rotation);
  const server = await startPageServer(web);
  const engine = await launchEngine(engineName);

  const viewsDiffer = async (page, expected, name) => {
    const shot = decodePng(await page.screenshot());
    for (const v of [0, 1]) {
      const d = regionDifferences(shot, expected.views[v], expected.images[v]);
      say(`${name}, view ${v + 1}: ${d} of ${expected.views[v][2] * expected.views[v][3]} pixels differ from the desktop's`);
      check(d === 0, `${name}: view ${v + 1} differs from the desktop's in ${d} pixels`);
    }
    return shot;
  };

  try {
    // ---- First visit: first frame, both views, pass time, the rotation by
    // clicks, the captions; then the offline reload.
    {
      // One first visit is one sample, and the first in a fresh browser also
      // meets a machine still busy: the budget holds for the median of three
      // first visits, each with nothing cached. The first two are closed
      // before the third, which goes on (WebKit's driver holds one session).
      // First visits in pages of their own, each closed after its first frame.
      const firstVisits = async n => {
        const times = [];
        for (let i = 0; i < n; ++i) {
          const fresh = await engine.newPage();
          await fresh.goto(server.url);
          times.push(Math.round((await consoleOf(fresh).waitFor(/^ichiji: first-frame/)).at));
          await fresh.close();
        }
        return times;
      };
      const visits = await firstVisits(2);
      const page = await engine.newPage();
      const con = consoleOf(page);
      await page.goto(server.url);
      const first = await con.waitFor(/^ichiji: first-frame/);
      visits.push(Math.round(first.at));
      const shot = await viewsDiffer(page, start, 'first frame');
      // The comparison can tell pictures apart: the first frame is not the
      // picture after the rotation.
      const apart = regionDifferences(shot, rotated.views[1], rotated.images[1]);
      check(apart > 1000, `the first frame's transformed view differs from the rotated one in only ${apart} pixels`);
      const pagePass = Number((await con.waitFor(/^ichiji: pass-ms/)).text.split(' ')[2]);
      const desktopPass = desktopPassMs(desktop);
      let median = [...visits].sort((a, b) => a - b)[1];
      say(`first frame ${median} ms after navigation, median of first visits ${visits.join(', ')} ms ` +
          `(budget ${budget.firstFrameMs} ms)`);
      // A shared machine can be slow for minutes (every build gave twice its
      // usual times at such an hour): over budget, three more first visits
      // are timed, and the budget holds for the better median of the two sets
      // (not in WebKit, whose driver holds one page at a time; its budget is
      // far above its times).
      if (median > budget.firstFrameMs && engine.name !== 'webkit') {
        const again = await firstVisits(3);
        const second = [...again].sort((a, b) => a - b)[1];
        say(`first frame over budget: timed again, median of first visits ${again.join(', ')} ms is ${second} ms`);
        visits.push(...again);
        median = Math.min(median, second);
      }
      check(median <= budget.firstFrameMs, `first frame after ${median} ms (first visits ${visits.join(', ')} ms)`);
      say(`repaint pass ${pagePass.toFixed(3)} ms in the page, ${desktopPass.toFixed(3)} ms on the desktop: ` +
          `${(pagePass / desktopPass).toFixed(2)}x (budget ${budget.passRatio}x)`);
      check(pagePass <= budget.passRatio * desktopPass, `repaint pass ${pagePass} ms in the page against ${desktopPass} ms on the desktop`);

      for (const [x, y] of rotated.clicks) await page.click(x, y);
      await sleep(300);
      await viewsDiffer(page, rotated, 'rotation by clicks');
      writeFileSync(join(web, '..', engineName === 'chromium' ? 'web-shot-1024x768.png' : `web-shot-${engineName}-1024x768.png`),
                    await page.screenshot());
      const shown = await windowTexts(page);
      for (const t of ['Cos30', '-Sin30', 'Sin30']) check(shown.includes(t), `no control shows «${t}» after the clicks`);
      // Every caption is drawn from the faces cut to the program's own characters.
      const listed = new Set(readFileSync(new URL('../../app/web/shown_characters.txt', import.meta.url), 'utf8'));
      for (const t of shown) {
        for (const ch of t) check(listed.has(ch), `«${ch}» of the caption «${t}» is not in app/web/shown_characters.txt`);
      }
      say(`${shown.length} captions read through the console, all in the faces' characters`);

      // ---- Offline: nothing listens any more; the service worker has everything.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await server.stop();
      try {
        await page.reload();
        const again = await consoleOf(page).waitFor(/^ichiji: first-frame/).then(() => true, () => false);
        const controlled = again && await page.evaluate(() => navigator.serviceWorker.controller !== null);
        check(again && controlled, `no first frame through the service worker when reloaded without network`);
        if (again && controlled) say('reloaded without network: first frame through the service worker');
        if (again) await viewsDiffer(page, start, 'reloaded without network');
      } finally {
        await server.start();
      }
      await page.close();
    }

    // ---- The same entry by touch taps, where the driver can send touch.
    if (engine.touch) {
      const page = await engine.newPage({ touch: true });
      await page.goto(server.url);
      await consoleOf(page).waitFor(/^ichiji: pass-ms/);
      for (const [x, y] of rotated.clicks) await page.tap(x, y);
      await sleep(300);
      await viewsDiffer(page, rotated, 'rotation by touch taps');
      await page.close();
    } else {
      say(`no touch taps: ${engine.noTouch}`);
    }

    // ---- A lesson file dropped on the page opens as on the desktop window.
    {
      const page = await engine.newPage();
      await page.goto(server.url);
      await consoleOf(page).waitFor(/^ichiji: pass-ms/);
      const lessonText = readFileSync(new URL('../../examples/first-lesson.ichiji', import.meta.url), 'utf8');
      const lesson = JSON.parse(lessonText);
      check(await dropFile(page, 'first-lesson.ichiji', lessonText), 'the page did not take a dragged file');
      let title = '';
      for (let i = 0; i < 40 && !title.includes(lesson.title); ++i) {
        await sleep(100);
        title = (await windowTexts(page))[0] || '';
      }
      check(title.includes(lesson.title), `the lesson's title «${lesson.title}» is not shown after dropping it (title «${title}»)`);
      say(`lesson dropped on the page: «${lesson.title}» ${title.includes(lesson.title) ? 'shown' : 'NOT shown'}`);
      await page.close();
    }
  } catch (e) {
    check(false, `stopped: ${e.stack || e.message}`);
  } finally {
    await engine.close().catch(() => {});
    await server.stop().catch(() => {});
  }
  return failures;
}
