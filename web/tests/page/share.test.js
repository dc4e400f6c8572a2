import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { encodeGame, decodeGame } from '../../page/js/share.js';
import { EMPTY_START, BLACK, WHITE } from '../../page/js/game.js';
import { readyGame } from './fake-brain.js';
import { ROOT, treeFromMoves, followMoves, endAt, goTo, promote, lineMoves, mainMoves, viewOf } from '../../page/js/variation-tree.js';
import { shape as treeShape } from './tree-shape.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));

const base = { brainFirst: false, brainOff: false, turnMs: 5000, size: 20, rule: 'freestyle', start: EMPTY_START, moves: [],
  names: null, clock: null, timeout: null, tree: null };

test('a game survives the address', () => {
  const games = [
    { ...base, brainFirst: false, turnMs: 5000, size: 20, moves: [] },
    { ...base, brainFirst: true, turnMs: 500, size: 20, moves: m([9, 9], [0, 19], [19, 0]) },
    { ...base, brainFirst: false, turnMs: 30000, size: 15, moves: m([10, 10], [14, 0]) },
    { ...base, brainFirst: true, turnMs: 200, size: 19, moves: [] },
    { ...base, rule: 'renju', brainOff: true, moves: m([1, 1]),
      start: { first: WHITE, stones: [{ x: 7, y: 7, colour: BLACK }, { x: 8, y: 8, colour: BLACK }, { x: 9, y: 9, colour: WHITE }] } },
    { ...base, rule: 'caro', start: { first: WHITE, stones: [{ x: 0, y: 0, colour: BLACK }] } },
  ];
  for (const g of games) assert.deepEqual(decodeGame(encodeGame(g)), { ...g, error: null });
  // Names, a time control with the moves' times, and a loss on time.
  const timed = { ...base, brainOff: true, names: ['Ann & Co', 'Bob'], clock: { baseMs: 180000, incMs: 2000 },
    moves: [{ x: 9, y: 9, ms: 1200 }, { x: 10, y: 10, ms: 31000 }] };
  const link = encodeGame({ ...timed, result: { colour: WHITE, timeout: BLACK } });
  assert.equal(link, '#first=you&time=5000&brain=off&name-black=Ann%20%26%20Co&name-white=Bob&clock=180+2&moves=9,9;10,10&times=1200;31000&timeout=black');
  assert.deepEqual(decodeGame(link), { ...timed, timeout: BLACK, error: null });
  assert.equal(encodeGame(games[1]), '#first=brain&time=500&moves=9,9;0,19;19,0');
  assert.equal(encodeGame(games[2]), '#first=you&time=30000&size=15&moves=10,10;14,0');
  assert.equal(encodeGame(games[4]), '#first=you&time=5000&brain=off&rule=renju&black=7,7;8,8&white=9,9&next=white&moves=1,1');
});

test('reading an address by hand or mangled', () => {
  const d = { ...base, error: null };
  const cases = [
    ['', d],
    ['#', d],
    ['#moves=1,2', { ...d, moves: m([1, 2]) }],
    ['#first=brain&moves=1%2C2%3B3%2C4', { ...d, brainFirst: true, moves: m([1, 2], [3, 4]) }],
    ['#moves=1,2;3,4&time=2000', { ...d, turnMs: 2000, moves: m([1, 2], [3, 4]) }],
    // Every part the page cannot keep as written is named, with what is played instead.
    ['#moves=1,2&x=y&first', { ...d, moves: m([1, 2]), error: 'unknown part "x=y" is left out; unknown first player "": you move first' }],
    ['#first=nobody', { ...d, error: 'unknown first player "nobody": you move first' }],
    ['#time=10', { ...d, error: 'turn time "10" is not 50..600000 ms: 5000 ms is used' }],
    ['#time=abc', { ...d, error: 'turn time "abc" is not 50..600000 ms: 5000 ms is used' }],
    ['#moves=1,2;3;5,6', { ...d, moves: m([1, 2]), error: 'move 2 "3" is not x,y: the moves before it are kept' }],
    ['#moves=1,2;-3,4', { ...d, moves: m([1, 2]), error: 'move 2 "-3,4" is not x,y: the moves before it are kept' }],
    ['#moves=%E0%A4%A', { ...d, error: 'the moves part could not be read: it is left out' }],
    ['#size=19&moves=18,18', { ...d, size: 19, moves: m([18, 18]) }],
    ['#size=16', { ...d, error: 'board size "16" is not one of 15, 19, 20: 20 x 20 is used' }],
    ['#size=', { ...d, error: 'board size "" is not one of 15, 19, 20: 20 x 20 is used' }],
    ['#rule=gomoku', { ...d, error: 'unknown rule "gomoku": freestyle is used' }],
    ['#brain=maybe', { ...d, error: '"brain=maybe" is neither on nor off: the brain plays' }],
    ['#black=3,3;4,4&white=5,5', { ...d, start: { first: WHITE, stones: [{ x: 3, y: 3, colour: BLACK }, { x: 4, y: 4, colour: BLACK }, { x: 5, y: 5, colour: WHITE }] } }],
    ['#black=5,5&next=red', { ...d, start: { first: WHITE, stones: [{ x: 5, y: 5, colour: BLACK }] },
      error: '"next=red" is neither black nor white: the stones\' counts say who is to move' }],
    ['#black=5,5;x', { ...d, start: { first: WHITE, stones: [{ x: 5, y: 5, colour: BLACK }] },
      error: 'black stone 2 "x" is not x,y: the black stones before it are kept' }],
    ['#next=black', d],
    // A set-up no editor could make is dropped, and the game starts from the empty board.
    ['#black=9,9;25,3', { ...d, error: 'set-up dropped: the stone 25,3 is off the 20 x 20 board' }],
    ['#black=14,14;15,0&size=15', { ...d, size: 15, error: 'set-up dropped: the stone 15,0 is off the 15 x 15 board' }],
    ['#black=9,9&white=9,9', { ...d, error: 'set-up dropped: two stones on 9,9' }],
    ['#black=0,0;1,0;2,0;3,0;4,0&white=0,1;1,1;2,1;3,1', { ...d, error: 'set-up dropped: black has won already: there is nothing to play' }],
    // Nor is one that no game reaches, under any rule.
    ['#rule=renju&black=7,7;8,8&white=1,1&next=black', { ...d, rule: 'renju',
      error: 'set-up dropped: black is to move, but white moves when black has one stone more (2 to 1)' }],
    ['#white=5,5', { ...d, error: 'set-up dropped: white has more stones (1) than black (0), but black moves first' }],
    ['#next=white', { ...d, error: 'set-up dropped: white is to move on the empty board, but black moves first' }],
    ['#name-white=%20Bo%0Ab%20', { ...d, names: ['', 'Bo b'], error: 'white\'s name is kept as "Bo b", on one line of at most 40 characters' }],
    [`#name-black=${'x'.repeat(41)}`, { ...d, names: ['x'.repeat(40), ''], error: `black's name is kept as "${'x'.repeat(40)}", on one line of at most 40 characters` }],
    ['#clock=5+0', { ...d, error: 'time control "5+0" is not a game time of 10 s to 10 h and an increment up to 600 s: the clocks count up' }],
    ['#clock=300+5&moves=1,1;2,2&times=100', { ...d, clock: { baseMs: 300000, incMs: 5000 }, moves: m([1, 1], [2, 2]),
      error: 'the moves\' times are left out (1 times for 2 moves): the clocks count from full time' }],
    ['#clock=300+5&moves=1,1&times=x', { ...d, clock: { baseMs: 300000, incMs: 5000 }, moves: m([1, 1]),
      error: 'the moves\' times are left out (time "x" is not ms): the clocks count from full time' }],
    ['#moves=1,1&times=100', { ...d, moves: m([1, 1]), error: 'the moves\' times are left out: there is no time control' }],
    ['#timeout=red', { ...d, error: '"timeout=red" is neither black nor white: no one ran out of time' }],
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
    // What the link could not keep is said as the cut is.
    ['a dropped set-up and a bad time', '#time=abc&white=3,3&moves=9,9;10,10', [], 'you',
      'Shared game changed: turn time "abc" is not 50..600000 ms: 5000 ms is used; set-up dropped: white has more stones (1) than black (0), but black moves first.'],
    ['and with a cut', '#size=16&moves=9,9;9,9', ['TURN 9,9'], 'thinking',
      'Shared game changed: board size "16" is not one of 15, 19, 20: 20 x 20 is used. Shared game cut short: move 2 (9,9) is on a taken cell.'],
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

test('the game\'s lines survive the address: the main line, the others, the line played', () => {
  const xy = (mv) => `${mv.x},${mv.y}`;
  const shape = (tree) => treeShape(tree, xy);
  const line = (tree) => `${lineMoves(tree).map(xy).join(' ')} | ${viewOf(tree)}`;
  // 1,1 2,2 3,3 4,4 on the main line; 5,5 6,6 from move 2, and 7,7 in place of 6,6.
  let t = treeFromMoves(m([1, 1], [2, 2], [3, 3], [4, 4]));
  t = followMoves(endAt(t, t.nodes[ROOT].children[0]), m([1, 1], [5, 5], [6, 6]));
  t = followMoves(endAt(t, t.nodes[t.nodes[t.nodes[ROOT].children[0]].children[1]].id), m([1, 1], [5, 5], [7, 7]));
  const cases = [
    // [tree, link, line played | view]
    [t, '#first=you&time=5000&brain=off&moves=1,1;2,2;3,3;4,4&lines=1:5,5;6,6/2:7,7&line=2', '1,1 5,5 7,7 | null'],
    [goTo(t, t.nodes[ROOT].children[0]), '#first=you&time=5000&brain=off&moves=1,1;2,2;3,3;4,4&lines=1:5,5;6,6/2:7,7&line=2', '1,1 5,5 7,7 | null'],
    [promote(t, t.end, { toMain: true }), '#first=you&time=5000&brain=off&moves=1,1;5,5;7,7&lines=2:6,6/1:2,2;3,3;4,4', '1,1 5,5 7,7 | null'],
    [endAt(t, t.nodes[ROOT].children[0]), '#first=you&time=5000&brain=off&moves=1,1;2,2;3,3;4,4&lines=1:5,5;6,6/2:7,7&line=0:1', '1,1 | null'],
  ];
  for (const [tree, link, played] of cases) {
    const game = { ...base, brainOff: true, moves: lineMoves(tree), tree };
    assert.equal(encodeGame(game), link);
    const back = decodeGame(link);
    assert.equal(back.error, null, link);
    assert.equal(shape(back.tree), shape(tree), link);
    assert.equal(line(back.tree), played, link);
    assert.deepEqual(back.moves, mainMoves(tree).map(({ x, y }) => ({ x, y })), link);
  }
  assert.equal(encodeGame({ ...base, moves: m([1, 1]), tree: treeFromMoves(m([1, 1])) }), '#first=you&time=5000&moves=1,1', 'one line: no more');
});

test('other lines a link cannot keep are named, the rest played', () => {
  const main = '#brain=off&size=15&moves=7,7;8,8;9,9';
  const lines = (tree) => (tree ? treeShape(tree, (mv) => `${mv.x},${mv.y}`) : null);
  const cases = [
    [`${main}&lines=1:7,7`, '7,7 8,8 9,9', '7,7 8,8 9,9', 'line 1 is left out: its move 2 (h8) is on a taken cell'],
    [`${main}&lines=1:1,1/1:2,2;x`, '7,7 (8,8 9,9) (1,1)', '7,7 8,8 9,9',
      'line 2 "1:2,2;x" is not a count of moves and the moves after them: it and the lines after it are left out'],
    [`${main}&lines=9:1,1`, '7,7 8,8 9,9', '7,7 8,8 9,9', 'line 1 "9:1,1" is not a count of moves and the moves after them: it and the lines after it are left out'],
    [`${main}&lines=1:1,1&line=5`, '7,7 (8,8 9,9) (1,1)', '7,7 8,8 9,9', 'there is no line "5" to play: the main line is played'],
    [`${main}&lines=1:1,1&line=1:4`, '7,7 (8,8 9,9) (1,1)', '7,7 8,8 9,9', 'there is no line "1:4" to play: the main line is played'],
    [`#brain=off&size=15&moves=7,7;7,7&lines=1:1,1&line=1`, '7,7 1,1', '7,7 1,1', 'the main line is cut short: its move 2 (h8) is on a taken cell'],
    [`${main}&clock=300+5&lines=1:1,1`, null, null, 'the other lines are left out: a game on a clock has one line'],
  ];
  const name = (x, y, size) => `${'abcdefghijklmno'[x]}${size - y}`;
  for (const [hash, tree, played, error] of cases) {
    const game = decodeGame(hash, { name });
    assert.equal(lines(game.tree), tree, hash);
    assert.equal(game.tree && lineMoves(game.tree).map((mv) => `${mv.x},${mv.y}`).join(' '), played, hash);
    assert.equal(game.error, error, hash);
  }
});
