import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createController } from '../../page/js/controller.js';
import { fakeBrain, readyGame, playOut } from './fake-brain.js';

const coords = (st) => st.moves.map((m) => `${m.x},${m.y}`).join(' ');

test('nothing is posted before the brain has loaded; then the greeting, in order', () => {
  const f = fakeBrain();
  const c = createController({ spawn: f.spawn, now: f.now });
  assert.equal(c.play(9, 9), true); // the person may open while the brain loads
  assert.deepEqual(f.take(), []);
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 20', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'ABOUT', 'TURN 9,9']);
  f.say('OK', 'MESSAGE Total Templates: 164', 'name="quintet"', 'MESSAGE move2 10,10', '10,10');
  assert.equal(c.state.brainName, 'name="quintet"');
  assert.equal(coords(c.state), '9,9 10,10');
  assert.equal(c.state.phase, 'you');
});

test('a game by TURN lines; clicks are refused while the brain thinks and on taken cells', () => {
  const { f, c, st } = readyGame();
  assert.equal(c.play(9, 9), true);
  assert.deepEqual(f.take(), ['TURN 9,9']);
  assert.equal(st.phase, 'thinking');
  assert.equal(c.play(5, 5), false);
  f.say('10,10');
  assert.equal(c.play(10, 10), false);
  assert.equal(c.play(8, 8), true);
  assert.deepEqual(f.take(), ['TURN 8,8']);
  assert.equal(coords(st), '9,9 10,10 8,8');
});

// Undo takes back the person's last move and everything after it; the brain's board is
// then rebuilt at its next turn.
test('undo and the position sent at the brain\'s next turn', () => {
  const cases = [
    ['person first, after the brain\'s reply', false, [[9, 9], [10, 10], [8, 8], [11, 11]], 1, [5, 5],
      '9,9 10,10', ['START 20', 'BOARD', '9,9,2', '10,10,1', '5,5,2', 'DONE']],
    ['two undos', false, [[9, 9], [10, 10], [8, 8], [11, 11]], 2, [5, 5],
      '', ['START 20', 'TURN 5,5']],
    ['brain first', true, [[9, 9], [8, 8], [10, 10], [7, 7], [11, 11]], 1, [3, 3],
      '9,9 8,8 10,10', ['START 20', 'BOARD', '9,9,1', '8,8,2', '10,10,1', '3,3,2', 'DONE']],
    ['brain first, back to its opening stone', true, [[9, 9], [8, 8], [10, 10]], 1, [3, 3],
      '9,9', ['START 20', 'BOARD', '9,9,1', '3,3,2', 'DONE']],
    ['person won: only the winning stone goes, the brain still knows the rest', false,
      [[0, 0], [9, 9], [1, 0], [9, 10], [2, 0], [9, 11], [3, 0], [9, 12], [4, 0]], 1, [5, 5],
      '0,0 9,9 1,0 9,10 2,0 9,11 3,0 9,12', ['TURN 5,5']],
    ['brain won: its stone and the person\'s last', false,
      [[0, 0], [9, 9], [1, 1], [9, 10], [2, 3], [9, 11], [3, 7], [9, 12], [4, 4], [9, 13]], 1, [9, 14],
      '0,0 9,9 1,1 9,10 2,3 9,11 3,7 9,12', ['START 20', 'BOARD', '0,0,2', '9,9,1', '1,1,2', '9,10,1', '2,3,2', '9,11,1', '3,7,2', '9,12,1', '9,14,2', 'DONE']],
  ];
  for (const [name, brainFirst, moves, undos, next, left, lines] of cases) {
    const { f, c, st } = readyGame();
    c.begin({ brainFirst });
    playOut(f, c, moves);
    for (let i = 0; i < undos; i++) assert.equal(c.undo(), true, name);
    assert.equal(coords(st), left, name);
    assert.equal(st.phase, 'you', name);
    assert.equal(st.result, null, name);
    f.take();
    assert.equal(c.play(...next), true, name);
    assert.deepEqual(f.take(), lines, name);
  }
});

test('nothing to undo before the person has moved', () => {
  const { f, c, st } = readyGame();
  assert.equal(c.undo(), false);
  c.begin({ brainFirst: true });
  f.say('9,9');
  assert.equal(c.undo(), false);
  assert.equal(coords(st), '9,9');
});

test('undo while the brain thinks: a new brain, the person\'s move taken back', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10], [8, 8]]);
  assert.equal(st.phase, 'thinking');
  f.take();
  assert.equal(c.undo(), true);
  assert.equal(f.terminated, 1);
  assert.equal(f.spawned, 2);
  assert.equal(coords(st), '9,9 10,10');
  assert.equal(c.play(7, 7), true);
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 20', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'ABOUT',
    'BOARD', '9,9,2', '10,10,1', '7,7,2', 'DONE']);
});

test('a reply that is no legal move pauses the game and leaves it as it was', () => {
  const bad = [
    ['9,9', 'the move 9,9 is on a taken cell'],
    ['20,3', 'the move 20,3 is off the board'],
    ['ERROR no time', 'the brain reported an error: ERROR no time'],
    ['UNKNOWN', 'the reply "UNKNOWN" is not a move'],
    ['ten,ten', 'the reply "ten,ten" is not a move'],
  ];
  for (const [reply, why] of bad) {
    const { f, c, st } = readyGame();
    playOut(f, c, [[9, 9], [10, 10], [8, 8]]);
    f.take();
    f.say(reply);
    assert.equal(st.phase, 'halted', reply);
    assert.equal(st.problem.kind, 'illegal', reply);
    assert.match(st.problem.text, new RegExp(why.replace(/[()]/g, '\\$&')), reply);
    assert.equal(coords(st), '9,9 10,10 8,8', reply);
    assert.equal(c.play(1, 1), false, reply);
    // Asking again sends the whole position to a clean board.
    assert.equal(c.retry(), true, reply);
    assert.deepEqual(f.take(), ['START 20', 'BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE'], reply);
    f.say('OK', '7,7');
    assert.equal(coords(st), '9,9 10,10 8,8 7,7', reply);
    assert.equal(st.phase, 'you', reply);
  }
});

test('undo after a refused reply takes back the person\'s move', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10], [8, 8]]);
  f.say('10,10');
  assert.equal(c.undo(), true);
  assert.equal(coords(st), '9,9 10,10');
  f.take();
  c.play(1, 1);
  assert.deepEqual(f.take(), ['START 20', 'BOARD', '9,9,2', '10,10,1', '1,1,2', 'DONE']);
});

test('a late reply is played and marked; the time runs from the request line', () => {
  const { f, c, st } = readyGame();
  c.setTurnMs(500);
  f.clock = 100;
  c.play(9, 9);
  assert.deepEqual(f.take(), ['INFO timeout_turn 500', 'TURN 9,9']);
  f.clock = 601;
  f.say('10,10');
  assert.deepEqual(st.moves[1], { ...st.moves[1], ms: 501, late: true });
  assert.equal(st.problem.kind, 'late');
  f.clock = 700;
  c.play(8, 8);
  f.clock = 1200;
  f.say('11,11');
  assert.equal(st.moves[3].late, false);
  assert.equal(st.moves[3].ms, 500);
});

test('a brain that fails is replaced when asked again', () => {
  const { f, c, st } = readyGame();
  c.play(9, 9);
  f.take();
  f.onFailure('RuntimeError: unreachable');
  assert.equal(st.phase, 'halted');
  assert.equal(st.problem.kind, 'failure');
  f.say('10,10'); // a dead brain's lines are not read
  assert.equal(coords(st), '9,9');
  c.retry();
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 20', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'ABOUT', 'TURN 9,9']);
});

test('new game: the same brain when idle, a new one while it thinks', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10]]);
  f.take();
  c.begin({ brainFirst: true });
  assert.deepEqual(f.take(), ['START 20', 'BEGIN']);
  assert.equal(f.spawned, 1);
  assert.equal(st.phase, 'thinking');
  c.begin({ brainFirst: false, turnMs: 300 });
  assert.equal(f.spawned, 2);
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 20', 'INFO timeout_turn 300', 'INFO timeout_match 0', 'INFO rule 0', 'ABOUT']);
  assert.equal(coords(st), '');
  assert.equal(st.phase, 'you');
});

test('the brain\'s report goes with its move', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10], [8, 8]]);
  f.say('MESSAGE Node 1 of 2 Finished: 3ms');
  assert.deepEqual(st.thinking.progress, { done: 1, of: 2 });
  f.say('MESSAGE Move Time: 40', 'MESSAGE A-B-minmax count: 900', 'MESSAGE ScoreBoard Count: 850',
    'MESSAGE Max Ply Depth Seen: 5, Co-ords: 12 - 12 (60)', 'MESSAGE Max Ply Depth Seen: 5, Co-ords: 8 - 8 (70)', '7,7');
  const r = st.moves[3].report;
  assert.deepEqual(r.candidates, [{ x: 11, y: 11, score: 60 }, { x: 7, y: 7, score: 70 }]);
  assert.equal(r.nodes, 900);
  assert.equal(r.timeMs, 40);
  assert.equal(st.thinking, null);
});

test('a full board is a draw', () => {
  const { f, c, st } = readyGame();
  const first = [], second = [];
  for (let y = 0; y < 20; y++) for (let x = 0; x < 20; x++) ((x + 2 * y) % 4 < 2 ? first : second).push([x, y]);
  playOut(f, c, first.flatMap((m, i) => [m, second[i]]));
  assert.deepEqual(st.result, { draw: true });
  assert.equal(st.phase, 'over');
  assert.equal(c.play(0, 0), false);
});

test('after a failed brain, undo and play go to a new brain', () => {
  const { f, c, st } = readyGame();
  playOut(f, c, [[9, 9], [10, 10], [8, 8]]);
  f.take();
  f.onFailure('out of memory');
  assert.equal(c.undo(), true);
  assert.equal(coords(st), '9,9 10,10');
  c.play(7, 7);
  assert.equal(f.spawned, 2);
  assert.equal(st.phase, 'thinking');
  f.say('MESSAGE started!');
  assert.deepEqual(f.take(), ['START 20', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'ABOUT',
    'BOARD', '9,9,2', '10,10,1', '7,7,2', 'DONE']);
});

test('the rule: told to the brain, a forbidden click refused with its reason, a foul reply refused', () => {
  const { f, c, st } = readyGame();
  c.begin({ rule: 'renju' });
  assert.deepEqual(f.take(), []);
  playOut(f, c, [[5, 5], [0, 0], [6, 5], [0, 2], [7, 6], [0, 4], [7, 7], [0, 6]]);
  assert.deepEqual(f.take().slice(0, 2), ['INFO rule 4', 'TURN 5,5']);
  assert.equal(c.play(7, 5), false);
  assert.deepEqual(st.problem, { kind: 'foul', text: 'Black may not play 7,5 under renju: double three.' });
  assert.equal(st.moves.length, 8);
  // The brain as black may not foul either.
  const b = readyGame();
  b.c.begin({ rule: 'renju', brainFirst: true });
  playOut(b.f, b.c, [[5, 5], [0, 0], [6, 5], [0, 2], [7, 6], [0, 4], [7, 7], [0, 6]]);
  b.f.say('7,5');
  assert.equal(b.st.phase, 'halted');
  assert.match(b.st.problem.text, /forbidden to black under renju \(double three\)/);
});

test('two people: no brain asked, either side clicks, the result names the colour', () => {
  const { f, c, st } = readyGame();
  c.begin({ brainOff: true });
  f.take();
  playOut(f, c, [[0, 0], [0, 1], [1, 0], [1, 1], [2, 0], [2, 1], [3, 0], [3, 1]]);
  assert.equal(c.undo(), true);
  assert.equal(st.moves.length, 7);
  assert.equal(c.play(3, 1), true);
  assert.equal(c.play(4, 0), true);
  assert.deepEqual(f.take(), []);
  assert.equal(st.result.colour, 1);
  assert.equal(st.result.by, null);
});

test('a set-up position: its stones go to the brain in BOARD, white to move', () => {
  const { f, c, st } = readyGame();
  const start = { first: 2, stones: [{ x: 9, y: 9, colour: 1 }, { x: 10, y: 10, colour: 2 }, { x: 8, y: 8, colour: 1 }] };
  c.begin({ start, brainFirst: true });
  assert.deepEqual(f.take(), ['BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE']);
  f.say('7,7');
  assert.equal(st.cells[7 * 20 + 7], 2, 'the brain played white');
  assert.equal(c.play(11, 11), true);
  assert.equal(st.cells[11 * 20 + 11], 1);
  assert.deepEqual(f.take(), ['TURN 11,11']);
});

test('the person\'s time goes with each move', () => {
  const { f, c, st } = readyGame();
  f.clock = 1000;
  c.begin({});
  f.clock = 3500;
  c.play(9, 9);
  f.clock = 3600;
  f.say('10,10');
  f.clock = 4800;
  c.play(8, 8);
  assert.deepEqual(st.moves.map((m) => m.ms), [2500, 100, 1200]);
});
