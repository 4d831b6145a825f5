// Where the page's repaint pass spends its time: Chromium's sampling
// profiler (the DevTools protocol's Profiler domain) from the first frame to
// the end of the pass timing, over several page loads, as self time per
// function, the most first. Function names need the build that keeps them
// (scripts/build-web --profile).
//   node tests/web/pass_profile.mjs build/web-profile [loads [rows]]
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
const [web, loadsText, rowsText] = process.argv.slice(2);
const loads = Number(loadsText || 3), rows = Number(rowsText || 40);
const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, web, '0']);
const url = await new Promise(r => server.stdout.on('data', d => r(d.toString().trim())));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
const self = new Map();
let total = 0;
const passes = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, locale: 'ja-JP' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 25 });  // µs
  let started = null;
  const ms = await new Promise(resolve => {
    page.on('console', m => {
      const t = m.text();
      if (t.startsWith('ichiji: first-frame')) started = cdp.send('Profiler.start');
      if (t.startsWith('ichiji: pass-ms')) resolve(Number(t.split(' ')[2]));
    });
    page.goto(url);
  });
  await started;
  const { profile } = await cdp.send('Profiler.stop');
  passes.push(ms);
  const nodes = new Map(profile.nodes.map(n => [n.id, n]));
  for (let k = 0; k < profile.samples.length; ++k) {
    const f = nodes.get(profile.samples[k]).callFrame;
    const name = f.functionName || `(${f.url.split('/').pop()})`;
    const dt = profile.timeDeltas[k + 1] ?? 0;
    self.set(name, (self.get(name) || 0) + dt);
    total += dt;
  }
  await context.close();
}
await browser.close();
server.kill();
console.log(`pass-ms of each load: ${passes.join(' ')}; self time per load from the first frame on:`);
for (const [name, t] of [...self].sort((a, b) => b[1] - a[1]).slice(0, rows))
  console.log(`${(100 * t / total).toFixed(2).padStart(6)} %  ${(t / 1000 / loads).toFixed(2).padStart(8)} ms  ${name.slice(0, 140)}`);
