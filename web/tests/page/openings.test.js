import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OPENINGS, openingById, openingStones, openingStart } from '../../page/js/openings.js';
import { BLACK, WHITE, BOARD_SIZES, centre, replay } from '../../page/js/game.js';
import { playProblem, asGame } from '../../page/js/setup.js';
import { cellName } from '../../page/js/notation.js';

test('the 26 openings: two sets of 13, named once each', () => {
  assert.equal(OPENINGS.length, 26);
  for (const kind of ['direct', 'indirect']) {
    const set = OPENINGS.filter((o) => o.kind === kind);
    assert.deepEqual(set.map((o) => o.id), Array.from({ length: 13 }, (_, i) => `${kind === 'direct' ? 'D' : 'I'}${i + 1}`));
  }
  for (const key of ['id', 'name', 'kanji']) assert.equal(new Set(OPENINGS.map((o) => o[key])).size, 26, key);
  assert.equal(openingById('I7').name, 'Hogetsu');
  assert.equal(openingById('X1'), null);
});

test('each opening\'s shape: centre, second stone beside it, third in the 5 x 5 around it', () => {
  for (const o of OPENINGS) {
    const [[x0, y0], [x1, y1], [x2, y2]] = o.offsets;
    assert.deepEqual([x0, y0], [0, 0], o.id);
    const step = Math.abs(x1) + Math.abs(y1);
    assert.ok(o.kind === 'direct' ? step === 1 : Math.abs(x1) === 1 && Math.abs(y1) === 1, `${o.id}: the second stone`);
    assert.ok(Math.max(Math.abs(x2), Math.abs(y2)) <= 2, `${o.id}: the third stone within the 5 x 5`);
    assert.ok(!(x2 === 0 && y2 === 0) && !(x2 === x1 && y2 === y1), `${o.id}: the third stone on a free cell`);
    // The stars (-sei, 星) have the third stone two cells from the centre on a line through it.
    const onLine = (x2 === 0 || y2 === 0 || Math.abs(x2) === Math.abs(y2)) && Math.max(Math.abs(x2), Math.abs(y2)) === 2;
    assert.equal(o.kanji.endsWith('星'), onLine, `${o.id} ${o.name}`);
    assert.equal(/sei$|^Myojo$/.test(o.name), onLine, `${o.id} ${o.name}`);
  }
});

test('the 13 of each set are the 13 distinct third stones', () => {
  // The mirror that keeps the first two stones: across the column (direct), the diagonal (indirect).
  const mirror = { direct: ([x, y]) => [-x, y], indirect: ([x, y]) => [y, x] };
  for (const kind of ['direct', 'indirect']) {
    const second = kind === 'direct' ? '0,1' : '1,1';
    const classOf = (c) => [c, mirror[kind](c)].map(String).sort()[0];
    const all = new Set();
    for (let x = -2; x <= 2; x++) for (let y = -2; y <= 2; y++) if (`${x},${y}` !== '0,0' && `${x},${y}` !== second) all.add(classOf([x, y]));
    const thirds = OPENINGS.filter((o) => o.kind === kind).map((o) => classOf(o.offsets[2]));
    assert.equal(new Set(thirds).size, 13, kind);
    assert.deepEqual([...new Set(thirds)].sort(), [...all].sort(), `${kind}: every cell up to the mirror`);
  }
});

test('on the board as players draw them, and as set-up starts on every size', () => {
  const drawn = (id) => openingStones(openingById(id), 15).map((s) => cellName(s.x, s.y, 15)).join(' ');
  const cases = [['D1', 'h8 h9 h10'], ['D4', 'h8 h9 i9'], ['D6', 'h8 h9 i8'], ['D13', 'h8 h9 j6'],
    ['I1', 'h8 i9 j10'], ['I7', 'h8 i9 i7'], ['I10', 'h8 i9 h6'], ['I13', 'h8 i9 f6']];
  for (const [id, want] of cases) assert.equal(drawn(id), want, id);
  for (const size of BOARD_SIZES) {
    for (const o of OPENINGS) {
      const start = openingStart(o, size);
      assert.equal(start.first, WHITE);
      assert.deepEqual(start.stones.map((s) => s.colour), [BLACK, WHITE, BLACK]);
      assert.deepEqual([start.stones[0].x, start.stones[0].y], [centre(size), centre(size)]);
      assert.equal(playProblem(start, size, 'renju'), null, `${o.id} on ${size}`);
      const game = asGame(start, []);
      assert.equal(replay(game.moves, { size, rule: 'renju' }).error, null, `${o.id} on ${size}: as a record`);
    }
  }
});
