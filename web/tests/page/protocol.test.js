import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cellsOf } from '../../page/js/game.js';
import { brainRequest, readMoveReply, expectedReply } from '../../page/js/protocol.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));

test('the lines that ask for the brain\'s move', () => {
  const three = m([9, 9], [10, 10], [8, 8]);
  const cases = [
    ['empty board, fresh START', m(), false, 0, ['BEGIN']],
    ['empty board, brain off', m(), true, -1, ['START 20', 'BEGIN']],
    ['opponent\'s first stone', m([9, 9]), false, 0, ['TURN 9,9']],
    ['first stone after an undo: new START and the stone', m([4, 5]), false, -1, ['START 20', 'TURN 4,5']],
    ['one move behind', three, false, 2, ['TURN 8,8']],
    ['after an undo, person first', three, false, -1,
      ['START 20', 'BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE']],
    ['after an undo, brain first', m([9, 9], [8, 8], [10, 10], [7, 7]), true, -1,
      ['START 20', 'BOARD', '9,9,1', '8,8,2', '10,10,1', '7,7,2', 'DONE']],
    ['fresh START, a shared position', three, false, 0, ['BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE']],
    ['brain two moves behind', m([1, 1], [2, 2], [3, 3], [4, 4], [5, 5]), false, 2,
      ['START 20', 'BOARD', '1,1,2', '2,2,1', '3,3,2', '4,4,1', '5,5,2', 'DONE']],
  ];
  for (const [name, moves, brainFirst, brainKnows, want] of cases) {
    assert.deepEqual(brainRequest({ moves, brainFirst, brainKnows }), want, name);
  }
});

test('reading a move reply against the position', () => {
  const cells = cellsOf(m([9, 9], [10, 10]));
  const cases = [
    ['10,9', { move: { x: 10, y: 9 } }],
    ['0,0', { move: { x: 0, y: 0 } }],
    ['19,19', { move: { x: 19, y: 19 } }],
    [' 3 , 4 ', { move: { x: 3, y: 4 } }],
    ['9,9', { problem: 'the move 9,9 is on a taken cell' }],
    ['20,3', { problem: 'the move 20,3 is off the board' }],
    ['3,20', { problem: 'the move 3,20 is off the board' }],
    ['-1,5', { problem: 'the reply "-1,5" is not a move' }],
    ['10,10,1', { problem: 'the reply "10,10,1" is not a move' }],
    ['UNKNOWN', { problem: 'the reply "UNKNOWN" is not a move' }],
    ['', { problem: 'the reply "" is not a move' }],
    ['ERROR out of memory', { problem: 'the brain reported an error: ERROR out of memory' }],
  ];
  for (const [reply, want] of cases) assert.deepEqual(readMoveReply(reply, cells), want, reply);
});

test('which lines get a reply', () => {
  const cases = [['START 20', 'ok'], ['TURN 1,2', 'move'], ['BEGIN', 'move'], ['DONE', 'move'], ['ABOUT', 'about'],
    ['INFO timeout_turn 500', null], ['BOARD', null], ['9,9,1', null], ['END', null]];
  for (const [line, want] of cases) assert.equal(expectedReply(line), want, line);
});
