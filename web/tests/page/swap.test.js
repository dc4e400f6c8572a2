import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startSwap, turnOf, placeStone, takeBack, choose, swapResult, promptOf } from '../../page/js/swap.js';
import { BLACK, WHITE, colourAt, EMPTY_START, replay } from '../../page/js/game.js';
import { readCell } from '../../page/js/notation.js';

// Runs `steps` ('h8' places a stone, 'black' / 'white' / 'add' chooses, 'back' takes back)
// and says each prompt on the way, then the result.
function run(kind, steps, names, opts) {
  let s = startSwap(kind, 15);
  const said = [promptOf(s, names, opts)];
  for (const st of steps) {
    const cell = readCell(st, 15);
    const r = st === 'back' ? takeBack(s) : cell ? placeStone(s, cell.x, cell.y) : choose(s, st);
    if (r.error) return { said, error: `${st}: ${r.error}` };
    s = r.state;
    said.push(promptOf(s, names, opts));
  }
  return { said, state: s, result: swapResult(s) };
}

test('swap2, every way through', () => {
  const three = ['h8', 'h9', 'i9'];
  const cases = [
    ['second plays white', [...three, 'white'], 'first', 'second', 'h8 h9 i9'],
    ['second takes black', [...three, 'black'], 'second', 'second', 'h8 h9 i9'],
    ['two more, first takes black', [...three, 'add', 'j10', 'g7', 'black'], 'first', 'first', 'h8 h9 i9 j10 g7'],
    ['two more, first takes white', [...three, 'add', 'j10', 'g7', 'white'], 'second', 'first', 'h8 h9 i9 j10 g7'],
  ];
  for (const [name, steps, black, chooser, stones] of cases) {
    const { result, error } = run('swap2', steps);
    assert.equal(error, undefined, name);
    assert.equal(result.black, black, name);
    assert.equal(result.chooser, chooser, name);
    const moves = stones.split(' ').map((n) => readCell(n, 15));
    assert.deepEqual(result.moves, moves, name);
    // The game goes on from the stones as its first moves, white to move.
    assert.equal(replay(result.moves, { size: 15, start: EMPTY_START }).error, null, name);
    assert.equal(colourAt(result.moves.length), WHITE, name);
  }
  assert.deepEqual(run('swap2', [...three, 'add', 'j10', 'g7', 'white'], ['Ann', 'Ben']).said, [
    'Ann: place the first stone (black).',
    'Ann: place the second stone (white).',
    'Ann: place the third stone (black).',
    'Ben: play black, play white, or place two more stones (white, then black) and let Ann choose.',
    'Ben: place the fourth stone (white).',
    'Ben: place the fifth stone (black).',
    'Ann: play black or play white.',
    'Ben plays black, Ann white: white to move.',
  ]);
  // One person against the brain makes every step; the brain plays the colour left.
  assert.deepEqual(run('swap2', [...three, 'add', 'j10', 'g7', 'white'], ['You', 'You'], { against: 'the brain' }).said.slice(3), [
    'You: play black, play white, or place two more stones (white, then black) and choose then; the brain plays the other colour.',
    'You: place the fourth stone (white).',
    'You: place the fifth stone (black).',
    'You: play black or play white; the brain plays the other colour.',
    'White: You; black: the brain. White to move.',
  ]);
});

test('swap: three stones, then the second player\'s colour', () => {
  const { said, result } = run('swap', ['h8', 'h9', 'i9', 'black']);
  assert.equal(result.black, 'second');
  assert.deepEqual(said.slice(3), ['Second player: play black or play white.', 'Second player plays black, First player white: white to move.']);
  assert.equal(run('swap', ['h8', 'h9', 'i9', 'white']).result.black, 'first');
});

test('what each step refuses, and taking a stone back', () => {
  const cases = [
    ['a choice before the stones', 'swap2', ['h8', 'black'], 'black: "black" is not a choice now'],
    ['two more in plain swap', 'swap', ['h8', 'h9', 'i9', 'add'], 'add: "add" is not a choice now'],
    ['a fourth stone before the choice', 'swap2', ['h8', 'h9', 'i9', 'j10'], 'j10: no stone is to be placed now'],
    ['a taken cell', 'swap2', ['h8', 'h8'], 'h8: the cell is taken'],
    ['a stone after the end', 'swap', ['h8', 'h9', 'i9', 'white', 'j10'], 'j10: no stone is to be placed now'],
    ['nothing to take back', 'swap2', ['back'], 'back: no stone of this step to take back'],
    ['the first player\'s stones stand once the second places', 'swap2', ['h8', 'h9', 'i9', 'add', 'back'], 'back: no stone of this step to take back'],
  ];
  for (const [name, kind, steps, error] of cases) assert.equal(run(kind, steps).error, error, name);
  assert.equal(placeStone(startSwap('swap', 15), 15, 0).error, 'the cell is off the board');
  const { state } = run('swap2', ['h8', 'h9', 'back', 'g9', 'i9', 'add', 'j10', 'back', 'k10']);
  assert.deepEqual(state.stones.map((s) => [s.x, s.y, s.colour]), [[7, 7, BLACK], [6, 6, WHITE], [8, 6, BLACK], [10, 5, WHITE]]);
  assert.deepEqual(turnOf(state), { actor: 'second', action: 'place', colour: BLACK });
  assert.equal(swapResult(state), null, 'not done yet');
});
