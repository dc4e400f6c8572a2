import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHint } from '../../page/js/hint.js';
import { fakeBrain } from './fake-brain.js';

const m = (...pairs) => pairs.map(([x, y]) => ({ x, y }));
const position = (moves, extra = {}) => ({ moves, brainFirst: false, size: 20, turnMs: 5000, ...extra });

test('the hint asks a second brain for the move of the side to move, as its own side', () => {
  const cases = [
    ['empty board, the person opens', position([]), ['BEGIN'], '10,10', { x: 10, y: 10 }],
    ['the brain opened: its stone is the other side\'s', position(m([10, 10]), { brainFirst: true }), ['TURN 10,10'], '9,9', { x: 9, y: 9 }],
    ['later, on a 15 x 15 board', position(m([7, 7], [8, 8]), { size: 15, turnMs: 30000 }),
      ['BOARD', '7,7,1', '8,8,2', 'DONE'], '6,6', { x: 6, y: 6 }],
    ['white to move in a set-up under renju', position([], { rule: 'renju', start: { first: 2, stones: [{ x: 5, y: 5, colour: 1 }, { x: 6, y: 6, colour: 2 }, { x: 7, y: 7, colour: 1 }] } }),
      ['INFO rule 4', 'BOARD', '5,5,2', '6,6,1', '7,7,2', 'DONE'], '4,4', { x: 4, y: 4 }],
  ];
  for (const [name, pos, request, reply, move] of cases) {
    const f = fakeBrain();
    const h = createHint({ spawn: f.spawn, now: f.now });
    h.ask(pos);
    assert.equal(h.state.phase, 'thinking', name);
    f.say('MESSAGE started!');
    assert.deepEqual(f.take(), [`START ${pos.size}`, `INFO timeout_turn ${pos.turnMs}`, 'INFO timeout_match 0', ...(pos.rule ? [] : ['INFO rule 0']), ...request], name);
    f.say('OK', reply);
    assert.deepEqual([h.state.phase, h.state.move], ['shown', move], name);
  }
});

test('a hint for an old position is dropped; a bad reply is said', () => {
  const f = fakeBrain();
  const h = createHint({ spawn: f.spawn, now: f.now });
  h.ask(position(m([9, 9])));
  f.say('MESSAGE started!');
  h.ask(position(m([9, 9]))); // the same position: asked once
  assert.equal(f.spawned, 1);
  h.ask(position(m([9, 9], [10, 10], [8, 8])));
  assert.equal(f.spawned, 2, 'a brain busy with the old position is replaced');
  f.say('MESSAGE started!');
  f.take();
  f.say('OK', '9,9');
  assert.equal(h.state.phase, 'failed');
  assert.match(h.state.problem, /9,9 is on a taken cell/);
  h.clear();
  assert.deepEqual([h.state.phase, h.state.move], ['idle', null]);
});

test('under renju a hint on a cell forbidden to black is not shown', () => {
  const f = fakeBrain();
  const h = createHint({ spawn: f.spawn, now: f.now });
  h.ask(position(m([5, 5], [0, 0], [6, 5], [0, 2], [7, 6], [0, 4], [7, 7], [0, 6]), { rule: 'renju' }));
  f.say('MESSAGE started!', 'OK', '7,5');
  assert.equal(h.state.phase, 'failed');
  assert.match(h.state.problem, /7,5 is forbidden to black under renju \(double three\)/);
});

test('two set-ups with the same cells and the colours swapped are two positions to the hint', () => {
  const h = createHint({ spawn: fakeBrain().spawn, now: () => 0 });
  const setUp = (a, b) => position([], { start: { first: 1, stones: [{ x: 5, y: 5, colour: a }, { x: 6, y: 6, colour: b }] } });
  assert.notEqual(h.keyOf(setUp(1, 2)), h.keyOf(setUp(2, 1)));
  assert.equal(h.keyOf(setUp(1, 2)), h.keyOf(setUp(1, 2)));
});
