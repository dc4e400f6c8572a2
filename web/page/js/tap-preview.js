// Touch play on the board: a first tap on a free cell shows the stone there, with its row,
// its column and its coordinates, and a second tap on that cell plays it; a tap elsewhere
// moves the preview. A finger hides the cell it aims at, and on a phone a cell is a few
// millimetres wide, so a single tap would too often play a neighbour.
import { el, cellCentre } from './svg.js';
import { cellName } from './notation.js';

// True for a click that came from a finger or a pen. A click a screen reader makes has no
// pointer type, and plays at once as a mouse click does.
export function isTouchClick(event, lastPointerType) {
  const type = event.pointerType === undefined ? lastPointerType : event.pointerType;
  return type === 'touch' || type === 'pen';
}

// `geometry`: { left, top, cell, size, notation } of the board's SVG, `size` cells a side. The bands
// go under the stones (before `under`), the stone and its tag above them (before `over`).
export function createTapPreview(svg, { under, over, geometry }) {
  const bands = el('g', { class: 'preview-bands' }, svg, null, under);
  const mark = el('g', { class: 'preview' }, svg, null, over);
  let shown = null; // { x, y, moves }: the cell, and the move count it was shown at

  function clear() {
    shown = null;
    bands.replaceChildren();
    mark.replaceChildren();
  }

  function draw(x, y, colour) {
    const { left, top, cell, size, notation } = geometry();
    const span = cell * size;
    bands.replaceChildren();
    mark.replaceChildren();
    el('rect', { x: left, y: top + y * cell, width: span, height: cell }, bands);
    el('rect', { x: left + x * cell, y: top, width: cell, height: span }, bands);
    const cx = cellCentre(left, cell, x), cy = cellCentre(top, cell, y);
    el('circle', { class: `stone ${colour}`, cx, cy, r: cell * 0.42, 'data-x': x, 'data-y': y }, mark);
    // The tag sits two cells above the stone (below it on the top rows), clear of the finger.
    const text = `${cellName(x, y, size, notation)}: tap again to play`;
    const fontSize = cell * 0.62;
    const w = text.length * fontSize * 0.56 + cell * 0.5;
    const h = fontSize * 1.5;
    const tx = Math.min(Math.max(cx - w / 2, left), left + span - w);
    const ty = y >= 2 ? cy - cell * 1.5 - h : cy + cell * 1.5;
    const tag = el('g', { class: 'preview-tag' }, mark);
    el('rect', { x: tx, y: ty, width: w, height: h, rx: h / 2 }, tag);
    el('text', { x: tx + w / 2, y: ty + h / 2 + fontSize * 0.35, 'text-anchor': 'middle', 'font-size': fontSize }, tag, text);
  }

  return {
    // A tap on cell `c`: true when it plays there, else the preview moves (or goes, on a
    // cell that cannot be played). `view`: { canPlay, empty(c), moves, colour }.
    tap(c, view) {
      if (!view.canPlay || !view.empty(c)) { clear(); return false; }
      if (shown && shown.x === c.x && shown.y === c.y && shown.moves === view.moves) { clear(); return true; }
      shown = { x: c.x, y: c.y, moves: view.moves };
      draw(c.x, c.y, view.colour);
      return false;
    },
    // After a render: a preview outlives no change of the position, and no turn of the brain.
    sync({ canPlay, moves }) { if (shown && (!canPlay || shown.moves !== moves)) clear(); },
    clear,
  };
}
