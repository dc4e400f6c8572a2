import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { stepView, shownCount, brainMoveShown, playOnFrom } from '../../page/js/review.js';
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

test('the brain move shown with a position, and what playing on from it drops', () => {
  const moves = [{ brain: false }, { brain: true, id: 'a' }, { brain: false }, { brain: true, id: 'b' }, { brain: false }];
  const cases = [[0, null], [1, null], [2, 'a'], [3, 'a'], [4, 'b'], [5, 'b']];
  for (const [shown, want] of cases) assert.equal(brainMoveShown(moves, shown)?.move.id ?? null, want, String(shown));
  assert.deepEqual(playOnFrom(moves, 2, false), { dropped: 3, brainToMove: false });
  assert.deepEqual(playOnFrom(moves, 3, false), { dropped: 2, brainToMove: true });
  assert.deepEqual(playOnFrom(moves, 3, true), { dropped: 2, brainToMove: false });
});

test('playing on from the middle: the old line goes, the brain gets the new position', () => {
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
    assert.equal(c.playOnFrom(n), true, name);
    assert.equal(st.moves.length, n, name);
    assert.deepEqual(f.take(), atOnce, name);
    if (next) {
      assert.equal(c.play(...next), true, name);
      assert.deepEqual(f.take(), afterPlay, name);
    }
  }
});

test('playing on from a finished game\'s middle, and while the brain thinks', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[0, 0], [9, 9], [1, 0], [9, 10], [2, 0], [9, 11], [3, 0], [9, 12], [4, 0]]);
  assert.equal(st.phase, 'over');
  assert.equal(c.playOnFrom(9), false, 'nothing after the last move');
  assert.equal(c.playOnFrom(-1), false);
  assert.equal(c.playOnFrom(8), true);
  assert.equal(st.phase, 'you');
  assert.equal(st.result, null);
  c.play(5, 5);
  assert.equal(st.phase, 'thinking');
  assert.equal(c.playOnFrom(2), true);
  assert.equal(f.spawned, 2, 'the thinking brain is replaced');
  assert.equal(coords(st), '0,0 9,9');
  assert.equal(st.phase, 'you');
});
