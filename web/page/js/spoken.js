// What the page says in words, for a screen reader: whose stone a cell holds, and where
// the brain has just played.
import { colourName } from './game.js';

// `value` is a cell as the game keeps it: 0 empty, 1 the first player's stone (black),
// 2 the second player's (white). Without the brain in the game (two people, a set-up
// being edited) a stone is named by its colour alone.
export function cellHolder(value, yourColour, brainPlays = true) {
  if (!value) return 'empty';
  const colour = colourName(value);
  if (!brainPlays) return `${colour} stone`;
  return colour === yourColour ? `your stone (${colour})` : `the brain's stone (${colour})`;
}

// "The brain played h8." when the last move is the brain's, else ''; `name(x, y)` names a cell.
export function brainMoveNews(moves, name = (x, y) => `${x},${y}`) {
  const last = moves[moves.length - 1];
  return last && last.brain ? `The brain played ${name(last.x, last.y)}.` : '';
}

// What the threat marks on a cell say ([{ colour, kind }], as threats.js groups them):
// "black makes five here; white makes an open four here", or '' for none.
export function threatsHeard(marks = []) {
  return marks.map(({ colour, kind }) => `${colour} makes ${kind === 'four' ? 'five' : 'an open four'} here`).join('; ');
}
