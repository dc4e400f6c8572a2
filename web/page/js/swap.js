// The swap openings, which let the first player set up the start and the second choose a
// colour, so that neither has black's edge for nothing:
//   swap:  the first player places three stones (black, white, black); the second player
//          chooses a colour.
//   swap2: the first player places three stones; the second player chooses a colour, or
//          places two more (white, then black) and lets the first player choose.
// Whoever plays white then makes the next move. A state is plain data and every step returns
// a new one: { kind, size, stones: [{ x, y, colour }], step, black, chooser }, `step` one
// of 'first-places', 'second-chooses', 'second-places', 'first-chooses', 'done', `black` the
// player, 'first' or 'second', who ends up with black, and `chooser` the one who chose. The
// page may let two people take the two parts, or one person both, against a brain that only
// plays on from the result.
import { BLACK, WHITE, onBoard, colourName } from './game.js';

export const startSwap = (kind, size) => ({ kind, size, stones: [], step: 'first-places', black: null, chooser: null });

// The player to act and what they may do: { actor, action: 'place' | 'choose' | null,
// colour (of the stone to place), options (to choose from) }.
export function turnOf(state) {
  const actor = state.step.startsWith('first') ? 'first' : state.step.startsWith('second') ? 'second' : null;
  if (state.step.endsWith('places')) return { actor, action: 'place', colour: state.stones.length % 2 ? WHITE : BLACK };
  if (state.step === 'second-chooses') {
    return { actor, action: 'choose', options: state.kind === 'swap2' ? ['black', 'white', 'add'] : ['black', 'white'] };
  }
  if (state.step === 'first-chooses') return { actor, action: 'choose', options: ['black', 'white'] };
  return { actor: null, action: null };
}

// The stones a placing step ends at, and the step after it.
const PLACING = { 'first-places': [3, 'second-chooses'], 'second-places': [5, 'first-chooses'] };

// The next stone on x,y: { state } or { error } saying why not.
export function placeStone(state, x, y) {
  const turn = turnOf(state);
  if (turn.action !== 'place') return { error: 'no stone is to be placed now' };
  if (!onBoard(x, y, state.size)) return { error: 'the cell is off the board' };
  if (state.stones.some((s) => s.x === x && s.y === y)) return { error: 'the cell is taken' };
  const stones = [...state.stones, { x, y, colour: turn.colour }];
  const [until, next] = PLACING[state.step];
  return { state: { ...state, stones, step: stones.length === until ? next : state.step } };
}

// Takes back the last stone placed in the step under way (a chosen colour stands).
export function takeBack(state) {
  const turn = turnOf(state);
  const from = state.step === 'second-places' ? 3 : 0;
  if (turn.action !== 'place' || state.stones.length <= from) return { error: 'no stone of this step to take back' };
  return { state: { ...state, stones: state.stones.slice(0, -1) } };
}

const other = (player) => (player === 'first' ? 'second' : 'first');

// The acting player's choice: 'black' or 'white' for their own colour, or in swap2 'add'
// for the two more stones. { state } or { error }.
export function choose(state, option) {
  const turn = turnOf(state);
  if (turn.action !== 'choose' || !turn.options.includes(option)) return { error: `"${option}" is not a choice now` };
  if (option === 'add') return { state: { ...state, step: 'second-places' } };
  return { state: { ...state, step: 'done', chooser: turn.actor, black: option === 'black' ? turn.actor : other(turn.actor) } };
}

// The result once done: the stones as the game's first moves, in the order placed, the
// player with black, and the player who chose (against a brain, the person's colour is the
// chooser's); white is to move. Null before then.
export const swapResult = (state) => (state.step === 'done'
  ? { moves: state.stones.map(({ x, y }) => ({ x, y })), black: state.black, chooser: state.chooser }
  : null);

const ORDINAL = ['first', 'second', 'third', 'fourth', 'fifth'];

// What the page says at each step, with the players named as `names` ([first's, second's]).
// `against`: one person makes every step against it (the brain), which plays the colour left.
export function promptOf(state, names = ['First player', 'Second player'], { against = null } = {}) {
  const turn = turnOf(state);
  const who = (player) => names[player === 'first' ? 0 : 1];
  const rest = against ? `; ${against} plays the other colour` : '';
  if (turn.action === 'place') {
    return `${who(turn.actor)}: place the ${ORDINAL[state.stones.length]} stone (${colourName(turn.colour)}).`;
  }
  if (state.step === 'second-chooses') {
    return state.kind === 'swap2'
      ? `${who('second')}: play black, play white, or place two more stones (white, then black) and ${against ? 'choose then' : `let ${who('first')} choose`}${rest}.`
      : `${who('second')}: play black or play white${rest}.`;
  }
  if (state.step === 'first-chooses') return `${who('first')}: play black or play white${rest}.`;
  if (against) {
    const [mine, left] = state.black === state.chooser ? ['Black', 'white'] : ['White', 'black'];
    return `${mine}: ${who(state.chooser)}; ${left}: ${against}. White to move.`;
  }
  return `${who(state.black)} plays black, ${who(other(state.black))} white: white to move.`;
}
