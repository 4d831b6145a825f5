// What a tablet's first visit moves through the room's network, counted as
// sent: the page served by the program's own server
// (tests/web/serve_page_program, gzip as the room gets it) through a relay on
// loopback that counts every byte the server sends, for the page's requests
// and the service worker's install alike.
// - a first visit whose texts the cut faces hold fetches no whole face, and
//   each of the build's files crosses the network once (the worker's install
//   checks the page's own copies with the server instead of fetching them
//   again): at most what the build's files are, compressed;
// - a lesson whose title needs more characters fetches the whole faces,
//   once, and the worker keeps them;
// - without a network, such a title on a tablet that never fetched them is
//   still shown (the cut face's box for the missing characters).
//
//   node traffic_test.mjs <web folder> <serve_page_program>
import { launchChromium } from './chromium_tools.mjs';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [web, program] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-traffic-'));
const lesson = JSON.parse(readFileSync(new URL('../../examples/first-lesson.ichiji', import.meta.url), 'utf8'));
const title = '薔薇の窓の授業';
const lessonFile = join(tmp, 'bara.ichiji');
writeFileSync(lessonFile, JSON.stringify({ ...lesson, title }));

const server = spawn(program, [web, '127.0.0.1', 'bara.ichiji', lessonFile], { stdio: ['pipe', 'pipe', 'inherit'] });
const origin = new URL(await new Promise((resolve, reject) => {
  server.stdout.on('data', d => resolve(d.toString().trim()));
  server.on('exit', code => reject(new Error(`the server ended (${code})`)));
}));

// The relay: every byte from the server to the browser counted, and the
// paths asked for.
let sent = 0;
const asked = [];
const relay = createServer(client => {
  const upstream = connect(Number(origin.port), '127.0.0.1');
  client.on('data', d => {
    for (const m of d.toString('latin1').matchAll(/^(GET|HEAD) (\S+) HTTP/gm)) asked.push(m[2]);
    upstream.write(d);
  });
  upstream.on('data', d => { sent += d.length; client.write(d); });
  const end = () => { client.destroy(); upstream.destroy(); };
  client.on('error', end); upstream.on('error', end); client.on('close', end); upstream.on('close', end);
});
await new Promise(r => relay.listen(0, '127.0.0.1', r));
const root = `http://127.0.0.1:${relay.address().port}${origin.pathname}`;

// What the build's files are, compressed as the server sends them, each once:
// the worker's list, the whole faces left out.
const worker = readFileSync(join(web, 'sw.js'), 'utf8');
const files = JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]).map(f => f === './' ? 'index.html' : f);
const compressed = f => Math.min(statSync(join(web, f)).size, gzipSync(readFileSync(join(web, f))).length);
const buildBytes = files.reduce((n, f) => n + compressed(f), 0);
const faces = ['ipagp.ttf', 'ipamp.ttf', 'LiberationSerif-Regular.ttf', 'LiberationSerif-Italic.ttf', 'AoyagiKouzanT.ttf'];
const facesBytes = faces.reduce((n, f) => n + compressed('fonts/' + f), 0);

const browser = await launchChromium();
const mb = n => (n / 1e6).toFixed(2) + ' MB';

function consoleLines(page) {
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  const waitFor = async (re, ms = 90000) => {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const hit = lines.find(l => re.test(l));
      if (hit) return hit;
      await new Promise(r => setTimeout(r, 50));
    }
    throw new Error('no console line ' + re);
  };
  return { lines, waitFor };
}

// Until the worker is active and nothing has crossed the relay for 3 s.
async function quiet(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  let last = -1, since = Date.now();
  while (Date.now() - since < 3000) {
    if (sent !== last) { last = sent; since = Date.now(); }
    await page.waitForTimeout(250);
  }
}

// ---- A first visit, the program's own texts only.
const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
{
  const before = sent;
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(root);
  await con.waitFor(/^ichiji: first-frame/);
  await quiet(page);
  const moved = sent - before;
  const facesAsked = asked.filter(p => /\/fonts\/.*\.ttf$/.test(p));
  console.log(`traffic: a first visit moved ${mb(moved)} in all (the build's files compressed: ${mb(buildBytes)}, the whole faces compressed: ${mb(facesBytes)}); ${asked.length} requests`);
  check(facesAsked.length === 0, `a first visit fetched whole faces: ${facesAsked.join(', ')}`);
  // Each file once, and the answers' headers.
  check(moved <= buildBytes + 200 * 1024, `a first visit moved ${mb(moved)}, more than the build's files once (${mb(buildBytes)})`);
  console.log(`traffic: ${moved <= 3e6 ? 'within' : 'OVER'} 3 MB`);
  await page.close();
}

// ---- A lesson whose title needs more: the whole faces, once.
{
  const before = sent, askedBefore = asked.length;
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(root + '?lesson=bara.ichiji');
  await con.waitFor(/^ichiji: whole-faces-needed .*薔薇/);
  for (let i = 0; i < 200 && con.lines.filter(l => /^ichiji: whole-face \d+ loaded/.test(l)).length < faces.length; ++i)
    await page.waitForTimeout(200);
  const loaded = con.lines.filter(l => /^ichiji: whole-face \d+ loaded/.test(l)).length;
  check(loaded === faces.length, `the lesson's title loaded ${loaded} whole faces, not ${faces.length}`);
  await quiet(page);
  const kept = await page.evaluate(async () => {
    const out = [];
    for (const name of await caches.keys()) for (const r of await (await caches.open(name)).keys()) out.push(new URL(r.url).pathname);
    return out.filter(p => p.endsWith('.ttf'));
  });
  check(kept.length === faces.length, `the worker kept ${kept.length} whole faces`);
  const facesAsked = asked.slice(askedBefore).filter(p => /\/fonts\/.*\.ttf$/.test(p));
  check(facesAsked.length === faces.length, `the whole faces were asked for ${facesAsked.length} times`);
  console.log(`traffic: a lesson titled «${title}»: the whole faces fetched once (${mb(sent - before)}) and kept`);
  await page.close();
}
await context.close();

// ---- Without a network, on a tablet that never fetched the whole faces:
// the title is shown in the cut face (its box for what it lacks).
{
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(root);
  await con.waitFor(/^ichiji: first-frame/);
  await quiet(page);
  await context.setOffline(true);
  await page.evaluate(t => {
    const d = new DataTransfer();
    d.items.add(new File([t], 'bara.ichiji'));
    const canvas = document.getElementById('qtcanvas');
    canvas.dispatchEvent(new DragEvent('dragover', { dataTransfer: d, bubbles: true, cancelable: true }));
    canvas.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true, cancelable: true }));
  }, readFileSync(lessonFile, 'utf8'));
  await con.waitFor(/^ichiji: whole-faces-needed .*薔薇/);
  await con.waitFor(/whole face .* not loaded/);
  const shownTitle = await page.title();
  check(shownTitle.includes(title), `without network the lesson's title is «${shownTitle}»`);
  console.log(`traffic: without network, never fetched: the faces not loaded, the title «${shownTitle}» shown in the cut face`);
  await context.close();
}

await browser.close();
relay.close();
server.stdin.end();
server.kill();
rmSync(tmp, { recursive: true, force: true });
if (failures.length) {
  for (const f of failures) console.log('traffic: FAILED: ' + f);
  process.exit(1);
}
console.log('traffic: all checks passed');
