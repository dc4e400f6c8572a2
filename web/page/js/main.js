// Composes the page: the brain in a Web Worker, the page's shared state, and its panels,
// each of which wires its own controls. The game starts once the rules are loaded.
import { createPage } from './page.js';
import { decodeGame } from './share.js';
import { loadRules } from './rules.js';
import { createBoardPanel } from './board-panel.js';
import { createStatusPanel } from './status-panel.js';
import { createControlsPanel } from './controls-panel.js';
import { createSetupEditor } from './setup-editor.js';
import { createSwapPanel } from './swap-panel.js';
import { createRecordPanel } from './record-panel.js';
import { createConsideredPanel } from './considered-panel.js';
import { createAnalysisPanel } from './analysis-panel.js';
import { createMovesPanel } from './moves-panel.js';
import { createReviewPanel } from './review-panel.js';
import { createScorePanel } from './score-panel.js';
import { createPlayersPanel } from './players-panel.js';
import { createSettingsPanel } from './settings-panel.js';
import { createSharePanel } from './share-panel.js';
import { createLogPanel } from './log-panel.js';
import { createJumpBar } from './jump-bar.js';

const $ = (id) => document.getElementById(id);

// The worker speaks protocol lines only: one string per line, each way. The first brain is
// the one environment.js started, its lines so far heard once the session holds it.
function spawnWorker(onLine, onFailure) {
  const early = window.quintetEarlyBrain;
  window.quintetEarlyBrain = null;
  const worker = early ? early.worker : new Worker('brain-worker.js');
  worker.onmessage = (e) => onLine(e.data);
  worker.onerror = (e) => { e.preventDefault(); onFailure(e.message || 'the brain could not be loaded'); };
  worker.onmessageerror = () => onFailure('a line from the brain could not be read');
  if (early) queueMicrotask(() => { early.lines.forEach(onLine); if (early.error) onFailure(early.error); });
  return { post: (line) => worker.postMessage(line), terminate: () => worker.terminate() };
}

// The solver's worker takes a request a message and answers in messages (solver_host.js).
function spawnSolverWorker(onMessage, onFailure) {
  const worker = new Worker('solver-worker.js');
  worker.onmessage = (e) => onMessage(e.data);
  worker.onerror = (e) => { e.preventDefault(); onFailure(e.message || 'the solver could not be loaded'); };
  return { post: (m) => worker.postMessage(m), terminate: () => worker.terminate() };
}

const storage = (() => { try { return window.localStorage; } catch { return null; } })();
const page = createPage({ spawn: spawnWorker, storage, now: () => performance.now() });
const jump = createJumpBar($);
const setup = createSetupEditor($, page);
const swap = createSwapPanel($, page, { setup, boardIntoView: jump.boardIntoView });
const analysisPanel = createAnalysisPanel($, { analysis: page.analysis, forced: () => page.forced, game: () => page.st, notation: () => page.prefs.notation,
  onJump: (k) => { page.showMove(Math.min(k, page.st.moves.length)); jump.boardIntoView(); } });
page.add(createBoardPanel($, page));
const status = page.add(createStatusPanel($, page));
page.add(createControlsPanel($, page, { setup }));
page.add(setup);
page.add(swap);
page.add(createRecordPanel($, page));
page.add(createConsideredPanel($, page));
page.add(analysisPanel);
page.add(createMovesPanel($, page, { decorate: analysisPanel.markMove }));
page.add(createReviewPanel($, page, { analysisBusy: analysisPanel.busy }));
page.add(createScorePanel($, page));
page.add(createPlayersPanel($, page));
page.add(createSettingsPanel($, page));
const log = page.add(createLogPanel($, page));
page.add(createSharePanel($, page));

// For a look from the console or a test: the game as the page holds it, its lines, the
// analysis, the forced win found and the analysis's, and the review's "go to move N".
window.quintet = { state: page.st, tree: page.tree, hint: page.hint.state, analysis: page.analysis.state, showMove: page.showMove,
  finder: null, forced: null };

// The solver loads once the brain has answered its greeting (or two seconds on, without it),
// so that the brain's first answer does not wait for the solver's modules.
let solverAsked = false;
function loadSolver() {
  solverAsked = true;
  import('./solver.js').then(({ startSolver }) => {
    startSolver($, page, { spawn: spawnSolverWorker, boardIntoView: jump.boardIntoView });
    Object.assign(window.quintet, { finder: page.finder.state, forced: page.forced.state });
  }).catch((e) => {
    $('solve-status').textContent = `The solver could not be loaded (${e.message}): reload the page.`;
  });
}

// The clocks as they run (and run out), and the log while lines stream in.
setInterval(() => {
  page.checkClock();
  status.tick();
  log.tick();
  if (!solverAsked && (page.st.brainName || performance.now() > 2000)) loadSolver();
}, 100);

// The rules judge every move, so the game starts once they are loaded.
fetch('rules.wasm').then((r) => r.arrayBuffer()).then(loadRules).then(() => {
  page.begin(decodeGame(location.hash, { name: page.name }));
}).catch((e) => {
  $('status-text').textContent = `The rules could not be loaded (${e.message}): reload the page.`;
});
