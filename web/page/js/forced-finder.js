// "Find a forced win" on the page: one solve at a time in the solver's worker, its progress,
// Cancel, and the answers kept by position, so that stepping away and back shows an answer
// again; the line shown, a defender's reply chosen in it, and the step it is shown to. No
// DOM here: solver-panel.js and the board draw `state`.
import { solveKey, solveRequest, readAnswer, lineOf, choose } from './forced-win.js';
import { stepLine } from './review.js';

const KEPT = 24;  // answers kept for positions stepped away from

export function createForcedFinder({ client, now, onChange = () => {} }) {
  const s = {
    phase: 'idle',     // 'idle' | 'solving' | 'shown': the answer for `key`
    key: null,         // the position, side and kind followed: of the solve under way or shown
    answer: null,      // readAnswer of it
    progress: null,    // { nodes, moves } while solving
    startedAt: 0,
    line: [],          // the line shown, and how far: line.slice(0, step) is drawn
    step: 0,
  };
  const kept = new Map();  // key -> { answer, choices, step }
  let job = null;
  let choices = [];

  function show(key, entry) {
    choices = entry.choices;
    const line = entry.answer.tree ? lineOf(entry.answer.tree, entry.answer.attacker, choices) : [];
    Object.assign(s, { phase: 'shown', key, answer: entry.answer, progress: null, line, step: Math.min(entry.step ?? line.length, line.length) });
  }
  function keep() {
    if (s.phase !== 'shown') return;
    kept.delete(s.key);
    kept.set(s.key, { answer: s.answer, choices, step: s.step });
    while (kept.size > KEPT) kept.delete(kept.keys().next().value);
  }

  // Solves `position` for `opts` ({ side, kind }); a solve under way for another is cancelled.
  function find(position, opts) {
    const key = solveKey(position, opts);
    if (s.key === key && s.phase === 'solving') return;
    if (job) job.cancel();
    Object.assign(s, { phase: 'solving', key, answer: null, progress: null, line: [], step: 0, startedAt: now() });
    const mine = client.solve(solveRequest(position, opts), (p) => { if (job === mine) { s.progress = p; onChange(s); } });
    job = mine;
    mine.done.then((raw) => {
      if (job !== mine) return;
      job = null;
      const answer = { ...readAnswer(raw), pageMs: now() - s.startedAt };
      show(key, { answer, choices: [] });
      if (answer.outcome !== 'cancelled') keep();
      onChange(s);
    });
    onChange(s);
  }

  const cancel = () => { if (job) job.cancel(); };

  // The page now shows `position`, with `opts` chosen: its kept answer comes back, or the
  // finder goes idle; a solve under way for another position is cancelled. Called as the page
  // draws, before what it changes is drawn, so it draws nothing again.
  function follow(position, opts) {
    const key = position ? solveKey(position, opts) : null;
    if (key === s.key) return;
    if (job) { job.cancel(); job = null; }
    keep();
    if (key && kept.has(key)) show(key, kept.get(key));
    else Object.assign(s, { phase: 'idle', key, answer: null, progress: null, line: [], step: 0 });
  }

  return {
    state: s,
    find,
    cancel,
    follow,
    // The defender's `turn` takes its reply `index`: the line from there is that reply's
    // answer, shown to its end.
    choose(turn, index) {
      if (s.phase !== 'shown' || !s.answer.tree) return;
      choices = choose(choices, turn, index);
      s.line = lineOf(s.answer.tree, s.answer.attacker, choices);
      s.step = s.line.length;
      keep();
      onChange(s);
    },
    step(action) {
      if (s.phase !== 'shown') return;
      s.step = typeof action === 'number' ? Math.max(0, Math.min(action, s.line.length)) : stepLine(s.step, s.line.length, action);
      keep();
      onChange(s);
    },
  };
}
