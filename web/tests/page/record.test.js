import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readGame, writeRecord, writeMoveList, brainFirstByNames } from '../../page/js/record.js';
import { mainMoves } from '../../page/js/variation-tree.js';

const rec = (...lines) => lines.join('\n');
const HEAD = 'Piskvorky 20x20, 11:11, 0';
const NAMES = ['You', 'quintet', '-1'];
// The first player's five along the top row, 1-based; the second player's stones below it.
const FIVE = ['1,1,0', '1,2,5', '2,1,0', '2,2,4', '3,1,0', '3,2,3', '4,1,0', '4,2,7', '5,1,0'];

test('good records and move lists', () => {
  const cases = [
    ['a record', rec(HEAD, '10,10,0', '11,11,12', ...NAMES), 20,
      { size: 20, moves: [{ x: 9, y: 9, ms: 0 }, { x: 10, y: 10, ms: 12 }], names: ['You', 'quintet'] }],
    ['CR LF, blank lines and spaces', `${HEAD}\r\n10,10,0\r\n\r\n  11,11,12 \r\nA\r\nB\r\n-1\r\n\r\n`, 20,
      { size: 20, moves: [{ x: 9, y: 9, ms: 0 }, { x: 10, y: 10, ms: 12 }], names: ['A', 'B'] }],
    ['no names: the moves alone', rec('Piskvorky 15x15, 11:11, 0', '15,15,3'), 20,
      { size: 15, moves: [{ x: 14, y: 14, ms: 3 }], names: ['', ''] }],
    ['an empty game', rec('Piskvorky 19x19, 11:11, 0', ...NAMES), 20, { size: 19, moves: [], names: ['You', 'quintet'] }],
    ['a won game ends at its five', rec(HEAD, ...FIVE, ...NAMES), 20,
      { size: 20, moves: FIVE.map((l) => l.split(',').map(Number)).map(([x, y, ms]) => ({ x: x - 1, y: y - 1, ms })), names: ['You', 'quintet'] }],
    ['a plain move list on the page\'s board', '9,9\n10,10\n\n0,14\n', 15,
      { size: 15, moves: [{ x: 9, y: 9 }, { x: 10, y: 10 }, { x: 0, y: 14 }], names: ['', ''] }],
    ['moves in the players\' notation', '1. j10 k9 2. a1', 15, { size: 15, moves: [{ x: 9, y: 5 }, { x: 10, y: 6 }, { x: 0, y: 14 }], names: ['', ''] }],
    ['a record after a byte order mark', `\uFEFF${rec('Piskvorky 15x15, 11:11, 0', '15,15,3')}`, 20, { size: 15, moves: [{ x: 14, y: 14, ms: 3 }], names: ['', ''] }],
  ];
  for (const [name, text, size, want] of cases) assert.deepEqual(readGame(text, size), { game: { timeout: null, ...want } }, name);
  // SGF is read for the game asked for, under its own rule and size.
  const sgf = readGame('(;GM[4]SZ[19]RU[4];B[jj])(;GM[4]SZ[15];B[hh];W[ii])', 20, 'freestyle', 1);
  assert.deepEqual([sgf.games, sgf.game.size, sgf.game.rule, mainMoves(sgf.game.tree)], [2, 15, 'freestyle', [{ x: 7, y: 7 }, { x: 8, y: 8 }]]);
  assert.equal(readGame('(;GM[4]SZ[19]RU[4];B[jj])', 20).game.rule, 'renju');
});

test('bad records are named with their line and reason', () => {
  const cases = [
    ['empty', '  \n\n', 'the record is empty'],
    ['unknown size', rec('Piskvorky 10x10, 11:11, 0', '1,1,0'), 'line 1: unknown board size 10x10 (the page plays 15, 19, 20)'],
    ['not square', rec('Piskvorky 20x15, 11:11, 0'), 'line 1: unknown board size 20x15 (the page plays 15, 19, 20)'],
    ['a broken first line', rec('Piskvorky twenty', '1,1,0'), 'line 1: "Piskvorky twenty" is not a record\'s first line (Piskvorky 20x20, 11:11, 0)'],
    ['off the board', rec(HEAD, '10,10,0', '21,5,0', ...NAMES), 'line 3: the stone 21,5 is off the 20 x 20 board'],
    ['zero is off a 1-based board', rec(HEAD, '0,5,0'), 'line 2: the stone 0,5 is off the 20 x 20 board'],
    ['off a 15 x 15 board', rec('Piskvorky 15x15, 11:11, 0', '16,1,0'), 'line 2: the stone 16,1 is off the 15 x 15 board'],
    ['a cell played twice', rec(HEAD, '10,10,0', '11,11,0', '10,10,0', ...NAMES), 'line 4: the cell 10,10 is played twice'],
    ['a move after the five', rec(HEAD, ...FIVE, '9,9,0', ...NAMES), 'line 11: a move after the five'],
    ['a junk line among the moves', rec(HEAD, '10,10,0', 'x', '11,11,0', ...NAMES), 'line 3: "x" is not a move (x,y,ms)'],
    ['a move without its time', rec(HEAD, '10,10', '11,11,0'), 'line 2: "10,10" is not a move (x,y,ms)'],
    ['one name only', rec(HEAD, '10,10,0', 'You'), 'line 3: the record ends before its two names and -1'],
    ['no -1 after the names', rec(HEAD, '10,10,0', 'You', 'quintet', 'more'), 'line 5: "more" where a number (-1) should end the record'],
    ['lines after the end', rec(HEAD, '10,10,0', ...NAMES, 'junk'), 'line 6: "junk" after the end of the record'],
    ['junk in a move list', '9,9\n9 9\n', 'line 2: "9" is not a move (such as h8, or 7,7 from 0)'],
    ['a move list off the board', '9,9\n20,0\n', 'line 2: "20,0" is off the 20 x 20 board'],
    ['a move list with a cell twice', '9,9\n8,8\n9,9\n', 'line 3: "9,9" (move 3) is on a taken cell'],
    ['a list in the players\' notation with a cell twice', 'h8 i9\nh8', 'line 2: "h8" (move 3) is on a taken cell'],
    ['an SGF file', '(;GM[4]SZ[15];B[hh]\n;W[hh])', 'line 2: W[hh] is on a taken cell'],
  ];
  for (const [name, text, want] of cases) assert.deepEqual(readGame(text, 20), { error: want }, name);
});

test('written, then read, a game comes back the same', () => {
  const games = [
    { size: 20, moves: [{ x: 10, y: 10, ms: 0 }, { x: 9, y: 9, ms: 41 }, { x: 0, y: 19, ms: 0 }, { x: 19, y: 0, ms: 7 }], names: ['quintet', 'You'] },
    { size: 15, moves: [{ x: 14, y: 14, ms: 0 }, { x: 0, y: 0, ms: 3 }], names: ['You', 'quintet'] },
    { size: 19, moves: [], names: ['You', 'quintet'] },
  ];
  for (const g of games) assert.deepEqual(readGame(writeRecord(g), 20), { game: { ...g, timeout: null } });
  assert.equal(writeRecord(games[1]), 'Piskvorky 15x15, 11:11, 0\n15,15,0\n1,1,3\nYou\nquintet\n-1\n');
  const plain = games[0].moves.map(({ x, y }) => ({ x, y }));
  assert.deepEqual(readGame(writeMoveList(plain), 20).game.moves, plain);
});

test('a loss on time ends the record with 15, as piskvork writes it; read back, the side to move lost', () => {
  const moves = [{ x: 9, y: 9, ms: 1200 }, { x: 10, y: 10, ms: 900 }, { x: 8, y: 8, ms: 60000 }];
  const text = writeRecord({ size: 15, moves, names: ['Ann', 'Bob'], timeout: true });
  assert.equal(text, 'Piskvorky 15x15, 11:11, 0\n10,10,1200\n11,11,900\n9,9,60000\nAnn\nBob\n15\n');
  assert.equal(readGame(text, 20).game.timeout, 2, 'white was to move');
  assert.equal(readGame(writeRecord({ size: 15, moves: moves.slice(0, 2), names: ['Ann', 'Bob'], timeout: true }), 20).game.timeout, 1);
  // Other endings a manager writes say nothing of the clock; after a five, 15 cannot be a loss on time.
  for (const end of ['0', '-1', '-2', '9']) assert.equal(readGame(rec(HEAD, '10,10,0', 'A', 'B', end), 20).game.timeout, null, end);
  assert.equal(readGame(rec(HEAD, ...FIVE, 'A', 'B', '15'), 20).game.timeout, null);
});

test('which side the names give the brain', () => {
  const cases = [[['quintet', 'You'], true], [['You', 'pbrain-quintet 1.0'], false], [['a', 'b'], null], [['quintet', 'quintet'], null], [['', ''], null]];
  for (const [names, want] of cases) assert.equal(brainFirstByNames(names), want, names.join('/'));
});

test('an opened record keeps both names and every move\'s time when saved again', () => {
  const text = rec('Piskvorky 15x15, 11:11, 0', '8,8,1520', '9,9,310', '7,7,12044', 'Alice', 'Bob', '-1');
  const read = readGame(text, 20);
  assert.deepEqual(read.game.names, ['Alice', 'Bob']);
  assert.equal(brainFirstByNames(read.game.names), null, 'two other players');
  assert.equal(writeRecord(read.game), `${text}\n`);
});

test('under renju a record with a black foul is refused at its line', () => {
  const moves = [[5, 5], [0, 0], [6, 5], [0, 2], [7, 6], [0, 4], [7, 7], [0, 6], [7, 5]].map(([x, y]) => `${x + 1},${y + 1},0`);
  assert.deepEqual(readGame(rec(HEAD, ...moves, ...NAMES), 20, 'renju'), { error: 'line 10: black may not play 8,6 under renju (double three)' });
  assert.equal(readGame(rec(HEAD, ...moves, ...NAMES), 20, 'freestyle').error, undefined);
});
