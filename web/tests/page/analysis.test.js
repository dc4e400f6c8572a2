import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readSearch, positionsToSearch, scoreAfter, analysisMarks, describeMarks, describeScore, naming, createAnalysis } from '../../page/js/analysis.js';
import { createHint } from '../../page/js/hint.js';
import { fakeBrain } from './fake-brain.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));

// A 15 x 15 game with a known missed win: white lets black's three become an open four (6),
// blocks one end of it (8), and black, with five at 11,7 on the board, plays 1,13 (9).
const GAME = m([7, 7], [0, 0], [8, 7], [0, 2], [9, 7], [0, 4], [10, 7], [6, 7], [1, 13], [11, 7], [12, 12]);
// The brain's reply and root scores (its own measure, for the side to move) in the position
// after each move; none listed: an opening-book reply without a search. A five at once is
// played without a search and scores the plain evaluation (650).
const SEARCHES = {
  1: ['8,8', []], 2: ['8,6', []], 3: ['9,8', []],
  4: ['6,7', [[6, 7, 120], [11, 7, 110]]],
  5: ['6,7', [[6, 7, -300], [10, 7, -320]]],
  6: ['10,7', [[10, 7, 9000], [6, 7, 8500]]],
  7: ['6,7', [[6, 7, -9500], [11, 7, -9500]]],
  8: ['11,7', [[11, 7, 650]]],
  9: ['11,7', [[11, 7, -650]]],
  10: ['6,8', [[6, 8, 40], [12, 8, -1200]]],
  11: ['5,5', [[5, 5, -1200]]],
};
// The MESSAGE lines of a search, as the brain writes them (cells one more than the protocol's).
const messages = (cands) => (cands.length ? ['Move Time: 3', ...cands.map(([x, y, s]) => `Max Ply Depth Seen: 7, Co-ords: ${x + 1} - ${y + 1} (${s})`)] : ['move2 8,8']);
const G = { moves: GAME, size: 15 };
const resultsOf = (game, searches) => {
  const results = [];
  for (const [k, [reply, cands]] of Object.entries(searches)) results[k] = readSearch(game, Number(k), reply, messages(cands));
  return results;
};
const protocolNames = naming(G, 'protocol');

test('a search read from the side to move: a found win, a found loss, a five at once, a quiet score, none', () => {
  const r = resultsOf(G, SEARCHES);
  assert.deepEqual([1, 4, 5, 6, 7, 8, 9, 10, 11].map((k) => [k, r[k].score, r[k].outcome]), [
    [1, null, null], [4, 120, null], [5, -300, null], [6, 9000, 'win'], [7, -9500, 'loss'],
    [8, 650, 'win'], [9, -650, null], [10, 40, null], [11, null, null],
  ]);
  assert.deepEqual(r[8].move, { x: 11, y: 7 });
  assert.match(readSearch(G, 2, '7,7', []).problem, /7,7 is on a taken cell/);
  // After each move, from the side that moved.
  assert.deepEqual(GAME.map((_, i) => scoreAfter(G, r, i + 1)).map((s) => s.kind === 'value' ? s.value : s.kind), [
    'none', 'none', 'none', -120, 300, 'loss', 'win', 'loss', 650, -40, 'none',
  ]);
  assert.deepEqual([1, 5, 6, 7].map((k) => describeScore(GAME, k, scoreAfter(G, r, k), naming(G))), [
    'Move 1, black h8: no score (an opening-book answer, or a search the clock cut short).',
    'Move 5, black j8: score 300 for black.',
    'Move 6, white a11: a forced win found for black.',
    'Move 7, black k8: a win found for black.',
  ]);
  assert.equal(describeScore(GAME, 5, scoreAfter(G, [], 5), protocolNames), 'Move 5, black 9,7: not searched yet.');
});

test('the marks of a game with a known missed win', () => {
  const marks = analysisMarks(G, resultsOf(G, SEARCHES));
  const marked = (key) => marks.flatMap((mk, i) => (mk[key] ? [i + 1] : []));
  // 6 lets the open four through; 8 is white's move in a position already lost (no mark);
  // 9 misses the five the brain had found.
  assert.deepEqual(marked('gaveWin'), [6]);
  assert.deepEqual(marked('missedWin'), [9]);
  assert.deepEqual(describeMarks(GAME, marks, protocolNames).map((d) => d.text), [
    'Move 6, white 0,4: after it the brain finds a forced win for black.',
    'Move 9, black 1,13: missed the win the brain had found, at 11,7.',
  ]);
  // In the players' notation, and with the players' names of a game between two others.
  assert.deepEqual(describeMarks(GAME, marks, naming({ ...G, names: ['Ann', 'Bo'] })).map((d) => d.text), [
    'Move 6, white (Bo) a11: after it the brain finds a forced win for black (Ann).',
    'Move 9, black (Ann) b2: missed the win the brain had found, at l8.',
  ]);

  // After 9 white had a single reply, not searched: the miss is sure because the game went on
  // with that reply and black's search there found no win.
  const cases = [
    // [what, searches changed, moves marked missed, and gave a win]
    ['black plays the brain\'s own move and its win is not seen again', { 8: ['1,13', [[1, 13, 7000], [11, 7, 6500]]] }, [], [6]],
    ['the search after the move was cut short by the clock', { 9: ['11,7', [[11, 7, -1200], [2, 2, -1200]]] }, [], [6]],
    ['the move played wins another way: the win is still found', { 9: ['11,7', [[11, 7, -8000], [2, 2, -9000]]] }, [], [6]],
    ['after the move the other side wins: both marks', { 9: ['11,7', [[11, 7, 7500], [2, 2, 300]]] }, [9], [6, 9]],
    ['after the forced reply black finds a win again', { 10: ['6,8', [[6, 8, 7000], [12, 8, 50]]] }, [], [6]],
    ['the game did not go on with the forced reply', { 9: ['2,2', [[2, 2, -650]]] }, [], [6]],
    ['after the forced reply black\'s move is forced too: nothing settled', { 10: ['6,8', [[6, 8, 300]]] }, [], [6]],
    ['white\'s reply searched and settled, whatever was played next', { 9: ['2,2', [[2, 2, -300], [11, 7, -310]]] }, [9], [6]],
    ['white had one reply, unsearched, after black found a win: white\'s move 8 is not marked', { 7: ['6,7', [[6, 7, -650]]] }, [9], [6]],
  ];
  for (const [what, change, missed, gave] of cases) {
    const mk = analysisMarks(G, resultsOf(G, { ...SEARCHES, ...change }));
    assert.deepEqual(mk.flatMap((x, i) => (x.missedWin ? [i + 1] : [])), missed, what);
    assert.deepEqual(mk.flatMap((x, i) => (x.gaveWin ? [i + 1] : [])), gave, what);
  }
});

test('a game that ended in five: the last position is not searched, and the move is a win', () => {
  const five = m([7, 7], [0, 0], [8, 7], [0, 1], [9, 7], [0, 2], [10, 7], [0, 3], [11, 7]);
  assert.deepEqual(positionsToSearch({ moves: five, size: 15 }), [1, 2, 3, 4, 5, 6, 7, 8]);
  assert.deepEqual(scoreAfter({ moves: five, size: 15 }, [], 9), { kind: 'win', value: null, five: true });
  assert.deepEqual(positionsToSearch(G), [...Array(11).keys()].map((i) => i + 1));
});

// An analysis through a hint on a fake brain, answering each position from SEARCHES.
function setUp() {
  const f = fakeBrain();
  const hint = createHint({ spawn: f.spawn, now: f.now });
  const changes = [];
  const analysis = createAnalysis({ lend: hint.lend, giveBack: hint.giveBack, now: f.now, onChange: (a) => changes.push(a.phase) });
  const answer = (k) => { const [reply, cands] = SEARCHES[k]; f.say(...messages(cands).map((t) => `MESSAGE ${t}`), reply); };
  return { f, hint, analysis, a: analysis.state, answer };
}

test('the analysis asks for every position in the hint\'s brain, one at a time, and gives it back', () => {
  const { f, hint, analysis, a, answer } = setUp();
  analysis.start({ ...G, turnMs: 5000 });
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 15', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'TURN 7,7']);
  f.say('OK');
  answer(1);
  // The second position anew, the brain playing black, the side to move.
  assert.deepEqual(f.take(), ['START 15', 'BOARD', '7,7,1', '0,0,2', 'DONE']);
  assert.deepEqual([a.phase, a.done, a.total], ['running', 1, 11]);
  hint.ask({ moves: GAME, brainFirst: false, size: 15, turnMs: 5000 });
  assert.deepEqual(f.take(), [], 'no hint while the analysis has the brain');
  for (let k = 2; k <= 11; k++) { f.say('OK'); answer(k); if (k < 11) assert.equal(f.take().at(-1), 'DONE'); }
  assert.deepEqual([a.phase, a.done], ['done', 11]);
  assert.ok(analysis.complete({ ...G, turnMs: 5000 }));
  assert.ok(!analysis.complete({ ...G, turnMs: 30000 }), 'another turn time is another analysis');
  assert.ok(!analysis.complete({ ...G, turnMs: 5000, rule: 'standard' }), 'another rule is another analysis');
  assert.deepEqual(analysisMarks(G, a.results).map((x) => x.missedWin), GAME.map((_, i) => i === 8));
  // Given back: the hint uses the same brain.
  f.take();
  hint.ask({ moves: GAME.slice(0, 4), brainFirst: false, size: 15, turnMs: 5000 });
  assert.equal(f.spawned, 1);
  assert.equal(f.take().at(-1), 'DONE');
});

test('a cancel replaces the brain and keeps what was found; the next run goes on from there', () => {
  const { f, analysis, a, answer } = setUp();
  analysis.start({ ...G, turnMs: 5000 });
  f.say('MESSAGE started!', 'OK');
  for (let k = 1; k <= 3; k++) { answer(k); if (k < 3) f.say('OK'); }
  const oldBrain = f.onLine;
  analysis.cancel();
  assert.deepEqual([a.phase, a.done, a.total, f.spawned], ['cancelled', 3, 11, 2]);
  oldBrain('OK'); oldBrain('6,7'); // the old brain's answer is not heard
  assert.equal(a.results[4], undefined);
  f.take();
  analysis.start({ ...G, turnMs: 5000 });
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 15', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'BOARD', '7,7,1', '0,0,2', '8,7,1', '0,2,2', 'DONE']);
  assert.equal(a.total, 8);

  // The game changes under the run: it stops, and keeps the moves it still shares.
  const branch = [...GAME.slice(0, 5), { x: 3, y: 3 }];
  analysis.follow({ moves: branch, size: 15 });
  assert.deepEqual([a.phase, a.note, a.moves.length, f.spawned], ['cancelled', 'the game changed', 5, 3]);
  assert.deepEqual(a.results.flatMap((r, k) => (r ? [k] : [])), [1, 2, 3]);
  analysis.follow({ moves: [], size: 20 });
  assert.deepEqual([a.phase, a.results], ['idle', []]);
});

test('a brain that fails or answers no move stops the analysis and says why', () => {
  for (const [what, act, why] of [
    ['a failure', (f) => f.onFailure('out of memory'), 'the brain stopped (out of memory)'],
    ['a taken cell', (f) => f.say('7,7'), 'the brain\'s reply after move 1 was refused: the move 7,7 is on a taken cell'],
  ]) {
    const { f, analysis, a } = setUp();
    analysis.start({ ...G, turnMs: 5000 });
    f.say('MESSAGE started!', 'OK');
    act(f);
    assert.deepEqual([a.phase, a.note], ['failed', why], what);
  }
});

test('the game\'s rule judges the fives and the brain\'s replies', () => {
  // Black to move with 2,7 3,7 4,7 _ 6,7 7,7 on the board: the brain's 5,7 makes six.
  const six = { moves: m([2, 7], [0, 0], [3, 7], [0, 2], [4, 7], [0, 4], [6, 7], [0, 6], [7, 7], [0, 8]), size: 15 };
  for (const [rule, outcome, problem] of [
    ['freestyle', 'win', undefined], ['caro', 'win', undefined], ['standard', null, undefined],
    ['renju', undefined, 'the move 5,7 is forbidden to black under renju (overline)'],
  ]) {
    const r = readSearch({ ...six, rule }, 10, '5,7', messages([[5, 7, 400], [1, 7, 300]]));
    assert.deepEqual([r.outcome, r.problem], [outcome, problem], rule);
  }
  // Under standard the six ends nothing: the position after it is searched too.
  const played = { ...six, moves: [...six.moves, { x: 5, y: 7 }] };
  assert.equal(positionsToSearch({ ...played, rule: 'standard' }).at(-1), 11);
  assert.equal(positionsToSearch(played).at(-1), 10);
});

test('a game from a set-up: the set-up searched first, the moves numbered from it, the sides by colour', () => {
  // Black 7,7 and 6,6, white 8,8, white to move; then white 5,5 and black 9,9.
  const start = { first: 2, stones: [{ x: 7, y: 7, colour: 1 }, { x: 6, y: 6, colour: 1 }, { x: 8, y: 8, colour: 2 }] };
  const game = { moves: m([5, 5], [9, 9]), size: 15, turnMs: 5000, rule: 'renju', start, names: ['Ann', 'Bo'] };
  assert.deepEqual(positionsToSearch(game), [0, 1, 2]);
  const f = fakeBrain();
  const hint = createHint({ spawn: f.spawn, now: f.now });
  const analysis = createAnalysis({ lend: hint.lend, giveBack: hint.giveBack, now: f.now });
  analysis.start(game);
  f.say('MESSAGE started!', 'OK');
  // Each time the brain plays the side to move: white, then black, then white.
  const requests = [];
  for (const [reply, cands] of [['4,4', [[4, 4, 9000], [5, 5, 8000]]], ['4,4', [[4, 4, 100], [3, 3, 90]]], ['3,3', [[3, 3, 20], [2, 2, 10]]]]) {
    requests.push(f.take().filter((l) => !l.startsWith('INFO timeout')));
    f.say(...messages(cands).map((t) => `MESSAGE ${t}`), reply, 'OK');
  }
  assert.deepEqual(requests, [
    ['START 15', 'INFO rule 4', 'BOARD', '7,7,2', '6,6,2', '8,8,1', 'DONE'],
    ['START 15', 'BOARD', '7,7,1', '6,6,1', '8,8,2', '5,5,2', 'DONE'],
    ['START 15', 'BOARD', '7,7,2', '6,6,2', '8,8,1', '5,5,1', '9,9,2', 'DONE'],
  ]);
  const a = analysis.state;
  assert.deepEqual([a.phase, a.done], ['done', 3]);
  // White's first move passed over the win the brain had found in the set-up.
  const say = naming(game);
  assert.deepEqual(describeMarks(game.moves, analysisMarks(game, a.results), say).map((d) => d.text),
    ['Move 1, white (Bo) f10: missed the win the brain had found, at e11.']);
  assert.equal(describeScore(game.moves, 2, scoreAfter(game, a.results, 2), say), 'Move 2, black (Ann) j6: score -20 for black (Ann).');
  // Another set-up is another game.
  analysis.follow({ ...game, start: { ...start, first: 1, stones: start.stones.slice(0, 2) } });
  assert.equal(a.phase, 'idle');
});
