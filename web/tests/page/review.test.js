import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { stepView, stepLine, shownCount, brainMoveShown } from '../../page/js/review.js';
import { readyGame, playOut } from './fake-brain.js';

const coords = (st) => st.moves.map((m) => `${m.x},${m.y}`).join(' ');

test('stepping through a game of five moves, and of none', () => {
  const cases = [
    [null, 5, 'back', 4], [null, 5, 'first', 0], [null, 5, 'forward', null], [null, 5, 'last', null],
    [4, 5, 'forward', null], [2, 5, 'forward', 3], [0, 5, 'back', 0], [3, 5, 'last', null], [3, 5, 'first', 0],
    [9, 5, 'back', 4], [2, 5, 'sideways', 2],
    [null, 0, 'back', null], [null, 0, 'first', null],
  ];
  for (const [view, n, action, want] of cases) assert.equal(stepView(view, n, action), want, `${view} ${n} ${action}`);
  assert.equal(shownCount(null, 7), 7);
  assert.equal(shownCount(9, 7), 7);
});

test('stepping through a line stays within it', () => {
  const steps = [[3, 'back', 2], [0, 'back', 0], [4, 'forward', 5], [5, 'forward', 5], [3, 'first', 0], [1, 'last', 5], [2, 'sideways', 2]];
  for (const [at, action, to] of steps) assert.equal(stepLine(at, 5, action), to, `${at} ${action}`);
});

test('the brain move shown with a position', () => {
  const moves = [{ brain: false }, { brain: true, id: 'a' }, { brain: false }, { brain: true, id: 'b' }, { brain: false }];
  const cases = [[0, null], [1, null], [2, 'a'], [3, 'a'], [4, 'b'], [5, 'b']];
  for (const [shown, want] of cases) assert.equal(brainMoveShown(moves, shown)?.move.id ?? null, want, String(shown));
});

test('the live game taken to an earlier position of its line: the brain gets the new position', () => {
  const cases = [
    // from a position where the person moves: nothing is asked until the person plays
    ['person to move', 4, [5, 5], [], ['START 20', 'BOARD', '9,9,2', '10,10,1', '8,8,2', '11,11,1', '5,5,2', 'DONE']],
    // from a position where the brain moves: it is asked at once
    ['brain to move', 3, null, ['START 20', 'BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE'], []],
    ['back to the empty board', 0, [1, 1], [], ['START 20', 'TURN 1,1']],
  ];
  for (const [name, n, next, atOnce, afterPlay] of cases) {
    const { f, c, st } = readyGame();
    playOut(f, c, [[9, 9], [10, 10], [8, 8], [11, 11], [7, 7], [12, 12]]);
    f.take();
    assert.equal(c.follow(st.moves.slice(0, n)), true, name);
    assert.equal(st.moves.length, n, name);
    assert.deepEqual(f.take(), atOnce, name);
    if (next) {
      assert.equal(c.play(...next), true, name);
      assert.deepEqual(f.take(), afterPlay, name);
    }
  }
});

test('another line followed keeps what its moves hold, and ends where its five does', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10], [8, 8], [11, 11]]);
  f.take();
  const report = { candidates: [], searched: true };
  // The same first two moves, then two of another line with their times and the brain's report.
  c.follow([...st.moves.slice(0, 2), { x: 3, y: 3, ms: 700 }, { x: 4, y: 4, ms: 12, report, brain: false }]);
  assert.deepEqual(st.moves.map((m) => [m.x, m.y, m.brain, m.ms]), [[9, 9, false, st.moves[0].ms], [10, 10, true, st.moves[1].ms], [3, 3, false, 700], [4, 4, true, 12]]);
  assert.equal(st.moves[3].report, report);
  assert.deepEqual(f.take(), [], 'the person is to move');
  assert.equal(c.play(5, 5), true);
  assert.deepEqual(f.take(), ['START 20', 'BOARD', '9,9,2', '10,10,1', '3,3,2', '4,4,1', '5,5,2', 'DONE']);
  // A line that ends in the brain's five ends the game there.
  const five = [[0, 0], [9, 0], [1, 1], [9, 1], [2, 3], [9, 2], [3, 7], [9, 3], [4, 4], [9, 4]].map(([x, y]) => ({ x, y }));
  assert.equal(c.follow(five), true);
  assert.equal(st.phase, 'over');
  assert.equal(st.result.by, 'brain');
  assert.equal(f.spawned, 2, 'the brain thinking on the old line is replaced');
});

test('the person\'s move in an earlier position starts a new line there, unless play would refuse it', () => {
  const { f, c, st } = readyGame();
  c.begin({ rule: 'renju' });
  // Black's threes along row 7 and column 7 would meet on 7,7 after move 8.
  playOut(f, c, [[5, 7], [0, 0], [6, 7], [0, 2], [7, 5], [0, 4], [7, 6], [0, 6]]);
  const line = coords(st);
  const cases = [
    ['the brain\'s turn there', 3, [1, 1], null],
    ['a taken cell', 4, [5, 7], null],
    ['off the board', 4, [20, 0], null],
    ['a foul there', 8, [7, 7], 'Black may not play 7,7 under renju: double three.'],
  ];
  for (const [name, n, [x, y], problem] of cases) {
    assert.equal(c.playFrom(n, x, y), false, name);
    assert.equal(coords(st), line, name);
    assert.equal(st.problem?.text ?? null, problem, name);
  }
  f.take();
  assert.equal(c.playFrom(4, 3, 3), true);
  assert.equal(coords(st), '5,7 0,0 6,7 0,2 3,3');
  assert.deepEqual(f.take(), ['START 20', 'BOARD', '5,7,2', '0,0,1', '6,7,2', '0,2,1', '3,3,2', 'DONE']);
  assert.equal(st.problem, null);
});

test('a line followed from a finished game\'s middle, and while the brain thinks', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[0, 0], [9, 9], [1, 0], [9, 10], [2, 0], [9, 11], [3, 0], [9, 12], [4, 0]]);
  assert.equal(st.phase, 'over');
  assert.equal(c.follow(st.moves.slice(0, 8)), true);
  assert.equal(st.phase, 'you');
  assert.equal(st.result, null);
  c.play(5, 5);
  assert.equal(st.phase, 'thinking');
  assert.equal(c.follow(st.moves.slice(0, 2)), true);
  assert.equal(f.spawned, 2, 'the thinking brain is replaced');
  assert.equal(coords(st), '0,0 9,9');
  assert.equal(st.phase, 'you');
});
