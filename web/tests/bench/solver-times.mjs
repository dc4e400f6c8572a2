// The solver's times in the page: headless Chromium opens the built site and asks its solver
// worker for a VCF and a VCT at the default bounds, for both sides of the positions of the
// solver bench's games (bench/solver_positions.txt, every Nth solve as quintet-solver-bench
// --every N takes them), and prints how many it found, the median, 90% and worst time as the
// page waits for each answer, and the solver's own time. With the native solver bench beside
// it (its path as the second argument), the same sample solved natively, for the ratio.
//   node solver-times.mjs [every N, default 5] [quintet-solver-bench]
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { startBrowser } from '../browser/chromium.js';
import '../page/load-rules.js';
import { replay } from '../../page/js/game.js';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const every = Number(process.argv[2] || 5);
const nativeBench = process.argv[3] && path.resolve(process.argv[3]);
const RULES = { freestyle: 0, standard: 1, renju: 4, caro: 8, 'caro-exact': 9 };
const PAGE_RULES = { freestyle: 'freestyle', standard: 'standard', renju: 'renju', caro: 'caro' };

// Every position before a game's last move that a game reaches unfinished, each for the side
// to move and then the other, as the solver bench lists them.
const cases = [];
for (const line of fs.readFileSync(path.join(repo, 'bench/solver_positions.txt'), 'utf8').split('\n')) {
  if (!line.trim() || line.startsWith('#')) continue;
  const [rule, sizeText, ...cells] = line.trim().split(/\s+/);
  const size = Number(sizeText);
  const moves = cells.map((c) => { const [x, y] = c.split(',').map(Number); return { x, y }; });
  for (let k = 1; k < moves.length; k++) {
    const game = replay(moves.slice(0, k), { size, rule: PAGE_RULES[rule] ?? 'freestyle' });
    if (game.error || game.result) break;
    const toMove = k % 2 ? 2 : 1;
    for (const attacker of [toMove, 3 - toMove]) cases.push({ size, rule: RULES[rule], cells: [...game.cells], attacker });
  }
}
const sample = cases.filter((_, i) => i % every === 0);
console.log(`${cases.length} solves of each kind, every ${every}th: ${sample.length}`);

const chrome = await startBrowser();
const p = await chrome.newPage();
await chrome.open(p, '#brain=off');
await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'), { timeout: 30000 });
const timed = await p.evaluate(async (requests) => {
  const worker = new Worker('solver-worker.js');
  let answer = null;
  worker.onmessage = (e) => { if (e.data.json !== undefined) answer(JSON.parse(e.data.json)); };
  const ask = (r) => new Promise((resolve) => { answer = resolve; worker.postMessage({ ...r, cells: new Uint8Array(r.cells), id: 1 }); });
  await ask({ ...requests[0], kind: 0 });  // the worker loaded, and its table made, before the clock runs
  const out = [];
  for (const kind of [0, 1]) {
    for (const r of requests) {
      const t = performance.now();
      const a = await ask({ ...r, kind, maxMoves: 0, maxNodes: 0 });
      out.push({ kind, page: performance.now() - t, solver: a.ms, found: a.result === 'found', outOfNodes: a.nodes >= a.maxNodes });
    }
  }
  worker.terminate();
  return out;
}, sample);
await chrome.close();

const at = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.round(q * (sorted.length - 1)))];
for (const [kind, name] of [[0, 'VCF'], [1, 'VCT']]) {
  const runs = timed.filter((t) => t.kind === kind);
  const page = runs.map((t) => t.page).sort((a, b) => a - b);
  const solver = runs.map((t) => t.solver).sort((a, b) => a - b);
  console.log(`${name} in the page: ${runs.length} solves, ${runs.filter((t) => t.found).length} found, ${runs.filter((t) => t.outOfNodes).length} out of nodes`);
  console.log(`  the page's wait ms: median ${at(page, 0.5).toFixed(3)}, 90% ${at(page, 0.9).toFixed(3)}, worst ${page.at(-1).toFixed(3)}`);
  console.log(`  the solver's own ms: median ${at(solver, 0.5).toFixed(3)}, 90% ${at(solver, 0.9).toFixed(3)}, worst ${solver.at(-1).toFixed(3)}`);
}
if (nativeBench) {
  console.log(`native, the same solves (quintet-solver-bench --every ${every}):`);
  console.log(execFileSync(nativeBench, ['--every', String(every)], { cwd: repo, encoding: 'utf8' }).trim().replace(/^/gm, '  '));
}
