// The forced-win solver on the page, loaded once the page has started so that the brain's
// first answer does not wait for it: one solver worker for Find a forced win and for the
// analysis, the panel, and the ghost stones the board draws.
import { createSolverClient } from './solver-client.js';
import { createForcedFinder } from './forced-finder.js';
import { createForcedAnalysis } from './forced-analysis.js';
import { createSolverPanel } from './solver-panel.js';

// `spawn`: starts the solver's worker; `boardIntoView()`: as the jump bar's.
export function startSolver($, page, { spawn, boardIntoView }) {
  const client = createSolverClient({ spawn });
  page.finder = createForcedFinder({ client, now: page.now, onChange: page.changed });
  page.forced = createForcedAnalysis({ client, now: page.now, onChange: page.changed });
  // Drawn first: it keeps the forced win shown to the position the board then shows.
  const panel = page.add(createSolverPanel($, page, { boardIntoView }), 0);
  page.ghosts = panel.ghosts;
  // The board shows no line yet: only the panel itself is drawn, the rest left as it stands.
  page.draw(panel);
}
