import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseMoves, readMoveText, writeMoveText } from '../../page/js/move-notation.js';
import { BLACK } from '../../page/js/game.js';

const xy = (moves) => moves.map((m) => `${m.x},${m.y}`).join(' ');

test('move lists as players write them, and as the page copies them', () => {
  const cases = [
    ['blanks', 'h8 i9 j10', 15, '7,7 8,6 9,5'],
    ['commas, upper case', 'H8,I9, J10', 15, '7,7 8,6 9,5'],
    ['one a line, blank lines, CR LF', 'h8\r\ni9\r\n\r\n  j10  \n', 15, '7,7 8,6 9,5'],
    ['semicolons, as in the link', 'h8;i9;j10', 15, '7,7 8,6 9,5'],
    ['numbered pairs', '1. h8 i9 2. j10 k11\n3. l12', 15, '7,7 8,6 9,5 10,4 11,3'],
    ['each move numbered, no blank after the dot', '1.h8 2.i9 3.j10', 15, '7,7 8,6 9,5'],
    ['the corners of 20 x 20: no letter skipped', 'a1 t20 a20 t1', 20, '0,19 19,0 0,0 19,19'],
    ['leading zeros', 'h08', 15, '7,7'],
    ['protocol x,y, one a line, as the page copies them', '7,7\n8,8\n', 15, '7,7 8,8'],
    ['protocol pairs on one line', '7,7 8,8, 9,9; 10, 10', 20, '7,7 8,8 9,9 10,10'],
    ['both notations mixed', 'h8 8,8', 15, '7,7 8,8'],
    ['nothing', '  \n', 15, ''],
  ];
  for (const [name, text, size, want] of cases) {
    const r = parseMoves(text, size);
    assert.equal(r.error, undefined, `${name}: ${r.error}`);
    assert.equal(xy(r.moves), want, name);
  }
  const { moves } = parseMoves('1. h8 i9\n2.  j10', 15);
  assert.deepEqual(moves.map((m) => m.at), [
    { line: 1, column: 4, token: 'h8' }, { line: 1, column: 7, token: 'i9' }, { line: 2, column: 5, token: 'j10' }]);
});

test('bad move lists say where and why', () => {
  const cases = [
    ['a word', 'h8 i9 x', 15, 'line 1: "x" is not a move (such as h8, or 7,7 from 0)', { line: 1, column: 7, token: 'x' }],
    ['on the second line', 'h8\n  i9 j1o', 15, 'line 2: "j1o" is not a move (such as h8, or 7,7 from 0)', { line: 2, column: 6, token: 'j1o' }],
    ['a column past the board', 'p8', 15, 'line 1: "p8" is off the 15 x 15 board', { line: 1, column: 1, token: 'p8' }],
    ['a column past every board', 'u8', 20, 'line 1: "u8" is off the 20 x 20 board', { line: 1, column: 1, token: 'u8' }],
    ['a row past the board', 'h16', 15, 'line 1: "h16" is off the 15 x 15 board', { line: 1, column: 1, token: 'h16' }],
    ['row 0', 'h0', 15, 'line 1: "h0" is off the 15 x 15 board', { line: 1, column: 1, token: 'h0' }],
    ['protocol x,y past the board', '7,7 15,0', 15, 'line 1: "15,0" is off the 15 x 15 board', { line: 1, column: 5, token: '15,0' }],
    ['a record line with its time', '7,7,100', 15, 'line 1: "100" is not a move (such as h8, or 7,7 from 0)', { line: 1, column: 5, token: '100' }],
    ['a number out of order', '1. h8 i9 4. j10', 15, 'line 1: "4." is out of order: move 3 comes next', { line: 1, column: 10, token: '4.' }],
    ['a move missing from a numbered list', '1. h8 2. i9 j10 3. k11', 15, 'line 1: "3." is out of order: move 4 comes next', { line: 1, column: 17, token: '3.' }],
    ['numbering style changed', '1. h8 2. i9 2. j10', 15, 'line 1: "2." is out of order: move 3 comes next', { line: 1, column: 13, token: '2.' }],
    ['a decimal', 'h8 1.5', 15, 'line 1: "1.5" is not a move (such as h8, or 7,7 from 0)', { line: 1, column: 4, token: '1.5' }],
  ];
  for (const [name, text, size, error, at] of cases) assert.deepEqual(parseMoves(text, size), { error, at }, name);
});

test('a list read as a game: the first move that cannot be played', () => {
  const five = 'a1 b3 a2 b4 a3 b5 a4 b6 a5';
  const cases = [
    ['a game', { text: 'h8 i9 j10', size: 15 }, { game: { size: 15, moves: [{ x: 7, y: 7 }, { x: 8, y: 6 }, { x: 9, y: 5 }], names: ['', ''] } }],
    ['empty', { text: '', size: 15 }, { error: 'the list has no moves', at: null }],
    ['a cell twice', { text: 'h8 i9\nh8', size: 15 }, { error: 'line 2: "h8" (move 3) is on a taken cell', at: { line: 2, column: 1, token: 'h8' } }],
    ['after the five', { text: `${five} c9`, size: 15 }, { error: 'line 1: "c9" (move 10) comes after the end of the game', at: { line: 1, column: 28, token: 'c9' } }],
    // Black's open threes across row 8 and down column h meet on h8.
    ['a renju foul', { text: 'f8 a15 g8 a13 h10 a11 h9 a9 h8', size: 15, rule: 'renju' },
      { error: 'line 1: "h8" (move 9) is forbidden to black under renju (double three)', at: { line: 1, column: 29, token: 'h8' } }],
    ['the same in freestyle', { text: 'f8 a15 g8 a13 h10 a11 h9 a9 h8', size: 15 }, null],
    ['on a set-up stone', { text: 'h8', size: 15, start: { stones: [{ x: 7, y: 7, colour: BLACK }], first: 2 } },
      { error: 'line 1: "h8" (move 1) is on a taken cell', at: { line: 1, column: 1, token: 'h8' } }],
  ];
  for (const [name, { text, ...opts }, want] of cases) {
    const r = readMoveText(text, opts);
    if (want) assert.deepEqual(r, want, name);
    else assert.equal(r.error, undefined, name);
  }
});

test('written in the players\' notation, a list reads back', () => {
  const moves = [{ x: 7, y: 7 }, { x: 0, y: 0 }, { x: 19, y: 19 }];
  assert.equal(writeMoveText(moves, 20), 'h13 a20 t1');
  assert.equal(xy(parseMoves(writeMoveText(moves, 20), 20).moves), xy(moves));
});
