// The rules the page offers, and the page's one way to judge them: the brain's own rules
// code, built as rules.wasm (web/brain/web_rules.cpp) and called synchronously. Cells are
// the page's: y * size + x, 0 empty, 1 black, 2 white.

// `info` is the number INFO rule gives the brain.
export const RULES = [
  { id: 'freestyle', info: 0, label: 'Freestyle', says: 'Five or more in a row wins.' },
  { id: 'standard', info: 1, label: 'Standard', says: 'Exactly five in a row wins; six or more does not.' },
  { id: 'renju', info: 4, label: 'Renju',
    says: 'Black wins with exactly five and may not play a double three, a double four or an overline; white wins with five or more.' },
  { id: 'caro', info: 8, label: 'Caro',
    says: 'Five wins unless the other side\'s stones close both its ends (the edge closes nothing); six or more wins.' },
];
export const DEFAULT_RULE = 'freestyle';
export const ruleOf = (id) => RULES.find((r) => r.id === id) || RULES[0];

let wasm = null;

// `bytes`: the contents of rules.wasm. Must be done once before any judging.
export async function loadRules(bytes) {
  const { instance } = await WebAssembly.instantiate(bytes, {});
  wasm = instance.exports;
  if (wasm._initialize) wasm._initialize();
}

function put(cells) {
  if (!wasm) throw new Error('the rules are not loaded');
  new Uint8Array(wasm.memory.buffer, wasm.rulesCells(), cells.length).set(cells);
}

function foulName(code) {
  const bytes = new Uint8Array(wasm.memory.buffer, wasm.rulesFoulName(code), 32);
  return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
}

// The directions (0 across, 1 down, 2 and 3 the diagonals down-right and up-right in the
// brain's board) in which the stone on x,y wins under `rule`, as a bit set.
export function winningDirections(cells, size, x, y, rule) {
  put(cells);
  return wasm.rulesWinningLines(size, x, y, ruleOf(rule).info);
}

// Why black may not play the empty cell x,y under renju ('double three', 'double four',
// 'overline'), or '' when it may.
export function renjuFoulAt(cells, size, x, y) {
  put(cells);
  const code = wasm.rulesRenjuFoulAt(size, x, y);
  return code ? foulName(code) : '';
}

// Every cell black may not play under renju: [{ x, y, why }].
export function renjuFouls(cells, size) {
  put(cells);
  if (!wasm.rulesRenjuFouls(size)) return [];
  const codes = new Uint8Array(wasm.memory.buffer, wasm.rulesFouls(), size * size);
  const names = new Map();
  const out = [];
  codes.forEach((code, i) => {
    if (!code) return;
    if (!names.has(code)) names.set(code, foulName(code));
    out.push({ x: i % size, y: Math.floor(i / size), why: names.get(code) });
  });
  return out;
}

const THREAT_KINDS = ['', 'three', 'four'];

// Both sides' threats under `rule`, in cell order, black's before white's on a cell:
// [{ x, y, colour: 'black' | 'white', kind }]. kind 'four': a stone there wins; 'three': it
// makes an open four, which no block stops (an open three's extension).
export function threats(cells, size, rule) {
  put(cells);
  if (!wasm.rulesThreats(size, ruleOf(rule).info)) return [];
  const codes = new Uint8Array(wasm.memory.buffer, wasm.rulesThreatCells(), size * size);
  const out = [];
  codes.forEach((code, i) => {
    const x = i % size, y = Math.floor(i / size);
    if (code & 3) out.push({ x, y, colour: 'black', kind: THREAT_KINDS[code & 3] });
    if (code >> 2) out.push({ x, y, colour: 'white', kind: THREAT_KINDS[code >> 2] });
  });
  return out;
}
