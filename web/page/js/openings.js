// The 26 standard renju openings: black's first stone on the centre, white's second beside
// it, orthogonally in the 13 direct openings and diagonally in the 13 indirect ones, and
// black's third within the 5 x 5 square around the centre. Drawn as renju players draw them
// on 15 x 15: black h8, white h9 (direct) or i9 (indirect), and the third stone numbered.
// Offsets are columns to the right and rows up from the centre. The names ending in -sei
// (or Myojo), "star", are those whose third stone is two cells from the centre on a line
// through it; the -getsu, "moon", the others.
import { BLACK, WHITE, centre } from './game.js';

const SECOND = { direct: [0, 1], indirect: [1, 1] };

export const OPENINGS = [
  ['D1', 'Kansei', '寒星', [0, 2]],
  ['D2', 'Keigetsu', '渓月', [1, 2]],
  ['D3', 'Sosei', '疎星', [2, 2]],
  ['D4', 'Kagetsu', '花月', [1, 1]],
  ['D5', 'Zangetsu', '残月', [2, 1]],
  ['D6', 'Ugetsu', '雨月', [1, 0]],
  ['D7', 'Kinsei', '金星', [2, 0]],
  ['D8', 'Shogetsu', '松月', [1, -1]],
  ['D9', 'Kyugetsu', '丘月', [0, -1]],
  ['D10', 'Shingetsu', '新月', [1, -2]],
  ['D11', 'Zuisei', '瑞星', [0, -2]],
  ['D12', 'Sangetsu', '山月', [2, -1]],
  ['D13', 'Yusei', '遊星', [2, -2]],
  ['I1', 'Chosei', '長星', [2, 2]],
  ['I2', 'Kyogetsu', '峡月', [2, 1]],
  ['I3', 'Kosei', '恒星', [2, 0]],
  ['I4', 'Suigetsu', '水月', [2, -1]],
  ['I5', 'Ryusei', '流星', [2, -2]],
  ['I6', 'Ungetsu', '雲月', [1, 0]],
  ['I7', 'Hogetsu', '浦月', [1, -1]],
  ['I8', 'Rangetsu', '嵐月', [1, -2]],
  ['I9', 'Gingetsu', '銀月', [0, -1]],
  ['I10', 'Myojo', '明星', [0, -2]],
  ['I11', 'Shagetsu', '斜月', [-1, -1]],
  ['I12', 'Meigetsu', '名月', [-1, -2]],
  ['I13', 'Suisei', '彗星', [-2, -2]],
].map(([id, name, kanji, third]) => {
  const kind = id[0] === 'D' ? 'direct' : 'indirect';
  return Object.freeze({ id, name, kanji, kind, label: `${name} (${id})`, offsets: [[0, 0], SECOND[kind], third] });
});

export const openingById = (id) => OPENINGS.find((o) => o.id === id) || null;

// The three stones of `opening` on a board of `size`, in the order played: black, white,
// black, as { x, y, colour } in protocol coordinates (rows up are y down).
export function openingStones(opening, size) {
  const c = centre(size);
  return opening.offsets.map(([dx, dy], i) => ({ x: c + dx, y: c - dy, colour: i === 1 ? WHITE : BLACK }));
}

// The opening as a set-up start: its three stones, white to move.
export const openingStart = (opening, size) => ({ stones: openingStones(opening, size), first: WHITE });
