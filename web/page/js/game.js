// The game as the page keeps it: moves in protocol coordinates on a square board of
// `size` (20 unless said otherwise), played from a start position: the empty board, black
// to move, or a set-up of stones with either side to move. What wins, and which cells
// black may not play under renju, the brain's own rules code judges (rules.js).
import { winningDirections, renjuFoulAt, DEFAULT_RULE } from './rules.js';

export const SIZE = 20;
// The sizes the page offers; the brain plays any from 5 to 20.
export const BOARD_SIZES = [15, 19, 20];
export const BLACK = 1;
export const WHITE = 2;

// No set-up: the empty board, black to move.
export const EMPTY_START = Object.freeze({ stones: [], first: BLACK });

export const onBoard = (x, y, size = SIZE) =>
  Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < size && y >= 0 && y < size;

export const cellIndex = (x, y, size = SIZE) => y * size + x;
// Whether two moves or stones are on the same cell.
export const sameCell = (a, b) => a.x === b.x && a.y === b.y;

// The cell the brain opens on: the centre, size / 2 rounded down, in both coordinates.
export const centre = (size = SIZE) => Math.floor(size / 2);

// Which side made move `index` (0-based): the brain when the parity matches who opened.
export const isBrainMove = (index, brainFirst) => (index % 2 === 0) === brainFirst;

// The colour of move `index` after `start`: BLACK or WHITE.
export const colourAt = (index, start = EMPTY_START) => ((start.first - 1 + index) % 2) + 1;
export const colourName = (colour) => (colour === BLACK ? 'black' : 'white');
// The brain's colour in a game it plays: the colour of its first move.
export const brainColourOf = ({ brainFirst, start = EMPTY_START }) => colourAt(brainFirst ? 0 : 1, start);
// A starting position as a key: the side to move and every stone with its colour.
const startKey = (start) => `${start.first}:${start.stones.map((s) => `${s.x},${s.y},${s.colour}`).join(';')}`;
// Where a game is played from, as a key: the board, the rule and the starting position.
export const positionKey = ({ size, rule, start }) => `${size}|${rule || DEFAULT_RULE}|${startKey(start || EMPTY_START)}`;

// Cell contents: 0 empty, BLACK or WHITE.
export function cellsOf(moves, size = SIZE, start = EMPTY_START) {
  const cells = new Uint8Array(size * size);
  for (const s of start.stones) cells[cellIndex(s.x, s.y, size)] = s.colour;
  moves.forEach((m, i) => { cells[cellIndex(m.x, m.y, size)] = colourAt(i, start); });
  return cells;
}

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];

// The lines that win under `rule` through the stone on (x, y), each line as the run of its
// colour in line order, to be drawn.
export function winningLines(cells, x, y, size = SIZE, rule = DEFAULT_RULE) {
  const colour = cells[cellIndex(x, y, size)];
  if (!colour) return [];
  const wins = winningDirections(cells, size, x, y, rule);
  const lines = [];
  DIRECTIONS.forEach(([dx, dy], d) => {
    if (!(wins & (1 << d))) return;
    const run = [{ x, y }];
    for (const step of [1, -1]) {
      let cx = x + step * dx, cy = y + step * dy;
      while (onBoard(cx, cy, size) && cells[cellIndex(cx, cy, size)] === colour) {
        if (step > 0) run.push({ x: cx, y: cy }); else run.unshift({ x: cx, y: cy });
        cx += step * dx; cy += step * dy;
      }
    }
    lines.push(run);
  });
  return lines;
}

// How the game stands once `move` is on `cells`: a win for the colour that made it, a draw
// when the board is full, otherwise null.
export function resultAfter(cells, move, size = SIZE, rule = DEFAULT_RULE) {
  const lines = winningLines(cells, move.x, move.y, size, rule);
  if (lines.length) return { colour: cells[cellIndex(move.x, move.y, size)], lines };
  if (!cells.includes(0)) return { draw: true };
  return null;
}

// Why the side of `colour` may not play on the empty cell x,y: under renju black's double
// three, double four or overline; '' when it may.
export const foulOf = (cells, x, y, colour, size = SIZE, rule = DEFAULT_RULE) =>
  (rule === 'renju' && colour === BLACK ? renjuFoulAt(cells, size, x, y) : '');

// Reads a move list from `start`: the legal part of it, the position and result it
// reaches, and why it stops early when it does: `reason` 'after-end' (moves after the game
// has ended), 'off' (an off-board cell), 'taken' or 'foul' (a cell forbidden to black, the
// `foul` saying why), with `error` in words, naming an on-board cell with `name(x, y)`.
export function replay(moves, { size = SIZE, rule = DEFAULT_RULE, start = EMPTY_START, name = (x, y) => `${x},${y}` } = {}) {
  const cells = cellsOf([], size, start);
  let result = null;
  for (let i = 0; i < moves.length; i++) {
    const { x, y } = moves[i];
    const stop = (reason, why, foul = '') => ({ moves: moves.slice(0, i), cells, result,
      error: `move ${i + 1} (${onBoard(x, y, size) ? name(x, y) : `${x},${y}`}) ${why}`, reason, foul });
    if (result) return stop('after-end', 'comes after the end of the game');
    if (!onBoard(x, y, size)) return stop('off', 'is off the board');
    if (cells[cellIndex(x, y, size)]) return stop('taken', 'is on a taken cell');
    const foul = foulOf(cells, x, y, colourAt(i, start), size, rule);
    if (foul) return stop('foul', `is forbidden to black (${foul})`, foul);
    cells[cellIndex(x, y, size)] = colourAt(i, start);
    result = resultAfter(cells, moves[i], size, rule);
  }
  return { moves: moves.slice(), cells, result, error: null };
}
