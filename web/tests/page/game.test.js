import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SIZE, cellsOf, winningLines, replay } from '../../page/js/game.js';

// Puts stones of colour 1 on `own` and 2 on `other`, then asks for the lines through `at`.
function linesAt(own, other, at) {
  const cells = new Uint8Array(SIZE * SIZE);
  for (const [x, y] of own) cells[y * SIZE + x] = 1;
  for (const [x, y] of other) cells[y * SIZE + x] = 2;
  return winningLines(cells, at[0], at[1]).map((line) => line.map((c) => `${c.x},${c.y}`).join(' '));
}
const row = (x0, y0, dx, dy, n) => Array.from({ length: n }, (_, i) => [x0 + i * dx, y0 + i * dy]);

test('five or more in a row, in every direction, at the edges', () => {
  const cases = [
    ['horizontal, stone in the middle', row(3, 4, 1, 0, 5), [], [5, 4], ['3,4 4,4 5,4 6,4 7,4']],
    ['vertical on the left edge', row(0, 15, 0, 1, 5), [], [0, 19], ['0,15 0,16 0,17 0,18 0,19']],
    ['diagonal into the corner', row(15, 15, 1, 1, 5), [], [19, 19], ['15,15 16,16 17,17 18,18 19,19']],
    ['anti-diagonal from the top right corner', row(19, 0, -1, 1, 5), [], [17, 2], ['15,4 16,3 17,2 18,1 19,0']],
    ['bottom row to the right edge', row(15, 19, 1, 0, 5), [], [15, 19], ['15,19 16,19 17,19 18,19 19,19']],
    ['overline of six counts, all six cells', row(2, 2, 1, 0, 6), [], [4, 2], ['2,2 3,2 4,2 5,2 6,2 7,2']],
    ['overline of seven on a diagonal', row(0, 0, 1, 1, 7), [], [6, 6], ['0,0 1,1 2,2 3,3 4,4 5,5 6,6']],
    ['four is not five', row(5, 5, 1, 0, 4), [], [5, 5], []],
    ['a gap breaks the line', [...row(5, 5, 1, 0, 2), ...row(8, 5, 1, 0, 3)], [], [5, 5], []],
    ['the other colour breaks the line', row(5, 5, 1, 0, 4), [[9, 5]], [5, 5], []],
    ['no wrap from the end of a row to the start of the next', [...row(17, 3, 1, 0, 3), ...row(0, 4, 1, 0, 2)], [], [19, 3], []],
    ['no wrap on a diagonal leaving the right edge', [...row(17, 0, 1, 1, 3), [0, 3], [1, 4]], [], [19, 2], []],
    ['two lines through one stone', [...row(0, 10, 1, 0, 5), ...row(4, 6, 0, 1, 5)], [], [4, 10],
      ['0,10 1,10 2,10 3,10 4,10', '4,6 4,7 4,8 4,9 4,10']],
    ['an empty cell has no line', row(3, 4, 1, 0, 5), [], [9, 9], []],
  ];
  for (const [name, own, other, at, want] of cases) assert.deepEqual(linesAt(own, other, at), want, name);
});

// A full board on which no colour has five: colour from (x + 2y) mod 4 gives runs of at
// most two in every direction, and each colour fills half of every row.
function drawnGame() {
  const first = [], second = [];
  for (let y = 0; y < SIZE; y++) for (let x = 0; x < SIZE; x++) ((x + 2 * y) % 4 < 2 ? first : second).push({ x, y });
  return first.flatMap((m, i) => [m, second[i]]);
}

test('replay: the legal part of a move list and how the game stands', () => {
  const five = [[0, 0], [0, 1], [1, 0], [1, 1], [2, 0], [2, 1], [3, 0], [3, 1], [4, 0]].map(([x, y]) => ({ x, y }));
  const cases = [
    ['empty', [], 0, null, null],
    ['open game', five.slice(0, 4), 4, null, null],
    ['first player wins', five, 9, { colour: 1 }, null],
    ['moves after the win are cut', [...five, { x: 9, y: 9 }], 9, { colour: 1 }, 'move 10 (9,9) comes after the end of the game'],
    ['a taken cell stops it', [...five.slice(0, 3), { x: 0, y: 0 }, { x: 9, y: 9 }], 3, null, 'move 4 (0,0) is on a taken cell'],
    ['off the board', [{ x: 3, y: 3 }, { x: 20, y: 0 }], 1, null, 'move 2 (20,0) is off the board'],
    ['negative coordinate', [{ x: -1, y: 3 }], 0, null, 'move 1 (-1,3) is off the board'],
    ['full board without five is a draw', drawnGame(), 400, { draw: true }, null],
  ];
  for (const [name, moves, length, result, error] of cases) {
    const r = replay(moves);
    assert.equal(r.moves.length, length, name);
    assert.equal(r.error, error, name);
    if (!result) assert.equal(r.result, null, name);
    else if (result.draw) assert.deepEqual(r.result, { draw: true }, name);
    else assert.equal(r.result.colour, result.colour, name);
    assert.deepEqual(r.cells, cellsOf(r.moves), name);
  }
});

test('the judge follows the rule: the brain\'s own rules code', () => {
  const six = row(2, 2, 1, 0, 6);
  const five = row(2, 2, 1, 0, 5);
  const cases = [
    // rule, black stones, white stones, the stone judged, whether it wins
    ['freestyle', six, [], [4, 2], true],
    ['standard', six, [], [4, 2], false],
    ['standard', five, [], [4, 2], true],
    ['renju', six, [], [4, 2], false],
    ['caro', five, [[1, 2], [7, 2]], [4, 2], false],
    ['caro', row(0, 2, 1, 0, 5), [[5, 2]], [2, 2], true], // the edge closes nothing
    ['caro', six, [[1, 2], [8, 2]], [4, 2], true],
  ];
  for (const [rule, own, other, at, wins] of cases) {
    const cells = new Uint8Array(SIZE * SIZE);
    for (const [x, y] of own) cells[y * SIZE + x] = 1;
    for (const [x, y] of other) cells[y * SIZE + x] = 2;
    assert.equal(winningLines(cells, at[0], at[1], SIZE, rule).length > 0, wins, `${rule} ${own.length} ${other.length}`);
  }
  // White's overline wins under renju.
  const cells = new Uint8Array(SIZE * SIZE);
  for (const [x, y] of six) cells[y * SIZE + x] = 2;
  assert.deepEqual(winningLines(cells, 4, 2, SIZE, 'renju').map((l) => l.length), [6]);
});

test('under renju a black move on a forbidden cell stops the replay, with its reason', () => {
  // Black's h15-style double three at 7,5: threes across (5,5 6,5) and down (7,6 7,7).
  const moves = [[5, 5], [0, 0], [6, 5], [0, 2], [7, 6], [0, 4], [7, 7], [0, 6], [7, 5]].map(([x, y]) => ({ x, y }));
  assert.equal(replay(moves, { rule: 'renju' }).error, 'move 9 (7,5) is forbidden to black (double three)');
  assert.equal(replay(moves, { rule: 'freestyle' }).error, null);
  const overline = [[0, 9], [0, 0], [1, 9], [0, 2], [2, 9], [0, 4], [4, 9], [0, 6], [5, 9], [0, 8], [3, 9]].map(([x, y]) => ({ x, y }));
  assert.equal(replay(overline, { rule: 'renju' }).error, 'move 11 (3,9) is forbidden to black (overline)');
});
