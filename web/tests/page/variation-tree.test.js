import './load-rules.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ROOT, createTree, treeFromMoves, treeFromLines, play, goTo, step, promote, deleteFrom, followMoves, setMoveData,
  endAt, takeBack, lineMoves, mainMoves, viewOf, lineView, isMain, judgeTree, linesOf, branches,
} from '../../page/js/variation-tree.js';
import { cellName, readCell } from '../../page/js/notation.js';
import { BLACK, WHITE } from '../../page/js/game.js';
import { shape as treeShape } from './tree-shape.js';

// Cells are named on 15 x 15, h8 the centre.
const SIZE = 15;
const cell = (name) => readCell(name, SIZE);
const named = (m) => cellName(m.x, m.y, SIZE);
const names = (moves) => moves.map(named).join(' ');
const playAll = (tree, list) => list.split(' ').reduce((t, n) => play(t, cell(n)), tree);
// The node of the move reached by the cells of `list` from the start.
function idOf(tree, list) {
  let id = ROOT;
  for (const n of list.split(' ')) {
    const c = cell(n);
    id = tree.nodes[id].children.find((k) => tree.nodes[k].move.x === c.x && tree.nodes[k].move.y === c.y);
    assert.ok(id !== undefined, `no ${list} in the tree`);
  }
  return id;
}
const shape = (tree) => treeShape(tree, named);
const at = (tree, id) => (id === ROOT ? 'start' : names([tree.nodes[id].move]));

// h8 i9 j10 k11 on the main line; j8 k7 from move 3, and l6 in place of k7.
function fixture() {
  let t = playAll(createTree(), 'h8 i9 j10 k11');
  t = playAll(goTo(t, idOf(t, 'h8 i9')), 'j8 k7');
  return playAll(goTo(t, idOf(t, 'h8 i9 j8')), 'l6');
}

test('playing moves: a new move branches, a known one is gone into, a taken cell is refused', () => {
  const t = fixture();
  assert.equal(shape(t), 'h8 i9 (j10 k11) (j8 (k7) (l6))');
  assert.equal(names(mainMoves(t)), 'h8 i9 j10 k11');
  assert.equal(names(lineMoves(t)), 'h8 i9 j8 l6', 'the line just played is the current one');
  const cases = [
    // [from, move, tree after, cursor, line]
    ['h8 i9 j10 k11', 'l12', 'h8 i9 (j10 k11 l12) (j8 (k7) (l6))', 'l12', 'h8 i9 j10 k11 l12'],
    ['h8 i9', 'j8', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'j8', 'h8 i9 j8 l6'],
    ['h8 i9', 'j10', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'j10', 'h8 i9 j10 k11'],
    ['h8 i9 j10', 'g7', 'h8 i9 (j10 (k11) (g7)) (j8 (k7) (l6))', 'g7', 'h8 i9 j10 g7'],
    ['h8 i9 j10', 'h8', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'j10', 'h8 i9 j10 k11'],
  ];
  for (const [from, move, tree, cursor, line] of cases) {
    const after = play(goTo(t, idOf(t, from)), cell(move));
    assert.equal(shape(after), tree, `${from} + ${move}`);
    assert.equal(at(after, after.current), cursor, `${from} + ${move}`);
    assert.equal(names(lineMoves(after)), line, `${from} + ${move}`);
  }
  assert.equal(shape(t), 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'the tree played on is left as it was');
  const fromSetUp = createTree({ stones: [{ ...cell('h8'), colour: BLACK }], first: WHITE });
  assert.equal(play(fromSetUp, cell('h8')), fromSetUp, 'a set-up stone is a taken cell');
});

test('promoting and deleting lines', () => {
  const t = goTo(fixture(), idOf(fixture(), 'h8 i9 j8 k7'));
  const cases = [
    // [operation, on, tree after, main line after, cursor, current line]
    ['promote', 'h8 i9 j8 l6', 'h8 i9 (j10 k11) (j8 (l6) (k7))', 'h8 i9 j10 k11', 'k7', 'h8 i9 j8 k7'],
    ['to main', 'h8 i9 j8 l6', 'h8 i9 (j8 (l6) (k7)) (j10 k11)', 'h8 i9 j8 l6', 'k7', 'h8 i9 j8 k7'],
    ['promote', 'h8 i9 j8 k7', 'h8 i9 (j8 (k7) (l6)) (j10 k11)', 'h8 i9 j8 k7', 'k7', 'h8 i9 j8 k7'],
    ['promote', 'h8 i9 j10 k11', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 i9 j10 k11', 'k7', 'h8 i9 j8 k7'],
    ['to main', 'h8', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 i9 j10 k11', 'k7', 'h8 i9 j8 k7'],
    // The cursor inside a deleted line goes back to the move before it.
    ['delete', 'h8 i9 j8', 'h8 i9 j10 k11', 'h8 i9 j10 k11', 'i9', 'h8 i9 j10 k11'],
    ['delete', 'h8 i9 j8 k7', 'h8 i9 (j10 k11) (j8 l6)', 'h8 i9 j10 k11', 'j8', 'h8 i9 j8 l6'],
    ['delete', 'h8 i9 j8 l6', 'h8 i9 (j10 k11) (j8 k7)', 'h8 i9 j10 k11', 'k7', 'h8 i9 j8 k7'],
    // Deleting the main line's move makes the next line the main one.
    ['delete', 'h8 i9 j10', 'h8 i9 j8 (k7) (l6)', 'h8 i9 j8 k7', 'k7', 'h8 i9 j8 k7'],
    ['delete', 'h8', '', '', 'start', ''],
  ];
  const ops = { promote: (tr, id) => promote(tr, id), 'to main': (tr, id) => promote(tr, id, { toMain: true }), delete: deleteFrom };
  for (const [op, on, tree, main, cursor, line] of cases) {
    const after = ops[op](t, idOf(t, on));
    const name = `${op} ${on}`;
    assert.equal(shape(after), tree, name);
    assert.equal(names(mainMoves(after)), main, name);
    assert.equal(at(after, after.current), cursor, name);
    assert.equal(names(lineMoves(after)), line, name);
  }
  assert.equal(deleteFrom(t, ROOT), t, 'the start stays');
  // A line deleted above the cursor, the cursor before it: the line runs on by first children.
  const back = goTo(t, idOf(t, 'h8'));
  const cut = deleteFrom(back, idOf(t, 'h8 i9 j8'));
  assert.equal(at(cut, cut.current), 'h8');
  assert.equal(names(lineMoves(cut)), 'h8 i9 j10 k11');
});

test('walking and switching the current line', () => {
  const t = goTo(fixture(), idOf(fixture(), 'h8 i9 j8 l6'));
  const walks = [
    // [steps, cursor, view, line]
    [[], 'l6', null, 'h8 i9 j8 l6'],
    [['back'], 'j8', 3, 'h8 i9 j8 l6'],
    [['back', 'back', 'back', 'back', 'back'], 'start', 0, 'h8 i9 j8 l6'],
    [['first', 'forward', 'forward'], 'i9', 2, 'h8 i9 j8 l6'],
    [['first', 'last'], 'l6', null, 'h8 i9 j8 l6'],
    [['back', 'forward', 'forward'], 'l6', null, 'h8 i9 j8 l6'],
  ];
  for (const [steps, cursor, view, line] of walks) {
    const after = steps.reduce(step, t);
    assert.equal(at(after, after.current), cursor, steps.join(' '));
    assert.equal(viewOf(after), view, steps.join(' '));
    assert.equal(names(lineMoves(after)), line, steps.join(' '));
  }
  // Going to a move off the line switches to the line through it; one on it keeps the line.
  const switches = [['h8 i9 j10', 'h8 i9 j10 k11', 3], ['h8 i9 j8 k7', 'h8 i9 j8 k7', null], ['h8', 'h8 i9 j8 l6', 1]];
  for (const [to, line, view] of switches) {
    const after = goTo(t, idOf(t, to));
    assert.equal(names(lineMoves(after)), line, to);
    assert.equal(viewOf(after), view, to);
  }
  assert.deepEqual(lineView(t).map((e) => [named(e.move), e.number, e.main, e.alternatives.map((a) => named(t.nodes[a].move))]), [
    ['h8', 1, true, []], ['i9', 2, true, []], ['j8', 3, false, ['j10']], ['l6', 4, false, ['k7']],
  ]);
  assert.equal(isMain(t, idOf(t, 'h8 i9 j10 k11')), true);
  assert.equal(isMain(t, idOf(t, 'h8 i9 j8')), false);
});

test('the live game as the controller holds it, kept in the tree', () => {
  const moves = (list) => (list ? list.split(' ').map(cell) : []);
  const line = (t) => `${names(lineMoves(t))} | ${at(t, t.current)}`;
  const base = followMoves(createTree(), moves('h8 i9 j10 k11'));
  assert.equal(line(base), 'h8 i9 j10 k11 | k11');
  const cases = [
    // [the tree, the live game now, tree after, line | cursor]
    // A game that grows: the cursor follows its end, or stays where the review left it.
    [base, 'h8 i9 j10 k11 l12', 'h8 i9 j10 k11 l12', 'h8 i9 j10 k11 l12 | l12'],
    [goTo(base, idOf(base, 'h8 i9')), 'h8 i9 j10 k11 l12', 'h8 i9 j10 k11 l12', 'h8 i9 j10 k11 l12 | i9'],
    // Taken back, the moves stay after the line's end; a different move there branches.
    [base, 'h8 i9', 'h8 i9 j10 k11', 'h8 i9 | i9'],
    [endAt(base, idOf(base, 'h8 i9')), 'h8 i9 g7', 'h8 i9 (j10 k11) (g7)', 'h8 i9 g7 | g7'],
    // Another line as the controller follows it, or the brain's move that the tree has.
    [fixture(), 'h8 i9 j10 k11', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 i9 j10 k11 | k11'],
    [endAt(fixture(), idOf(fixture(), 'h8 i9 j8')), 'h8 i9 j8 k7', 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 i9 j8 k7 | k7'],
    [base, '', 'h8 i9 j10 k11', ' | start'],
    [base, 'h8 i9 j10 k11', 'h8 i9 j10 k11', 'h8 i9 j10 k11 | k11'],
  ];
  for (const [t, live, tree, want] of cases) {
    const after = followMoves(t, moves(live));
    assert.equal(shape(after), tree, live);
    assert.equal(line(after), want, live);
  }
  assert.equal(followMoves(base, moves('h8 i9 j10 k11')), base, 'nothing new: the same tree');
  // The live move's data goes onto its node, the cell staying; what the node held besides stays.
  let t = setMoveData(base, idOf(base, 'h8 i9'), { brain: true, ms: 12, comment: 'a note', x: 0 });
  assert.deepEqual(t.nodes[idOf(t, 'h8 i9')].move, { ...cell('i9'), brain: true, ms: 12, comment: 'a note' });
  t = followMoves(followMoves(t, moves('h8')), [cell('h8'), { ...cell('i9'), ms: 99, report: 'r' }]);
  assert.deepEqual(t.nodes[idOf(t, 'h8 i9')].move, { ...cell('i9'), brain: true, ms: 99, comment: 'a note', report: 'r' });
  assert.equal(names(mainMoves(treeFromMoves(moves('h8 i9 j10')))), 'h8 i9 j10');
});

test('an undo takes moves back out of the tree, unless moves are kept after them', () => {
  const cases = [
    // [tree, moves kept, tree after, line | cursor]
    [treeFromMoves(lineMoves(fixture())), 2, 'h8 i9', 'h8 i9 | i9'],
    [fixture(), 2, 'h8 i9 (j10 k11) (j8 k7)', 'h8 i9 | i9'],
    [goTo(fixture(), idOf(fixture(), 'h8 i9 j10 k11')), 2, 'h8 i9 j8 (k7) (l6)', 'h8 i9 | i9'],
    [fixture(), 0, 'h8 i9 (j10 k11) (j8 k7)', ' | start'],
    [endAt(fixture(), idOf(fixture(), 'h8 i9 j8')), 1, 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 | h8'],
    [fixture(), 4, 'h8 i9 (j10 k11) (j8 (k7) (l6))', 'h8 i9 j8 l6 | l6'],
  ];
  for (const [t, n, tree, want] of cases) {
    const after = takeBack(t, n);
    assert.equal(shape(after), tree, `${n}: ${tree}`);
    assert.equal(`${names(lineMoves(after))} | ${at(after, after.current)}`, want, `${n}: ${tree}`);
  }
});

test('a tree as its lines and back, with the line the live game is on', () => {
  const start = { stones: [{ ...cell('a1'), colour: BLACK }, { ...cell('o15'), colour: WHITE }], first: BLACK };
  const f = fixture();
  const lines = (t) => linesOf(t).lines.map(({ from, moves }) => `${from}:${names(moves)}`).join(' / ');
  const cases = [
    // [tree, its lines, the current line]
    [f, '0:h8 i9 j10 k11 / 2:j8 k7 / 3:l6', { index: 2 }],
    [goTo(f, idOf(f, 'h8 i9 j10')), '0:h8 i9 j10 k11 / 2:j8 k7 / 3:l6', null],
    [promote(f, idOf(f, 'h8 i9 j8 l6'), { toMain: true }), '0:h8 i9 j8 l6 / 3:k7 / 2:j10 k11', null],
    [endAt(f, idOf(f, 'h8 i9 j8')), '0:h8 i9 j10 k11 / 2:j8 k7 / 3:l6', { index: 1, at: 3 }],
    [endAt(f, ROOT), '0:h8 i9 j10 k11 / 2:j8 k7 / 3:l6', { index: 0, at: 0 }],
    [playAll(createTree(start), 'h8 i9'), '0:h8 i9', null],
    [createTree(), '', null],
  ];
  for (const [t, want, line] of cases) {
    assert.equal(lines(t), want);
    assert.deepEqual(linesOf(t).line, line, want);
    // Read back: every line whole from the start, the same tree, opened at the main line's end.
    let whole = [];
    const back = treeFromLines(linesOf(t).lines.map(({ from, moves }) => (whole = [...whole.slice(0, from), ...moves])), t.start);
    assert.equal(shape(back), shape(t), want);
    assert.deepEqual(back.start, t.start);
    assert.equal(viewOf(back), null);
    assert.equal(names(lineMoves(back)), names(mainMoves(t)));
  }
  assert.equal(branches(f), true);
  assert.equal(branches(treeFromMoves(lineMoves(f))), false);
  assert.equal(branches(endAt(treeFromMoves(lineMoves(f)), idOf(f, 'h8'))), true, 'moves kept after the end');
});

test('judging every line of a tree under a rule', () => {
  // Black's open threes across row 8 and down column h meet on h8 (a double three under renju).
  const base = playAll(createTree(), 'f8 a15 g8 a13 h10 a11 h9 a9');
  const cases = [
    ['a legal tree', playAll(goTo(base, idOf(base, 'f8')), 'b2'), 'freestyle', null],
    ['a foul in a side line', playAll(goTo(playAll(base, 'j12'), idOf(base, 'f8 a15 g8 a13 h10 a11 h9 a9')), 'h8'), 'renju',
      { at: 'h8', reason: 'foul', foul: 'double three' }],
    ['the same move in freestyle', playAll(base, 'h8'), 'freestyle', null],
    ['a move after a five', playAll(createTree(), 'a1 b3 a2 b4 a3 b5 a4 b6 a5 c9'), 'freestyle', { at: 'c9', reason: 'after-end', foul: '' }],
    ['a move off a smaller board', treeFromMoves([{ x: 16, y: 2 }]), 'freestyle', { at: null, reason: 'off', foul: '' }],
  ];
  for (const [name, t, rule, want] of cases) {
    const bad = judgeTree(t, SIZE, rule);
    assert.deepEqual(bad && { at: want?.at === null ? null : at(t, bad.id), reason: bad.reason, foul: bad.foul }, want, name);
  }
});
