// What the board and its tap preview draw with: SVG elements, and where a cell's centre is.
const NS = 'http://www.w3.org/2000/svg';

// A new element with `attrs` (and `text`), put in `parent` before `before` or at its end.
export function el(name, attrs = {}, parent = null, text = null, before = null) {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== null) e.textContent = text;
  if (parent) parent.insertBefore(e, before);
  return e;
}

// The centre of cell `i` along an edge that starts at `start`, cells `cell` wide.
export const cellCentre = (start, cell, i) => start + i * cell + cell / 2;
