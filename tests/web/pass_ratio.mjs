// The repaint pass in the page against the desktop, over several page loads
// alternating with the desktop program: every sample and the medians. Given
// a second pair of builds, the two pairs take turns in the same run, so that
// both see the same machine.
//   node tests/web/pass_ratio.mjs build/web build/test [loads [other-web other-desktop]]
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
const [web, desktop, runsText, otherWeb, otherDesktop] = process.argv.slice(2);
const runs = Number(runsText || 5);
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-pass-'));
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
const serve = async folder => {
  const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, folder, '0']);
  return { server, url: await new Promise(r => server.stdout.on('data', d => r(d.toString().trim()))) };
};
const pairs = [{ name: web, desktop, ...(await serve(web)), page: [], desk: [] }];
if (otherWeb) pairs.push({ name: otherWeb, desktop: otherDesktop, ...(await serve(otherWeb)), page: [], desk: [] });
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
for (let i = 0; i < runs; ++i) {
  for (const pair of pairs) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, locale: 'ja-JP' });
    const p = await context.newPage();
    const ms = await new Promise(resolve => {
      p.on('console', m => { const t = m.text(); if (t.startsWith('ichiji: pass-ms')) resolve(Number(t.split(' ')[2])); });
      p.goto(pair.url);
    });
    pair.page.push(ms);
    await context.close();
    pair.desk.push(Number(execFileSync(join(pair.desktop, 'tests/pass_timing_program'), { env }).toString().match(/pass-ms ([\d.]+)/)[1]));
  }
}
await browser.close();
const med = a => [...a].sort((x, y) => x - y)[a.length >> 1];
for (const pair of pairs) {
  pair.server.kill();
  if (pairs.length > 1) console.log(`${pair.name} and ${pair.desktop}:`);
  console.log('page', pair.page.join(' '), '\ndesktop', pair.desk.join(' '));
  console.log(`median page ${med(pair.page)} desktop ${med(pair.desk)} ratio ${(med(pair.page) / med(pair.desk)).toFixed(2)}`);
}
