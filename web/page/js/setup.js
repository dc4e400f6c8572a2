// Set-up positions: stones placed by hand, a side to move, and whether the result can be
// a game. A position is played from as it stands; a record, being a game from the empty
// board, needs one: black moves first, so black has as many stones as white when black is
// to move and one more when white is.
import { BLACK, WHITE, cellsOf, winningLines, colourName } from './game.js';

// The editor's stones after a click on x,y with `tool` ('black' | 'white' | 'erase'): a
// stone of the tool's colour comes off when clicked again, another colour is replaced.
export function editStones(stones, x, y, tool) {
  const rest = stones.filter((s) => s.x !== x || s.y !== y);
  const was = stones.find((s) => s.x === x && s.y === y);
  if (tool === 'erase') return rest;
  const colour = tool === 'black' ? BLACK : WHITE;
  if (was && was.colour === colour) return rest;
  return [...rest, { x, y, colour }];
}

const count = (stones, colour) => stones.filter((s) => s.colour === colour).length;

// The side to move a position's counts suggest: white when black has more stones.
export const sideToMove = (stones) => (count(stones, BLACK) > count(stones, WHITE) ? WHITE : BLACK);

// Why the position cannot be played on under `rule`, or null: a side has won already.
export function playProblem(start, size, rule) {
  const cells = cellsOf([], size, start);
  for (const s of start.stones) {
    if (winningLines(cells, s.x, s.y, size, rule).length) return `${colourName(s.colour)} has won already: there is nothing to play`;
  }
  if (!cells.includes(0)) return 'the board is full';
  // The brain knows the colours only by counting stones: black is to move when both have as many.
  const even = count(start.stones, BLACK) === count(start.stones, WHITE);
  if (rule === 'renju' && even !== (start.first === BLACK)) {
    return `under renju the brain takes black to be the side to move exactly when both colours have as many stones, and here ${colourName(start.first)} is to move with ${count(start.stones, BLACK)} black and ${count(start.stones, WHITE)} white`;
  }
  return null;
}

// The position and the moves after it as one game from the empty board, for a record:
// { moves } with the set-up stones first, black and white in turn, or { error } saying why
// the position cannot be a game.
export function asGame(start, moves) {
  const black = start.stones.filter((s) => s.colour === BLACK);
  const white = start.stones.filter((s) => s.colour === WHITE);
  const b = black.length, w = white.length;
  if (w > b) return { error: `the position has more white stones (${w}) than black (${b}); black moves first in a game` };
  if (b > w + 1) return { error: `black has ${b - w} stones more than white (${b} to ${w}); a game gives black one more at most` };
  const next = b > w ? WHITE : BLACK;
  if (start.first !== next) {
    return { error: `${colourName(start.first)} is to move, but with ${b} black and ${w} white stones a game has ${colourName(next)} to move` };
  }
  const order = black.flatMap((s, i) => (white[i] ? [s, white[i]] : [s]));
  return { moves: [...order.map(({ x, y }) => ({ x, y, ms: 0 })), ...moves] };
}
