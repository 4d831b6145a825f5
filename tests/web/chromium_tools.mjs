// What the Chromium page tests share: the page's folder served on loopback,
// Debian's Chromium, and a region of the page compared pixel for pixel with
// a picture the desktop program saved (in node, by the same code for every
// test and engine).
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { decodePng, regionDifferences } from './png.mjs';

// A static server of `folder` on a free loopback port: { server, url }.
export function serveFolder(folder) {
  const server = spawn('/usr/bin/python3', [new URL('../../packaging/web/serve.py', import.meta.url).pathname, folder, '0']);
  return new Promise((resolve, reject) => {
    server.stdout.on('data', d => resolve({ server, url: d.toString().trim() }));
    server.on('exit', () => reject(new Error('server ended')));
  });
}

// Its pages' browser language is Japanese, as on the Japanese tablets the
// tests stand for: the page speaks the first of Japanese and English that the
// browser lists (headless Chromium lists English). A test may give another
// `locale` to a context of its own.
export async function launchChromium() {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu'] });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({ locale: 'ja-JP', ...options });
  return browser;
}

// How many pixels of two PNG pictures differ in colour; -1 when their sizes differ.
export function pngDifferences(a, b) {
  const p = decodePng(a), q = decodePng(b);
  if (p.width !== q.width || p.height !== q.height) return -1;
  return regionDifferences(p, [0, 0, p.width, p.height], q);
}

// The page's region [x, y, width, height] (page pixels, shot at the page's
// device pixels) against a picture of the desktop's.
export async function pageDifferences(page, region, png) {
  const [x, y, width, height] = region;
  return pngDifferences(await page.screenshot({ clip: { x, y, width, height } }), png);
}
