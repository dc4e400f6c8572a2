// Time controls for people: Fischer, a game time for each side and an increment added to it
// after each of that side's moves; a side whose time runs out loses. Off (null), each
// clock counts its side's time up. The brain has none: its time a move is its own setting.
import { colourAt } from './game.js';

const S = 1000;
// The controls offered: { baseMs, incMs }.
export const TIME_CONTROLS = [[1, 1], [3, 2], [5, 3], [10, 5], [15, 10], [30, 20]]
  .map(([min, inc]) => ({ baseMs: min * 60 * S, incMs: inc * S }));
// What a link may hold: a game time from 10 s to 10 h, an increment up to 10 min.
const MAX_BASE_S = 36000;
const MAX_INC_S = 600;

// "300+5": the game time and the increment in seconds, as a link holds them.
export const formatTimeControl = ({ baseMs, incMs }) => `${baseMs / S}+${incMs / S}`;

// Reads "300+5" back, or null when it is no time control the page plays.
export function parseTimeControl(text) {
  const m = /^(\d{1,5})\+(\d{1,3})$/.exec(String(text));
  if (!m) return null;
  const base = Number(m[1]), inc = Number(m[2]);
  if (base < 10 || base > MAX_BASE_S || inc > MAX_INC_S) return null;
  return { baseMs: base * S, incMs: inc * S };
}

export const sameTimeControl = (a, b) => (a === null || b === null ? a === b : a.baseMs === b.baseMs && a.incMs === b.incMs);

// "5 min a side + 3 s a move", "90 s a side".
export function timeControlLabel(tc) {
  if (!tc) return 'Off: each clock counts up';
  const base = tc.baseMs / S;
  const game = base % 60 === 0 ? `${base / 60} min` : `${base} s`;
  return `${game} a side${tc.incMs ? ` + ${tc.incMs / S} s a move` : ''}`;
}

// The times, in ms, that the side of `colour` took for its moves among the first `shown`.
export function spentBy(moves, start, colour, shown = moves.length) {
  const out = [];
  for (let i = 0; i < shown; i++) if (colourAt(i, start) === colour) out.push(moves[i].ms ?? 0);
  return out;
}

// The time left to a side that took `spent` ms for each of its moves and is `running` ms
// into its turn: the game time, an increment for every move made, less the time used.
// At 0 or below the side has run out.
export const timeLeft = (tc, spent, running = 0) =>
  tc.baseMs + spent.length * tc.incMs - spent.reduce((a, b) => a + b, 0) - running;

// A clock's face: h:mm:ss from an hour, m:ss, and tenths under 10 s when counting down;
// a clock counting down shows a second begun as whole, so that 0:00 means none left.
export function clockFace(ms, countingDown = false) {
  const t = Math.max(0, ms);
  if (countingDown && t < 10 * S) return `0:0${(Math.floor(t / 100) / 10).toFixed(1)}`;
  const s = countingDown ? Math.ceil(t / S) : Math.floor(t / S);
  const mmss = `${Math.floor(s / 60) % 60}:${String(s % 60).padStart(2, '0')}`;
  return s >= 3600 ? `${Math.floor(s / 3600)}:${mmss.padStart(5, '0')}` : mmss;
}
