// The game as the page keeps it: moves in protocol coordinates, first player first,
// on a square board of `size` (20 unless said otherwise); five or more in a row wins
// (freestyle).

export const SIZE = 20;
// The sizes the page offers; the brain plays any from 5 to 20.
export const BOARD_SIZES = [15, 19, 20];

export const onBoard = (x, y, size = SIZE) =>
  Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < size && y >= 0 && y < size;

export const cellIndex = (x, y, size = SIZE) => y * size + x;

// The cell the brain opens on: the centre, size / 2 rounded down, in both coordinates.
export const centre = (size = SIZE) => Math.floor(size / 2);

// Which side made move `index` (0-based): the brain when the parity matches who opened.
export const isBrainMove = (index, brainFirst) => (index % 2 === 0) === brainFirst;

// Cell contents: 0 empty, 1 a stone of the first player, 2 of the second.
export function cellsOf(moves, size = SIZE) {
  const cells = new Uint8Array(size * size);
  moves.forEach((m, i) => { cells[cellIndex(m.x, m.y, size)] = (i % 2) + 1; });
  return cells;
}

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];

// Every run of five or more through the stone on (x, y), each run as its cells in line order.
export function winningLines(cells, x, y, size = SIZE) {
  const colour = cells[cellIndex(x, y, size)];
  if (!colour) return [];
  const lines = [];
  for (const [dx, dy] of DIRECTIONS) {
    const run = [{ x, y }];
    for (const step of [1, -1]) {
      let cx = x + step * dx, cy = y + step * dy;
      while (onBoard(cx, cy, size) && cells[cellIndex(cx, cy, size)] === colour) {
        if (step > 0) run.push({ x: cx, y: cy }); else run.unshift({ x: cx, y: cy });
        cx += step * dx; cy += step * dy;
      }
    }
    if (run.length >= 5) lines.push(run);
  }
  return lines;
}

// How the game stands once move `index` is on `cells`: a win for the side that made it,
// a draw when the board is full, otherwise null.
export function resultAfter(cells, move, index, size = SIZE) {
  const lines = winningLines(cells, move.x, move.y, size);
  if (lines.length) return { winner: index % 2, lines };
  if (index + 1 === size * size) return { draw: true };
  return null;
}

// Reads a move list from the start: the legal part of it, the position and result it
// reaches, and why it stops early when it does (an off-board or taken cell, or moves after
// the game has ended).
export function replay(moves, size = SIZE) {
  const cells = new Uint8Array(size * size);
  let result = null;
  for (let i = 0; i < moves.length; i++) {
    const { x, y } = moves[i];
    const stop = (why) => ({ moves: moves.slice(0, i), cells, result, error: `move ${i + 1} (${x},${y}) ${why}` });
    if (result) return stop('comes after the end of the game');
    if (!onBoard(x, y, size)) return stop('is off the board');
    if (cells[cellIndex(x, y, size)]) return stop('is on a taken cell');
    cells[cellIndex(x, y, size)] = (i % 2) + 1;
    result = resultAfter(cells, moves[i], i, size);
  }
  return { moves: moves.slice(), cells, result, error: null };
}
