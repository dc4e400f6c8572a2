import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { threats } from '../../page/js/rules.js';

// A board of side `size` from rows drawn at its top left corner: 'X' black, 'O' white.
function drawn(size, rows) {
  const cells = new Uint8Array(size * size);
  rows.forEach((r, y) => [...r].forEach((c, x) => { if (c !== '.') cells[y * size + x] = c === 'X' ? 1 : 2; }));
  return cells;
}
const listed = (list) => list.map((t) => `${t.colour} ${t.kind} ${t.x},${t.y}`);

test('both sides\' fours and open threes come from the brain\'s rules code, judged by the rule', () => {
  // Black: an open three across row 5 whose right extension is a double four with the
  // column above it. White: a four closed by black, and a row of three on the edge below.
  const rows = [
    '.....',
    '......O',
    '......X',
    '......X',
    '......X',
    '...XXX..',
    '.......',
    'XOOOO...',
    '..........',
    'O.OOO....',
  ];
  const cases = [
    ['freestyle', 15, ['black three 2,5', 'black three 6,5', 'white four 5,7', 'white four 1,9', 'white three 5,9']],
    // Black may not play 6,5: its three is open at the other end only.
    ['renju', 15, ['black three 2,5', 'white four 5,7', 'white four 1,9', 'white three 5,9']],
    // Caro forbids black nothing.
    ['caro', 15, ['black three 2,5', 'black three 6,5', 'white four 5,7', 'white four 1,9', 'white three 5,9']],
    // On 10 x 10 the same stones; white's row on the bottom edge.
    ['renju', 10, ['black three 2,5', 'white four 5,7', 'white four 1,9', 'white three 5,9']],
  ];
  for (const [rule, size, want] of cases) {
    const sorted = (l) => [...l].sort();
    assert.deepEqual(sorted(listed(threats(drawn(size, rows), size, rule))), sorted(want), `${rule} at ${size}`);
  }
  assert.deepEqual(threats(new Uint8Array(15 * 15), 15, 'renju'), []);
});
