// Analysis of a game: the brain searches the position after every move, one at a time in
// the hint's worker, and the page reads from each search only what it shows for sure.
// No DOM here; analysis-panel.js and score-chart.js draw what `state` holds. A game is
// { moves, size, rule, start } as the page keeps it: its rule judges the fives and the
// brain's replies, and a set-up game's moves are numbered from the set-up, whose own
// position is searched too.
import { greeting, sideToMoveRequest, readReplyIn } from './protocol.js';
import { EMPTY_START, cellsOf, colourAt, colourName, winningLines, replay, positionKey, sameCell } from './game.js';
import { cellName } from './notation.js';
import { parseReport, WIN_FROM, CUT_SHORT } from './report.js';
import { DEFAULT_RULE } from './rules.js';
import { shownName } from './names.js';

// How the analysis names a game's moves and sides: cells in the page's notation, and the
// side that made move `i` (0-based) by its colour, with the player's name when the game has names.
export function naming({ size, start = EMPTY_START, names = null }, notation = 'letters') {
  return {
    cell: (m) => cellName(m.x, m.y, size, notation),
    side: (i) => {
      const c = colourAt(i, start);
      const who = names && shownName(names[c - 1]);
      return who ? `${colourName(c)} (${who})` : colourName(c);
    },
  };
}

const ruleIdOf = (g) => g.rule || DEFAULT_RULE;
const startOf = (g) => g.start || EMPTY_START;
// The same searches of the same position to start from, judged the same way.
const runKey = (g) => `${positionKey(g)}|${g.turnMs}`;
export const isPrefix = (a, b) => a.length <= b.length && a.every((m, i) => sameCell(m, b[i]));
const ended = (g) => replay(g.moves, { size: g.size, rule: ruleIdOf(g), start: startOf(g) }).result;

// What the search of the position after the first `k` moves says, from the side to move
// there: its move, its score (null when the brain answered without a search, from its
// opening book, or the clock cut every candidate short), `lone` when the move had no rival
// and so was not searched (its score is the position as it stands), and `outcome`: 'win'
// when it found a forced five for itself (a five at once included), 'loss' when it found
// one for the other side whatever it plays, null otherwise. { problem } for a reply that
// is no move, or one the rule forbids.
export function readSearch(game, k, reply, messages) {
  const position = { moves: game.moves.slice(0, k), size: game.size, rule: ruleIdOf(game), start: startOf(game) };
  const check = readReplyIn(reply, position);
  if (check.problem) return { problem: check.problem };
  const { move } = check;
  const report = parseReport(messages);
  const best = report.candidates.length ? Math.max(...report.candidates.map((c) => c.score)) : null;
  const score = best === null || best === CUT_SHORT ? null : best;
  const cells = cellsOf([...position.moves, move], position.size, position.start);
  // A five at once is played without a search, so its score is the plain evaluation.
  const five = winningLines(cells, move.x, move.y, position.size, position.rule).length > 0;
  const outcome = five || (score !== null && score >= WIN_FROM) ? 'win' : score !== null && score <= -WIN_FROM ? 'loss' : null;
  return { move, score, outcome, lone: report.candidates.length === 1 };
}

// The positions to search in `game`: after each move, but not after one that ended the game;
// and, from a set-up, the set-up itself, so that the first move can be judged.
export function positionsToSearch(game) {
  const n = game.moves.length;
  const from = startOf(game).stones.length ? 0 : 1;
  const to = ended(game) ? n - 1 : n;
  return Array.from({ length: Math.max(0, to - from + 1) }, (_, i) => from + i);
}

// How the game stood after move `k` (1-based), from the side that made it, given the
// searches so far (`results[k]` for the position after move k): kind 'win' (five on the
// board, or a forced win found for it), 'loss' (a forced win found for the other side),
// 'draw' (the board full), 'value' with the brain's score, 'none' (no score: no search,
// or, `pending`, not searched yet).
export function scoreAfter(game, results, k) {
  if (k === game.moves.length) {
    const end = ended(game);
    if (end) return end.draw ? { kind: 'draw', value: 0 } : { kind: 'win', value: null, five: true };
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
// `scores`: scoreAfter of each move, when the caller has them already.
export function analysisMarks(game, results, scores = game.moves.map((_, i) => scoreAfter(game, results, i + 1))) {
  const { moves } = game;
  return moves.map((m, i) => {
    const k = i + 1;
    const before = results[k - 1];
    const gaveWin = scores[i].kind === 'loss' && !lostBefore(results, k);
    const missedWin = Boolean(before && before.outcome === 'win' && !sameCell(before.move, m) && winGone(moves, results, k));
    return { gaveWin, missedWin, winningMove: missedWin ? before.move : null };
  });
}

// What the analysis says of move `k` (1-based), for the line under the chart; `say` is a naming.
export function describeScore(moves, k, score, say) {
  const side = say.side(k - 1);
  const says = score.five ? 'five in a row'
    : { win: `a win found for ${side}`, loss: `a forced win found for ${say.side(k)}`, draw: 'a draw: the board is full',
      none: score.pending ? 'not searched yet' : 'no score (an opening-book answer, or a search the clock cut short)' }[score.kind]
    ?? `score ${score.value} for ${side}`;
  return `Move ${k}, ${side} ${say.cell(moves[k - 1])}: ${says}.`;
}

// The marks as sentences, in move order: { k, kind, text }.
export function describeMarks(moves, marks, say) {
  const out = [];
  marks.forEach((mk, i) => {
    const head = `Move ${i + 1}, ${say.side(i)} ${say.cell(moves[i])}`;
    if (mk.missedWin) out.push({ k: i + 1, kind: 'missed', text: `${head}: missed the win the brain had found, at ${say.cell(mk.winningMove)}.` });
    if (mk.gaveWin) out.push({ k: i + 1, kind: 'gave', text: `${head}: after it the brain finds a forced win for ${say.side(i + 1)}.` });
  });
  return out;
}

// How many first moves `game` shares with the analysed game `a` ({ moves, size, rule, start }),
// none unless from the same start under the same rule on the same board; null while `game`
// still holds all of `a`'s moves.
export function sharedMoves(a, game) {
  const same = positionKey(game) === positionKey(a);
  if (same && isPrefix(a.moves, game.moves)) return null;
  let c = 0;
  while (same && c < Math.min(a.moves.length, game.moves.length) && sameCell(a.moves[c], game.moves[c])) c++;
  return c;
}

// The driver. `lend(onEvent)` hands over the hint's session, whose events go to `onEvent`
// until `giveBack()`. One position is searched at a time, as BOARD ... DONE after a fresh
// START, under the game's rule, the brain playing the side to move; results already found
// for the same start, moves, rule, board and turn time are kept, so a cancelled or outgrown
// analysis goes on where it stopped.
export function createAnalysis({ lend, giveBack, now, onChange = () => {} }) {
  const a = {
    phase: 'idle',   // 'idle' | 'running' | 'done' | 'cancelled' | 'failed'
    moves: [], size: 0, turnMs: 0, rule: DEFAULT_RULE, start: EMPTY_START,
    results: [],     // results[k]: readSearch of the position after move k (0: the set-up)
    queue: [],       // positions left in this run
    total: 0, done: 0,
    startedAt: 0, ms: null, note: null,     // why a run stopped early: a failure, or the game changed
  };
  let session = null;
  let first = true;

  function ask() {
    const k = a.queue[0];
    if (k === undefined) { finish('done'); return; }
    sideToMoveRequest({ moves: a.moves.slice(0, k), size: a.size, start: a.start }, first ? 0 : -1).forEach(session.send);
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
      const r = readSearch(a, k, ev.reply, ev.messages);
      if (r.problem) finish('failed', `the brain's reply after move ${k} was refused: ${r.problem}`);
      else { a.results[k] = r; a.done += 1; ask(); }
    } else {
      return;
    }
    onChange(a);
  }

  // Analyses `game` ({ moves, size, turnMs, rule, start }), each position searched with its turn time.
  function start(game) {
    if (a.phase === 'running') return;
    const g = { moves: game.moves.map(({ x, y }) => ({ x, y })), size: game.size, turnMs: game.turnMs, rule: ruleIdOf(game), start: startOf(game) };
    const results = runKey(a) === runKey(g) && isPrefix(a.moves, g.moves) ? a.results : [];
    const queue = positionsToSearch(g).filter((k) => !results[k]);
    Object.assign(a, { phase: 'running', ...g, results, queue, total: queue.length, done: 0, startedAt: now(), ms: null, note: null });
    session = lend(onEvent);
    if (session.failed) session.restart('an analysis');
    greeting(g.size, g.turnMs, g.rule).forEach(session.send);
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

  // The game on the page is now `game`. The searches of the moves it still shares with the
  // analysed game, from the same start under the same rule, are kept; a run busy with a
  // position it no longer has is stopped.
  function follow(game) {
    const c = sharedMoves(a, game);
    if (a.phase === 'idle' || c === null) return;
    if (a.phase === 'running') { session.restart('the game changed'); finish('cancelled', 'the game changed'); }
    Object.assign(a, { moves: a.moves.slice(0, c), results: a.results.slice(0, c + 1), queue: [] });
    if (c === 0) Object.assign(a, { phase: 'idle', results: [], total: 0, done: 0, ms: null, note: null });
    onChange(a);
  }

  // Whether every position of `game` has its search, at its turn time.
  const complete = (game) => runKey(a) === runKey(game) && isPrefix(a.moves, game.moves)
    && positionsToSearch(game).every((k) => a.results[k]);

  return { state: a, start, cancel, follow, complete };
}
