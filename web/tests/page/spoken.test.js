import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cellHolder } from '../../page/js/spoken.js';

test('a screen reader hears whose stone a cell holds, by colour alone when the brain has no side', () => {
  const cases = [
    // cell, the person's colour, brain in the game, words
    [0, 'black', true, 'empty'],
    [1, 'black', true, 'your stone (black)'],
    [2, 'black', true, "the brain's stone (white)"],
    [1, 'white', true, "the brain's stone (black)"],
    [1, 'black', false, 'black stone'],
    [2, 'black', false, 'white stone'],
    [0, 'white', false, 'empty'],
  ];
  for (const [cell, colour, brainPlays, words] of cases) assert.equal(cellHolder(cell, colour, brainPlays), words);
});
