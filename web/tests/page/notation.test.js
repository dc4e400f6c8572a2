import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cellName, readCell } from '../../page/js/notation.js';

test('cell names both ways, on 15 x 15 and 20 x 20', () => {
  const cases = [
    // size, protocol x,y, players' name
    [15, [0, 0], 'a15'], [15, [0, 14], 'a1'], [15, [14, 14], 'o1'], [15, [14, 0], 'o15'], [15, [7, 7], 'h8'],
    [20, [0, 19], 'a1'], [20, [19, 0], 't20'], [20, [10, 10], 'k10'], [20, [8, 3], 'i17'],
  ];
  for (const [size, [x, y], name] of cases) {
    assert.equal(cellName(x, y, size), name, `${x},${y} at ${size}`);
    assert.equal(cellName(x, y, size, 'protocol'), `${x},${y}`);
    assert.deepEqual(readCell(name, size), { x, y }, name);
    assert.deepEqual(readCell(name.toUpperCase(), size), { x, y }, name);
    assert.deepEqual(readCell(`${x},${y}`, size), { x, y });
  }
  for (const [size, text] of [[15, 'p1'], [15, 'a16'], [15, 'a0'], [20, 'u1'], [20, '20,0'], [20, 'h'], [20, '']]) {
    assert.equal(readCell(text, size), null, `${text} at ${size}`);
  }
});
