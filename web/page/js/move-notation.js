// Move lists as players paste them: cells in the page's notation ("h8 i9 j10", "H8,I9",
// one a line) or the protocol's x,y ("7,7 8,8", one a line as the page copies them), split
// by blanks, commas, semicolons or line breaks, and numbered or not: "1. h8 i9 2. j10"
// numbers the pairs, "1. h8 2. i9" each move. A cell is named as notation.js names it.
import { EMPTY_START, replay } from './game.js';
import { DEFAULT_RULE } from './rules.js';
import { cellName, readCell } from './notation.js';

const SEPARATORS = /[\s,;]+/y;
const PAIR = /(\d+)[ \t]*,[ \t]*(\d+)(?=[\s,;]|$)/y;
const CELL = /[a-z]\d+(?=[\s,;]|$)/iy;
const NUMBER = /(\d+)\.(?=[\s,;a-z]|$)/iy;
const WORD = /[^\s,;]+/y;

function match(re, text, at) {
  re.lastIndex = at;
  return re.exec(text);
}

const where = (line, column, token) => ({ line, column, token });
const fail = (at, why) => ({ error: `line ${at.line}: ${why}`, at });

// Whether the number `n` may stand before move `k` (0-based): the move's own number, or
// the number of the pair it opens. `style` is the one the list has shown, if any.
function numberFits(n, k, style) {
  const own = n === k + 1, pair = k % 2 === 0 && n === k / 2 + 1;
  if (style) return style === 'own' ? own : pair;
  return own && pair ? null : own ? 'own' : pair ? 'pair' : false;
}

// Reads `text` into { moves: [{ x, y, at: { line, column, token } }] } on a `size` board,
// or { error: 'line N: why', at } for the first token that is not a move on that board.
export function parseMoves(text, size) {
  const moves = [];
  let style = null;
  const lines = String(text).split(/\r\n|\r|\n/);
  for (const [l, t] of lines.entries()) {
    let i = 0;
    while (i < t.length) {
      const sep = match(SEPARATORS, t, i);
      if (sep) { i += sep[0].length; continue; }
      let m = match(PAIR, t, i);
      const cell = m ? `${m[1]},${m[2]}` : (m = match(CELL, t, i)) ? m[0] : null;
      const at = where(l + 1, i + 1, (m || match(WORD, t, i))[0]);
      if (cell) {
        const c = readCell(cell, size);
        if (!c) return fail(at, `"${at.token}" is off the ${size} x ${size} board`);
        moves.push({ ...c, at });
      } else if ((m = match(NUMBER, t, i))) {
        const fits = numberFits(Number(m[1]), moves.length, style);
        if (fits === false) return fail(at, `"${at.token}" is out of order: move ${moves.length + 1} comes next`);
        style = fits || style;
        at.token = m[0];
      } else {
        return fail(at, `"${at.token}" is not a move (such as h8, or 7,7 from 0)`);
      }
      i += at.token.length;
    }
  }
  return { moves };
}

// Reads a pasted or opened move list as a game from `start` under `rule`, as record.js
// reads a record: { game: { size, moves: [{ x, y }], names: ['', ''] } }, or { error, at }
// naming the first move that cannot be played (a taken cell, a cell after the end of the
// game, under renju a cell forbidden to black).
export function readMoveText(text, { size, rule = DEFAULT_RULE, start = EMPTY_START }) {
  const read = parseMoves(text, size);
  if (read.error) return read;
  if (!read.moves.length) return { error: 'the list has no moves', at: null };
  const moves = read.moves.map(({ x, y }) => ({ x, y }));
  const r = replay(moves, { size, rule, start });
  if (r.error) {
    const { at } = read.moves[r.moves.length];
    const shown = `"${at.token}" (move ${r.moves.length + 1})`;
    const why = { 'after-end': 'comes after the end of the game', taken: 'is on a taken cell',
      foul: `is forbidden to black under renju (${r.foul})` }[r.reason];
    return fail(at, `${shown} ${why}`);
  }
  return { game: { size, moves, names: ['', ''] } };
}

// The moves in the page's notation, one line: "h8 i9 j10".
export const writeMoveText = (moves, size) => moves.map((m) => cellName(m.x, m.y, size)).join(' ');
