import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { encodeGame, decodeGame } from '../../page/js/share.js';
import { EMPTY_START, BLACK, WHITE } from '../../page/js/game.js';
import { readyGame } from './fake-brain.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));

const base = { brainFirst: false, brainOff: false, turnMs: 5000, size: 20, rule: 'freestyle', start: EMPTY_START, moves: [] };

test('a game survives the address', () => {
  const games = [
    { ...base, brainFirst: false, turnMs: 5000, size: 20, moves: [] },
    { ...base, brainFirst: true, turnMs: 500, size: 20, moves: m([9, 9], [0, 19], [19, 0]) },
    { ...base, brainFirst: false, turnMs: 30000, size: 15, moves: m([10, 10], [14, 0]) },
    { ...base, brainFirst: true, turnMs: 200, size: 19, moves: [] },
    { ...base, rule: 'renju', brainOff: true, moves: m([1, 1]),
      start: { first: WHITE, stones: [{ x: 7, y: 7, colour: BLACK }, { x: 8, y: 8, colour: BLACK }, { x: 9, y: 9, colour: WHITE }] } },
    { ...base, rule: 'caro', start: { first: BLACK, stones: [{ x: 0, y: 0, colour: WHITE }] } },
    { ...base, start: { first: WHITE, stones: [] } },
  ];
  for (const g of games) assert.deepEqual(decodeGame(encodeGame(g)), { ...g, error: null });
  assert.equal(encodeGame(games[1]), '#first=brain&time=500&moves=9,9;0,19;19,0');
  assert.equal(encodeGame(games[2]), '#first=you&time=30000&size=15&moves=10,10;14,0');
  assert.equal(encodeGame(games[4]), '#first=you&time=5000&brain=off&rule=renju&black=7,7;8,8&white=9,9&next=white&moves=1,1');
  assert.equal(encodeGame(games[6]), '#first=you&time=5000&next=white');
});

test('reading an address by hand or mangled', () => {
  const d = { ...base, error: null };
  const cases = [
    ['', d],
    ['#', d],
    ['#moves=1,2', { ...d, moves: m([1, 2]) }],
    ['#first=brain&moves=1%2C2%3B3%2C4', { ...d, brainFirst: true, moves: m([1, 2], [3, 4]) }],
    ['#moves=1,2;3,4&time=2000&x=y', { ...d, turnMs: 2000, moves: m([1, 2], [3, 4]) }],
    ['#first=nobody', { ...d, error: 'unknown first player "nobody"' }],
    ['#time=10', { ...d, error: 'turn time "10" is not 50..600000 ms' }],
    ['#time=abc', { ...d, error: 'turn time "abc" is not 50..600000 ms' }],
    ['#moves=1,2;3;5,6', { ...d, moves: m([1, 2]), error: 'move 2 "3" is not x,y' }],
    ['#moves=1,2;-3,4', { ...d, moves: m([1, 2]), error: 'move 2 "-3,4" is not x,y' }],
    ['#moves=%E0%A4%A', { ...d, error: 'unreadable moves' }],
    ['#size=19&moves=18,18', { ...d, size: 19, moves: m([18, 18]) }],
    ['#size=16', { ...d, error: 'board size "16" is not one of 15, 19, 20' }],
    ['#size=', { ...d, error: 'board size "" is not one of 15, 19, 20' }],
    ['#rule=gomoku', { ...d, error: 'unknown rule "gomoku"' }],
    ['#black=3,3;4,4&white=5,5', { ...d, start: { first: WHITE, stones: [{ x: 3, y: 3, colour: BLACK }, { x: 4, y: 4, colour: BLACK }, { x: 5, y: 5, colour: WHITE }] } }],
    ['#white=5,5&next=red', { ...d, start: { first: BLACK, stones: [{ x: 5, y: 5, colour: WHITE }] }, error: '"next=red" is neither black nor white' }],
    ['#next=black', d],
    // A set-up no editor could make is dropped, and the game starts from the empty board.
    ['#black=9,9;25,3', { ...d, error: 'set-up dropped: the stone 25,3 is off the 20 x 20 board' }],
    ['#black=14,14;15,0&size=15', { ...d, size: 15, error: 'set-up dropped: the stone 15,0 is off the 15 x 15 board' }],
    ['#black=9,9&white=9,9', { ...d, error: 'set-up dropped: two stones on 9,9' }],
    ['#black=0,0;1,0;2,0;3,0;4,0&white=0,1;1,1;2,1;3,1', { ...d, error: 'set-up dropped: black has won already: there is nothing to play' }],
    ['#rule=renju&black=7,7;8,8&white=1,1&next=black', { ...d, rule: 'renju',
      error: 'set-up dropped: under renju the brain takes black to be the side to move exactly when both colours have as many stones, and here black is to move with 2 black and 1 white' }],
  ];
  for (const [hash, want] of cases) assert.deepEqual(decodeGame(hash), want, hash);
});

test('restoring a shared game: where the brain picks up', () => {
  const cases = [
    ['your turn: nothing sent', '#moves=9,9;10,10', [], 'you', null],
    ['brain\'s turn after one stone: TURN', '#moves=9,9', ['TURN 9,9'], 'thinking', null],
    ['brain\'s turn later: the position', '#moves=9,9;10,10;8,8', ['BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE'], 'thinking', null],
    ['brain opens on an empty board', '#first=brain', ['BEGIN'], 'thinking', null],
    ['taken cell: the moves before it', '#moves=9,9;10,10;8,8;9,9', ['BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE'], 'thinking',
      'Shared game cut short: move 4 (9,9) is on a taken cell.'],
    ['off the board', '#moves=9,9;25,1', ['TURN 9,9'], 'thinking', 'Shared game cut short: move 2 (25,1) is off the board.'],
    ['a finished game is shown, not played on', '#moves=0,0;9,9;1,0;9,10;2,0;9,11;3,0;9,12;4,0', [], 'over', null],
    ['moves after the end are dropped', '#moves=0,0;9,9;1,0;9,10;2,0;9,11;3,0;9,12;4,0;5,5', [], 'over',
      'Shared game cut short: move 10 (5,5) comes after the end of the game.'],
  ];
  for (const [name, hash, lines, phase, problem] of cases) {
    const { f, c, st } = readyGame();
    c.begin(decodeGame(hash));
    assert.deepEqual(f.take(), lines, name);
    assert.equal(st.phase, phase, name);
    assert.equal(st.problem?.text ?? null, problem, name);
  }
});

test('a shared game on a smaller board: its size goes to the brain, and off-board moves are cut', () => {
  const { f, c, st } = readyGame();
  c.begin(decodeGame('#size=15&moves=7,7;8,8;14,14;15,3'));
  assert.equal(st.size, 15);
  assert.equal(st.cells.length, 225);
  assert.deepEqual(f.take(), ['START 15', 'BOARD', '7,7,2', '8,8,1', '14,14,2', 'DONE']);
  assert.equal(st.problem.text, 'Shared game cut short: move 4 (15,3) is off the board.');
  f.say('OK', '3,3');
  assert.equal(c.play(15, 0), false, 'off the 15 x 15 board');
  assert.equal(c.play(14, 0), true);
  assert.deepEqual(f.take(), ['TURN 14,0']);
  // Undo keeps the size; a new game at 20 tells the brain.
  f.say('2,2');
  c.undo();
  assert.equal(st.size, 15);
  c.play(0, 14);
  assert.deepEqual(f.take(), ['START 15', 'BOARD', '7,7,2', '8,8,1', '14,14,2', '3,3,1', '0,14,2', 'DONE']);
  f.say('OK', '1,1');
  c.begin({ size: 20 });
  assert.deepEqual(f.take(), ['START 20']);
  assert.equal(st.cells.length, 400);
});

test('a restored finished game knows who won', () => {
  const { c, st } = readyGame();
  c.begin(decodeGame('#first=brain&moves=0,0;9,9;1,0;9,10;2,0;9,11;3,0;9,12;4,0'));
  assert.equal(st.result.by, 'brain');
  assert.equal(st.result.lines[0].length, 5);
});
