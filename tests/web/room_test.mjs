// The page loaded in Debian's Chromium from the program's own server
// (tests/web/serve_page_program, serve/http_server.h), at each address
// given: a scene's link opens the scene, ?lesson=NAME#scene=2 the lesson the
// server was given; the program comes gzip-compressed as application/wasm.
// On 127.0.0.1 the page is a secure context (the browser trusts the
// loopback); on a room's address over plain http it is not: no service
// worker (no copy for use without a network) and no async clipboard, which
// docs/serve-to-the-room.md tells the teacher. Everything else works.
//
//   node room_test.mjs <web folder> <serve_page_program> <address>...
import { launchChromium } from './chromium_tools.mjs';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [web, program, ...hosts] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const lessonFile = new URL('../../examples/first-lesson.ichiji', import.meta.url).pathname;
const lesson = JSON.parse(readFileSync(lessonFile, 'utf8'));

function serve(host) {
  const server = spawn(program, [web, host, 'first-lesson.ichiji', lessonFile], { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', d => resolve({ server, url: d.toString().trim() }));
    server.on('exit', code => reject(new Error(`the server ended (${code})`)));
  });
}

function consoleLines(page) {
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  const waitFor = async (re, ms = 60000) => {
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

async function texts(page, con) {
  const before = con.lines.length;
  await page.evaluate(() => qtLoader.module()._ichiji_print_texts());
  await con.waitFor(/^ichiji: texts-end/);
  return con.lines.slice(before).filter(t => t.startsWith('ichiji: text\t')).map(t => t.split('\t')[2]);
}

async function textsWhen(page, con, done) {
  let shown = [];
  for (let i = 0; i < 50; ++i) {
    shown = await texts(page, con);
    if (done(shown)) break;
    await page.waitForTimeout(200);
  }
  return shown;
}

const browser = await launchChromium();
try {
  for (const host of hosts) {
    const { server, url } = await serve(host);
    try {
      const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
      const page = await context.newPage();
      const con = consoleLines(page);
      const answers = [];
      page.on('response', r => answers.push(r));
      await page.goto(url + 'index.html#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1110');
      await con.waitFor(/^ichiji: pass-ms/);
      const shown = await textsWhen(page, con, s => s.includes('Cos30'));
      check(['Cos30', '-Sin30', 'Sin30'].every(t => shown.includes(t)), `${host}: the scene's matrix is not shown`);
      const wasm = answers.find(r => r.url().endsWith('/ichiji-henkan.wasm'));
      const headers = wasm ? await wasm.allHeaders() : {};
      check(wasm && wasm.status() === 200, `${host}: the program was not loaded`);
      check(headers['content-type'] === 'application/wasm', `${host}: the program came as ${headers['content-type']}`);
      check(headers['content-encoding'] === 'gzip', `${host}: the program came as ${headers['content-encoding'] || 'uncompressed'}`);
      const secure = await page.evaluate(() => ({
        secure: window.isSecureContext, worker: 'serviceWorker' in navigator, clipboard: !!(navigator.clipboard && navigator.clipboard.writeText) }));
      const loopback = host === '127.0.0.1' || host === '::1';
      check(secure.secure === loopback, `${host}: isSecureContext is ${secure.secure}`);
      check(secure.worker === loopback, `${host}: a service worker is ${secure.worker ? '' : 'not '}offered`);
      check(secure.clipboard === loopback, `${host}: the async clipboard is ${secure.clipboard ? '' : 'not '}offered`);
      console.log(`room: ${host}: the scene's link opened; wasm ${headers['content-type']}, ${headers['content-encoding']}; ` +
        `secure context ${secure.secure}, service worker ${secure.worker}, async clipboard ${secure.clipboard}`);

      const lessonPage = await context.newPage();
      const lessonCon = consoleLines(lessonPage);
      await lessonPage.goto(url + 'index.html?lesson=first-lesson.ichiji#scene=2');
      await lessonCon.waitFor(/^ichiji: pass-ms/);
      const title = `${lesson.title} (2/${lesson.scenes.length})`;
      const lessonShown = await textsWhen(lessonPage, lessonCon, s => s[0] && s[0].includes(title));
      check(lessonShown[0] && lessonShown[0].includes(title), `${host}: ?lesson=…#scene=2 shows «${lessonShown[0]}»`);
      console.log(`room: ${host}: ?lesson=first-lesson.ichiji#scene=2: «${lessonShown[0]}»`);
      await context.close();
    } finally {
      server.stdin.end();
      server.kill();
    }
  }
} finally {
  await browser.close();
}
for (const f of failures) console.log('room: FAILED: ' + f);
process.exit(failures.length ? 1 : 0);
