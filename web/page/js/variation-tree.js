// A game with its variations: a tree of moves from a start position (the empty board or a
// set-up), whose first children make the main line. The page walks one line of it, the
// current line, with a cursor on it: `current` is the node shown and `end` the leaf the line
// runs to, so stepping back keeps the moves after the cursor in view.
// A tree is plain data and every operation returns a new one, leaving the old intact:
//   { start, nodes: { [id]: { id, parent, move, children: [ids] } }, current, end, next }
// The root, ROOT, has no move; a move is { x, y, ... } with whatever the page keeps on it
// (brain, ms, report, comment). Which moves a rule allows is judged by game.js (judgeTree).
import { EMPTY_START, onBoard, cellIndex, sameCell, cellsOf, colourAt, foulOf, resultAfter } from './game.js';
import { stepLine } from './review.js';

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
      const same = p.children.find((c) => sameCell(tree.nodes[c].move, move));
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
export const treeFromMoves = (moves, start = EMPTY_START) => treeFromLines([moves], start);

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
  const shown = stepLine(depthOf(tree, tree.current), line.length, action);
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
  const same = here.children.find((c) => sameCell(tree.nodes[c].move, move));
  if (same !== undefined) return goTo(setMoveData(tree, same, { ...move, ...tree.nodes[same].move }), same);
  const taken = [...tree.start.stones, ...movesTo(tree)].some((s) => sameCell(s, move));
  return taken ? tree : addChild(tree, tree.current, move);
}

// The tree after the live game, the moves the page's controller holds, became `moves`: the
// line through them, each gone into where the tree has it (taking what the live move holds,
// its time or the brain's report) and added where it has not; the line ends at the last of
// them, the moves the tree holds after it kept. The cursor stays on a move of the line short
// of its old end; at that end, or off the line, it goes to the new end.
export function followMoves(tree, moves) {
  const line = lineIds(tree);
  let k = 0;
  while (k < line.length && k < moves.length && sameCell(tree.nodes[line[k]].move, moves[k])) k++;
  if (k === line.length && k === moves.length) return tree;
  const nodes = { ...tree.nodes };
  let { next } = tree;
  let id = k ? line[k - 1] : ROOT;
  for (const m of moves.slice(k)) {
    const p = nodes[id];
    const same = p.children.find((c) => sameCell(nodes[c].move, m));
    if (same !== undefined) nodes[same] = { ...nodes[same], move: { ...nodes[same].move, ...m } };
    else {
      nodes[next] = bare(next, id, { ...m });
      nodes[id] = { ...p, children: [...p.children, next] };
    }
    id = same ?? next++;
  }
  const stays = tree.current !== tree.end && (tree.current === ROOT || line.slice(0, Math.min(k, moves.length)).includes(tree.current));
  return { ...tree, nodes, next, current: stays ? tree.current : id, end: id };
}

// The line ends at `id`, the cursor on it: the live game goes on from there, the moves
// after it kept.
export const endAt = (tree, id) => (tree.nodes[id] ? { ...tree, current: id, end: id } : tree);

// The live game taken back to the first `n` moves of its line (an undo): the line ends at
// move n, and each move taken back leaves the tree unless it holds moves after it.
export function takeBack(tree, n) {
  const line = lineIds(tree);
  let t = tree;
  for (let i = line.length - 1; i >= n && !t.nodes[line[i]].children.length; i--) t = deleteFrom(t, line[i]);
  return endAt(t, n > 0 ? line[n - 1] : ROOT);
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

// Whether the tree holds more than the current line: a side line, or moves after its end.
export const branches = (tree) => tree.nodes[tree.end].children.length > 0
  || Object.values(tree.nodes).some((n) => n.children.length > 1);

// Every line of the tree, from the start to a move with none after it, in the order a walk
// by first children meets them, the main line first: each line as the number of moves it
// shares with the line before it, `from`, and its `moves` after them. `line`: where the
// current line is among them, `index`, and, when the live game stops short of its end,
// `at`, the moves it holds; null on the main line to its end.
export function linesOf(tree) {
  const leaves = [];
  for (const stack = [ROOT]; stack.length;) {
    const id = stack.pop();
    const { children } = tree.nodes[id];
    if (!children.length && id !== ROOT) leaves.push(id);
    stack.push(...[...children].reverse());
  }
  let before = [];
  const lines = leaves.map((leaf) => {
    const path = pathTo(tree, leaf);
    let from = 0;
    while (from < before.length && before[from] === path[from]) from++;
    before = path;
    return { from, moves: path.slice(from).map((n) => tree.nodes[n].move) };
  });
  const index = Math.max(0, leaves.indexOf(leafBelow(tree, tree.end)));
  const at = tree.nodes[tree.end].children.length ? depthOf(tree, tree.end) : undefined;
  return { lines, line: index === 0 && at === undefined ? null : { index, ...(at !== undefined ? { at } : {}) } };
}

// A tree of `lines` from `start`, each the whole of its moves, the main line first; the
// cursor at the main line's end.
export function treeFromLines(lines, start = EMPTY_START) {
  const b = buildTree(start);
  for (const moves of lines) moves.reduce((parent, m) => b.add(parent, m), ROOT);
  return b.done();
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
