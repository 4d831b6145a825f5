// The page's language: "?lang=en" gives the English window, its copy for
// screen readers named in English (and nothing of it in Japanese but the
// keypad's own signs); without "?lang=" (or with one of a language the
// program does not speak) the browser's languages choose: the first of
// Japanese and English they list, Japanese when neither; "?lang=" comes
// before them.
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
async function open(query, locale = 'ja-JP') {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, locale });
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

const japaneseNames = ['終　了', '条件入力ボタン', '決定', '行列の成分'];
const cases = [
  ['', 'ja-JP', 'ja'], ['?lang=fr', 'ja-JP', 'ja'], ['', 'fr-FR', 'ja'],
  ['', 'en-GB', 'en'], ['?lang=fr', 'en-US', 'en'], ['?lang=ja', 'en-US', 'ja'],
];
for (const [query, locale, expected] of cases) {
  const shown = await open(query, locale);
  const what = `«${query}» in a ${locale} browser`;
  if (expected === 'ja') {
    for (const name of japaneseNames) check(shown.names.includes(name), `${what}: the copy has no «${name}»`);
    check(!shown.names.includes('Quit'), `${what}: the copy is in English`);
  } else {
    check(shown.names.includes('Quit'), `${what}: the copy is not in English`);
    check(!shown.names.includes('終　了'), `${what}: the copy is in Japanese`);
  }
  await shown.context.close();
}

await browser.close();
server.kill();
if (failures.length) {
  for (const f of failures) console.log('web: FAILED: ' + f);
  process.exit(1);
}
console.log('web: the page speaks English with ?lang=en or an English browser, Japanese otherwise');
