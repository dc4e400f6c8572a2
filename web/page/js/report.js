// Reads the brain's MESSAGE lines about one move into what the page shows of its search.
// Coordinates in these lines are board coordinates, one more than the protocol's.

const ROOT = /^Max Ply Depth Seen: (-?\d+), Co-ords: (-?\d+) - (-?\d+) \((-?\d+)\)$/;
const PROGRESS = /^Node (\d+) of (\d+) Finished: (-?\d+)ms$/;
const number = (prefix) => (text) => {
  if (!text.startsWith(prefix)) return null;
  const m = /^-?\d+$/.exec(text.slice(prefix.length));
  return m ? Number(m[0]) : null;
};
const moveTime = number('Move Time: ');
const nodes = number('A-B-minmax count: ');
// The search's own count; the request's report line with a leading blank is the previous move's.
const evaluations = number('ScoreBoard Count: ');

export function emptyReport() {
  return { candidates: [], depth: null, timeMs: null, nodes: null, evaluations: null, timeUps: 0, searched: false, fallback: false };
}

// Folds one MESSAGE text (without "MESSAGE ") into `report`; returns true if it was one of
// the search report's lines.
export function addReportLine(report, text) {
  let m;
  if ((m = ROOT.exec(text))) {
    report.depth = Number(m[1]);
    report.candidates.push({ x: Number(m[2]) - 1, y: Number(m[3]) - 1, score: Number(m[4]) });
  } else if ((m = moveTime(text)) !== null) {
    report.timeMs = m; report.searched = true;
  } else if ((m = nodes(text)) !== null) {
    report.nodes = m;
  } else if ((m = evaluations(text)) !== null) {
    report.evaluations = m;
  } else if (text === 'TimeUp, recursing back') {
    report.timeUps += 1;
  } else if (text === 'No move to play') {
    report.fallback = true;
  } else {
    return false;
  }
  return true;
}

export function parseReport(texts) {
  const report = emptyReport();
  for (const t of texts) addReportLine(report, t);
  return report;
}

// "Node 2 of 5 Finished: 40ms": the root search's progress, or null.
export function parseProgress(text) {
  const m = PROGRESS.exec(text);
  return m ? { done: Number(m[1]), of: Number(m[2]) } : null;
}

// A score short enough for a cell: 70, -170, 1.2k, -100k.
export function formatScore(score) {
  const a = Math.abs(score);
  if (a < 1000) return String(score);
  const sign = score < 0 ? '-' : '';
  if (a < 10000) return `${sign}${(Math.floor(a / 100) / 10).toString()}k`;
  if (a < 1000000) return `${sign}${Math.floor(a / 1000)}k`;
  return `${sign}${Math.floor(a / 1000000)}M`;
}

// What a root score says, for the legend and the table. Scores are the brain's: positive
// is good for it. A found five is worth (limit - ply + 11) * 500, so at least 6000; the
// evaluation itself stays within some 800 either way; a search the clock stopped scores
// -1200. A move with no rival is not searched, and scores the position's value.
export const WIN_FROM = 6000;
export const CUT_SHORT = -1200;
export const THREAT_FROM = 240; // a best move of 60 (a three) or more for one side, 4 * 60 - 59 at the least

export function scoreKind(score) {
  if (score >= WIN_FROM) return 'win';
  if (score <= -WIN_FROM) return 'loss';
  if (score === CUT_SHORT) return 'clock';
  if (score >= THREAT_FROM) return 'threat';
  if (score <= -THREAT_FROM) return 'danger';
  return 'quiet';
}

export const SCORE_MEANS = {
  win: 'a win found',
  loss: 'a loss found',
  clock: 'cut short by the clock',
  threat: 'a threat for the brain',
  danger: 'a threat against it',
  quiet: 'quiet',
};

export const SCORE_LEGEND = [
  ['win', `${WIN_FROM} and more: a win found, the brain can force five; the sooner, the higher.`],
  ['loss', `-${WIN_FROM} and less: a loss found, the other side can force five after this move.`],
  ['clock', `${CUT_SHORT}: the clock cut this move's search short; the score says nothing more.`],
  ['threat', `${THREAT_FROM} to 800 either way: the evaluation where the search stopped, with a threat standing (a three or better), positive for the brain.`],
  ['quiet', `Under ${THREAT_FROM} either way: a quiet position at the end of the search.`],
  ['lone', 'A move with no rival is not searched: it scores the position as it stands.'],
];

// The root candidates best first (equal scores in the order searched, as the brain picks
// the first of the best), each with its rank, whether it is `move`, and what it means.
export function rankCandidates(candidates, move) {
  return candidates.map((c, i) => ({ c, i }))
    .sort((a, b) => b.c.score - a.c.score || a.i - b.i)
    .map(({ c }, k) => ({ ...c, rank: k + 1, chosen: Boolean(move) && c.x === move.x && c.y === move.y, kind: scoreKind(c.score) }));
}
