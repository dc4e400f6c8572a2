// Runs protocol transcripts through the native brain and through the wasm
// brain's Node form and checks that both write the same bytes and exit 0.
// Only the time numbers of MESSAGE lines may differ. Every searching input
// runs with generous clocks, so that no turn runs out and both searches do
// the same work whatever the speed of the machine.
//   node compare.mjs <native brain> <pbrain-quintet.js> [transcript files...]
// The files are run after the end-to-end inputs of end_to_end_inputs.mjs.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import endToEnd from './end_to_end_inputs.mjs';
import { beforeRandomMove, firstDifference, freezeClocks, normalise, RandomMove, run } from './transcripts.mjs';

async function compare(c, native, wasm) {
  const [n, w] = await Promise.all([run([native], c.input), run([process.execPath, wasm], c.input)]);
  const problems = [];
  for (const [who, r] of [['native', n], ['wasm', w]]) {
    if (r.status !== 0) problems.push(`${who} exit ${r.status ?? r.signal}${r.stderr ? ': ' + r.stderr.slice(0, 500) : ''}`);
    if (r.stdout.includes('TimeUp')) problems.push(`${who} ran out of turn time: the clocks are not generous enough`);
  }
  const a = beforeRandomMove(normalise(n.stdout)), b = normalise(w.stdout);
  const partial = a.endsWith(RandomMove);
  if (partial ? !b.startsWith(a) : a !== b) problems.push('outputs differ at ' + firstDifference(a, b));
  return { name: c.name, problems, partial, lines: a.split('\n').length - 1 };
}

async function main() {
  const [native, wasm, ...files] = process.argv.slice(2);
  if (!native || !wasm) {
    console.error('usage: node compare.mjs <native brain> <pbrain-quintet.js> [transcript files...]');
    process.exit(2);
  }
  const cases = [
    ...endToEnd.map((c) => ({ name: c.name, input: c.search ? freezeClocks(c.input) : c.input })),
    ...files.map((f) => ({ name: path.basename(f), input: freezeClocks(fs.readFileSync(f)) })),
  ];
  const results = [];
  let next = 0;
  const worker = async () => {
    while (next < cases.length) results.push(await compare(cases[next++], native, wasm));
  };
  const jobs = Math.max(1, Math.min(8, os.availableParallelism ? os.availableParallelism() : os.cpus().length));
  await Promise.all(Array.from({ length: jobs }, worker));
  const failed = results.filter((r) => r.problems.length > 0);
  for (const r of failed) console.log(`FAIL ${r.name}\n  ${r.problems.join('\n  ')}`);
  const lines = results.reduce((sum, r) => sum + r.lines, 0);
  const partial = results.filter((r) => r.partial && !r.problems.length).map((r) => r.name);
  console.log(`${results.length - failed.length} of ${results.length} transcripts identical (${lines} output lines)`);
  if (partial.length) console.log(`  compared up to a random fallback move: ${partial.join(', ')}`);
  process.exit(failed.length ? 1 : 0);
}

main();
