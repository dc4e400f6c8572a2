import './load-rules.js';
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createForcedFinder } from '../../page/js/forced-finder.js';
import { createSolverClient } from '../../page/js/solver-client.js';
import { positionOf } from '../../page/js/forced-win.js';
import { spawnSolver } from './solver-worker.js';
import { THREES as GAME, xy } from './solver-positions.js';

const client = createSolverClient({ spawn: spawnSolver });
after(() => client.close());
const settled = (finder) => new Promise((resolve) => {
  const check = () => (finder.state.phase === 'solving' ? setTimeout(check, 2) : resolve(finder.state));
  check();
});

const THREES = positionOf(GAME);
const LATER = positionOf({ ...GAME, moves: [...GAME.moves, ...xy('5,8')] });
const VCT = { side: 'to-move', kind: 'VCT' };

test('a forced win found is shown to its end; a defence chosen and a step are kept for the position', async () => {
  const finder = createForcedFinder({ client, now: () => 0 });
  finder.find(THREES, VCT);
  assert.equal(finder.state.phase, 'solving');
  const s = await settled(finder);
  assert.deepEqual([s.phase, s.answer.outcome, s.step], ['shown', 'found', 11]);
  const main = s.line.map(({ x, y }) => `${x},${y}`);
  assert.equal(s.line[3].replies.length, 4, 'white has four defences at its second turn');
  finder.choose(1, 2);
  assert.notDeepEqual(s.line.map(({ x, y }) => `${x},${y}`), main);
  assert.equal(s.line[3].chosen, 2);
  assert.equal(s.step, s.line.length);
  finder.step('back');
  finder.step('back');
  const shown = s.line.length - 2;
  // Away and back: the answer, the defence and the step come back without a solve.
  finder.follow(LATER, VCT);
  assert.deepEqual([s.phase, s.line.length], ['idle', 0]);
  finder.follow(THREES, VCT);
  assert.deepEqual([s.phase, s.line[3].chosen, s.step], ['shown', 2, shown]);
  // Another kind for the same position is another question.
  finder.follow(THREES, { side: 'to-move', kind: 'VCF' });
  assert.equal(s.phase, 'idle');
});

// The page follows the position shown as it draws, which must not ask for another drawing.
test('following the position shown asks for no drawing', () => {
  let changes = 0;
  const finder = createForcedFinder({ client, now: () => 0, onChange: () => { changes += 1; } });
  for (let i = 0; i < 3; i++) finder.follow(LATER, VCT);
  finder.follow(null, VCT);
  finder.follow(null, VCT);
  assert.equal(changes, 0);
});

test('a solve under way is cancelled by Cancel, by another Find, and by stepping away', async () => {
  const finder = createForcedFinder({ client, now: () => 0 });
  // A VCT that spends its whole budget, cancelled at once.
  finder.find(LATER, { side: 'other', kind: 'VCT' });
  finder.cancel();
  const s = await settled(finder);
  assert.deepEqual([s.phase, s.answer.outcome], ['shown', 'cancelled']);
  finder.follow(THREES, VCT);
  assert.equal(s.phase, 'idle', 'a cancelled solve is not kept');
  finder.find(LATER, { side: 'other', kind: 'VCT' });
  finder.find(THREES, VCT);
  assert.equal((await settled(finder)).answer.outcome, 'found');
  finder.find(LATER, { side: 'other', kind: 'VCT' });
  finder.follow(THREES, VCT);
  assert.deepEqual([s.phase, s.answer.outcome], ['shown', 'found']);
  assert.equal(client.busy(), false);
});
