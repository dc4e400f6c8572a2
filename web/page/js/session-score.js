// The running score across games, kept in the browser's storage. Each game counts once:
// a game that ends again after an undo replaces its earlier result.
const KEY = 'quintet.score';
const EMPTY = { you: 0, brain: 0, draws: 0, last: null };

export function loadScore(storage) {
  try {
    const s = JSON.parse(storage.getItem(KEY));
    if (s && [s.you, s.brain, s.draws].every((n) => Number.isInteger(n) && n >= 0)) return { ...EMPTY, ...s };
  } catch { /* unreadable: start again */ }
  return { ...EMPTY };
}

const field = (outcome) => ({ you: 'you', brain: 'brain', draw: 'draws' })[outcome];

// Counts game `gameId` as `outcome` ('you' | 'brain' | 'draw'); returns the new score.
export function countGame(storage, gameId, outcome) {
  const s = loadScore(storage);
  if (s.last && s.last.id === gameId) {
    if (s.last.outcome === outcome) return s;
    s[field(s.last.outcome)] = Math.max(0, s[field(s.last.outcome)] - 1);
  }
  s[field(outcome)] += 1;
  s.last = { id: gameId, outcome };
  save(storage, s);
  return s;
}

export function clearScore(storage) {
  save(storage, { ...EMPTY });
  return { ...EMPTY };
}

function save(storage, s) {
  try { storage.setItem(KEY, JSON.stringify(s)); } catch { /* storage full or refused: the score is not kept */ }
}

export const describeScore = (s) => `You ${s.you} · the brain ${s.brain} · draws ${s.draws}`;
