// "What the brain considered": the root candidates of the brain's search for the move on
// show, ranked by score, with what each score means.
import { rankCandidates, SCORE_MEANS, SCORE_LEGEND } from './report.js';
import { brainMoveShown } from './review.js';
import { DISPLAY_SAYS } from './settings.js';

export function createConsideredPanel($, page) {
  const { st } = page;
  $('considered-says').textContent = DISPLAY_SAYS.considered;
  $('show-considered').addEventListener('change', page.changed);
  $('score-legend').replaceChildren(...SCORE_LEGEND.map(([kind, text]) => {
    const li = document.createElement('li');
    li.dataset.kind = kind;
    li.textContent = text;
    return li;
  }));

  function render({ shown }) {
    const found = brainMoveShown(st.moves, shown);
    const m = found && found.move;
    const table = $('considered');
    const summary = $('considered-summary');
    const body = table.tBodies[0];
    body.replaceChildren();
    if (!m || !m.report) {
      summary.textContent = m ? 'This move of the brain came with a shared game or a record: no search to show.' : 'Nothing yet: the brain has not moved.';
      table.hidden = true;
      return;
    }
    const r = m.report;
    const index = found.index + 1;
    const name = (x, y) => page.name(x, y);
    if (!r.searched) {
      summary.textContent = `Move ${index} at ${name(m.x, m.y)}: a fixed opening reply, no search (${m.ms} ms).`;
      table.hidden = true;
      return;
    }
    const parts = [`Move ${index} at ${name(m.x, m.y)}: ${r.candidates.length} root candidate${r.candidates.length === 1 ? '' : 's'}`,
      `${(r.nodes ?? 0).toLocaleString('en')} nodes`, `${r.timeMs} ms search`];
    if (r.depth !== null) parts.push(`depth ${r.depth}`);
    if (r.timeUps) parts.push('stopped by the clock');
    if (r.fallback) parts.push('no move found: a random cell');
    summary.textContent = `${parts.join(' · ')}.`;
    for (const c of rankCandidates(r.candidates, m)) {
      const tr = document.createElement('tr');
      tr.dataset.kind = c.kind;
      if (c.chosen) tr.className = 'chosen';
      tr.dataset.x = c.x; tr.dataset.y = c.y;
      for (const t of [String(c.rank), `${name(c.x, c.y)}${c.chosen ? ' (played)' : ''}`, String(c.score), SCORE_MEANS[c.kind]]) {
        const td = document.createElement('td'); td.textContent = t; tr.appendChild(td);
      }
      body.appendChild(tr);
    }
    table.hidden = r.candidates.length === 0;
  }

  return { render };
}
