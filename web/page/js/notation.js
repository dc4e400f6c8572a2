// How the page names a cell. The players' notation letters the columns from `a` at the
// left and numbers the rows from 1 at the bottom: protocol x,y is column x and row
// size - y. Brain authors may switch to the protocol's own x,y, across and down from 0.
// The protocol log, the .psq record and the copied move list keep their own formats.
import { onBoard } from './game.js';

export const NOTATIONS = ['letters', 'protocol'];
const LETTERS = 'abcdefghijklmnopqrst';

export const columnName = (x) => LETTERS[x];
export const rowName = (y, size) => String(size - y);

// The name of protocol cell x,y on a board of `size`.
export function cellName(x, y, size, notation = 'letters') {
  return notation === 'protocol' ? `${x},${y}` : `${columnName(x)}${rowName(y, size)}`;
}

// Reads a cell name in either notation ("h8", "H8", "7,12") into { x, y }, or null.
export function readCell(text, size) {
  const t = String(text).trim().toLowerCase();
  let m = /^([a-t])(\d{1,2})$/.exec(t);
  if (m) {
    const x = LETTERS.indexOf(m[1]), y = size - Number(m[2]);
    return onBoard(x, y, size) ? { x, y } : null;
  }
  m = /^(\d{1,2}),(\d{1,2})$/.exec(t);
  if (m) {
    const x = Number(m[1]), y = Number(m[2]);
    return onBoard(x, y, size) ? { x, y } : null;
  }
  return null;
}
