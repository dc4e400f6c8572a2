// A forced win's line on the board: see-through stones of each side, numbered in the line's
// order, the last one shown ringed; a defender's move where nothing stops the threat, one
// sample of any, dashed.
import { el } from './svg.js';

// `ghosts`: [{ x, y, colour, n, last, any }]; `cx(x)`, `cy(y)`: a cell's centre.
export function drawGhosts(layer, ghosts, cx, cy) {
  for (const g of ghosts) {
    const group = el('g', { class: `ghost ${g.colour}${g.last ? ' last' : ''}${g.any ? ' any' : ''}`, 'data-x': g.x, 'data-y': g.y, 'data-n': g.n }, layer);
    el('circle', { cx: cx(g.x), cy: cy(g.y), r: 13.5 }, group);
    const n = String(g.n);
    el('text', { x: cx(g.x), y: cy(g.y) + 4.5, 'text-anchor': 'middle', 'font-size': n.length > 1 ? 12 : 13 }, group, n);
  }
}

// What the cursor hears on a ghost's cell: "move 3 of the forced win, black's four".
export const ghostHeard = (g) => (g ? `move ${g.n} of the forced win, ${g.colour}'s ${g.role}` : '');
