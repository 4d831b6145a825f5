// What a tablet's first visit moves through the room's network, counted as
// sent: the page served by the program's own server
// (tests/web/serve_page_program, gzip as the room gets it) through a relay on
// loopback that counts every byte the server sends, for the page's requests
// and the service worker's install alike. A first visit, the whole faces
// after its first frame among it, moves each of the build's files once:
// the worker's install checks the page's own
// copies with the server instead of fetching them again, and keeps the whole
// faces when the page fetches them instead of fetching them itself.
//
//   node traffic_test.mjs <web folder> <serve_page_program>
import { launchChromium } from './chromium_tools.mjs';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [web, program] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-traffic-'));
const lesson = JSON.parse(readFileSync(new URL('../../examples/first-lesson.ichiji', import.meta.url), 'utf8'));
const lessonFile = join(tmp, 'first-lesson.ichiji');
writeFileSync(lessonFile, JSON.stringify(lesson));

const server = spawn(program, [web, '127.0.0.1', 'first-lesson.ichiji', lessonFile], { stdio: ['pipe', 'pipe', 'inherit'] });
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
// every file of the folder, the whole faces apart.
const faceNames = ['ipagp.ttf', 'ipamp.ttf', 'LiberationSerif-Regular.ttf', 'LiberationSerif-Italic.ttf', 'AoyagiKouzanT.ttf'];
const files = readdirSync(web, { recursive: true }).filter(f => statSync(join(web, f)).isFile())
  .filter(f => !faceNames.some(n => f === 'fonts/' + n));
const compressed = f => Math.min(statSync(join(web, f)).size, gzipSync(readFileSync(join(web, f))).length);
const buildBytes = files.reduce((n, f) => n + compressed(f), 0);
const faces = faceNames;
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

// ---- A first visit.
const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
{
  const page = await context.newPage();
  const con = consoleLines(page);
  await page.goto(root);
  await con.waitFor(/^ichiji: first-frame/);
  for (let i = 0; i < 600 && con.lines.filter(l => /^ichiji: whole-face \d+ loaded/.test(l)).length < faces.length; ++i)
    await page.waitForTimeout(200);
  check(con.lines.filter(l => /^ichiji: whole-face \d+ loaded/.test(l)).length === faces.length, 'the whole faces did not load');
  await quiet(page);
  const moved = sent;
  const once = buildBytes + facesBytes;
  const kept = await page.evaluate(async () => {
    const out = [];
    for (const name of await caches.keys()) for (const r of await (await caches.open(name)).keys()) out.push(new URL(r.url).pathname);
    return out;
  });
  console.log(`traffic: a first visit moved ${mb(moved)} in all, ${asked.length} requests (the build's files compressed: ${mb(buildBytes)}, the whole faces: ${mb(facesBytes)}, each once: ${mb(once)})`);
  // Each file once, and the answers' headers.
  check(moved <= once + 200 * 1024, `a first visit moved ${mb(moved)}, more than each file once (${mb(once)})`);
  const keptFaces = kept.filter(p => p.endsWith('.ttf'));
  check(keptFaces.length === faces.length, `the worker kept ${keptFaces.length} whole faces, not ${faces.length}`);
  // The worker's own script is the browser's to keep.
  const missing = files.filter(f => f !== 'sw.js' && !kept.includes('/' + f));
  check(missing.length === 0, `the worker did not keep ${missing.join(', ')}`);
  await page.close();
}
await context.close();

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
