import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createStudy } from '../../page/js/study.js';
import { ROOT, treeFromLines, mainMoves, lineMoves, viewOf } from '../../page/js/variation-tree.js';
import { readyGame, playOut } from './fake-brain.js';
import { shape as treeShape } from './tree-shape.js';

const xy = (m) => `${m.x},${m.y}`;
const shape = (tree) => treeShape(tree, xy);
const coords = (st) => st.moves.map(xy).join(' ');
// The node of the move reached by the cells of `list` ("9,9 10,10") from the start.
function idOf(tree, list) {
  let id = ROOT;
  for (const c of list.split(' ')) id = tree.nodes[id].children.find((k) => xy(tree.nodes[k].move) === c);
  return id;
}

// The person (black) and the brain: 9,9 10,10 8,8 11,11, the brain's moves with a search to show.
function studied() {
  const g = readyGame();
  const study = createStudy(g.c);
  study.reset();
  for (const [x, y] of [[9, 9], [10, 10], [8, 8], [11, 11]]) {
    if (g.c.brainToMove()) g.f.say('MESSAGE Node 1 of 1 Finished: 3ms', `${x},${y}`);
    else g.c.play(x, y);
  }
  g.f.take();
  return { ...g, study };
}

test('a move played in review starts a line; switched back, the old one comes with what the brain found', () => {
  const { f, c, st, study } = studied();
  const report = st.moves[3].report;
  assert.equal(study.showMove(2), true);
  assert.equal(study.view(), 2);
  assert.equal(study.playAt(3, 3), true);
  assert.deepEqual(f.take(), ['START 20', 'BOARD', '9,9,2', '10,10,1', '3,3,2', 'DONE']);
  f.say('OK', '4,4');
  assert.equal(shape(study.tree()), '9,9 10,10 (8,8 11,11) (3,3 4,4)', 'the old line kept, the main line still');
  assert.equal(study.view(), null, 'the new move shown, at the live end');
  // To the old line's move 3: the live game is that line, to its end, with the brain's report.
  assert.equal(study.switchTo(idOf(study.tree(), '9,9 10,10 8,8')), true);
  assert.equal(coords(st), '9,9 10,10 8,8 11,11');
  assert.equal(st.moves[3].report, report);
  assert.equal(st.moves[3].brain, true);
  assert.equal(study.view(), 3);
  assert.equal(st.phase, 'you');
  assert.deepEqual(f.take(), [], 'the person is to move: nothing asked');
  // A click on the cell of the line's next move steps to it; on another line's, switches.
  assert.equal(study.playAt(11, 11), true);
  assert.equal(study.view(), null);
  study.showMove(2);
  assert.equal(study.playAt(3, 3), true);
  assert.equal(coords(st), '9,9 10,10 3,3 4,4');
  assert.equal(study.view(), 3);
  assert.equal(c.canUndo(), true);
});

test('play on from here keeps the moves after it; the brain\'s move there goes into the line it has', () => {
  for (const [reply, tree] of [['11,11', '9,9 10,10 8,8 11,11'], ['12,12', '9,9 10,10 8,8 (11,11) (12,12)']]) {
    const { f, st, study } = studied();
    study.showMove(3);
    assert.equal(study.playOn(), true);
    assert.equal(coords(st), '9,9 10,10 8,8');
    assert.equal(study.view(), null);
    assert.equal(shape(study.tree()), '9,9 10,10 8,8 11,11', 'the move after it kept');
    assert.deepEqual(f.take(), ['START 20', 'BOARD', '9,9,2', '10,10,1', '8,8,2', 'DONE']);
    f.say('OK', reply);
    assert.equal(shape(study.tree()), tree, reply);
    assert.equal(coords(st), `9,9 10,10 8,8 ${reply}`);
    assert.equal(study.view(), null);
  }
});

test('undo, promote and delete on a tree of two lines', () => {
  const setUp = () => {
    const g = studied();
    g.study.showMove(2);
    g.study.playAt(3, 3);
    g.f.say('OK', '4,4');
    return g;
  };
  const cases = [
    // [what, tree after, main line after, live game after, view after]
    ['undo', (s) => s.undo(), '9,9 10,10 8,8 11,11', '9,9 10,10 8,8 11,11', '9,9 10,10', null],
    ['make it the main line', (s) => s.promote(true), '9,9 10,10 (3,3 4,4) (8,8 11,11)', '9,9 10,10 3,3 4,4', '9,9 10,10 3,3 4,4', null],
    ['delete from its first move', (s) => { s.showMove(3); return s.remove(); }, '9,9 10,10 8,8 11,11', '9,9 10,10 8,8 11,11', '9,9 10,10 8,8 11,11', 2],
    ['delete from move 1', (s) => { s.showMove(1); return s.remove(); }, '', '', '', null],
    ['nothing to delete at the start', (s) => { s.showMove(0); assert.equal(s.remove(), false); }, '9,9 10,10 (8,8 11,11) (3,3 4,4)', '9,9 10,10 8,8 11,11', '9,9 10,10 3,3 4,4', 0],
  ];
  for (const [name, op, tree, main, live, view] of cases) {
    const { st, study } = setUp();
    op(study);
    assert.equal(shape(study.tree()), tree, name);
    assert.equal(mainMoves(study.tree()).map(xy).join(' '), main, name);
    assert.equal(coords(st), live, name);
    assert.equal(study.view(), view, name);
  }
});

test('with a time control the lines stay as they are', () => {
  const { f, c, st } = readyGame();
  const s = createStudy(c);
  c.begin({ clock: { baseMs: 60000, incMs: 0 } });
  s.reset();
  playOut(f, c, [[9, 9], [10, 10], [8, 8], [11, 11]]);
  const before = s.tree();
  s.showMove(2);
  assert.equal(s.playAt(3, 3), false);
  assert.equal(s.playOn(), false);
  assert.equal(s.remove(), false);
  assert.equal(coords(st), '9,9 10,10 8,8 11,11');
  assert.equal(shape(s.tree()), shape(before));
});

test('a new game from a tree: opened at its line\'s end, cut where the rules stop its line', () => {
  const { c, st } = readyGame();
  const study = createStudy(c);
  const lines = [[[0, 0], [9, 0], [1, 1], [9, 1], [2, 2], [9, 2], [3, 3], [9, 3], [4, 4], [9, 4], [5, 5]], [[0, 0], [7, 7]]]
    .map((line) => line.map(([x, y]) => ({ x, y })));
  const given = treeFromLines(lines);
  c.begin({ brainOff: true, moves: lineMoves(given) });
  study.reset(given);
  assert.equal(coords(st), '0,0 9,0 1,1 9,1 2,2 9,2 3,3 9,3 4,4');
  assert.equal(shape(study.tree()), '0,0 (9,0 1,1 9,1 2,2 9,2 3,3 9,3 4,4) (7,7)', 'the move after the five goes');
  assert.equal(viewOf(study.tree()), null);
  assert.equal(st.phase, 'over');
});

test('a line played out from the move shown, as a solver would give it', () => {
  const cases = [
    // [from move, moves, done, tree after, live game after]
    [2, [[3, 3], [4, 4], [5, 5]], true, '9,9 10,10 (8,8 11,11) (3,3 4,4 5,5)', '9,9 10,10 3,3 4,4 5,5'],
    [2, [[8, 8]], true, '9,9 10,10 8,8 11,11', '9,9 10,10 8,8'],
    [4, [[9, 9]], false, '9,9 10,10 8,8 11,11', '9,9 10,10 8,8 11,11'],
    // A taken cell, and a move after black's five on the diagonal: the line is refused.
    [0, [[0, 0], [1, 0], [1, 1], [2, 0], [2, 2], [3, 0], [3, 3], [4, 0], [4, 4], [5, 0]], false, '9,9 10,10 8,8 11,11', '9,9 10,10 8,8 11,11'],
  ];
  for (const [from, moves, done, tree, live] of cases) {
    const { st, study } = studied();
    study.showMove(from);
    assert.equal(study.playLine(moves.map(([x, y]) => ({ x, y }))), done, tree);
    assert.equal(shape(study.tree()), tree);
    assert.equal(coords(st), live);
    assert.equal(study.view(), done || from === 4 ? null : from, tree);
  }
});
