import './load-rules.js';
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createSolverClient } from '../../page/js/solver-client.js';
import { positionOf, setUpPosition, solveRequest, readAnswer, lineOf, choose, playOutProblem, solveKey } from '../../page/js/forced-win.js';
import { replay, BLACK, WHITE } from '../../page/js/game.js';
import { cellName } from '../../page/js/notation.js';
import { spawnSolver } from './solver-worker.js';
import { FOURS, RENJU_45, THREES, xy } from './solver-positions.js';

const client = createSolverClient({ spawn: spawnSolver });
after(() => client.close());

const solved = (game, opts) => client.solve(solveRequest(positionOf(game), opts)).done;
// A line as players write it, numbered by the attacker's moves: "1. g8 h8 2. g10 …".
const lineText = (line) => line.map((m, i) => `${m.attacker ? `${i / 2 + 1}. ` : ''}${cellName(m.x, m.y, 15)}${m.any ? '*' : ''}`).join(' ');

test('each kind of answer says what it proves, from the solver itself', async () => {
  const cases = [
    ['a VCF found', FOURS, { side: 'to-move', kind: 'VCF' }, 'found', 'Black has a forced win: VCF of 3 attacker moves.', /^A proof under the game's rule: every move a four/],
    ['no VCF within the bound: a proof', FOURS, { side: 'other', kind: 'VCF' }, 'none',
      'No forced win for white: no VCF of 20 attacker moves or fewer.', /^That is a proof: white has no win by fours alone of 20 attacker moves or fewer/],
    ['no VCF within the budget: not one', RENJU_45, { side: 'to-move', kind: 'VCF', maxNodes: 100 }, 'none',
      'No forced win for white: no VCF found in 100 nodes.', /^Not a proof: the search ran out of nodes.* Up to 3 attacker moves there is none\.$/],
    ['no VCT within the bound: not a proof either', FOURS, { side: 'other', kind: 'VCT' }, 'none',
      'No forced win for white: no VCT of 20 attacker moves or fewer found.', /^Not a proof: the solver tries as threes only/],
    ['no VCT within the budget', THREES, { side: 'to-move', kind: 'VCT', maxNodes: 100 }, 'none',
      'No forced win for black: no VCT found in 100 nodes.', /^Not a proof: the search ran out of nodes, its budget of stones to try, before it was through\.$/],
    ['a won board is refused', { ...FOURS, moves: xy('7,7 0,0 8,7 0,2 9,7 0,4 10,7 0,6 11,7') }, { side: 'to-move', kind: 'VCF' }, 'failed',
      'Not solved: the board is already won: black has five through h8.', /^$/],
  ];
  for (const [what, game, opts, outcome, headline, means] of cases) {
    const read = readAnswer(await solved(game, opts));
    assert.deepEqual([read.outcome, read.headline], [outcome, headline], what);
    assert.match(read.means, means, what);
  }
  assert.deepEqual(readAnswer({ cancelled: true }).outcome, 'cancelled');
});

test('the line drawn is the solver\'s main line, in the page\'s notation', async () => {
  for (const [game, text] of [[FOURS, '1. g8 h8 2. g10 g11* 3. g6'], [RENJU_45, '1. f11 e12 2. h11 e11 3. f9 e8 4. e9 d9 5. f8 d10* 6. i5']]) {
    const answer = await solved(game, { side: 'to-move', kind: 'VCF' });
    const line = lineOf(answer.tree, answer.attacker);
    assert.deepEqual(line.map(({ x, y }) => ({ x, y })), answer.line.map(({ x, y }) => ({ x, y })));
    assert.equal(lineText(line), text);
    assert.deepEqual(line.map((m) => m.colour), answer.line.map((m) => m.side));
  }
});

// Every line a choice of defences picks replays under the rule as a game won by the attacker.
test('each defence chosen shows its answer, to a five', async () => {
  const answer = await solved(THREES, { side: 'to-move', kind: 'VCT' });
  let lines = 0;
  const visit = (choices) => {
    const line = lineOf(answer.tree, answer.attacker, choices);
    const game = replay([...THREES.moves, ...line], { size: 15, rule: 'standard' });
    assert.equal(game.error, null, lineText(line));
    assert.equal(game.result && game.result.colour, BLACK, lineText(line));
    lines += 1;
    // At the first defender turn past those chosen, each other reply in turn.
    const next = line.find((m) => !m.attacker && m.turn >= choices.length);
    if (next) for (let i = 1; i < next.replies.length; i++) visit(choose(choices, next.turn, i));
  };
  visit([]);
  assert.ok(lines >= 20, `${lines} lines`);
  // A choice at a turn resets the turns after it.
  assert.deepEqual(choose([2, 1, 3], 1, 0), [2, 0]);
  assert.deepEqual(choose([], 2, 1), [0, 0, 1]);
});

test('a position is the cells and the side to move, from moves or from stones set up', () => {
  const fromMoves = positionOf({ moves: xy('7,7 8,8'), size: 15, rule: 'renju' });
  const fromStones = setUpPosition({ stones: [{ x: 7, y: 7, colour: BLACK }, { x: 8, y: 8, colour: WHITE }], first: BLACK }, 15, 'renju');
  assert.equal(solveKey(fromMoves, { side: 'to-move', kind: 'VCF' }), solveKey(fromStones, { side: 'to-move', kind: 'VCF' }));
  assert.notEqual(solveKey(fromMoves, { side: 'to-move', kind: 'VCF' }), solveKey(fromMoves, { side: 'other', kind: 'VCF' }));
  assert.deepEqual(solveRequest(fromMoves, { side: 'other', kind: 'VCT' }),
    { size: 15, rule: 4, cells: fromMoves.cells, attacker: WHITE, kind: 1, maxMoves: 0, maxNodes: 0 });
});

test('a line is played out only where it follows on from the position shown', () => {
  const cases = [
    [{ attacker: 'black', toMove: BLACK, count: 5 }, ''],
    [{ attacker: 'white', toMove: BLACK, count: 5 }, "it is black's move, and the line is white's"],
    [{ attacker: 'black', toMove: BLACK, count: 5, onClock: true }, 'a game on a clock keeps one line'],
    [{ attacker: 'black', toMove: BLACK, count: 5, editing: true }, 'start the game from the set-up first (Play from here)'],
    [{ attacker: 'black', toMove: BLACK, count: 0 }, 'no move of the line is shown'],
  ];
  for (const [state, problem] of cases) assert.equal(playOutProblem(state), problem, JSON.stringify(state));
});
