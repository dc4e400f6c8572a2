// The page's solver worker against quintet-solve: on a sample of the positions of the
// solver's bench games, both sides, VCF and VCT, the worker (run in a Node worker thread
// dressed as a Web Worker) answers with the same JSON as `quintet-solve --json`, all but the
// time. A VCT gets a smaller budget than its default, so that the check stays quick while
// budgets still run out.
//   node solver_check.mjs <quintet-solve> <solver-worker.js> <games file> [every Nth position]
import fs from 'node:fs';
import { Worker } from 'node:worker_threads';
import { execFileSync } from 'node:child_process';
import { DRESSING } from '../page/solver-worker.js';

const [solveTool, script, gamesFile, everyText = '11'] = process.argv.slice(2);
if (!solveTool || !script || !gamesFile) {
  console.error('usage: node solver_check.mjs <quintet-solve> <solver-worker.js> <games file> [every]');
  process.exit(2);
}
const every = Number(everyText);
const VCT_NODES = 200000;
const RULES = { freestyle: 0, standard: 1, renju: 4, caro: 8, 'caro-exact': 9 };

const worker = new Worker(DRESSING, { eval: true, workerData: script });
const answers = new Map();
worker.on('message', (m) => { if (m.json !== undefined) { answers.get(m.id)(m.json); answers.delete(m.id); } });
worker.on('error', (e) => { console.error('solver check FAILED: the worker threw', e); process.exit(1); });
let nextId = 1;
const ask = (request) => new Promise((resolve) => { const id = nextId++; answers.set(id, resolve); worker.postMessage({ ...request, id }); });

// Every position before a game's last move, moves from black.
const positions = [];
for (const line of fs.readFileSync(gamesFile, 'utf8').split('\n')) {
  if (!line.trim() || line.startsWith('#')) continue;
  const [rule, size, ...moves] = line.trim().split(/\s+/);
  for (let k = 1; k < moves.length; k++) positions.push({ rule, size: Number(size), moves: moves.slice(0, k) });
}

const withoutTime = (json) => JSON.stringify({ ...JSON.parse(json), ms: 0 });
let compared = 0, found = 0, refused = 0;
const problems = [];
for (let i = 0; i < positions.length; i += every) {
  const { rule, size, moves } = positions[i];
  const cells = new Uint8Array(size * size);
  moves.forEach((m, k) => { const [x, y] = m.split(',').map(Number); cells[y * size + x] = k % 2 ? 2 : 1; });
  const toMove = moves.length % 2 ? 2 : 1;
  for (const [side, attacker] of [['to-move', toMove], ['other', 3 - toMove]]) {
    for (const kind of ['VCF', 'VCT']) {
      const args = ['--rule', rule, '--size', String(size), '--moves', moves.join(' '), '--side', side, '--json'];
      if (kind === 'VCT') args.push('--vct', '--max-nodes', String(VCT_NODES));
      let native;
      try {
        native = execFileSync(solveTool, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();
      } catch {
        refused += 1;  // a position quintet-solve refuses (a won board) is no case
        continue;
      }
      const wasm = await ask({ size, rule: RULES[rule], cells, attacker, kind: kind === 'VCT' ? 1 : 0, maxMoves: 0,
        maxNodes: kind === 'VCT' ? VCT_NODES : 0 });
      compared += 1;
      if (JSON.parse(native).result === 'found') found += 1;
      if (withoutTime(native) !== withoutTime(wasm)) problems.push(`${rule} ${size} ${moves.join(' ')} ${side} ${kind}`);
    }
  }
}
await worker.terminate();
if (problems.length || !compared) {
  console.error(`solver check FAILED: ${problems.length} of ${compared} answers differ from quintet-solve's:\n  ${problems.slice(0, 10).join('\n  ')}`);
  process.exit(1);
}
console.log(`solver check passed: ${compared} answers as quintet-solve gives them (${found} wins found; ${refused} won boards left out)`);
