// The three browser engines behind one small interface, so that one test
// description serves them all:
//
//   const engine = await launchEngine('chromium' | 'firefox' | 'webkit');
//   const page = await engine.newPage({ width, height, touch });  // nothing cached
//   await page.goto(url); await page.evaluate(fn, arg);
//   await page.click(x, y); await page.tap(x, y);      // page pixels
//   await page.screenshot();                           // PNG of the viewport
//   await page.reload(); await page.close(); await engine.close();
//
// Chromium: Debian's chromium through playwright-core, headless.
// Firefox: Debian's firefox-esr through puppeteer-core over WebDriver BiDi.
//   Headless Firefox has no WebGL here, which Qt for WebAssembly needs, so it
//   runs in an Xvfb display of its own, where Mesa's software GL serves.
// WebKit: Debian's WebKitGTK, its MiniBrowser in automation mode started by
//   WebKitWebDriver and driven by selenium-webdriver, in an Xvfb display too.
//   WebKitGTK offers no touch events without a touch screen, and its driver
//   turns a touch pointer into mouse events: `touch` is false there.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// An X display of our own, chosen at random and taken only through Xvfb's
// lock file (as tests/xvfb/lib.sh does).
async function startXvfb() {
  for (let attempt = 0; attempt < 20; ++attempt) {
    const n = 1000 + Math.floor(Math.random() * 60000);
    if (existsSync(`/tmp/.X${n}-lock`)) continue;
    const xvfb = spawn('Xvfb', [`:${n}`, '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
                       { stdio: 'ignore' });
    let ended = false;
    xvfb.on('exit', () => { ended = true; });
    for (let i = 0; i < 100 && !ended && !existsSync(`/tmp/.X11-unix/X${n}`); ++i) await sleep(50);
    await sleep(100);
    if (!ended && existsSync(`/tmp/.X11-unix/X${n}`)) return { display: `:${n}`, stop: () => xvfb.kill() };
    xvfb.kill();
  }
  throw new Error('Xvfb did not start');
}

const freePort = () => new Promise((resolve, reject) => {
  const s = createServer();
  s.once('error', reject);
  s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});

async function chromium() {
  const { chromium: playwright } = await import('playwright-core');
  const browser = await playwright.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
  return {
    name: 'chromium', touch: true,
    async newPage({ width = 1024, height = 768, touch = false } = {}) {
      // In Japanese, as the pages of chromium_tools.mjs.
      const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, locale: 'ja-JP' });
      const page = await context.newPage();
      return {
        goto: url => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        screenshot: () => page.screenshot(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function firefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const x = await startXvfb();
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
    env: { ...process.env, DISPLAY: x.display },
    // Beside the window's own frame; the viewport is set per page.
    defaultViewport: null,
    // The browser's language Japanese (it lists English unless told).
    extraPrefsFirefox: { 'intl.accept_languages': 'ja' },
  });
  return {
    name: 'firefox', touch: true,
    async newPage({ width = 1024, height = 768 } = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height });
      return {
        goto: url => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        screenshot: () => page.screenshot(),
        close: () => context.close(),
      };
    },
    close: async () => { await browser.close(); x.stop(); },
  };
}

async function webkit() {
  const { Builder } = await import('selenium-webdriver');
  const x = await startXvfb();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                       { env: { ...process.env, DISPLAY: x.display }, stdio: 'ignore' });
  const server = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; ++i) {
    if (await fetch(server + '/status').then(r => r.ok, () => false)) break;
    await sleep(50);
  }
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {
      binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'],
    },
  };
  return {
    name: 'webkit', touch: false,
    noTouch: 'WebKitGTK has no touch events without a touch screen, and WebKitWebDriver sends a touch pointer as the mouse',
    // Each page a session of its own: a new browser process with nothing kept.
    async newPage({ width = 1024, height = 768 } = {}) {
      const session = await new Builder().usingServer(server).withCapabilities(capabilities).build();
      // The window's size is what holds the viewport; MiniBrowser shows no
      // toolbar in automation mode, but the frame still takes its part.
      await session.manage().window().setRect({ x: 0, y: 0, width, height });
      for (let i = 0; i < 3; ++i) {
        const inner = await session.executeScript('return [innerWidth, innerHeight]');
        if (inner[0] === width && inner[1] === height) break;
        const outer = await session.manage().window().getRect();
        await session.manage().window().setRect({ width: outer.width + width - inner[0], height: outer.height + height - inner[1] });
      }
      const pointer = async (x, y) => session.actions({ async: true })
        .move({ x: Math.round(x), y: Math.round(y) }).press().release().perform();
      return {
        goto: url => session.get(url),
        reload: () => session.navigate().refresh(),
        // Selenium sends the function's text and its argument; a promise it
        // returns is awaited by the driver.
        evaluate: (fn, arg) => session.executeScript(`return (${fn}).apply(null, arguments)`, arg),
        click: pointer,
        tap: () => { throw new Error('no touch in WebKitGTK'); },
        screenshot: async () => Buffer.from(await session.takeScreenshot(), 'base64'),
        close: () => session.quit(),
      };
    },
    close: async () => { driver.kill(); x.stop(); },
  };
}

const ENGINES = { chromium, firefox, webkit };
export const engineNames = Object.keys(ENGINES);

export async function launchEngine(name) {
  if (!ENGINES[name]) throw new Error(`no engine «${name}» (${engineNames.join(', ')})`);
  return ENGINES[name]();
}
