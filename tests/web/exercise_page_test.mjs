// The class's exercise set from a link, in Debian's Chromium (playwright-core):
// the page opened at a link that carries a drawn set («…&x=SEED;…») starts
// the 「演習」 mode on it at once; the first answer, typed on the page's own
// keypad (which the mode's window must leave in sight, and stay above after
// the clicks), is taken; each question, stepped through by clicks on
// 「次へ」 in the canvas, is the desktop's question of the same link
// (tests/desktop_exercise_program), and the completion code the page makes of
// the set for every answer right with no hint is the desktop's code of the
// same outcomes. A link whose set is bad starts nothing.
//
//   node exercise_page_test.mjs <web folder> <desktop test build folder>
import { launchChromium, serveFolder } from './chromium_tools.mjs';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, desktop] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); return ok; };

const fragment = 'v=1&k=0,1,0,0&m=1,0,0,1&f=1111&x=20270111;product,rotation,inverse';
const out = execFileSync(join(desktop, 'tests/desktop_exercise_program'), ['#' + fragment],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }).toString().split('\n');
const questions = out.filter(l => l.startsWith('question\t')).map(l => l.split('\t')[1]);
const answers = out.filter(l => l.startsWith('answer\t')).map(l => l.split('\t').slice(1));
const desktopCode = (out.find(l => l.startsWith('code\t')) ?? '').split('\t')[1] ?? '';
check(questions.length === 3 && answers.length === 3 && desktopCode.length > 0,
      `the desktop gave ${questions.length} questions and the code «${desktopCode}»`);

// Where the desktop's window is clicked to type the first answer on its
// keypad (the page's window lies at the same place): the matrix's a, then
// each entry's keys and 決定.
const keyOf = { '-': '－', '／': '／', '√': '√', S: 'Sin', C: 'Cos' };
const keysOf = text => text.replace(/Sin/g, 'S').replace(/Cos/g, 'C').split('')
  .map(c => '条件入力ボタン/' + (/[0-9]/.test(c) ? String.fromCharCode(0xff10 + Number(c)) : keyOf[c] ?? c));
const typing = ['行列の成分/a=', ...answers[0].flatMap(t => [...keysOf(t), '条件入力ボタン/決定'])];
const shots = mkdtempSync(join(tmpdir(), 'ichiji-exercise-web-'));
const typed = execFileSync(join(desktop, 'tests/desktop_views_program'), [join(shots, '1.png'), join(shots, '2.png'), ...typing],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: shots, XDG_RUNTIME_DIR: shots } }).toString();
rmSync(shots, { recursive: true, force: true });
const clicks = [...typed.matchAll(/^click (\d+) (\d+)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
check(clicks.length === typing.length, `the desktop gave ${clicks.length} clicks for ${typing.length} controls`);

const { server, url } = await serveFolder(web);
const browser = await launchChromium();
const lines = [];
const waiters = [];
const waitFor = (re, ms = 30000) => new Promise((resolve, reject) => {
  const look = () => { const hit = lines.find(l => re.test(l)); if (hit) { resolve(hit); return true; } return false; };
  if (look()) return;
  const timer = setTimeout(() => reject(new Error(`no ${re} in ${ms} ms`)), ms);
  waiters.push(() => { if (look()) clearTimeout(timer); });
});
// The mode as the page prints it: { at, question, message, code, next }.
async function exercise(page) {
  lines.length = 0;
  await page.evaluate(() => qtLoader.module()._ichiji_print_exercise());
  const head = await waitFor(/^ichiji: exercise( none|\s)/);
  if (head === 'ichiji: exercise none') return null;
  const [at, question, message] = head.slice('ichiji: exercise '.length).split('\t');
  const code = (lines.find(l => l.startsWith('ichiji: exercise-code\t')) ?? '').split('\t')[1] ?? '';
  const next = lines.find(l => l.startsWith('ichiji: exercise-next '));
  return { at, question, message, code, next: next ? next.split(' ').slice(2).map(Number) : null };
}

try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.on('console', m => { lines.push(m.text()); for (const w of waiters) w(); });

  // A bad set: the link is refused, no mode starts.
  await page.goto(url + '#v=1&k=0,1,0,0&m=1,0,0,1&f=1111&x=5;rotation*10000');
  await waitFor(/^ichiji: pass-ms/);
  await page.waitForTimeout(500);
  check(await exercise(page) === null, 'a link with a count of 10000 started the exercises');

  await page.goto('about:blank');
  lines.length = 0;
  await page.goto(url + '#' + fragment);
  await waitFor(/^ichiji: pass-ms/);
  let state = null;
  for (let attempt = 0; attempt < 30 && !state; ++attempt) {
    state = await exercise(page);
    if (!state) await page.waitForTimeout(200);
  }
  if (check(state !== null, 'the link did not start the exercises')) {
    for (let i = 0; i < questions.length; ++i) {
      state = await exercise(page);
      console.log(`web exercise: ${state.at} ${state.question}`);
      check(state.at === `${i + 1}/${questions.length}`, `exercise ${i + 1} is at ${state.at}`);
      check(state.question.includes(questions[i]), `exercise ${i + 1} asks «${state.question}», the desktop «${questions[i]}»`);
      if (i === 0) {
        // The first answer typed on the page's own keypad, which the 演習
        // window must leave in sight: 決定 checks it.
        for (const [x, y] of clicks) await page.mouse.click(x, y);
        await page.waitForTimeout(300);
        const checked = await exercise(page);
        console.log(`web exercise: the first answer («${answers[0].join(', ')}») typed on the page's keypad: «${checked.message}»`);
        check(checked.message.startsWith('正解です'), `the first answer typed on the page's keypad gave «${checked.message}»`);
      }
      if (i + 1 < questions.length && check(state.next !== null, `exercise ${i + 1}: no 次へ in sight`)) {
        await page.mouse.click(state.next[0], state.next[1]);
        await page.waitForTimeout(200);
      }
    }
    // The code the page makes of this set, every answer right and no hint,
    // by its own hash: the desktop's code of the same outcomes.
    lines.length = 0;
    await page.evaluate(() => qtLoader.module()._ichiji_print_exercise_code());
    const code = (await waitFor(/^ichiji: exercise-all-right\t/)).split('\t')[1];
    console.log(`web exercise: completion code «${code}», the desktop's «${desktopCode}»`);
    check(code === desktopCode, `the page's code «${code}» is not the desktop's «${desktopCode}»`);
  }
  await context.close();
} finally {
  await browser.close();
  server.kill();
}
if (failures.length) {
  for (const f of failures) console.log('web exercise: FAILED: ' + f);
  process.exit(1);
}
console.log('web exercise: all checks passed');
