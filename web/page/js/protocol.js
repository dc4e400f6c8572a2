// The lines the page sends to the brain and the way it reads the brain's move replies.
import { SIZE, EMPTY_START, onBoard, cellIndex, isBrainMove, brainColourOf, foulOf, cellsOf, colourAt } from './game.js';
import { ruleOf, DEFAULT_RULE } from './rules.js';

export const startLine = (size = SIZE) => `START ${size}`;

export const ruleLine = (rule) => `INFO rule ${ruleOf(rule).info}`;

// What a fresh brain is told before a game: the board, its turn time, no match clock and the rule.
export const greeting = (size, turnMs, rule = DEFAULT_RULE) =>
  [startLine(size), `INFO timeout_turn ${turnMs}`, 'INFO timeout_match 0', ruleLine(rule)];

// The line that asks for the brain's move, and the lines before it that bring the brain's
// board up to `moves`. `brainKnows` is how many of `moves` the brain's board holds in order
// (0 right after START, -1 when its board is no prefix of the game, as after an undo).
// One move behind, the brain is told the move; otherwise, as a manager without TAKEBACK
// does, it gets a fresh START and the whole position as BOARD ... DONE, its own stones as
// owner 1 and the opponent's as owner 2, in move order. An empty board is asked with BEGIN,
// and a single opponent stone with TURN: BOARD ... DONE would get the brain's reply to an
// opponent's first stone in the first case and no opening reply in the second. A set-up
// position's stones (`start`) come first in BOARD, the brain's colour as owner 1.
export function brainRequest({ moves, brainFirst, brainKnows, size = SIZE, start = EMPTY_START }) {
  const n = moves.length;
  const setUp = start.stones.length > 0;
  const lines = [];
  let known = brainKnows;
  if (known < 0 || (known !== 0 && known !== n - 1)) { lines.push(startLine(size)); known = 0; }
  if (n === 0 && !setUp) return [...lines, 'BEGIN'];
  const last = moves[n - 1];
  if (known === n - 1 && (known > 0 || !setUp)) return [...lines, `TURN ${last.x},${last.y}`];
  const brainColour = brainColourOf({ brainFirst, start });
  lines.push('BOARD');
  for (const s of start.stones) lines.push(`${s.x},${s.y},${s.colour === brainColour ? 1 : 2}`);
  moves.forEach((m, i) => lines.push(`${m.x},${m.y},${isBrainMove(i, brainFirst) ? 1 : 2}`));
  lines.push('DONE');
  return lines;
}

// Reads a reply to a move request against the position it was asked in:
// { move } when it is a legal move, { problem } saying what is wrong otherwise.
export function readMoveReply(reply, cells, size = SIZE, { colour, rule } = {}) {
  if (/^ERROR\b/.test(reply)) return { problem: `the brain reported an error: ${reply}` };
  const m = /^\s*(\d{1,9})\s*,\s*(\d{1,9})\s*$/.exec(reply);
  if (!m) return { problem: `the reply "${reply}" is not a move` };
  const x = Number(m[1]), y = Number(m[2]);
  if (!onBoard(x, y, size)) return { problem: `the move ${x},${y} is off the board` };
  if (cells[cellIndex(x, y, size)]) return { problem: `the move ${x},${y} is on a taken cell` };
  // Given the colour that moves and the rule, a foul is no move either.
  const foul = colour && foulOf(cells, x, y, colour, size, rule);
  if (foul) return { problem: `the move ${x},${y} is forbidden to black under renju (${foul})` };
  return { move: { x, y } };
}

// The brain as the side to move in a position ({ moves, size, start }) it only studies:
// the request for its move, and the check of its reply under the position's `rule`.
export const sideToMoveRequest = ({ moves, size, start }, brainKnows) =>
  brainRequest({ moves, brainFirst: moves.length % 2 === 0, brainKnows, size, start });
export const readReplyIn = (reply, { moves, size, rule, start }) =>
  readMoveReply(reply, cellsOf(moves, size, start), size, { colour: colourAt(moves.length, start), rule });

// What a line sent to the brain gets back: 'ok', 'move', 'about' or nothing (null).
export function expectedReply(line) {
  const key = line.slice(0, 4);
  if (key === 'STAR') return 'ok';
  if (key === 'TURN' || key === 'BEGI' || key === 'DONE') return 'move';
  if (key === 'ABOU') return 'about';
  return null;
}
