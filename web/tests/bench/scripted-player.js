// A fixed, deterministic opponent for the brain in the bench of page games: it completes
// its own five, blocks the brain's, and otherwise plays the cell next to the stones that
// makes its longest run or blocks the brain's longest, the first such cell in reading order.
import { cellIndex, centre, onBoard } from '../../page/js/game.js';

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];

// The run of `colour` that a stone on (x, y) would make, longest over the four directions.
function runThrough(cells, size, x, y, colour) {
  let best = 0;
  for (const [dx, dy] of DIRECTIONS) {
    let n = 1;
    for (const s of [1, -1]) {
      let cx = x + s * dx, cy = y + s * dy;
      while (onBoard(cx, cy, size) && cells[cellIndex(cx, cy, size)] === colour) { n++; cx += s * dx; cy += s * dy; }
    }
    best = Math.max(best, n);
  }
  return best;
}

const nearStones = (cells, size, x, y) => {
  for (let dy = -2; dy <= 2; dy++) {
    for (let dx = -2; dx <= 2; dx++) {
      if (onBoard(x + dx, y + dy, size) && cells[cellIndex(x + dx, y + dy, size)]) return true;
    }
  }
  return false;
};

// The player's move on `cells` (0 empty, 1 first player, 2 second) as colour `own`.
export function scriptedMove(cells, size, own) {
  const other = 3 - own;
  let best = null;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      if (cells[cellIndex(x, y, size)] || !nearStones(cells, size, x, y)) continue;
      const mine = runThrough(cells, size, x, y, own);
      const theirs = runThrough(cells, size, x, y, other);
      let score = mine * 10 + theirs * 9;
      if (mine >= 5) score = 1000;
      else if (theirs >= 5) score = 900;
      if (!best || score > best.score) best = { x, y, score };
    }
  }
  if (best) return { x: best.x, y: best.y };
  return { x: centre(size), y: centre(size) };
}
