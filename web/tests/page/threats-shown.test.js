import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shownThreats, threatSummary, marksByCell } from '../../page/js/threats.js';
import * as rules from '../../page/js/rules.js';

// Black's four at 4,0 (a row of four from the left edge); white's open three along row 3.
const SIZE = 15;
const cells = new Uint8Array(SIZE * SIZE);
for (const x of [0, 1, 2, 3]) cells[x] = 1;
for (const x of [5, 6, 7]) cells[3 * SIZE + x] = 2;
const name = (x, y) => `${x},${y}`;

test('the sides chosen, and their threats said in words', () => {
  const cases = [
    ['off', [], ''],
    ['black', ['black four 4,0'], 'Black: a four at 4,0.'],
    ['white', ['white three 4,3', 'white three 8,3'], 'White: open threes at 4,3, 8,3.'],
    ['both', ['black four 4,0', 'white three 4,3', 'white three 8,3'], 'Black: a four at 4,0. White: open threes at 4,3, 8,3.'],
  ];
  for (const [sides, want, words] of cases) {
    const list = shownThreats(cells, SIZE, 'freestyle', sides);
    assert.deepEqual(list.map((t) => `${t.colour} ${t.kind} ${t.x},${t.y}`), want, sides);
    if (sides !== 'off') assert.equal(threatSummary(list, sides, name), words, sides);
  }
  assert.equal(threatSummary([], 'both', name), 'Black: none. White: none.');
});

test('off, the rules are not asked', () => {
  // No board to judge: asked, the rules would fail on it.
  assert.throws(() => rules.threats(null, SIZE, 'freestyle'));
  assert.deepEqual(shownThreats(null, SIZE, 'freestyle', 'off'), []);
});

test('a cell marked for both sides holds black\'s mark first', () => {
  const list = [{ x: 1, y: 1, colour: 'black', kind: 'three' }, { x: 2, y: 1, colour: 'black', kind: 'four' },
    { x: 1, y: 1, colour: 'white', kind: 'four' }];
  assert.deepEqual([...marksByCell(list)], [['1,1', [{ colour: 'black', kind: 'three' }, { colour: 'white', kind: 'four' }]],
    ['2,1', [{ colour: 'black', kind: 'four' }]]]);
});
