// The threats the board shows on request: the fours and open threes of black, white or
// both in the position shown, as the rules code judges them, and what they say in words.
import { threats } from './rules.js';
import { capital } from './words.js';

// The choices, remembered as prefs.js keeps them.
export const THREAT_SIDES = [
  { id: 'off', label: 'Off' }, { id: 'black', label: 'Black' }, { id: 'white', label: 'White' }, { id: 'both', label: 'Both' },
];

// The threats of `sides` on `cells`; off, the rules are not asked at all.
export function shownThreats(cells, size, rule, sides) {
  if (sides === 'off') return [];
  const all = threats(cells, size, rule);
  return sides === 'both' ? all : all.filter((t) => t.colour === sides);
}

// The marks on each cell, black's first: Map of 'x,y' to [{ colour, kind }].
export function marksByCell(list) {
  const cells = new Map();
  for (const t of list) {
    const key = `${t.x},${t.y}`;
    if (!cells.has(key)) cells.set(key, []);
    cells.get(key).push({ colour: t.colour, kind: t.kind });
  }
  return cells;
}

const listOf = (cells, one, many) => (cells.length === 1 ? `${one} at ${cells[0]}` : `${many} at ${cells.join(', ')}`);

// "Black: a four at h8; open threes at f6, g7. White: none." for the sides shown, `name(x, y)`
// naming a cell. A four is named by its cell to play or block, an open three by its
// extension.
export function threatSummary(list, sides, name) {
  const colours = sides === 'both' ? ['black', 'white'] : [sides];
  return colours.map((colour) => {
    const of = (kind) => list.filter((t) => t.colour === colour && t.kind === kind).map((t) => name(t.x, t.y));
    const fours = of('four'), threes = of('three');
    const parts = [];
    if (fours.length) parts.push(listOf(fours, 'a four', 'fours'));
    if (threes.length) parts.push(listOf(threes, 'an open three', 'open threes'));
    return `${capital(colour)}: ${parts.join('; ') || 'none'}.`;
  }).join(' ');
}
