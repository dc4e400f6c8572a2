import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cleanName, shownName } from '../../page/js/names.js';

test('a name is kept on one line, trimmed, at most 40 characters; a brain\'s file name shows without its extension', () => {
  const cleaned = [['Ann', 'Ann'], ['  Ann  Lee ', 'Ann Lee'], ['Ann\nLee\r\n', 'Ann Lee'], ['A\tB\u0000C', 'A B C'], ['', ''],
    ['x'.repeat(45), 'x'.repeat(40)], ['Zoë 李', 'Zoë 李']];
  for (const [typed, kept] of cleaned) assert.equal(cleanName(typed), kept, JSON.stringify(typed));
  const shown = [['pbrain-rapfi.zip', 'pbrain-rapfi'], ['EMBRYO.ZIP', 'EMBRYO'], ['pbrain-x.exe', 'pbrain-x'], ['quintet', 'quintet'], ['zip', 'zip'], ['a.zip.txt', 'a.zip.txt']];
  for (const [name, want] of shown) assert.equal(shownName(name), want, name);
});
