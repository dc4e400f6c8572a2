// The analysis panel: Analyse and Cancel, the progress, the chart, and the marked moves as
// buttons that show them; the move list tags the marked moves through `markMove`.
import { scoreAfter, analysisMarks, describeMarks, describeScore, naming } from './analysis.js';
import { colourAt, colourName } from './game.js';
import { createScoreChart } from './score-chart.js';
import { turnLabel } from './settings.js';

// `game()`: { moves, size, turnMs, rule, start, names } as on the page; `notation()`: the
// page's cell names; `onJump(k)`: show the game after move k.
export function createAnalysisPanel($, { analysis, game, notation, onJump }) {
  const chart = createScoreChart($('score-chart'), { onPick: onJump });
  let marks = [];

  $('analyse').addEventListener('click', () => {
    analysis.start(game());
  });
  $('analysis-cancel').addEventListener('click', () => analysis.cancel());

  function statusText(a, g, whole) {
    const n = g.moves.length;
    if (a.phase === 'running') return `Searching the position after each move, ${a.total} in all…`;
    if (a.phase === 'failed') return `The analysis stopped: ${a.note}.`;
    if (a.phase === 'cancelled') return a.note === 'the game changed' ? 'Stopped: the game changed under it.' : `Cancelled after ${a.done} of ${a.total} positions.`;
    if (whole && n) return `Analysed: ${n} move${n === 1 ? '' : 's'}${a.phase === 'done' ? `, ${a.total} searched in ${a.ms < 100 ? 'under 0.1' : (a.ms / 1000).toFixed(1)}\u00a0s` : ''}.`;
    if (!n) return 'No moves to analyse yet.';
    const after = n === 1 ? 'the position after the move' : `the position after each of the ${n} moves`;
    return `Searches ${g.start.stones.length ? 'the set-up and ' : ''}${after} the way the brain plays now — ${turnLabel(g.turnMs)}; play goes on meanwhile.`;
  }

  return {
    // `shown`: the moves on show (the review's cursor).
    render({ shown }) {
      const g = game();
      analysis.follow(g);
      const a = analysis.state;
      const running = a.phase === 'running';
      const whole = analysis.complete(g);
      const say = naming(g, notation());
      $('analyse').hidden = running;
      $('analyse').disabled = !g.moves.length || whole;
      $('analysis-cancel').hidden = !running;
      const bar = $('analysis-progress');
      bar.hidden = !running;
      bar.max = Math.max(a.total, 1);
      bar.value = a.done;
      // The count ticks outside the live status, which says only when a run starts and ends.
      $('analysis-count').hidden = !running;
      $('analysis-count').textContent = running ? `${a.done} of ${a.total}` : '';
      $('analysis-status').textContent = statusText(a, g, whole);

      // Before an analysis there is nothing to draw, not even a game's last five.
      const idle = a.phase === 'idle';
      const scores = idle ? [] : g.moves.map((_, i) => scoreAfter(g, a.results, i + 1));
      marks = idle ? [] : analysisMarks(g, a.results, scores);
      chart.render({ scores, marks, shown, colour: (i) => colourName(colourAt(i, g.start)), label: (i) => `${say.side(i)} ${say.cell(g.moves[i])}` });
      $('score-chart').toggleAttribute('hidden', idle); // an SVG element has no .hidden
      const on = $('analysis-shown');
      on.hidden = idle || shown === 0;
      on.textContent = on.hidden ? '' : `On the board: ${describeScore(g.moves, shown, scores[shown - 1], say)}`;
      $('analysis-key').hidden = $('analysis-legend').hidden = idle;

      const said = describeMarks(g.moves, marks, say);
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
      const m = marks[i];
      if (!m || !(m.missedWin || m.gaveWin)) return;
      li.dataset.mark = m.missedWin ? 'missed' : 'gave';
      const tag = document.createElement('span');
      tag.className = 'mark-tag';
      tag.textContent = [m.missedWin && 'missed a win', m.gaveWin && 'gave a win'].filter(Boolean).join(', ');
      li.appendChild(tag);
    },
    busy: () => analysis.state.phase === 'running',
  };
}
