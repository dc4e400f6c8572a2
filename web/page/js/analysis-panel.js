// The analysis panel: Analyse and Cancel, the progress, the chart, and the marked moves as
// buttons that show them, the brain's marks and the solver's; the move list tags the marked
// moves through `markMove`.
import { scoreAfter, analysisMarks, describeMarks, describeScore, naming, positionsToSearch } from './analysis.js';
import { colourAt, colourName } from './game.js';
import { createScoreChart } from './score-chart.js';
import { turnLabel } from './settings.js';

// `analysis`: the brain's searches; `forced()`: the solver's (forced-analysis.js), null until
// it has loaded. `game()`: { moves, size, turnMs, rule, start, names } as on the page;
// `notation()`: the page's cell names; `onJump(k)`: show the game after move k.
export function createAnalysisPanel($, { analysis, forced: solver, game, notation, onJump }) {
  const chart = createScoreChart($('score-chart'), { onPick: onJump });
  let marks = [];
  let solverMarks = [];

  // Before the solver has loaded, nothing is solved and nothing marked.
  const idleSolver = { state: { phase: 'idle', total: 0, done: 0 }, start() {}, cancel() {}, follow() {}, complete: () => true };
  const forced = () => solver() ?? idleSolver;
  $('analyse').addEventListener('click', () => {
    const g = game();
    analysis.start(g);
    forced().start(g);
  });
  $('analysis-cancel').addEventListener('click', () => { analysis.cancel(); forced().cancel(); });

  // How long a finished run took.
  const took = (ms) => `${ms < 100 ? 'under 0.1' : (ms / 1000).toFixed(1)}\u00a0s`;

  // What the solver's side of the analysis has done, over the whole game.
  function forcedText(f, g) {
    if (f.phase === 'idle') return '';
    const budget = `a VCF, or a VCT within ${forced().budget.toLocaleString('en')} nodes`;
    if (f.phase === 'running') return `Forced wins: the solver tries each position (${budget}), ${f.done} of ${f.total} so far.`;
    if (f.phase === 'failed') return `Forced wins: the solver stopped: ${f.note}.`;
    if (f.phase === 'cancelled') return f.note === 'the game changed' ? 'Forced wins: stopped, the game changed under them.' : `Forced wins: cancelled after ${f.done} of ${f.total} positions.`;
    if (f.phase !== 'done') return '';
    const solved = positionsToSearch(g).filter((k) => f.solved[k] !== undefined);
    const found = solved.filter((k) => f.solved[k]).length;
    const time = !f.total ? '' : `, in ${took(f.ms)}`;
    return `Forced wins: ${solved.length} position${solved.length === 1 ? '' : 's'} solved for the side to move, ${found} with one (${budget})${time}.`;
  }

  function statusText(a, g, whole) {
    const n = g.moves.length;
    if (a.phase === 'running') return `Searching the position after each move, ${a.total} in all…`;
    if (a.phase === 'failed') return `The analysis stopped: ${a.note}.`;
    if (a.phase === 'cancelled') return a.note === 'the game changed' ? 'Stopped: the game changed under it.' : `Cancelled after ${a.done} of ${a.total} positions.`;
    if (whole && n) return `Analysed: ${n} move${n === 1 ? '' : 's'}${a.phase === 'done' ? `, ${a.total} searched in ${took(a.ms)}` : ''}.`;
    if (!n) return 'No moves to analyse yet.';
    const after = n === 1 ? 'the position after the move' : `the position after each of the ${n} moves`;
    return `Searches ${g.start.stones.length ? 'the set-up and ' : ''}${after} the way the brain plays now — ${turnLabel(g.turnMs)}; play goes on meanwhile.`;
  }

  return {
    // `shown`: the moves on show (the review's cursor).
    render({ shown }) {
      const g = game();
      const solves = forced();
      analysis.follow(g);
      solves.follow(g);
      const a = analysis.state;
      const f = solves.state;
      const running = a.phase === 'running' || f.phase === 'running';
      const searched = analysis.complete(g);
      const whole = searched && solves.complete(g);
      const say = naming(g, notation());
      $('analyse').hidden = running;
      $('analyse').disabled = !g.moves.length || whole;
      $('analysis-cancel').hidden = !running;
      const bar = $('analysis-progress');
      bar.hidden = !running;
      bar.max = Math.max(a.total + f.total, 1);
      bar.value = a.done + f.done;
      // The count ticks outside the live status, which says only when a run starts and ends.
      $('analysis-count').hidden = !running;
      $('analysis-count').textContent = running ? `${a.done + f.done} of ${a.total + f.total}` : '';
      $('analysis-status').textContent = statusText(a, g, searched);
      $('analysis-forced').textContent = forcedText(f, g);
      $('analysis-forced').hidden = !$('analysis-forced').textContent;

      // Before an analysis there is nothing to draw, not even a game's last five.
      const idle = a.phase === 'idle' && f.phase === 'idle';
      const scores = idle ? [] : g.moves.map((_, i) => scoreAfter(g, a.results, i + 1));
      marks = idle ? [] : analysisMarks(g, a.results, scores);
      solverMarks = f.phase === 'idle' ? g.moves.map(() => ({})) : solves.marks(g);
      // The chart rings a move either marks.
      const ringed = marks.map((mk, i) => ({ missedWin: mk.missedWin || Boolean(solverMarks[i].missed), gaveWin: mk.gaveWin || Boolean(solverMarks[i].gave) }));
      chart.render({ scores, marks: ringed, shown, colour: (i) => colourName(colourAt(i, g.start)), label: (i) => `${say.side(i)} ${say.cell(g.moves[i])}` });
      $('score-chart').toggleAttribute('hidden', idle); // an SVG element has no .hidden
      const on = $('analysis-shown');
      on.hidden = idle || shown === 0;
      on.textContent = on.hidden ? '' : `On the board: ${describeScore(g.moves, shown, scores[shown - 1], say)}`;
      $('analysis-key').hidden = $('analysis-legend').hidden = idle;

      // The brain's marks and the solver's, move by move, the brain's first.
      const said = [...describeMarks(g.moves, marks, say),
        ...(f.phase === 'idle' ? [] : solves.describe(g.moves, solverMarks, say)).map((mk) => ({ ...mk, kind: `forced-${mk.kind}` }))].sort((x, y) => x.k - y.k);
      const list = $('analysis-marks');
      list.replaceChildren(...said.map(({ k, kind, text }) => {
        const li = document.createElement('li');
        li.dataset.kind = kind;
        const b = document.createElement('button');
        b.type = 'button';
        b.className = 'link';
        b.textContent = text;
        b.addEventListener('click', () => onJump(k));
        li.appendChild(b);
        return li;
      }));
      list.hidden = said.length === 0;
      $('analysis-none').hidden = !(whole && !idle && said.length === 0);
    },
    // Tags move `i`'s entry in the move list with what the analysis marked on it.
    markMove(li, i) {
      const m = marks[i] || {};
      const f = solverMarks[i] || {};
      // A tag for each kind of mark, whether the brain's search or the solver made it.
      const tags = [(m.missedWin || f.missed) && 'missed a win', (m.gaveWin || f.gave) && 'gave a win'].filter(Boolean);
      if (!tags.length) return;
      li.dataset.mark = m.missedWin || f.missed ? 'missed' : 'gave';
      const tag = document.createElement('span');
      tag.className = 'mark-tag';
      tag.textContent = tags.join(', ');
      li.appendChild(tag);
    },
    busy: () => analysis.state.phase === 'running',
  };
}
