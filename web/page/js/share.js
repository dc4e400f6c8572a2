// A game in the page's address: #first=you&time=5000&size=15&moves=9,9;10,10;...
// Moves are protocol coordinates x,y in the order played, the first player's first.
// The size is left out for 20, so a link without one is a 20 x 20 game.
import { SIZE, BOARD_SIZES } from './game.js';

export const DEFAULT_TURN_MS = 5000;
export const MIN_TURN_MS = 50;
export const MAX_TURN_MS = 600000;

export function encodeGame({ brainFirst, turnMs, size = SIZE, moves }) {
  const parts = [`first=${brainFirst ? 'brain' : 'you'}`, `time=${turnMs}`];
  if (size !== SIZE) parts.push(`size=${size}`);
  if (moves.length) parts.push(`moves=${moves.map((m) => `${m.x},${m.y}`).join(';')}`);
  return `#${parts.join('&')}`;
}

// Reads a hash back: { brainFirst, turnMs, size, moves, error }. Unknown keys are ignored; a
// malformed value keeps the default (or, for moves, the moves before it) and says so in
// `error`. Whether the moves make a legal game is for the game to judge (replay).
export function decodeGame(hash) {
  const game = { brainFirst: false, turnMs: DEFAULT_TURN_MS, size: SIZE, moves: [], error: null };
  const text = hash.replace(/^#/, '');
  if (!text) return game;
  const problems = [];
  for (const part of text.split('&')) {
    const eq = part.indexOf('=');
    const key = eq < 0 ? part : part.slice(0, eq);
    let value = eq < 0 ? '' : part.slice(eq + 1);
    try { value = decodeURIComponent(value); } catch { problems.push(`unreadable ${key}`); continue; }
    if (key === 'first') {
      if (value === 'brain' || value === 'you') game.brainFirst = value === 'brain';
      else problems.push(`unknown first player "${value}"`);
    } else if (key === 'time') {
      const ms = /^\d{1,7}$/.test(value) ? Number(value) : NaN;
      if (ms >= MIN_TURN_MS && ms <= MAX_TURN_MS) game.turnMs = ms;
      else problems.push(`turn time "${value}" is not ${MIN_TURN_MS}..${MAX_TURN_MS} ms`);
    } else if (key === 'size') {
      if (BOARD_SIZES.map(String).includes(value)) game.size = Number(value);
      else problems.push(`board size "${value}" is not one of ${BOARD_SIZES.join(', ')}`);
    } else if (key === 'moves') {
      game.moves = [];
      const tokens = value === '' ? [] : value.split(';');
      for (const [i, token] of tokens.entries()) {
        const m = /^(\d{1,2}),(\d{1,2})$/.exec(token);
        if (!m) { problems.push(`move ${i + 1} "${token}" is not x,y`); break; }
        game.moves.push({ x: Number(m[1]), y: Number(m[2]) });
      }
    }
  }
  game.error = problems.length ? problems.join('; ') : null;
  return game;
}
