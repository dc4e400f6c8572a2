// The game's lines as the page plays them: a tree of variations (variation-tree.js) whose
// current line, to its end, is the live game the controller plays, with the review's cursor
// on it. The page changes lines here; the moves the controller makes, the person's and the
// brain's, are taken into the tree as they come. No DOM here.
import {
  ROOT, createTree, followMoves, endAt, takeBack, goTo, play, step as stepTree, promote as promoteLine, deleteFrom,
  lineIds, lineMoves, movesTo, viewOf, depthOf,
} from './variation-tree.js';
import { replay } from './game.js';

export function createStudy(controller) {
  const st = controller.state;
  let tree = createTree();

  // The tree as the live game stands.
  const current = () => (tree = followMoves(tree, st.moves));

  // `t` in place of the tree, the live game following its current line; false, the tree
  // left as it was, where the controller refuses the line (a game on a clock).
  function become(t, moves = lineMoves(t)) {
    const was = current();
    tree = t;
    if (controller.follow(moves)) return true;
    tree = was;
    return false;
  }

  // The cursor on `id`; a move off the line switches the live game to the line through it.
  function switchTo(id) {
    const t = current();
    if (!t.nodes[id]) return false;
    const next = goTo(t, id);
    if (next.end !== t.end) return become(next);
    tree = next;
    return true;
  }

  return {
    tree: current,
    switchTo,
    // The review's view in review.js's sense: the moves shown, or null at the live end.
    view: () => viewOf(current()),

    // A new game has begun: its tree is `given` (from a link or a file) or its one line. A
    // line the controller cut short, where the rules stop it, ends there.
    reset(given = null) {
      const want = given ? lineIds(given) : [];
      tree = followMoves(given ?? createTree(st.start), st.moves);
      if (want.length > st.moves.length) tree = endAt(deleteFrom(tree, want[st.moves.length]), tree.end);
    },

    // The cursor on move `n` of the line (0: the start).
    showMove(n) {
      const line = lineIds(current());
      if (!Number.isInteger(n) || n < 0 || n > line.length) return false;
      tree = goTo(tree, n ? line[n - 1] : ROOT);
      return true;
    },
    step(action) { tree = stepTree(current(), action); },

    // A move on x,y in the position shown. One the tree has there is gone to; at the live end
    // the game plays it; before it, it starts a new line there, the line shown kept.
    playAt(x, y) {
      const t = current();
      const known = t.nodes[t.current].children.find((c) => t.nodes[c].move.x === x && t.nodes[c].move.y === y);
      if (known !== undefined) return switchTo(known);
      if (t.current === t.end) return controller.play(x, y);
      tree = endAt(t, t.current);
      if (controller.playFrom(depthOf(t, t.current), x, y)) return true;
      tree = t;
      return false;
    },

    // `moves` played out from the move shown as a line of the tree (gone into where the tree
    // has them), the live game on it to its last: a line a solver found, say. Refused, the
    // tree as it was, where the rules stop it.
    playLine(moves) {
      let next = current();
      for (const m of moves) {
        const played = play(next, m);
        if (played === next) return false;
        next = played;
      }
      if (replay(movesTo(next), { size: st.size, rule: st.rule, start: st.start }).error) return false;
      return become(endAt(next, next.current));
    },

    // The live game goes on from the move shown; the moves after it stay in the tree.
    playOn() {
      const t = current();
      return become(endAt(t, t.current), movesTo(t, t.current));
    },

    // The current line promoted over the line it branched from, or made the main line.
    promote(toMain = false) { tree = promoteLine(current(), current().end, { toMain }); },

    // The move shown and every move after it go; the live game follows the line left.
    remove() {
      const t = current();
      return t.current !== ROOT && become(deleteFrom(t, t.current));
    },

    // The controller's undo, its moves taken back out of the tree unless moves are kept after them.
    undo() {
      const t = current();
      if (!controller.undo()) return false;
      tree = takeBack(t, st.moves.length);
      return true;
    },
  };
}
