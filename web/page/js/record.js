// Game records: the Gomocup record (piskvork's .psq) and a plain move list.
// A record is
//   Piskvorky 20x20, 11:11, 0      (the board size in place of 20)
//   x,y,ms                          one line a move, 1-based, with the time it took
//   first player's name
//   second player's name
//   -1                              how the game ended, as piskvork writes it: 15 when
//                                   the side to move ran out of time, 0 or -1 otherwise
// A plain move list is the page's own coordinates, x,y from 0, one move a line.
import { BOARD_SIZES, onBoard, replay, colourAt } from './game.js';
import { DEFAULT_RULE } from './rules.js';

const HEADER = /^Piskvorky (\d+)x(\d+), \d+:\d+, \d+$/;
const RECORD_MOVE = /^(-?\d+),(-?\d+),(\d+)$/;
const PLAIN_MOVE = /^(-?\d+),(-?\d+)$/;
const END = /^-?\d+$/;
const TIMEOUT = '15';

// `names` are the first player's and the second's; `timeout`: the side to move ran out of time.
export function writeRecord({ size, moves, names, timeout = false }) {
  const lines = [`Piskvorky ${size}x${size}, 11:11, 0`];
  for (const m of moves) lines.push(`${m.x + 1},${m.y + 1},${m.ms ?? 0}`);
  lines.push(...names, timeout ? TIMEOUT : '-1');
  return `${lines.join('\n')}\n`;
}

export const writeMoveList = (moves) => moves.map((m) => `${m.x},${m.y}`).join('\n') + (moves.length ? '\n' : '');

// Reads pasted or opened text, a record or a plain move list (played on `size`), into
// { game: { size, moves: [{ x, y, ms? }], names, timeout } } or { error: 'line N: why' }.
// The moves are judged under `rule`; `timeout` is the colour that ran out of time, or null.
export function readGame(text, size, rule = DEFAULT_RULE) {
  const lines = String(text).split(/\r\n|\r|\n/).map((t, i) => ({ no: i + 1, text: t.trim() })).filter((l) => l.text !== '');
  if (!lines.length) return { error: 'the record is empty' };
  return lines[0].text.startsWith('Piskvorky') ? readRecord(lines, rule) : readMoveList(lines, size, rule);
}

const at = (line, why) => ({ error: `line ${line.no}: ${why}` });

function readRecord(lines, rule) {
  const head = HEADER.exec(lines[0].text);
  if (!head) return at(lines[0], `"${lines[0].text}" is not a record's first line (Piskvorky 20x20, 11:11, 0)`);
  const size = Number(head[1]);
  if (head[1] !== head[2] || !BOARD_SIZES.includes(size)) {
    return at(lines[0], `unknown board size ${head[1]}x${head[2]} (the page plays ${BOARD_SIZES.join(', ')})`);
  }
  let end = 1;
  while (end < lines.length && RECORD_MOVE.test(lines[end].text)) end++;
  const moves = lines.slice(1, end).map((l) => {
    const [, x, y, ms] = RECORD_MOVE.exec(l.text);
    return { line: l, x: Number(x) - 1, y: Number(y) - 1, ms: Number(ms), shown: `${x},${y}` };
  });
  const rest = lines.slice(end);
  const stray = rest.findIndex((l) => RECORD_MOVE.test(l.text));
  if (stray > 0) return at(rest[0], `"${rest[0].text}" is not a move (x,y,ms)`);
  let names = ['', ''];
  if (rest.length) {
    if (rest.length < 3) return at(rest[rest.length - 1], 'the record ends before its two names and -1');
    if (!END.test(rest[2].text)) return at(rest[2], `"${rest[2].text}" where a number (-1) should end the record`);
    if (rest.length > 3) return at(rest[3], `"${rest[3].text}" after the end of the record`);
    names = [rest[0].text, rest[1].text];
  }
  const problem = checkMoves(moves, size, rule);
  if (problem) return problem;
  // Out of time after a five is no loss on time: the five ended the game first.
  const timeout = rest.length && rest[2].text === TIMEOUT && !replay(moves, { size, rule }).result ? colourAt(moves.length) : null;
  return { game: { size, moves: moves.map(({ x, y, ms }) => ({ x, y, ms })), names, timeout } };
}

function readMoveList(lines, size, rule) {
  const moves = [];
  for (const l of lines) {
    const m = PLAIN_MOVE.exec(l.text);
    if (!m) return at(l, `"${l.text}" is not a move (x,y from 0), nor a record's first line`);
    moves.push({ line: l, x: Number(m[1]), y: Number(m[2]), shown: `${m[1]},${m[2]}` });
  }
  const problem = checkMoves(moves, size, rule);
  if (problem) return problem;
  return { game: { size, moves: moves.map(({ x, y }) => ({ x, y })), names: ['', ''], timeout: null } };
}

// The first move that cannot be played: off the board, on a taken cell, after a five, or
// under renju a cell forbidden to black.
function checkMoves(moves, size, rule) {
  const r = replay(moves, { size, rule });
  if (!r.error) return null;
  const m = moves[r.moves.length];
  if (r.reason === 'after-end' && !r.result.draw) return at(m.line, 'a move after the five');
  if (r.reason === 'foul') return at(m.line, `black may not play ${m.shown} under renju (${r.foul})`);
  // Off the board or on a taken cell, after a full board too.
  if (!onBoard(m.x, m.y, size)) return at(m.line, `the stone ${m.shown} is off the ${size} x ${size} board`);
  return at(m.line, `the cell ${m.shown} is played twice`);
}

// Which side a record's names give the brain: true when it moved first, false when
// second, null when the names do not say.
export function brainFirstByNames(names, brainName = 'quintet') {
  const is = (n) => n.toLowerCase().includes(brainName.toLowerCase());
  if (is(names[0]) && !is(names[1])) return true;
  if (is(names[1]) && !is(names[0])) return false;
  return null;
}
