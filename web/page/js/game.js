// The game as the page keeps it: moves in protocol coordinates, first player first,
// on the fixed 20 x 20 board; five or more in a row wins (freestyle).

export const SIZE = 20;

export const onBoard = (x, y) =>
  Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < SIZE && y >= 0 && y < SIZE;

export const cellIndex = (x, y) => y * SIZE + x;

// Which side made move `index` (0-based): the brain when the parity matches who opened.
export const isBrainMove = (index, brainFirst) => (index % 2 === 0) === brainFirst;

// Cell contents: 0 empty, 1 a stone of the first player, 2 of the second.
export function cellsOf(moves) {
  const cells = new Uint8Array(SIZE * SIZE);
  moves.forEach((m, i) => { cells[cellIndex(m.x, m.y)] = (i % 2) + 1; });
  return cells;
}

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];

// Every run of five or more through the stone on (x, y), each run as its cells in line order.
export function winningLines(cells, x, y) {
  const colour = cells[cellIndex(x, y)];
  if (!colour) return [];
  const lines = [];
  for (const [dx, dy] of DIRECTIONS) {
    const run = [{ x, y }];
    for (const step of [1, -1]) {
      let cx = x + step * dx, cy = y + step * dy;
      while (onBoard(cx, cy) && cells[cellIndex(cx, cy)] === colour) {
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
export function resultAfter(cells, move, index) {
  const lines = winningLines(cells, move.x, move.y);
  if (lines.length) return { winner: index % 2, lines };
  if (index + 1 === SIZE * SIZE) return { draw: true };
  return null;
}

// Reads a move list from the start: the legal part of it, the position and result it
// reaches, and why it stops early when it does (an off-board or taken cell, or moves after
// the game has ended).
export function replay(moves) {
  const cells = new Uint8Array(SIZE * SIZE);
  let result = null;
  for (let i = 0; i < moves.length; i++) {
    const { x, y } = moves[i];
    const stop = (why) => ({ moves: moves.slice(0, i), cells, result, error: `move ${i + 1} (${x},${y}) ${why}` });
    if (result) return stop('comes after the end of the game');
    if (!onBoard(x, y)) return stop('is off the board');
    if (cells[cellIndex(x, y)]) return stop('is on a taken cell');
    cells[cellIndex(x, y)] = (i % 2) + 1;
    result = resultAfter(cells, moves[i], i);
  }
  return { moves: moves.slice(), cells, result, error: null };
}
