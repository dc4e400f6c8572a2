// A forced win as the page asks for it and shows it: the request for the solver's worker
// from a position, the solver's JSON read into sentences that say what a "none" proves, and
// its tree read into the line the board draws, a defender's other replies chosen in it.
// No DOM here; solver-panel.js draws it.
import { cellsOf, colourAt, colourName, BLACK, WHITE } from './game.js';
import { ruleOf } from './rules.js';
import { capital } from './words.js';

// A position to solve: the cells, the board, the rule and the colour to move. From a game's
// moves ({ moves, size, rule, start }), or from stones being set up ({ stones, first }).
export function positionOf({ moves = [], size, rule, start }) {
  return { cells: cellsOf(moves, size, start), size, rule, toMove: colourAt(moves.length, start) };
}
export const setUpPosition = ({ stones, first }, size, rule) =>
  ({ cells: cellsOf([], size, { stones }), size, rule, toMove: first });

const attackerOf = (position, side) => (side === 'other' ? (position.toMove === BLACK ? WHITE : BLACK) : position.toMove);

// The same cells, side to move, board and rule; and the side and kind asked.
export const solveKey = (position, { side, kind }) =>
  `${position.size}|${position.rule}|${position.toMove}|${position.cells.join('')}|${attackerOf(position, side)}|${kind}`;

// The worker's request: `maxNodes` 0 takes the kind's default budget, as the attacker moves
// always take theirs (20).
export function solveRequest(position, { side, kind, maxNodes = 0 }) {
  return { size: position.size, rule: ruleOf(position.rule).info, cells: position.cells, attacker: attackerOf(position, side),
    kind: kind === 'VCT' ? 1 : 0, maxMoves: 0, maxNodes };
}

// Why "none" is or is not a proof, in the solver's terms.
function noneMeans(json) {
  const who = json.attacker;
  if (json.kind === 'VCF' && json.proof) {
    return `That is a proof: ${who} has no win by fours alone of ${json.maxMoves} attacker moves or fewer. A longer one, or one that needs threes (a VCT), may still exist.`;
  }
  const upTo = json.kind === 'VCF' && json.searched ? ` Up to ${json.searched} attacker move${json.searched === 1 ? '' : 's'} there is none.` : '';
  if (json.nodes >= json.maxNodes) return `Not a proof: the search ran out of nodes, its budget of stones to try, before it was through.${upTo}`;
  return 'Not a proof: the solver tries as threes only the moves that make a new three, so a win through another quiet move is not looked for.';
}

// What the page says of a solve's answer, `answer` being the solver's JSON (or { error }, or
// { cancelled }): { outcome: 'found' | 'none' | 'failed' | 'cancelled', headline, means,
// attacker, kind, moves, tree, nodes, ms }.
export function readAnswer(answer) {
  if (answer.cancelled) return { outcome: 'cancelled', headline: 'Cancelled: nothing was found before it stopped.', means: '' };
  if (answer.error) return { outcome: 'failed', headline: `Not solved: ${answer.error}.`, means: '' };
  const who = capital(answer.attacker);
  const base = { attacker: answer.attacker, kind: answer.kind, moves: answer.moves, nodes: answer.nodes, ms: answer.ms };
  if (answer.result === 'found') {
    const how = answer.kind === 'VCF' ? 'every move a four, the last one five'
      : 'by fours and threes, every defence answered';
    return { ...base, outcome: 'found', tree: answer.tree, headline: `${who} has a forced win: ${answer.text}.`,
      means: `A proof under the game's rule: ${how}, whatever the other side replies. Attacker moves count the five.` };
  }
  if (answer.result === 'cancelled') return readAnswer({ cancelled: true });
  return { ...base, outcome: 'none', tree: null, headline: `No forced win for ${answer.attacker}: ${answer.text}.`, means: noneMeans(answer) };
}

// The line through `tree` that `choices` pick: `choices[t]` is the reply chosen at the
// defender's t-th turn (0, the first, when not given). Each move: { x, y, colour, attacker,
// threat (the attacker's), any (a defender's move when nothing stops the threat), turn and
// replies ([{ x, y, any }], the defender's, the chosen one at `chosen`) }.
export function lineOf(tree, attacker, choices = []) {
  const defender = attacker === 'black' ? 'white' : 'black';
  const out = [];
  let node = tree;
  for (let turn = 0; node; turn++) {
    out.push({ x: node.x, y: node.y, colour: attacker, attacker: true, threat: node.threat });
    if (node.threat === 'five' || !node.replies || !node.replies.length) break;
    const chosen = Math.min(choices[turn] ?? 0, node.replies.length - 1);
    const reply = node.replies[chosen];
    out.push({ x: reply.x, y: reply.y, colour: defender, attacker: false, any: Boolean(reply.any), turn, chosen,
      replies: node.replies.map((r) => ({ x: r.x, y: r.y, any: Boolean(r.any) })) });
    node = reply.then;
  }
  return out;
}

// The choices once the defender's `turn` takes its reply `index`; the turns after it go back
// to their first replies.
export const choose = (choices, turn, index) => [...Array.from({ length: turn }, (_, t) => choices[t] ?? 0), index];

// What a move of the line is, in words: "four", "five", "three", or for the defender "forced"
// (its one defence), "one of 4 defences" or "any move" where nothing stops the threat.
export const moveRole = (m) => (m.attacker ? m.threat : m.any ? 'any move'
  : m.replies.length > 1 ? `one of ${m.replies.length} defences` : 'forced');

// Why the line's first `count` moves may not be played out into the game from the position
// shown, or '' when they may: only a line of the side to move follows on from it, a game on a
// clock keeps one line, and the set-up editor has the board until its game starts.
export function playOutProblem({ attacker, toMove, count, onClock, editing }) {
  if (editing) return 'start the game from the set-up first (Play from here)';
  if (attacker !== colourName(toMove)) return `it is ${colourName(toMove)}'s move, and the line is ${attacker}'s`;
  if (onClock) return 'a game on a clock keeps one line';
  if (!count) return 'no move of the line is shown';
  return '';
}
