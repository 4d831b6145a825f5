// The repaint pass in the page against the desktop, over several page loads
// alternating with the desktop program: every sample and the medians.
//   node tests/web/pass_ratio.mjs build/web build/test [loads]
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
const [web, desktop, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const tmp = mkdtempSync(join(tmpdir(), 'ichiji-pass-'));
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: tmp, XDG_RUNTIME_DIR: tmp };
const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, web, '0']);
const url = await new Promise(r => server.stdout.on('data', d => r(d.toString().trim())));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
const page = [], desk = [];
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const p = await context.newPage();
  const ms = await new Promise(resolve => { p.on('console', m => { const t = m.text(); if (t.startsWith('ichiji: pass-ms')) resolve(Number(t.split(' ')[2])); }); p.goto(url); });
  page.push(ms);
  await context.close();
  desk.push(Number(execFileSync(join(desktop, 'tests/pass_timing_program'), { env }).toString().match(/pass-ms ([\d.]+)/)[1]));
}
await browser.close(); server.kill();
const med = a => [...a].sort((x, y) => x - y)[a.length >> 1];
console.log('page', page.join(' '), '\ndesktop', desk.join(' '));
console.log(`median page ${med(page)} desktop ${med(desk)} ratio ${(med(page) / med(desk)).toFixed(2)}`);
