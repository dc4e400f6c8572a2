// The analysis's forced wins: beside the brain's searches, the solver's worker solves the
// position after every move for the side to move there, a VCF and, when none, a VCT within
// a budget of its own; the marks are read from what it proves. No DOM here;
// analysis-panel.js draws it beside the brain's marks.
import { positionsToSearch, isPrefix, sharedMoves } from './analysis.js';
import { EMPTY_START, positionKey, winningLines, cellsOf, sameCell } from './game.js';
import { positionOf, solveRequest } from './forced-win.js';
import { DEFAULT_RULE } from './rules.js';

// A VCT's budget for each position, a twentieth of the default: on the solver bench's
// positions it finds 86 of the 92 VCTs the default finds for the side to move (in a third of
// them), and a 60-move game's solves take about 0.7 s in the page, where a position that
// spends the whole default takes 0.4 to 0.6 s alone.
export const ANALYSIS_VCT_NODES = 100000;

// What a position's solve proved for its side to move: { kind, moves, first } for a forced
// win (the first move of the proof), or null for none within the bounds.
function won(answer) {
  return answer.result === 'found' ? { kind: answer.kind, moves: answer.moves, first: { x: answer.tree.x, y: answer.tree.y } } : null;
}

// The marks of the forced wins, one entry per move (index k - 1), `solved[k]` being won()
// of the position after move k (undefined: not solved):
// `gave`: after the move the other side has a proven forced win, and it had none proven two
// moves before (else the side that moved may have been lost already); `missed`: before the
// move its side had a proven forced win, the move is not the proof's first and ends nothing,
// and after it the win is gone: the other side has a forced win of its own, or after the
// other side's reply the solver finds none.
export function forcedMarks(game, solved) {
  const { moves } = game;
  const start = game.start || EMPTY_START;
  return moves.map((m, i) => {
    const k = i + 1;
    const after = solved[k];
    const gave = after && !solved[k - 2] ? after : null;
    const before = solved[k - 1];
    const five = winningLines(cellsOf(moves.slice(0, k), game.size, start), m.x, m.y, game.size, game.rule || DEFAULT_RULE).length > 0;
    const gone = Boolean(after) || (k < moves.length && solved[k + 1] === null);
    const missed = before && !five && !sameCell(before.first, m) && gone ? before : null;
    return { gave, missed };
  });
}

// The marks as sentences, in move order: { k, kind, text }; `say` is analysis.js's naming.
export function describeForcedMarks(moves, marks, say) {
  const out = [];
  const win = (w) => `a forced win (${w.kind}, ${w.moves} move${w.moves === 1 ? '' : 's'})`;
  marks.forEach((mk, i) => {
    const head = `Move ${i + 1}, ${say.side(i)} ${say.cell(moves[i])}`;
    if (mk.missed) out.push({ k: i + 1, kind: 'missed', text: `${head}: missed ${win(mk.missed)}, at ${say.cell(mk.missed.first)}.` });
    if (mk.gave) out.push({ k: i + 1, kind: 'gave', text: `${head}: gave ${win(mk.gave)} to ${say.side(i + 1)}.` });
  });
  return out;
}

// The driver: one position at a time through `client` (solver-client.js), a VCF at the
// solver's default bounds, then, when it finds none, a VCT within ANALYSIS_VCT_NODES.
// Solves of the same start, moves, rule and board are kept, as the brain's are.
export function createForcedAnalysis({ client, now, onChange = () => {} }) {
  const f = {
    phase: 'idle',   // 'idle' | 'running' | 'done' | 'cancelled' | 'failed'
    moves: [], size: 0, rule: DEFAULT_RULE, start: EMPTY_START,
    solved: [],      // solved[k]: won() of the position after move k, null for none
    queue: [], total: 0, done: 0, found: 0,
    startedAt: 0, ms: null, note: null,
  };
  let job = null;

  function finish(phase, note = null) {
    Object.assign(f, { phase, note, ms: now() - f.startedAt });
    job = null;
    onChange(f);
  }

  async function run() {
    while (f.phase === 'running' && f.queue.length) {
      const k = f.queue[0];
      const position = positionOf({ ...f, moves: f.moves.slice(0, k) });
      let answer = null;
      for (const [kind, maxNodes] of [['VCF', 0], ['VCT', ANALYSIS_VCT_NODES]]) {
        const mine = client.solve(solveRequest(position, { side: 'to-move', kind, maxNodes }));
        job = mine;
        answer = await mine.done;
        if (job !== mine || answer.cancelled) return;
        if (answer.error) { finish('failed', `the solver refused the position after move ${k}: ${answer.error}`); return; }
        if (answer.result === 'found') break;
      }
      f.queue.shift();
      f.solved[k] = won(answer);
      f.done += 1;
      if (f.solved[k]) f.found += 1;
      onChange(f);
    }
    if (f.phase === 'running') finish('done');
  }

  // Solves `game` ({ moves, size, rule, start }) where it has no solves yet.
  function start(game) {
    if (f.phase === 'running') return;
    const g = { moves: game.moves.map(({ x, y }) => ({ x, y })), size: game.size, rule: game.rule || DEFAULT_RULE, start: game.start || EMPTY_START };
    const solved = positionKey(f) === positionKey(g) && isPrefix(f.moves, g.moves) ? f.solved : [];
    const queue = positionsToSearch(g).filter((k) => solved[k] === undefined);
    Object.assign(f, { phase: 'running', ...g, solved, queue, total: queue.length, done: 0, found: 0, startedAt: now(), ms: null, note: null });
    onChange(f);
    run();
  }

  function cancel(note = null) {
    if (f.phase !== 'running') return;
    const mine = job;
    finish('cancelled', note);
    if (mine) mine.cancel();
  }

  // The game on the page is now `game`: the solves of the moves it shares are kept.
  function follow(game) {
    const c = sharedMoves(f, game);
    if (f.phase === 'idle' || c === null) return;
    cancel('the game changed');
    Object.assign(f, { moves: f.moves.slice(0, c), solved: f.solved.slice(0, c + 1), queue: [] });
    if (c === 0) Object.assign(f, { phase: 'idle', solved: [], total: 0, done: 0, found: 0, ms: null, note: null });
    onChange(f);
  }

  const complete = (game) => positionKey(f) === positionKey(game) && isPrefix(f.moves, game.moves)
    && positionsToSearch(game).every((k) => f.solved[k] !== undefined);

  // The marks of `game` and their sentences, and the VCT's budget, for the panel.
  return { state: f, start, cancel, follow, complete, marks: (game) => forcedMarks(game, f.solved), describe: describeForcedMarks,
    budget: ANALYSIS_VCT_NODES };
}
