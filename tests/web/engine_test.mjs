// The page in the named browser engines (all three unless named), with one
// test description for all of them (engine_checks.mjs); exits non-zero when
// any check fails.
//
//   node engine_test.mjs <web folder> <desktop test build folder> [chromium] [firefox] [webkit]
import { engineChecks } from './engine_checks.mjs';
import { engineNames } from './engines.mjs';

const [web, desktop, ...named] = process.argv.slice(2);
const failures = [];
for (const engine of named.length ? named : engineNames) {
  const began = Date.now();
  failures.push(...await engineChecks(engine, { web, desktop }));
  console.log(`${engine}: ${((Date.now() - began) / 1000).toFixed(1)} s`);
}
if (failures.length) {
  for (const f of failures) console.log('FAILED: ' + f);
  process.exit(1);
}
console.log('engines: all checks passed');
