// The page's language: "?lang=en" gives the English window, its copy for
// screen readers named in English (and nothing of it in Japanese but the
// keypad's own signs), and its title; no "?lang=" and "?lang=" of a language
// the program does not speak give the Japanese window as before.
//
//   node language_page_test.mjs <web folder> [SCREENSHOT.png]
import { launchChromium, serveFolder } from './chromium_tools.mjs';

const [web, shot] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };
const { server, url } = await serveFolder(web);
const browser = await launchChromium();
const japanese = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;

// The names of the window's copy: each control's label or text.
async function open(query) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(url + query);
  await page.waitForFunction(() => document.querySelector('#ichiji-mirror button'), null, { timeout: 60000 });
  // Until the copy has its last control (the details button).
  await page.waitForFunction(() => document.querySelectorAll('#ichiji-mirror button').length >= 26, null, { timeout: 20000 });
  // The facts line (the live region) is written by the facts in their own
  // language, not by the window's captions.
  const names = await page.$$eval('#ichiji-mirror [data-role]',
    els => els.filter(e => !e.closest('[aria-live]'))
      .map(e => e.getAttribute('aria-label') || e.textContent || '').filter(n => n !== ''));
  return { context, page, names };
}

const english = await open('?lang=en');
for (const name of ['Quit', 'Keypad', 'OK', 'Matrix entries', 'The curve', 'Figures', 'Triangle', 'Miko', 'More…'])
  check(english.names.includes(name), `?lang=en: the copy has no «${name}»: ${english.names.join(' | ')}`);
for (const name of english.names)
  check(!japanese.test(name), `?lang=en: «${name}» of the copy is Japanese`);
if (shot) await english.page.screenshot({ path: shot });
await english.context.close();

for (const query of ['', '?lang=fr']) {
  const shown = await open(query);
  for (const name of ['終　了', '条件入力ボタン', '決定', '行列の成分'])
    check(shown.names.includes(name), `«${query}»: the copy has no «${name}»`);
  check(!shown.names.includes('Quit'), `«${query}»: the copy is in English`);
  await shown.context.close();
}

await browser.close();
server.kill();
if (failures.length) {
  for (const f of failures) console.log('web: FAILED: ' + f);
  process.exit(1);
}
console.log('web: the page speaks English with ?lang=en, Japanese without it');
