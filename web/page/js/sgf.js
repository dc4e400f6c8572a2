// SGF records of five in a row (GM[4]): the whole variation tree, the players' names, the
// result and set-up stones. A cell is two letters from `a`, column then row, from the top
// left corner: protocol x,y is the letters x and y (hh is 7,7). The first variation of a
// fork is its main line. A move's comment C[...] is kept; one such as C[1200ms], as match
// managers write the time a move took, is the move's time. The rule is RU[n], the number
// the protocol's INFO rule gives (0, 1, 4, 8), or its name; a file without SZ is 15 x 15,
// one without GM is taken for five in a row.
import { BOARD_SIZES, BLACK, WHITE, colourAt, colourName, sameCell } from './game.js';
import { RULES, DEFAULT_RULE, ruleOf } from './rules.js';
import { sideToMove, playProblem } from './setup.js';
import { ROOT, buildTree, judgeTree } from './variation-tree.js';
import { SgfError, parseSgf } from './sgf-syntax.js';

const DEFAULT_SIZE = 15;
const letter = (i) => String.fromCharCode(97 + i);
const indexOf = (c) => c.charCodeAt(0) - 97;

const one = (props, id) => props[id] && props[id][0];

function readSize(props) {
  const sz = one(props, 'SZ');
  if (!sz) return DEFAULT_SIZE;
  const size = /^\d+$/.test(sz.value.trim()) ? Number(sz.value) : NaN;
  if (!BOARD_SIZES.includes(size)) {
    throw new SgfError(sz.line, `the board size SZ[${sz.value}] is not one the page plays (${BOARD_SIZES.join(', ')})`);
  }
  return size;
}

// RU[n] as the protocol reads a rule number (bit 2, a continuous game, means nothing here),
// or RU[name].
function readRule(props, fallback) {
  const ru = one(props, 'RU');
  if (!ru) return fallback;
  const v = ru.value.trim().toLowerCase();
  if (/^\d+$/.test(v)) {
    const n = Number(v);
    if (n & 4) return 'renju';
    if (n & 8 && n & 1) throw new SgfError(ru.line, `RU[${ru.value}], caro with exact five, is not a rule the page plays`);
    return n & 8 ? 'caro' : n & 1 ? 'standard' : 'freestyle';
  }
  const named = v === 'gomoku' ? 'freestyle' : RULES.find((r) => r.id === v)?.id;
  if (!named) throw new SgfError(ru.line, `unknown rule RU[${ru.value}] (the page plays ${RULES.map((r) => r.label).join(', ')})`);
  return named;
}

// RE: B+ or W+ with what decided it (R resign, T time, F forfeit; anything else, such as a
// score, says nothing more), 0 or Draw; other results (?, Void) are none.
function readResult(props) {
  const re = one(props, 'RE');
  if (!re) return null;
  const text = re.value.trim();
  const te = one(props, 'TE');
  // A match manager names how the game ended in the root's TE.
  const said = te && !/^\d*$/.test(te.value.trim()) ? { termination: te.value.trim() } : {};
  if (/^(0|draw)$/i.test(text)) return { draw: true, text, ...said };
  const m = /^([BW])\+(.*)$/i.exec(text);
  if (!m) return null;
  const by = m[2].trim().toLowerCase();
  const reason = { r: 'resign', resign: 'resign', t: 'time', time: 'time', f: 'forfeit', forfeit: 'forfeit' }[by] || null;
  return { colour: m[1].toUpperCase() === 'B' ? BLACK : WHITE, reason, text, ...said };
}

function readCell({ value, line }, id, size) {
  const v = value.trim();
  if (v === '') throw new SgfError(line, `${id}[] is a pass, which five in a row does not have`);
  if (!/^[a-z]{2}$/.test(v)) throw new SgfError(line, `${id}[${value}] is not a cell (two letters, column and row)`);
  const x = indexOf(v[0]), y = indexOf(v[1]);
  if (x >= size || y >= size) throw new SgfError(line, `${id}[${value}] is off the ${size} x ${size} board`);
  return { x, y };
}

const SETUP = ['AB', 'AW', 'AE', 'PL'];

// The set-up stones of the nodes before the first move: { stones, first } with `first` null
// unless PL says it.
function readSetup(nodes, size) {
  const stones = [];
  let first = null;
  for (const { props } of nodes) {
    if (props.B || props.W) break;
    for (const [id, colour] of [['AB', BLACK], ['AW', WHITE]]) {
      for (const v of props[id] || []) {
        const cell = readCell(v, id, size);
        if (stones.some((s) => sameCell(s, cell))) throw new SgfError(v.line, `two stones on ${id}[${v.value}]`);
        stones.push({ ...cell, colour });
      }
    }
    if (props.AE) throw new SgfError(props.AE[0].line, 'AE takes stones off, which a set-up the page keeps does not');
    if (props.PL) {
      const pl = props.PL[0].value.trim().toUpperCase();
      if (pl !== 'B' && pl !== 'W') throw new SgfError(props.PL[0].line, `PL[${props.PL[0].value}] is neither B nor W`);
      first = pl === 'B' ? BLACK : WHITE;
    }
  }
  return { stones, first };
}

// Reads an SGF file into { game: { size, rule, tree, names: [black's, white's], result },
// games } (the file may hold several games: `games` counts them, `index` picks one), or
// { error: 'line N: why' }. Without RU the game is judged under `rule`.
export function readSgf(text, { rule = DEFAULT_RULE, index = 0 } = {}) {
  try {
    const trees = parseSgf(String(text));
    if (!(index >= 0 && index < trees.length)) throw new SgfError(1, `there is no game ${index + 1}: the file holds ${trees.length}`);
    const root = trees[index];
    const props = root.nodes[0].props;
    const gm = one(props, 'GM');
    if (gm && gm.value.trim() !== '4') throw new SgfError(gm.line, `GM[${gm.value}] is another game: five in a row is GM[4]`);
    const size = readSize(props);
    const game = { size, rule: readRule(props, rule), names: [one(props, 'PB')?.value ?? '', one(props, 'PW')?.value ?? ''],
      result: readResult(props) };
    const setup = readSetup(root.nodes, size);
    const moves = readMoves(root, size, setup);
    game.tree = moves.tree;
    const problem = playProblem(game.tree.start, size, game.rule);
    if (problem) throw new SgfError(root.nodes[0].line, `the set-up cannot be played: ${problem}`);
    const bad = judgeTree(game.tree, size, game.rule);
    if (bad) throw new SgfError(moves.lines.get(bad.id), badMove(bad, moves.names.get(bad.id)));
    return { game, games: trees.length };
  } catch (e) {
    if (e instanceof SgfError) return { error: e.message };
    throw e;
  }
}

function badMove({ reason, foul }, shown) {
  if (reason === 'foul') return `black may not play ${shown} under renju (${foul})`;
  return reason === 'after-end' ? `${shown} comes after the end of the game` : `${shown} is on a taken cell`;
}

// The moves of every variation into a tree: the colours must take turns from the start.
function readMoves(root, size, setup) {
  const first = setup.first ?? firstColour(root) ?? sideToMove(setup.stones);
  const start = { stones: setup.stones, first };
  const b = buildTree(start);
  const lines = new Map(), names = new Map(), depth = new Map([[ROOT, 0]]);
  const stack = [{ t: root, parent: ROOT, top: true }];
  while (stack.length) {
    const { t, parent: from, top } = stack.pop();
    let parent = from, moved = !top;
    for (const n of t.nodes) {
      const { props } = n;
      const setupProp = SETUP.find((id) => props[id]);
      if (setupProp && (moved || props.B || props.W)) {
        throw new SgfError(n.line, `${setupProp} after the first move or in a variation: set-up stones come before both`);
      }
      if (!props.B && !props.W) continue;
      if (props.B && props.W) throw new SgfError(n.line, 'a node with a black and a white move');
      const id = props.B ? 'B' : 'W';
      if (props[id].length > 1) throw new SgfError(props[id][1].line, `a node with two ${id} moves`);
      const cell = readCell(props[id][0], id, size);
      const colour = id === 'B' ? BLACK : WHITE;
      const d = depth.get(parent);
      if (colour !== colourAt(d, start)) {
        throw new SgfError(n.line, `${id}[${props[id][0].value}] where ${colourName(colourAt(d, start))} is to move`);
      }
      const move = { ...cell, ...readComment(props) };
      const child = b.add(parent, move);
      if (!lines.has(child)) { lines.set(child, n.line); names.set(child, `${id}[${props[id][0].value}]`); depth.set(child, d + 1); }
      parent = child;
      moved = true;
    }
    for (let k = t.children.length - 1; k >= 0; k--) stack.push({ t: t.children[k], parent, top: false });
  }
  return { tree: b.done(), lines, names };
}

// The colour of the first move along the first variations, or null when there is none.
function firstColour(root) {
  for (let t = root; t; t = t.children[0]) {
    const n = t.nodes.find((node) => node.props.B || node.props.W);
    if (n) return n.props.B ? BLACK : WHITE;
  }
  return null;
}

function readComment(props) {
  const c = one(props, 'C');
  if (!c) return {};
  const ms = /^\s*(\d+)\s*ms\s*$/.exec(c.value);
  return ms ? { ms: Number(ms[1]) } : { comment: c.value };
}

const escape = (text) => String(text).replace(/[\]\\]/g, '\\$&');
const cellOf = (x, y) => `${letter(x)}${letter(y)}`;
const RESULT_LETTER = { resign: 'R', time: 'T', forfeit: 'F' };

// `result`: { colour, reason? ('resign' | 'time' | 'forfeit'; none for a five) } or
// { draw: true }, or null while the game goes on. `names`: black's and white's.
export function writeSgf({ size, rule = DEFAULT_RULE, tree, names = ['', ''], result = null }) {
  let head = `(;FF[4]GM[4]SZ[${size}]RU[${ruleOf(rule).info}]`;
  if (names[0]) head += `PB[${escape(names[0])}]`;
  if (names[1]) head += `PW[${escape(names[1])}]`;
  if (result) head += `RE[${result.draw ? '0' : `${result.colour === BLACK ? 'B' : 'W'}+${RESULT_LETTER[result.reason] || ''}`}]`;
  const { start } = tree;
  for (const [id, colour] of [['AB', BLACK], ['AW', WHITE]]) {
    const cells = start.stones.filter((s) => s.colour === colour);
    if (cells.length) head += `${id}${cells.map((s) => `[${cellOf(s.x, s.y)}]`).join('')}`;
  }
  if (start.stones.length || start.first !== BLACK) head += `PL[${start.first === BLACK ? 'B' : 'W'}]`;
  const moves = writeLine(tree, ROOT, 0, 0);
  return `${head}${moves && !moves.startsWith('\n') ? '\n' : ''}${moves})\n`;
}

// The moves after `id`, the move `depth` of its line, `written` nodes on the text's line
// already: ten nodes a text line while the line does not fork, then each variation in
// brackets on a line of its own.
function writeLine(tree, id, depth, written) {
  let out = '';
  let n = tree.nodes[id];
  let d = depth, count = written;
  while (n.children.length === 1) {
    n = tree.nodes[n.children[0]];
    if (count && count % 10 === 0) out += '\n';
    count++;
    out += writeNode(tree, n, ++d);
  }
  for (const c of n.children) out += `\n(${writeNode(tree, tree.nodes[c], d + 1)}${writeLine(tree, c, d + 1, 1)})`;
  return out;
}

// Node `n`, move `depth` (from 1) of its line.
function writeNode(tree, n, depth) {
  const colour = colourAt(depth - 1, tree.start);
  const { x, y, comment, ms } = n.move;
  const c = comment ? `C[${escape(comment)}]` : ms !== undefined ? `C[${ms}ms]` : '';
  return `;${colour === BLACK ? 'B' : 'W'}[${cellOf(x, y)}]${c}`;
}
