import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { editStones, sideToMove, playProblem, asGame } from '../../page/js/setup.js';
import { BLACK, WHITE } from '../../page/js/game.js';
import { writeRecord, readGame } from '../../page/js/record.js';

const stones = (black, white) => [...black.map(([x, y]) => ({ x, y, colour: BLACK })), ...white.map(([x, y]) => ({ x, y, colour: WHITE }))];

test('the editor places, replaces and removes stones; the counts say who is to move', () => {
  let s = editStones([], 3, 3, 'black');
  s = editStones(s, 4, 4, 'white');
  assert.equal(sideToMove(s), BLACK);
  s = editStones(s, 4, 4, 'black'); // replaced
  assert.deepEqual(s, stones([[3, 3], [4, 4]], []));
  assert.equal(sideToMove(s), WHITE);
  s = editStones(s, 3, 3, 'black'); // the same colour again: off
  s = editStones(s, 4, 4, 'erase');
  assert.deepEqual(s, []);
});

test('a set-up position as a game, or why it cannot be one', () => {
  const cases = [
    ['black to move, as many of each', stones([[1, 1], [2, 2]], [[3, 3], [4, 4]]), BLACK, null],
    ['white to move, black one more', stones([[1, 1], [2, 2]], [[3, 3]]), WHITE, null],
    ['more white than black', stones([[1, 1]], [[3, 3], [4, 4]]), BLACK,
      'white has more stones (2) than black (1), but black moves first'],
    ['black two ahead', stones([[1, 1], [2, 2], [5, 5]], [[3, 3]]), WHITE,
      'black has 2 stones more than white (3 to 1), but the players take turns'],
    ['white to move with even counts', stones([[1, 1]], [[3, 3]]), WHITE,
      'white is to move, but black moves when both have as many stones (1 each)'],
    ['black to move, black one more', stones([[1, 1]], []), BLACK,
      'black is to move, but white moves when black has one stone more (1 to 0)'],
    ['white to move on the empty board', [], WHITE, 'white is to move on the empty board, but black moves first'],
  ];
  for (const [name, s, first, error] of cases) {
    const g = asGame({ stones: s, first }, [{ x: 9, y: 9, ms: 1200 }]);
    assert.equal(g.error ?? null, error, name);
    if (error) continue;
    // The record holds the stones in turn, black first, then the moves, and reads back.
    const r = readGame(writeRecord({ size: 20, moves: g.moves, names: ['A', 'B'] }), 20);
    assert.equal(r.error, undefined, name);
    assert.equal(r.game.moves.length, s.length + 1, name);
    assert.deepEqual(r.game.moves.filter((m, i) => i < s.length && i % 2 === 0).length, s.filter((t) => t.colour === BLACK).length, name);
  }
});

test('a position already won, or full, is not played on', () => {
  const five = stones([[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]], [[0, 1], [1, 1], [2, 1], [3, 1]]);
  assert.equal(playProblem({ stones: five, first: WHITE }, 20, 'freestyle'), 'black has won already: there is nothing to play');
  // A six is no win under standard: play goes on.
  const six = stones([[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [5, 0]], [[0, 1], [1, 1], [2, 1], [3, 1], [9, 9]]);
  assert.equal(playProblem({ stones: six, first: WHITE }, 20, 'standard'), null);
  assert.equal(playProblem({ stones: six, first: WHITE }, 20, 'freestyle'), 'black has won already: there is nothing to play');
  assert.equal(playProblem({ stones: [], first: BLACK }, 15, 'renju'), null);
});

test('a position no game reaches is not played from, under any rule', () => {
  // One black and three white: whatever the rule, Play from here refuses it, as Save does.
  const s = stones([[5, 5]], [[9, 9], [9, 10], [9, 11]]);
  for (const rule of ['freestyle', 'standard', 'renju', 'caro']) {
    assert.equal(playProblem({ stones: s, first: BLACK }, 15, rule), 'white has more stones (3) than black (1), but black moves first', rule);
    assert.equal(playProblem({ stones: stones([[5, 5], [6, 6]], [[9, 9]]), first: BLACK }, 15, rule),
      'black is to move, but white moves when black has one stone more (2 to 1)', rule);
  }
});
