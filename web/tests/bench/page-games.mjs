// The bench of page games: the page's own controller drives a brain (the native one, or
// the wasm brain's Node form) against the fixed scripted player, from a set of openings,
// once for each offered setting. It prints how the settings differ in play (results,
// lengths, the brain's time and search per move, where the games part) and fails unless
// every offered setting plays differently from the others, and every move is legal.
// Then each pair of settings plays the same openings against each other, the second
// setting through the page's hint (the same brain asked for the person's move), both ways
// round, and the results are printed.
//   node page-games.mjs <brain command...>
import { spawn } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { createController } from '../../page/js/controller.js';
import { RULE_SETS } from '../../page/js/settings.js';
import { createHint } from '../../page/js/hint.js';
import { centre } from '../../page/js/game.js';
import { scriptedMove } from './scripted-player.js';
// The page judges the games with the brain's own rules, as built into the site.
import '../page/load-rules.js';

const argv = process.argv.slice(2);
if (!argv.length) {
  console.error('usage: node page-games.mjs <brain command...>');
  process.exit(2);
}
const SIZE = Number(process.env.BENCH_SIZE || 20);
const MOVE_CAP = 120;

// Openings, from the centre: the player's first stone when it moves first; its reply to
// the brain's centre stone when the brain moves first.
const C = centre(SIZE);
const OPENINGS = [
  ...[[0, 0], [-5, -5], [2, -3], [-7, 5], [-1, 0], [5, 5], [-3, 2]].map((m) => ({ brainFirst: false, first: m })),
  ...[[-1, -1], [1, 0], [-2, 2], [0, 1]].map((m) => ({ brainFirst: true, first: m })),
].map((o) => ({ ...o, first: [C + o.first[0], C + o.first[1]] }));

function spawnBrain(onLine, onFailure) {
  const child = spawn(argv[0], argv.slice(1), { stdio: ['pipe', 'pipe', 'inherit'] });
  let pending = '';
  child.stdout.setEncoding('latin1');
  child.stdout.on('data', (d) => {
    pending += d;
    let at;
    while ((at = pending.indexOf('\n')) >= 0) {
      onLine(pending.slice(0, at).replace(/\r$/, ''));
      pending = pending.slice(at + 1);
    }
  });
  child.on('error', (e) => onFailure(e.message));
  child.stdin.on('error', () => {});
  return { post: (line) => child.stdin.write(`${line}\n`), terminate: () => child.kill() };
}

// One game from `opening`, the brain on `turnMs`; the person's side is the scripted player,
// or with `rivalMs` the hint's brain on that turn time.
function playGame(opening, turnMs, rivalMs = null) {
  return new Promise((resolve) => {
    let scheduled = false;
    let c = null;
    let refused = null;
    const later = () => { if (!scheduled) { scheduled = true; setImmediate(step); } };
    const rival = rivalMs && createHint({ spawn: spawnBrain, now: () => performance.now(), onChange: later });
    // The person's move, or null while the rival thinks.
    const personMove = (st) => {
      if (st.moves.length < 2 && !st.moves.some((k) => !k.brain)) return { x: opening.first[0], y: opening.first[1] };
      if (!rival) return scriptedMove(st.cells, st.size, st.brainFirst ? 2 : 1);
      const position = { moves: st.moves, brainFirst: st.brainFirst, size: st.size, turnMs: rivalMs };
      const h = rival.state;
      if (h.key === rival.keyOf(position) && h.phase === 'shown') return h.move;
      if (h.phase === 'failed') refused = h.problem;
      else rival.ask(position);
      return null;
    };
    const step = () => {
      scheduled = false;
      const st = c.state;
      if (st.phase === 'over' || st.phase === 'halted' || st.moves.length >= MOVE_CAP || refused) {
        st.session.close();
        rival?.close();
        resolve({ moves: st.moves.map(({ x, y, brain, ms, report }) => ({ x, y, brain, ms, report })),
          result: st.result, problem: refused || (st.phase === 'halted' ? st.problem.text : null) });
        return;
      }
      if (st.phase !== 'you' || c.brainToMove()) return;
      const m = personMove(st);
      if (refused) later();
      else if (m && !c.play(m.x, m.y)) { refused = `the page refused the player's move ${m.x},${m.y}`; later(); }
    };
    c = createController({ spawn: spawnBrain, now: () => performance.now(), onChange: later });
    c.begin({ brainFirst: opening.brainFirst, turnMs, size: SIZE });
    later();
  });
}

const outcome = (g) => (g.problem ? 'halted' : !g.result ? 'unfinished' : g.result.draw ? 'draw' : g.result.by);
const key = (g) => g.moves.map((m) => `${m.x},${m.y}`).join(' ');
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : 0; };

const games = [];
for (const set of RULE_SETS) {
  const played = [];
  for (const opening of OPENINGS) played.push(await playGame(opening, set.turnMs));
  games.push(played);
  const brainMoves = played.flatMap((g) => g.moves.filter((m) => m.brain && m.report && m.report.searched));
  const count = (o) => played.filter((g) => outcome(g) === o).length;
  console.log(`${set.label}: brain wins ${count('brain')}, player wins ${count('you')}, draws ${count('draw')}, ` +
    `unfinished ${count('unfinished')}, halted ${count('halted')}; ` +
    `${median(played.map((g) => g.moves.length))} moves a game (median); searched moves: ` +
    `median ${median(brainMoves.map((m) => m.ms))} ms, longest ${Math.max(0, ...brainMoves.map((m) => m.ms))} ms, ` +
    `median ${median(brainMoves.map((m) => m.report.nodes))} nodes, depth up to ${Math.max(0, ...brainMoves.map((m) => m.report.depth ?? 0))}, ` +
    `${brainMoves.filter((m) => m.report.timeUps).length} cut by the clock`);
}

let failed = false;
for (const [s, played] of games.entries()) {
  for (const [i, g] of played.entries()) {
    if (g.problem) { console.log(`FAIL ${RULE_SETS[s].label}, opening ${i + 1}: ${g.problem}`); failed = true; }
  }
}
for (let a = 0; a < RULE_SETS.length; a++) {
  for (let b = a + 1; b < RULE_SETS.length; b++) {
    const parts = games[a].map((g, i) => {
      const h = games[b][i];
      const n = g.moves.findIndex((m, k) => !h.moves[k] || m.x !== h.moves[k].x || m.y !== h.moves[k].y);
      return key(g) === key(h) ? null : { opening: i + 1, move: (n < 0 ? g.moves.length : n) + 1, a: outcome(g), b: outcome(h) };
    }).filter(Boolean);
    console.log(`${RULE_SETS[a].label} against ${RULE_SETS[b].label}: ${parts.length} of ${OPENINGS.length} games differ` +
      (parts.length ? ` (${parts.map((p) => `opening ${p.opening} from move ${p.move}, ${p.a}/${p.b}`).join('; ')})` : ''));
    if (!parts.length) { console.log('FAIL: these settings play the same games'); failed = true; }
  }
}

for (let a = 0; a < RULE_SETS.length; a++) {
  for (let b = a + 1; b < RULE_SETS.length; b++) {
    const wins = [0, 0];
    let other = 0;
    for (const opening of OPENINGS) {
      for (const [brain, rival] of [[a, b], [b, a]]) {
        const g = await playGame(opening, RULE_SETS[brain].turnMs, RULE_SETS[rival].turnMs);
        if (g.problem) { console.log(`FAIL head to head, opening ${OPENINGS.indexOf(opening) + 1}: ${g.problem}`); failed = true; }
        const o = outcome(g);
        if (o === 'brain' || o === 'you') wins[(o === 'brain') === (brain === a) ? 0 : 1]++;
        else other++;
      }
    }
    console.log(`${RULE_SETS[a].label} against ${RULE_SETS[b].label}, head to head, each opening both ways: ` +
      `${wins[0]} to ${wins[1]}${other ? `, ${other} drawn or unfinished` : ''}`);
  }
}
process.exit(failed ? 1 : 0);
