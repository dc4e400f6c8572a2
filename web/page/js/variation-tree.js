// A game with its variations: a tree of moves from a start position (the empty board or a
// set-up), whose first children make the main line. The page walks one line of it, the
// current line, with a cursor on it: `current` is the node shown and `end` the leaf the line
// runs to, so stepping back keeps the moves after the cursor in view.
// A tree is plain data and every operation returns a new one, leaving the old intact:
//   { start, nodes: { [id]: { id, parent, move, children: [ids] } }, current, end, next }
// The root, ROOT, has no move; a move is { x, y, ... } with whatever the page keeps on it
// (brain, ms, report, comment). Which moves a rule allows is judged by game.js (judgeTree).
import { EMPTY_START, onBoard, cellIndex, cellsOf, colourAt, foulOf, resultAfter } from './game.js';
import { shownCount, stepView } from './review.js';

export const ROOT = 0;

const bare = (id, parent, move) => ({ id, parent, move, children: [] });

export const createTree = (start = EMPTY_START) =>
  ({ start, nodes: { [ROOT]: bare(ROOT, null, null) }, current: ROOT, end: ROOT, next: 1 });

// A tree built node by node, for readers of whole trees (a link, a record, SGF) in time
// linear in its size: `add(parent, move)` gives the new node's id, or that of the child
// with the same cell when there is one; `done()` the tree, the cursor at the main line's end.
export function buildTree(start = EMPTY_START) {
  const tree = createTree(start);
  return {
    add(parent, move) {
      const p = tree.nodes[parent];
      const same = p.children.find((c) => tree.nodes[c].move.x === move.x && tree.nodes[c].move.y === move.y);
      if (same !== undefined) return same;
      const id = tree.next++;
      tree.nodes[id] = bare(id, parent, move);
      p.children.push(id);
      return id;
    },
    done() {
      const end = leafBelow(tree, ROOT);
      return { ...tree, current: end, end };
    },
  };
}

// One line, the main line, from `moves`; the cursor at its end.
export function treeFromMoves(moves, start = EMPTY_START) {
  const b = buildTree(start);
  moves.reduce((parent, m) => b.add(parent, m), ROOT);
  return b.done();
}

// The node ids from the first move to `id` (the root left out).
export function pathTo(tree, id) {
  const path = [];
  for (let n = id; n !== ROOT; n = tree.nodes[n].parent) path.push(n);
  return path.reverse();
}

export const movesTo = (tree, id = tree.current) => pathTo(tree, id).map((n) => tree.nodes[n].move);
export const depthOf = (tree, id) => pathTo(tree, id).length;

// The leaf reached from `id` by first children: the end of the line `id` continues on.
function leafBelow(tree, id) {
  let n = id;
  while (tree.nodes[n].children.length) n = tree.nodes[n].children[0];
  return n;
}

const onPath = (tree, id, below) => id === ROOT || pathTo(tree, below).includes(id);

// The current line, as node ids and as moves, and the number of its moves shown: `view` in
// review.js's sense (null at the line's end), so the page's stepping reads it unchanged.
export const lineIds = (tree) => pathTo(tree, tree.end);
export const lineMoves = (tree) => movesTo(tree, tree.end);
export const viewOf = (tree) => (tree.current === tree.end ? null : depthOf(tree, tree.current));

export const mainMoves = (tree) => movesTo(tree, leafBelow(tree, ROOT));
// Whether `id` is on the main line: every node above it a first child.
export const isMain = (tree, id) => pathTo(tree, id).every((n) => tree.nodes[tree.nodes[n].parent].children[0] === n);

// The cursor on `id`. A node off the current line switches to the line through it, which
// runs on by first children.
export function goTo(tree, id) {
  if (!tree.nodes[id]) return tree;
  return { ...tree, current: id, end: onPath(tree, id, tree.end) ? tree.end : leafBelow(tree, id) };
}

// The cursor after `action` ('first' | 'back' | 'forward' | 'last') along the current line.
export function step(tree, action) {
  const line = lineIds(tree);
  const shown = shownCount(stepView(viewOf(tree), line.length, action), line.length);
  return goTo(tree, shown ? line[shown - 1] : ROOT);
}

function addChild(tree, parent, move) {
  const id = tree.next;
  const p = tree.nodes[parent];
  const nodes = { ...tree.nodes, [parent]: { ...p, children: [...p.children, id] }, [id]: bare(id, parent, move) };
  return { ...tree, nodes, current: id, end: id, next: id + 1 };
}

// `move` played after the cursor. A move the tree has there already is gone into: what it
// holds stays, what it lacks (a brain's report, say) is taken from `move`. Another move
// starts a new branch, the last of the cursor's children. A cell taken in the position
// leaves the tree as it is.
export function play(tree, move) {
  const here = tree.nodes[tree.current];
  const same = here.children.find((c) => tree.nodes[c].move.x === move.x && tree.nodes[c].move.y === move.y);
  if (same !== undefined) return goTo(setMoveData(tree, same, { ...move, ...tree.nodes[same].move }), same);
  const taken = [...tree.start.stones, ...movesTo(tree)].some((s) => s.x === move.x && s.y === move.y);
  return taken ? tree : addChild(tree, tree.current, move);
}

// The line of `moves` from the start, each played in turn (see play): how the page's game
// as the controller holds it is kept in the tree. Moves already there keep their branches.
export function followMoves(tree, moves) {
  let t = goTo(tree, ROOT);
  for (const m of moves) {
    const next = play(t, m);
    if (next === t) break;
    t = next;
  }
  return t;
}

// Adds `data` to the move of `id` (its cell stays).
export function setMoveData(tree, id, data) {
  const n = tree.nodes[id];
  if (!n || id === ROOT) return tree;
  return { ...tree, nodes: { ...tree.nodes, [id]: { ...n, move: { ...n.move, ...data, x: n.move.x, y: n.move.y } } } };
}

function reorder(tree, id, index) {
  const p = tree.nodes[tree.nodes[id].parent];
  const children = p.children.filter((c) => c !== id);
  children.splice(index, 0, id);
  return { ...tree, nodes: { ...tree.nodes, [p.id]: { ...p, children } } };
}

// Promotes the line through `id`: where it last branches off, it takes the place of the
// line it branched from, which becomes its side line. With `toMain`, at every branch above
// it, so that it becomes the main line. A line that is the main line already stays.
export function promote(tree, id, { toMain = false } = {}) {
  if (!tree.nodes[id]) return tree;
  const side = pathTo(tree, id).filter((n) => tree.nodes[tree.nodes[n].parent].children[0] !== n);
  let t = tree;
  for (const n of toMain ? side : side.slice(-1)) t = reorder(t, n, 0);
  return t;
}

// Deletes `id` and every move after it. A cursor among them goes back to the move before;
// a current line through them runs on from there by first children.
export function deleteFrom(tree, id) {
  if (id === ROOT || !tree.nodes[id]) return tree;
  const gone = new Set();
  for (const stack = [id]; stack.length;) {
    const n = stack.pop();
    gone.add(n);
    stack.push(...tree.nodes[n].children);
  }
  const parent = tree.nodes[id].parent;
  const nodes = Object.fromEntries(Object.entries(tree.nodes).filter(([n]) => !gone.has(Number(n))));
  nodes[parent] = { ...nodes[parent], children: nodes[parent].children.filter((c) => c !== id) };
  const t = { ...tree, nodes };
  if (gone.has(tree.end)) t.end = leafBelow(t, parent);
  if (gone.has(tree.current)) t.current = parent;
  return t;
}

// The current line as the move list shows it: each move with its number from 1, whether
// it is on the main line, and the other moves the tree has at its place (its siblings), to
// switch to.
export function lineView(tree) {
  let main = true;
  return lineIds(tree).map((id, i) => {
    const n = tree.nodes[id];
    const siblings = tree.nodes[n.parent].children;
    main = main && siblings[0] === id;
    return { id, number: i + 1, move: n.move, main, alternatives: siblings.filter((s) => s !== id) };
  });
}

// The first move of the tree a game under `rule` on a `size` board cannot have, depth first
// with the main line first: { id, reason, foul } with `reason` as game.js's replay names it
// ('off', 'taken', 'after-end', 'foul'), or null when every line is a legal game.
export function judgeTree(tree, size, rule) {
  const cells = cellsOf([], size, tree.start);
  const over = new Map([[ROOT, false]]);
  // A node is visited on the way down (placing its stone) and again on the way up (lifting it).
  const stack = tree.nodes[ROOT].children.map((id) => ({ id, depth: 1 })).reverse();
  while (stack.length) {
    const { id, depth, up } = stack.pop();
    const { move, parent, children } = tree.nodes[id];
    if (up) { cells[cellIndex(move.x, move.y, size)] = 0; continue; }
    const colour = colourAt(depth - 1, tree.start);
    let reason = over.get(parent) ? 'after-end' : !onBoard(move.x, move.y, size) ? 'off'
      : cells[cellIndex(move.x, move.y, size)] ? 'taken' : '';
    const foul = reason ? '' : foulOf(cells, move.x, move.y, colour, size, rule);
    if (foul) reason = 'foul';
    if (reason) return { id, reason, foul };
    cells[cellIndex(move.x, move.y, size)] = colour;
    over.set(id, resultAfter(cells, move, size, rule) !== null);
    stack.push({ id, up: true }, ...children.map((c) => ({ id: c, depth: depth + 1 })).reverse());
  }
  return null;
}
