// The mark of a cell's threats, on the board and in its key: a diamond, filled for a four
// (a stone there makes five), hollow for an open three (it makes an open four), in the
// colour of the side; a cell of both sides has black's half on the left, white's on the right.
import { el } from './svg.js';

// Corner to centre: the mark fills its cell, around a candidate's label.
const R = 12.5;

// `marks`: [{ colour, kind }], black's first. Returns the mark's group.
export function drawThreatMark(parent, cx, cy, marks) {
  const r = R;
  const g = el('g', { class: 'threat' }, parent);
  const whole = `M${cx},${cy - r}L${cx + r},${cy}L${cx},${cy + r}L${cx - r},${cy}Z`;
  const half = (side, closed) => `M${cx},${cy - r}L${cx + side * r},${cy}L${cx},${cy + r}${closed ? 'Z' : ''}`;
  marks.forEach(({ colour, kind }, i) => {
    const d = marks.length > 1 ? half(i === 0 ? -1 : 1, kind === 'four') : whole;
    // A white outline alone would vanish on light wood: a dark edge runs under it.
    if (colour === 'white') el('path', { class: 'threat-edge', d }, g);
    el('path', { class: `${kind} ${colour}`, d }, g);
  });
  return g;
}
