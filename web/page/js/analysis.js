// Analysis of a game: the brain searches the position after every move, one at a time in
// the hint's worker, and the page reads from each search only what it shows for sure.
// No DOM here; analysis-panel.js and score-chart.js draw what `state` holds.
import { greeting, brainRequest, readMoveReply } from './protocol.js';
import { cellsOf, cellIndex, winningLines, replay } from './game.js';
import { parseReport, WIN_FROM, CUT_SHORT } from './report.js';

// How the analysis names a move in its text; the one place to change for another notation.
export const moveName = (m) => `${m.x},${m.y}`;
export const sideName = (index) => (index % 2 === 0 ? 'black' : 'white');

const keyOf = ({ size, turnMs }) => `${size}|${turnMs}`;
const sameCell = (m, n) => m.x === n.x && m.y === n.y;
const isPrefix = (a, b) => a.length <= b.length && a.every((m, i) => sameCell(m, b[i]));

// What the search of the position after the first `k` moves says, from the side to move
// there: its move, its score (null when the brain answered without a search, from its
// opening book, or the clock cut every candidate short), `lone` when the move had no rival
// and so was not searched (its score is the position as it stands), and `outcome`: 'win'
// when it found a forced five for itself (a five at once included), 'loss' when it found
// one for the other side whatever it plays, null otherwise. { problem } for a reply that
// is no move.
export function readSearch(moves, k, size, reply, messages) {
  const cells = cellsOf(moves.slice(0, k), size);
  const check = readMoveReply(reply, cells, size);
  if (check.problem) return { problem: check.problem };
  const { move } = check;
  const report = parseReport(messages);
  const best = report.candidates.length ? Math.max(...report.candidates.map((c) => c.score)) : null;
  const score = best === null || best === CUT_SHORT ? null : best;
  cells[cellIndex(move.x, move.y, size)] = (k % 2) + 1;
  // A five at once is played without a search, so its score is the plain evaluation.
  const five = winningLines(cells, move.x, move.y, size).length > 0;
  const outcome = five || (score !== null && score >= WIN_FROM) ? 'win' : score !== null && score <= -WIN_FROM ? 'loss' : null;
  return { move, score, outcome, lone: report.candidates.length === 1 };
}

// The positions to search for `moves`: after each move, but not after one that ended the game.
export function positionsToSearch(moves, size) {
  const ended = replay(moves, size).result;
  const n = moves.length;
  return Array.from({ length: ended ? n - 1 : n }, (_, i) => i + 1);
}

// How the game stood after move `k` (1-based), from the side that made it, given the
// searches so far (`results[k]` for the position after move k): kind 'win' (five on the
// board, or a forced win found for it), 'loss' (a forced win found for the other side),
// 'draw' (the board full), 'value' with the brain's score, 'none' (no score: no search,
// or, `pending`, not searched yet).
export function scoreAfter(moves, size, results, k) {
  const n = moves.length;
  if (k === n) {
    const ended = replay(moves, size).result;
    if (ended) return ended.draw ? { kind: 'draw', value: 0 } : { kind: 'win', value: null, five: true };
  }
  const r = results[k];
  if (!r) return { kind: 'none', value: null, pending: true };
  if (r.outcome === 'win') return { kind: 'loss', value: null };
  if (r.outcome === 'loss') return { kind: 'win', value: null };
  return r.score === null ? { kind: 'none', value: null } : { kind: 'value', value: -r.score };
}

// Whether a search settles its position: a win or loss found, or a searched score.
const settles = (r) => Boolean(r) && (r.outcome !== null || (r.score !== null && !r.lone));

// Whether the side that made move k no longer has a forced win after it, for sure: the other
// side's search after it settles the position without finding a loss; or the other side had a
// single reply, not searched, the game went on with it, and there the side finds no win.
function winGone(moves, results, k) {
  const r = results[k];
  if (!r || r.outcome === 'loss') return false;
  if (settles(r)) return true;
  const next = results[k + 1];
  return r.lone && k < moves.length && sameCell(moves[k], r.move) && settles(next) && next.outcome !== 'win';
}

// Whether the side to make move k may have been lost before it: a loss found there, or no
// search that settles it (a forced reply, say) after a win found for the other side.
function lostBefore(results, k) {
  const r = results[k - 1];
  if (r && r.outcome === 'loss') return true;
  const earlier = results[k - 2];
  return !settles(r) && Boolean(earlier) && earlier.outcome === 'win';
}

// The marks a search shows for sure, one entry per move made (index k - 1):
// `gaveWin`: after the move the brain finds a forced win for the other side, and nothing
// says the side that moved was lost already; `missedWin`: before the move the brain found a
// win for the side to move, the move is not the one it found, and after it the win is gone.
export function analysisMarks(moves, size, results) {
  return moves.map((m, i) => {
    const k = i + 1;
    const before = results[k - 1];
    const gaveWin = scoreAfter(moves, size, results, k).kind === 'loss' && !lostBefore(results, k);
    const missedWin = Boolean(before && before.outcome === 'win' && !sameCell(before.move, m) && winGone(moves, results, k));
    return { gaveWin, missedWin, winningMove: missedWin ? before.move : null };
  });
}

// What the analysis says of move `k` (1-based), for the line under the chart.
export function describeScore(moves, k, score) {
  const side = sideName(k - 1);
  const says = score.five ? 'five in a row'
    : { win: `a win found for ${side}`, loss: `a forced win found for ${sideName(k)}`, draw: 'a draw: the board is full',
      none: score.pending ? 'not searched yet' : 'no score (an opening-book answer, or a search the clock cut short)' }[score.kind]
    ?? `score ${score.value} for ${side}`;
  return `Move ${k}, ${side} ${moveName(moves[k - 1])}: ${says}.`;
}

// The marks as sentences, in move order: { k, text }.
export function describeMarks(moves, marks) {
  const out = [];
  marks.forEach((mk, i) => {
    const head = `Move ${i + 1}, ${sideName(i)} ${moveName(moves[i])}`;
    if (mk.missedWin) out.push({ k: i + 1, kind: 'missed', text: `${head}: missed the win the brain had found, at ${moveName(mk.winningMove)}.` });
    if (mk.gaveWin) out.push({ k: i + 1, kind: 'gave', text: `${head}: after it the brain finds a forced win for ${sideName(i + 1)}.` });
  });
  return out;
}

// The driver. `lend(onEvent)` hands over the hint's session, whose events go to `onEvent`
// until `giveBack()`. One position is searched at a time, as BOARD ... DONE after a fresh
// START, the brain playing the side to move; results already found for the same moves,
// board and turn time are kept, so a cancelled or outgrown analysis goes on where it stopped.
export function createAnalysis({ lend, giveBack, now, onChange = () => {} }) {
  const a = {
    phase: 'idle',   // 'idle' | 'running' | 'done' | 'cancelled' | 'failed'
    moves: [], size: 0, turnMs: 0,
    results: [],     // results[k]: readSearch of the position after move k
    queue: [],       // positions left in this run
    total: 0, done: 0,
    startedAt: 0, ms: null, note: null,     // why a run stopped early: a failure, or the game changed
  };
  let session = null;
  let first = true;

  function ask() {
    const k = a.queue[0];
    if (k === undefined) { finish('done'); return; }
    brainRequest({ moves: a.moves.slice(0, k), brainFirst: k % 2 === 0, brainKnows: first ? 0 : -1, size: a.size }).forEach(session.send);
    first = false;
  }

  function finish(phase, note = null) {
    Object.assign(a, { phase, note, ms: now() - a.startedAt });
    session = null;
    giveBack();
  }

  function onEvent(ev) {
    if (a.phase !== 'running') return;
    if (ev.type === 'failure') {
      finish('failed', `the brain stopped (${ev.error})`);
    } else if (ev.type === 'reply' && ev.kind === 'move') {
      const k = a.queue.shift();
      const r = readSearch(a.moves, k, a.size, ev.reply, ev.messages);
      if (r.problem) finish('failed', `the brain's reply after move ${k} was refused: ${r.problem}`);
      else { a.results[k] = r; a.done += 1; ask(); }
    } else {
      return;
    }
    onChange(a);
  }

  // Analyses the game `moves` on a `size` board, each position searched with `turnMs`.
  function start({ moves, size, turnMs }) {
    if (a.phase === 'running') return;
    const same = keyOf(a) === keyOf({ size, turnMs }) && isPrefix(a.moves, moves);
    const results = same ? a.results : [];
    const queue = positionsToSearch(moves, size).filter((k) => !results[k]);
    Object.assign(a, { phase: 'running', moves: moves.map(({ x, y }) => ({ x, y })), size, turnMs, results, queue,
      total: queue.length, done: 0, startedAt: now(), ms: null, note: null });
    session = lend(onEvent);
    if (session.failed) session.restart('an analysis');
    greeting(size, turnMs).forEach(session.send);
    first = true;
    ask();
    onChange(a);
  }

  // A search cannot be interrupted: a cancel replaces the brain.
  function cancel() {
    if (a.phase !== 'running') return;
    session.restart('analysis cancelled');
    finish('cancelled');
    onChange(a);
  }

  // The game on the page is now `moves`. The searches of the moves it still shares with the
  // analysed game are kept; a run busy with a position it no longer has is stopped.
  function follow(moves, size) {
    if (a.phase === 'idle' || (size === a.size && isPrefix(a.moves, moves))) return;
    let c = 0;
    while (size === a.size && c < Math.min(a.moves.length, moves.length) && sameCell(a.moves[c], moves[c])) c++;
    if (a.phase === 'running') { session.restart('the game changed'); finish('cancelled', 'the game changed'); }
    Object.assign(a, { moves: a.moves.slice(0, c), results: a.results.slice(0, c + 1), queue: [] });
    if (c === 0) Object.assign(a, { phase: 'idle', results: [], total: 0, done: 0, ms: null, note: null });
    onChange(a);
  }

  // Whether every position of `moves` has its search.
  const complete = (moves, size, turnMs) => keyOf(a) === keyOf({ size, turnMs }) && isPrefix(a.moves, moves)
    && positionsToSearch(moves, size).every((k) => a.results[k]);

  return { state: a, start, cancel, follow, complete };
}
