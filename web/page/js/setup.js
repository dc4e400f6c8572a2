// Set-up positions: stones placed by hand, a side to move, and whether a game can be
// played from them: one that no game reaches is refused, as it could be neither saved as a
// record (a game from the empty board) nor judged as the brain counts the colours.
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

// Why the stones cannot come from a game, or null: black moves first, so black has as
// many stones as white when black is to move and one more when white is.
export function reachProblem(start) {
  const b = count(start.stones, BLACK), w = count(start.stones, WHITE);
  if (w > b) return `white has more stones (${w}) than black (${b}), but black moves first`;
  if (b > w + 1) return `black has ${b - w} stones more than white (${b} to ${w}), but the players take turns`;
  const next = b > w ? WHITE : BLACK;
  if (start.first === next) return null;
  if (b === 0) return 'white is to move on the empty board, but black moves first';
  return next === BLACK ? `white is to move, but black moves when both have as many stones (${b} each)`
    : `black is to move, but white moves when black has one stone more (${b} to ${w})`;
}

// Why the position cannot be played on under `rule`, or null: no game reaches it, a side
// has won already, or the board is full.
export function playProblem(start, size, rule) {
  const reach = reachProblem(start);
  if (reach) return reach;
  const cells = cellsOf([], size, start);
  for (const s of start.stones) {
    if (winningLines(cells, s.x, s.y, size, rule).length) return `${colourName(s.colour)} has won already: there is nothing to play`;
  }
  if (!cells.includes(0)) return 'the board is full';
  return null;
}

// The position and the moves after it as one game from the empty board, for a record:
// { moves } with the set-up stones first, black and white in turn, or { error } saying why
// the position cannot be a game.
export function asGame(start, moves) {
  const error = reachProblem(start);
  if (error) return { error };
  const black = start.stones.filter((s) => s.colour === BLACK);
  const white = start.stones.filter((s) => s.colour === WHITE);
  const order = black.flatMap((s, i) => (white[i] ? [s, white[i]] : [s]));
  return { moves: [...order.map(({ x, y }) => ({ x, y, ms: 0 })), ...moves] };
}
