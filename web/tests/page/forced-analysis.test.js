import './load-rules.js';
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createForcedAnalysis, forcedMarks, describeForcedMarks, ANALYSIS_VCT_NODES } from '../../page/js/forced-analysis.js';
import { naming } from '../../page/js/analysis.js';
import { createSolverClient } from '../../page/js/solver-client.js';
import { spawnSolver } from './solver-worker.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));
// 15 x 15: white lets black's three become an open four (move 6), blocks one end of it (8),
// and black, with five at 11,7 on the board, plays 1,13 (9).
const GAME = { moves: m([7, 7], [0, 0], [8, 7], [0, 2], [9, 7], [0, 4], [10, 7], [6, 7], [1, 13], [11, 7], [12, 12]), size: 15, rule: 'freestyle' };
const say = naming(GAME);

// The client, counting what it is asked.
const asked = [];
const real = createSolverClient({ spawn: spawnSolver });
const client = { solve: (request, onProgress) => { asked.push(request); return real.solve(request, onProgress); } };
after(() => real.close());

const analysed = (f) => new Promise((resolve) => {
  const check = () => (f.state.phase === 'running' ? setTimeout(check, 5) : resolve(f.state));
  check();
});

test('a game\'s forced wins, solved after each move, mark what they prove', async () => {
  const f = createForcedAnalysis({ client, now: () => 0 });
  f.start(GAME);
  const s = await analysed(f);
  assert.equal(s.phase, 'done');
  assert.deepEqual(Array.from(s.solved, (w) => w && `${w.kind} ${w.moves}`), [undefined, null, null, null, null, null, 'VCF 2', null, 'VCF 1', null, null, null]);
  // A VCT only where the VCF found none, within the analysis's own budget.
  assert.equal(asked.filter((r) => r.kind === 0).length, 11);
  assert.deepEqual([...new Set(asked.filter((r) => r.kind === 1).map((r) => r.maxNodes))], [ANALYSIS_VCT_NODES]);
  assert.equal(asked.filter((r) => r.kind === 1).length, 11 - 2);
  const marks = describeForcedMarks(GAME.moves, forcedMarks(GAME, s.solved), say);
  assert.deepEqual(marks, [
    { k: 6, kind: 'gave', text: 'Move 6, white a11: gave a forced win (VCF, 2 moves) to black.' },
    { k: 9, kind: 'missed', text: 'Move 9, black b2: missed a forced win (VCF, 1 move), at l8.' },
  ]);
  assert.ok(f.complete(GAME));
});

test('the marks: only what the solves prove', () => {
  const win = (x, y, moves = 3) => ({ kind: 'VCF', moves, first: { x, y } });
  const five = { ...GAME, moves: [...GAME.moves.slice(0, 8), { x: 11, y: 7 }] };
  // [what, game, the solves that are not none (UNSOLVED: not solved), the marks as [k, kind]]
  const UNSOLVED = 'unsolved';
  const cases = [
    ['a forced win after the move, none two moves before: gave', GAME, { 6: win(10, 7) }, [[6, 'gave']]],
    ['a forced win two moves before too: maybe lost already', GAME, { 4: win(9, 7), 6: win(10, 7) }, [[4, 'gave']]],
    ['another move than the proof\'s, and none after the reply: missed', GAME, { 8: win(11, 7, 1) }, [[8, 'gave'], [9, 'missed']]],
    ['the proof\'s own first move: no miss', GAME, { 6: win(10, 7) }, [[6, 'gave']]],
    ['the win still found after the reply: no miss', GAME, { 6: win(6, 7), 8: win(11, 7, 1) }, [[6, 'gave'], [9, 'missed']]],
    ['the other side wins by force after it: missed, and gave', GAME, { 8: win(11, 7, 1), 9: win(0, 6) }, [[8, 'gave'], [9, 'missed'], [9, 'gave'], [10, 'missed']]],
    ['not solved after the reply: nothing said', GAME, { 8: win(11, 7, 1), 10: UNSOLVED }, [[8, 'gave']]],
    ['the last move, the other side without a win: nothing said', { ...GAME, moves: GAME.moves.slice(0, 9) }, { 8: win(11, 7, 1) }, [[8, 'gave']]],
    ['a move that makes five is no miss', five, { 8: win(12, 12, 1) }, [[8, 'gave']]],
  ];
  for (const [what, game, given, expected] of cases) {
    const solved = Array.from({ length: game.moves.length + 1 }, (_, k) => (given[k] === UNSOLVED ? undefined : given[k] ?? null));
    const got = forcedMarks(game, solved).flatMap((mk, i) => [mk.missed && [i + 1, 'missed'], mk.gave && [i + 1, 'gave']].filter(Boolean));
    assert.deepEqual(got, expected, what);
  }
});

test('a cancelled or outgrown run keeps the solves of the moves still played, and goes on from them', async () => {
  const f = createForcedAnalysis({ client, now: () => 0 });
  f.start({ ...GAME, moves: GAME.moves.slice(0, 6) });
  f.cancel();
  assert.equal(f.state.phase, 'cancelled');
  f.start(GAME);
  await analysed(f);
  assert.equal(f.state.phase, 'done');
  // The game parts from the analysed one after move 8: the solves to there stay.
  const other = { ...GAME, moves: [...GAME.moves.slice(0, 8), { x: 11, y: 7 }] };
  f.follow(other);
  assert.equal(f.state.solved.length, 9);
  assert.ok(f.complete(other), 'the position after the five is not solved');
  const shorter = { ...GAME, moves: GAME.moves.slice(0, 5) };
  f.follow(shorter);
  assert.ok(f.complete(shorter));
  // Another board: nothing kept.
  f.follow({ ...GAME, size: 20 });
  assert.equal(f.state.phase, 'idle');
});
