// Game records: the Gomocup record (piskvork's .psq), a plain move list, and, read through
// sgf.js and move-notation.js, SGF and moves in the players' notation. A record is
//   Piskvorky 20x20, 11:11, 0      (the board size in place of 20)
//   x,y,ms                          one line a move, 1-based, with the time it took
//   first player's name
//   second player's name
//   -1                              how the game ended, as piskvork writes it: 15 when
//                                   the side to move ran out of time, 0 or -1 otherwise
// A plain move list is the page's own coordinates, x,y from 0, one move a line, as the page
// copies it; move-notation.js reads it back, as it reads any list of moves.
import { BOARD_SIZES, onBoard, replay, colourAt } from './game.js';
import { DEFAULT_RULE } from './rules.js';
import { readSgf } from './sgf.js';
import { readMoveText } from './move-notation.js';

const HEADER = /^Piskvorky (\d+)x(\d+), \d+:\d+, \d+$/;
const RECORD_MOVE = /^(-?\d+),(-?\d+),(\d+)$/;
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

// Reads pasted or opened text: SGF (from its "("), a record (from its "Piskvorky"), or else
// a list of moves, in the players' notation or x,y (played on `size`), into { game } or
// { error: 'line N: why' }, the moves judged under `rule`. A record or a list gives
// { size, moves: [{ x, y, ms? }], names, timeout }, `timeout` the colour that ran out of
// time or null; SGF gives readSgf's { size, rule, tree, names, result } for the game
// `index` of the file, with `games`, how many it holds.
export function readGame(text, size, rule = DEFAULT_RULE, index = 0) {
  const body = String(text).replace(/^\uFEFF/, '');
  const lines = body.split(/\r\n|\r|\n/).map((t, i) => ({ no: i + 1, text: t.trim() })).filter((l) => l.text !== '');
  if (!lines.length) return { error: 'the record is empty' };
  if (lines[0].text.startsWith('(')) return readSgf(body, { rule, index });
  if (lines[0].text.startsWith('Piskvorky')) return readRecord(lines, rule);
  const list = readMoveText(body, { size, rule });
  return list.error ? { error: list.error } : { game: { ...list.game, timeout: null } };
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
