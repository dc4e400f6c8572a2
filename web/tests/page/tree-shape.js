// A variation tree as one line of text, for tests to compare: a line's moves, and at a fork
// each branch in brackets, the main line's first. `name(move)` writes a move.
import { ROOT } from '../../page/js/variation-tree.js';

export function shape(tree, name, id = ROOT) {
  const parts = [];
  let n = tree.nodes[id];
  while (n.children.length === 1) { n = tree.nodes[n.children[0]]; parts.push(name(n.move)); }
  for (const c of n.children.length > 1 ? n.children : []) {
    parts.push(`(${[name(tree.nodes[c].move), shape(tree, name, c)].filter(Boolean).join(' ')})`);
  }
  return parts.join(' ');
}
