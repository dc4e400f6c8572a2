// A game in the page's address: #first=you&time=5000&size=15&rule=renju&moves=9,9;10,10;...
// Moves are protocol coordinates x,y in the order played, the first player's first.
// The size is left out for 20, so a link without one is a 20 x 20 game; the rule for
// freestyle, so a link without one is freestyle. brain=off: two people play. A set-up
// position is its stones, black=...&white=..., and next=black|white, the side to move.
import { SIZE, BOARD_SIZES, EMPTY_START, BLACK, WHITE, colourName } from './game.js';
import { sideToMove, playProblem } from './setup.js';
import { RULES, DEFAULT_RULE } from './rules.js';

export const DEFAULT_TURN_MS = 5000;
export const MIN_TURN_MS = 50;
export const MAX_TURN_MS = 600000;

const cellList = (cells) => cells.map((m) => `${m.x},${m.y}`).join(';');

export function encodeGame({ brainFirst, brainOff = false, turnMs, size = SIZE, rule = DEFAULT_RULE, start = EMPTY_START, moves }) {
  const parts = [`first=${brainFirst ? 'brain' : 'you'}`, `time=${turnMs}`];
  if (brainOff) parts.push('brain=off');
  if (size !== SIZE) parts.push(`size=${size}`);
  if (rule !== DEFAULT_RULE) parts.push(`rule=${rule}`);
  if (start.stones.length || start.first !== BLACK) {
    for (const [key, colour] of [['black', BLACK], ['white', WHITE]]) {
      const cells = start.stones.filter((s) => s.colour === colour);
      if (cells.length) parts.push(`${key}=${cellList(cells)}`);
    }
    parts.push(`next=${colourName(start.first)}`);
  }
  if (moves.length) parts.push(`moves=${cellList(moves)}`);
  return `#${parts.join('&')}`;
}

// Reads `value`, cells x,y split by ';', into `into`; says what is wrong, or null.
function readCells(value, what, into) {
  const tokens = value === '' ? [] : value.split(';');
  for (const [i, token] of tokens.entries()) {
    const m = /^(\d{1,2}),(\d{1,2})$/.exec(token);
    if (!m) return `${what} ${i + 1} "${token}" is not x,y`;
    into.push({ x: Number(m[1]), y: Number(m[2]) });
  }
  return null;
}

// Why a set-up from an address cannot be played from, or null: the editor's own check, and
// first what only a hand-made address can hold, stones off the board or on one cell twice.
function setupProblem(start, size, rule) {
  const cells = new Set();
  for (const { x, y } of start.stones) {
    if (x >= size || y >= size) return `the stone ${x},${y} is off the ${size} x ${size} board`;
    if (cells.has(`${x},${y}`)) return `two stones on ${x},${y}`;
    cells.add(`${x},${y}`);
  }
  return playProblem(start, size, rule);
}

// Reads a hash back: { brainFirst, brainOff, turnMs, size, rule, start, moves, error }.
// Unknown keys are ignored; a malformed value keeps the default (or, for moves, the moves
// before it) and says so in `error`. Whether the moves make a legal game is for the game
// to judge (replay); a set-up that cannot be played from is dropped, and the reason is put in `error`.
export function decodeGame(hash) {
  const game = { brainFirst: false, brainOff: false, turnMs: DEFAULT_TURN_MS, size: SIZE, rule: DEFAULT_RULE,
    start: EMPTY_START, moves: [], error: null };
  const setup = { black: [], white: [], next: null };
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
    } else if (key === 'rule') {
      if (RULES.some((r) => r.id === value)) game.rule = value;
      else problems.push(`unknown rule "${value}"`);
    } else if (key === 'brain') {
      if (value === 'off' || value === 'on') game.brainOff = value === 'off';
      else problems.push(`"brain=${value}" is neither on nor off`);
    } else if (key === 'moves') {
      game.moves = [];
      const problem = readCells(value, 'move', game.moves);
      if (problem) problems.push(problem);
    } else if (key === 'black' || key === 'white') {
      setup[key] = [];
      const problem = readCells(value, `${key} stone`, setup[key]);
      if (problem) problems.push(problem);
    } else if (key === 'next') {
      if (value === 'black' || value === 'white') setup.next = value;
      else problems.push(`"next=${value}" is neither black nor white`);
    }
  }
  if (setup.black.length || setup.white.length || setup.next) {
    const stones = [...setup.black.map((c) => ({ ...c, colour: BLACK })), ...setup.white.map((c) => ({ ...c, colour: WHITE }))];
    const start = { stones, first: setup.next ? (setup.next === 'black' ? BLACK : WHITE) : sideToMove(stones) };
    const problem = setupProblem(start, game.size, game.rule);
    if (problem) problems.push(`set-up dropped: ${problem}`);
    else if (stones.length || start.first !== BLACK) game.start = start;
  }
  game.error = problems.length ? problems.join('; ') : null;
  return game;
}
