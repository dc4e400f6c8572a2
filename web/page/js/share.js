// A game in the page's address: #first=you&time=5000&size=15&rule=renju&moves=9,9;10,10;...
// Moves are protocol coordinates x,y in the order played, the first player's first.
// The size is left out for 20, so a link without one is a 20 x 20 game; the rule for
// freestyle, so a link without one is freestyle. brain=off: two people play. A set-up
// position is its stones, black=...&white=..., and next=black|white, the side to move.
// The players' names are name-black=...&name-white=...; a time control is clock=300+5
// (seconds), with every move's time in ms, times=1200;800;..., and timeout=black|white
// when the side to move ran out of time. The moves are the main line; the game's other
// lines are lines=3:1,2;4,5/6:..., each in the order a walk of the tree meets them (see
// variation-tree.js's linesOf) as the number of moves it shares with the line before it and
// its moves after them, and line=2 (or 2:7) the one the game is played on: its place, the
// main line 0, and the moves of it played when the game stops short of its end.
import { SIZE, BOARD_SIZES, EMPTY_START, BLACK, WHITE, colourName, replay } from './game.js';
import { linesOf, treeFromLines, followMoves } from './variation-tree.js';
import { sideToMove, playProblem } from './setup.js';
import { RULES, DEFAULT_RULE, ruleOf } from './rules.js';
import { cleanName } from './names.js';
import { formatTimeControl, parseTimeControl } from './time-control.js';

export const DEFAULT_TURN_MS = 5000;
export const MIN_TURN_MS = 50;
export const MAX_TURN_MS = 600000;

const cellList = (cells) => cells.map((m) => `${m.x},${m.y}`).join(';');

// `tree`: the game's lines, when it has others than `moves`.
export function encodeGame({ brainFirst, brainOff = false, turnMs, size = SIZE, rule = DEFAULT_RULE, start = EMPTY_START, moves,
  names = null, clock = null, result = null, tree = null }) {
  const { lines, line } = tree ? linesOf(tree) : { lines: [], line: null };
  const main = tree ? lines[0]?.moves ?? [] : moves;
  const parts = [`first=${brainFirst ? 'brain' : 'you'}`, `time=${turnMs}`];
  if (brainOff) parts.push('brain=off');
  if (names) {
    names.forEach((n, i) => { if (n) parts.push(`name-${colourName(i + 1)}=${encodeURIComponent(n)}`); });
  }
  if (clock) parts.push(`clock=${formatTimeControl(clock)}`);
  if (size !== SIZE) parts.push(`size=${size}`);
  if (rule !== DEFAULT_RULE) parts.push(`rule=${rule}`);
  if (start.stones.length || start.first !== BLACK) {
    for (const [key, colour] of [['black', BLACK], ['white', WHITE]]) {
      const cells = start.stones.filter((s) => s.colour === colour);
      if (cells.length) parts.push(`${key}=${cellList(cells)}`);
    }
    parts.push(`next=${colourName(start.first)}`);
  }
  if (main.length) parts.push(`moves=${cellList(main)}`);
  if (lines.length > 1) parts.push(`lines=${lines.slice(1).map((l) => `${l.from}:${cellList(l.moves)}`).join('/')}`);
  if (line) parts.push(`line=${line.index}${line.at !== undefined ? `:${line.at}` : ''}`);
  if (clock && main.length) parts.push(`times=${main.map((m) => m.ms ?? 0).join(';')}`);
  if (result && result.timeout) parts.push(`timeout=${colourName(result.timeout)}`);
  return `#${parts.join('&')}`;
}

// Reads `value`, cells x,y split by ';', into `into`; says what is wrong, or null.
function readCells(value, what, into) {
  const tokens = value === '' ? [] : value.split(';');
  for (const [i, token] of tokens.entries()) {
    const m = /^(\d{1,2}),(\d{1,2})$/.exec(token);
    if (!m) return `${what} ${i + 1} "${token}" is not x,y: the ${what}s before it are kept`;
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

// The game's lines from `lines=` and `line=`: a tree, or null when the main line is all
// there is to play. A side line is judged whole, from the start, as a game's moves are, and
// one the rules stop is dropped; said in `problems`, as is a line to play the link lacks.
function readLines(game, linesText, lineText, problems, name) {
  if (linesText === null && lineText === null) return null;
  if (game.clock) {
    problems.push('the other lines are left out: a game on a clock has one line');
    return null;
  }
  const judge = (moves) => replay(moves, { size: game.size, rule: game.rule, start: game.start, name }).error;
  const main = replay(game.moves, { size: game.size, rule: game.rule, start: game.start }).moves;
  const whole = [game.moves];
  const kept = new Map([[0, main]]);
  for (const [i, part] of (linesText ? linesText.split('/') : []).entries()) {
    const m = /^(\d{1,3}):(.*)$/.exec(part);
    const moves = [];
    if (!m || Number(m[1]) > whole[i].length || readCells(m[2], 'move', moves)) {
      problems.push(`line ${i + 1} "${part}" is not a count of moves and the moves after them: it and the lines after it are left out`);
      break;
    }
    whole.push([...whole[i].slice(0, Number(m[1])), ...moves]);
    const why = judge(whole[i + 1]);
    if (why) problems.push(`line ${i + 1} is left out: its ${why}`);
    else kept.set(i + 1, whole[i + 1]);
  }
  const [, index, at] = /^(\d{1,3})(?::(\d{1,3}))?$/.exec(lineText ?? '0') || [];
  let played = kept.get(Number(index));
  if (!played || (at !== undefined && Number(at) > played.length)) {
    problems.push(`there is no line "${lineText}" to play: the main line is played`);
    played = main;
  } else if (at !== undefined) played = played.slice(0, Number(at));
  if (main.length < game.moves.length) problems.push(`the main line is cut short: its ${judge(game.moves)}`);
  return followMoves(treeFromLines([...kept.values()], game.start), played);
}

// Reads a hash back: { brainFirst, brainOff, turnMs, size, rule, start, moves, names, clock,
// timeout, tree, error }; `timeout` is the colour that ran out of time, for the game to judge,
// and `tree` the game's lines when it has more than its main line, `moves`. `name(x, y, size)`
// names a cell in what is said.
// Every part it cannot keep as written is said in `error`, with what is played instead: an
// unknown part is left out, a malformed value keeps the default (or, for moves, the moves
// before it), and a set-up that cannot be played from is dropped. Whether the main line's
// moves make a legal game is for the game to judge (replay); the other lines are judged here.
export function decodeGame(hash, { name = (x, y) => `${x},${y}` } = {}) {
  const game = { brainFirst: false, brainOff: false, turnMs: DEFAULT_TURN_MS, size: SIZE, rule: DEFAULT_RULE,
    start: EMPTY_START, moves: [], names: null, clock: null, timeout: null, tree: null, error: null };
  const setup = { black: [], white: [], next: null };
  const names = ['', ''];
  let times = null;
  let lines = null, line = null;
  const text = hash.replace(/^#/, '');
  if (!text) return game;
  const problems = [];
  const cells = (value, what, into) => { const problem = readCells(value, what, into); if (problem) problems.push(problem); };
  for (const part of text.split('&')) {
    const eq = part.indexOf('=');
    const key = eq < 0 ? part : part.slice(0, eq);
    let value = eq < 0 ? '' : part.slice(eq + 1);
    try { value = decodeURIComponent(value); } catch { problems.push(`the ${key} part could not be read: it is left out`); continue; }
    if (key === 'first') {
      if (value === 'brain' || value === 'you') game.brainFirst = value === 'brain';
      else problems.push(`unknown first player "${value}": you move first`);
    } else if (key === 'time') {
      const ms = /^\d{1,7}$/.test(value) ? Number(value) : NaN;
      if (ms >= MIN_TURN_MS && ms <= MAX_TURN_MS) game.turnMs = ms;
      else problems.push(`turn time "${value}" is not ${MIN_TURN_MS}..${MAX_TURN_MS} ms: ${DEFAULT_TURN_MS} ms is used`);
    } else if (key === 'size') {
      if (BOARD_SIZES.map(String).includes(value)) game.size = Number(value);
      else problems.push(`board size "${value}" is not one of ${BOARD_SIZES.join(', ')}: ${SIZE} x ${SIZE} is used`);
    } else if (key === 'rule') {
      if (RULES.some((r) => r.id === value)) game.rule = value;
      else problems.push(`unknown rule "${value}": ${ruleOf(DEFAULT_RULE).label.toLowerCase()} is used`);
    } else if (key === 'brain') {
      if (value === 'off' || value === 'on') game.brainOff = value === 'off';
      else problems.push(`"brain=${value}" is neither on nor off: the brain plays`);
    } else if (key === 'moves') {
      game.moves = [];
      cells(value, 'move', game.moves);
    } else if (key === 'black' || key === 'white') {
      setup[key] = [];
      cells(value, `${key} stone`, setup[key]);
    } else if (key === 'name-black' || key === 'name-white') {
      const name = cleanName(value);
      names[key === 'name-black' ? 0 : 1] = name;
      if (name !== value) problems.push(`${key.slice(5)}'s name is kept as "${name}", on one line of at most 40 characters`);
    } else if (key === 'clock') {
      game.clock = parseTimeControl(value);
      if (!game.clock) problems.push(`time control "${value}" is not a game time of 10 s to 10 h and an increment up to 600 s: the clocks count up`);
    } else if (key === 'times') {
      times = value.split(';');
    } else if (key === 'lines') {
      lines = value;
    } else if (key === 'line') {
      line = value;
    } else if (key === 'timeout') {
      if (value === 'black' || value === 'white') game.timeout = value === 'black' ? BLACK : WHITE;
      else problems.push(`"timeout=${value}" is neither black nor white: no one ran out of time`);
    } else if (key === 'next') {
      if (value === 'black' || value === 'white') setup.next = value;
      else problems.push(`"next=${value}" is neither black nor white: the stones' counts say who is to move`);
    } else {
      problems.push(`unknown part "${part}" is left out`);
    }
  }
  if (setup.black.length || setup.white.length || setup.next) {
    const stones = [...setup.black.map((c) => ({ ...c, colour: BLACK })), ...setup.white.map((c) => ({ ...c, colour: WHITE }))];
    const start = { stones, first: setup.next ? (setup.next === 'black' ? BLACK : WHITE) : sideToMove(stones) };
    const problem = setupProblem(start, game.size, game.rule);
    if (problem) problems.push(`set-up dropped: ${problem}`);
    else if (stones.length) game.start = start;
  }
  if (names.some((n) => n)) game.names = names;
  // Each move's time, which a time control's clocks are counted from.
  if (times && game.clock) {
    const bad = times.length !== game.moves.length ? `${times.length} times for ${game.moves.length} moves`
      : times.findIndex((t) => !/^\d{1,8}$/.test(t)) >= 0 ? `time "${times.find((t) => !/^\d{1,8}$/.test(t))}" is not ms` : null;
    if (bad) problems.push(`the moves' times are left out (${bad}): the clocks count from full time`);
    else game.moves.forEach((m, i) => { m.ms = Number(times[i]); });
  } else if (times) problems.push('the moves\' times are left out: there is no time control');
  game.tree = readLines(game, lines, line, problems, (x, y) => name(x, y, game.size));
  game.error = problems.length ? problems.join('; ') : null;
  return game;
}
