// Wires the page: the brain in a Web Worker, the controller, the board and the panels.
import { createController } from './controller.js';
import { createBoardView } from './board-view.js';
import { encodeGame, decodeGame } from './share.js';
import { rankCandidates, SCORE_MEANS, SCORE_LEGEND } from './report.js';
import { cellsOf, isBrainMove } from './game.js';
import { RULE_SETS, DISPLAY_SAYS, ruleSetOf, turnLabel } from './settings.js';
import { shownCount, stepView, brainMoveShown, playOnFrom } from './review.js';
import { createRecordPanel } from './record-panel.js';
import { createScorePanel } from './score-panel.js';
import { createHint } from './hint.js';
import { brainMoveNews } from './spoken.js';
import { copyText } from './clipboard.js';
import { createAnalysis } from './analysis.js';
import { createAnalysisPanel } from './analysis-panel.js';

const $ = (id) => document.getElementById(id);

// The worker speaks protocol lines only: one string per line, each way.
function spawnWorker(onLine, onFailure) {
  const worker = new Worker('brain-worker.js');
  worker.onmessage = (e) => onLine(e.data);
  worker.onerror = (e) => { e.preventDefault(); onFailure(e.message || 'the brain could not be loaded'); };
  worker.onmessageerror = () => onFailure('a line from the brain could not be read');
  return { post: (line) => worker.postMessage(line), terminate: () => worker.terminate() };
}

let renderQueued = false;
const controller = createController({ spawn: spawnWorker, now: () => performance.now(), onChange: queueRender });
const st = controller.state;
const board = createBoardView($('board'), { onPlay });
const hint = createHint({ spawn: spawnWorker, now: () => performance.now(), onChange: queueRender });
let writtenHash = null;
let chosenFirst = null;     // who moves first in the next new game, when changed mid-game
let logShown = -1;
let view = null;            // moves shown while stepping through the game; null: the live end
const scorePanel = createScorePanel($, { onClear: queueRender });
createRecordPanel($, {
  game: () => st,
  load: ({ brainFirst, size, moves }) => startGame({ brainFirst, size, moves }),
});

// Analysis: the hint's brain searches every position of the game; the chart shows a move.
const analysis = createAnalysis({ lend: hint.lend, giveBack: hint.giveBack, now: () => performance.now(), onChange: queueRender });
const analysisPanel = createAnalysisPanel($, { analysis, game: () => st, onJump: (k) => { view = k >= st.moves.length ? null : k; queueRender(); } });

// For a look from the console or a test: the game as the page holds it.
window.quintet = { state: st, hint: hint.state, analysis: analysis.state };

function queueRender() {
  if (renderQueued) return;
  renderQueued = true;
  requestAnimationFrame(() => { renderQueued = false; render(); });
}

const who = (brain) => (brain ? 'brain' : 'you');
const colourOf = (index) => (index % 2 === 0 ? 'black' : 'white');
const yourColour = () => colourOf(st.brainFirst ? 1 : 0);
const yourTurn = () => st.phase === 'you' && !controller.brainToMove();
// The position as the hint is asked and keyed.
const position = () => ({ moves: st.moves, brainFirst: st.brainFirst, size: st.size, turnMs: st.turnMs });

// The live region says where the brain played, for those who cannot see the board.
function statusText() {
  const news = brainMoveNews(st.moves);
  const said = plainStatus();
  return news && (st.phase === 'you' || st.phase === 'over') ? `${news} ${said}` : said;
}

function plainStatus() {
  if (st.phase === 'over') {
    if (st.result.draw) return 'Draw: the board is full.';
    return st.result.winner === 'you' ? 'You win! Five in a row.' : 'The brain wins: five in a row.';
  }
  if (st.phase === 'halted') return 'Game paused.';
  if (st.phase === 'thinking') return st.brainReady ? 'The brain is thinking…' : 'Loading the brain…';
  const n = st.moves.length;
  return `Your move (${yourColour()})${n === 0 ? '' : ` · move ${n + 1}`}`;
}

// The ticking part of the status sits outside the live region, so that a screen reader
// announces a new state, not every tenth of a second.
function clockText() {
  if (st.phase !== 'thinking' || !st.brainReady) return '';
  const ms = performance.now() - st.thinking.since;
  const p = st.thinking.progress;
  $('status-clock').classList.toggle('over', ms > st.thinking.turnMs);
  return `${(ms / 1000).toFixed(1)} s${p ? ` · root move ${p.done} of ${p.of}` : ''}${ms > st.thinking.turnMs ? ` · over its ${st.thinking.turnMs / 1000} s` : ''}`;
}

function renderStatus() {
  const status = $('status');
  status.dataset.phase = st.phase;
  status.classList.toggle('busy', st.phase === 'thinking');
  const text = statusText();
  if ($('status-text').textContent !== text) $('status-text').textContent = text;
  $('status-clock').textContent = clockText();
  const notice = $('notice');
  notice.hidden = !st.problem;
  notice.textContent = st.problem ? st.problem.text : '';
  notice.dataset.kind = st.problem ? st.problem.kind : '';
  $('retry').hidden = st.phase !== 'halted';
}

function renderConsidered(shown) {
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
  if (!r.searched) {
    summary.textContent = `Move ${index} at ${m.x},${m.y}: a fixed opening reply, no search (${m.ms} ms).`;
    table.hidden = true;
    return;
  }
  const parts = [`Move ${index} at ${m.x},${m.y}: ${r.candidates.length} root candidate${r.candidates.length === 1 ? '' : 's'}`,
    `${(r.nodes ?? 0).toLocaleString('en')} nodes`, `${r.timeMs} ms search`];
  if (r.depth !== null) parts.push(`depth ${r.depth}`);
  if (r.timeUps) parts.push('stopped by the clock');
  if (r.fallback) parts.push('no move found: a random cell');
  summary.textContent = `${parts.join(' · ')}.`;
  for (const c of rankCandidates(r.candidates, m)) {
    const tr = document.createElement('tr');
    tr.dataset.kind = c.kind;
    if (c.chosen) tr.className = 'chosen';
    for (const t of [String(c.rank), `${c.x},${c.y}${c.chosen ? ' (played)' : ''}`, String(c.score), SCORE_MEANS[c.kind]]) {
      const td = document.createElement('td'); td.textContent = t; tr.appendChild(td);
    }
    body.appendChild(tr);
  }
  table.hidden = r.candidates.length === 0;
}

function renderMoves(shown) {
  const list = $('moves');
  list.replaceChildren();
  st.moves.forEach((m, i) => {
    const li = document.createElement('li');
    if (i >= shown) li.classList.add('ahead');
    if (i === shown - 1 && view !== null) li.setAttribute('aria-current', 'step');
    li.dataset.x = m.x; li.dataset.y = m.y; li.dataset.by = who(m.brain);
    if (m.brain && m.ms !== undefined) li.dataset.ms = m.ms;
    const dot = document.createElement('span');
    dot.className = `dot ${colourOf(i)}`;
    dot.setAttribute('aria-hidden', 'true');
    const coord = document.createElement('span');
    coord.className = 'coord';
    coord.textContent = `${m.x},${m.y}`;
    const by = document.createElement('span');
    by.className = 'by';
    by.textContent = m.brain ? (m.ms === undefined ? 'brain' : `brain · ${m.ms} ms`) : 'you';
    li.append(dot, coord, by);
    if (m.late) {
      li.classList.add('late');
      const late = document.createElement('span');
      late.className = 'late-tag';
      late.textContent = 'late';
      li.appendChild(late);
    }
    analysisPanel.markMove(li, i);
    list.appendChild(li);
  });
  if (view === null) list.scrollTop = list.scrollHeight;
}

function renderLog(force = false) {
  const s = st.session;
  if ((!$('log-panel').open && !force) || logShown === s.logVersion) return;
  logShown = s.logVersion;
  const pre = $('log');
  const atEnd = pre.scrollTop + pre.clientHeight >= pre.scrollHeight - 4;
  const arrow = { send: '→', recv: '←', note: '·' };
  pre.textContent = s.log.map((e) => `${(e.at / 1000).toFixed(3).padStart(8)} ${arrow[e.dir]} ${e.text}${e.repeat > 1 ? `  ×${e.repeat}` : ''}`).join('\n');
  if (atEnd) pre.scrollTop = pre.scrollHeight;
}

function render() {
  const n = st.moves.length;
  const shown = shownCount(view, n);
  const live = view === null;
  const moves = live ? st.moves : st.moves.slice(0, shown);
  const m = moves[shown - 1];
  // The overlay goes with the brain move on show; a finished game's is cleared.
  const showCandidates = $('show-considered').checked && m && m.brain && m.report && !(live && st.phase !== 'you');
  // A hint is for the live position: stepping back or any change of it clears the hint.
  if (hint.state.key && (!live || hint.keyOf(position()) !== hint.state.key)) hint.clear();
  board.render({
    size: st.size,
    cells: live ? st.cells : cellsOf(moves, st.size),
    moves,
    yourColour: yourColour(),
    canPlay: live ? yourTurn() : !isBrainMove(shown, st.brainFirst),
    thinking: live && st.phase === 'thinking',
    numbers: $('show-numbers').checked,
    winLines: live && st.result && st.result.lines ? st.result.lines : [],
    candidates: showCandidates ? rankCandidates(m.report.candidates, m) : [],
    hint: hint.state.phase === 'shown' ? hint.state.move : null,
  });
  renderStatus();
  renderConsidered(shown);
  analysisPanel.render(shown);
  renderMoves(shown);
  renderReview(shown, n);
  scorePanel.render(st.phase === 'over' ? (st.result.draw ? 'draw' : st.result.winner) : null, live);
  renderLog();
  $('undo').disabled = !controller.canUndo();
  const first = chosenFirst ?? st.brainFirst;
  $(first ? 'first-brain' : 'first-you').checked = true;
  $('first-hint').hidden = first === st.brainFirst;
  $('turn-time').value = String(st.turnMs);
  if ($('turn-time').value !== String(st.turnMs)) addTurnOption(st.turnMs);
  $('turn-says').textContent = ruleSetOf(st.turnMs).says;
  $('board-size').value = String(st.size);
  $('brain-name').textContent = st.session.failed ? 'The brain is not running.'
    : st.brainName ? describeBrain(st.brainName) : (st.brainReady ? 'The brain is ready.' : 'Loading the brain…');
  const hash = encodeGame(st);
  if (hash !== location.hash) history.replaceState(null, '', hash);
  writtenHash = location.hash;
  $('share-link').value = location.href;
}

// name="quintet", version="1.0.0", author="..." → quintet 1.0.0 by ...
function describeBrain(about) {
  const f = Object.fromEntries([...about.matchAll(/(\w+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
  if (!f.name) return about;
  return `${f.name}${f.version ? ` ${f.version}` : ''}${f.author ? ` by ${f.author}` : ''}, running in your browser`;
}

function addTurnOption(ms) {
  const o = document.createElement('option');
  o.value = String(ms);
  o.textContent = turnLabel(ms);
  $('turn-time').appendChild(o);
  $('turn-time').value = String(ms);
}

// Before the person has moved, a new first player starts the game over at once; later it
// waits for the next new game.
function chooseFirst(brainFirst) {
  chosenFirst = brainFirst;
  if (brainFirst !== st.brainFirst && !st.moves.some((m) => !m.brain)) newGame();
  else queueRender();
}

const newGame = () => startGame();

// Every start of a game goes through here: a new game for the running score, the live end.
// Unless the start names its first player, the one chosen mid-game moves first.
function startGame({ brainFirst, ...opts } = {}) {
  view = null;
  controller.begin({ ...opts, brainFirst: brainFirst ?? chosenFirst ?? st.brainFirst });
  chosenFirst = null;
  scorePanel.started(st.phase === 'over');
}

function undo() {
  view = null;
  controller.undo();
}

function renderReview(shown, n) {
  const live = view === null;
  $('review-first').disabled = $('review-back').disabled = shown === 0;
  $('review-forward').disabled = $('review-last').disabled = live;
  $('review-at').textContent = n === 0 ? 'No moves yet' : shown === 0 ? `Start of the game (${n} moves)`
    : `Move ${shown} of ${n}${live ? '' : ' (reviewing)'}`;
  $('play-on').hidden = live;
  $('hint').disabled = !(live && yourTurn()) || hint.state.phase === 'thinking' || analysisPanel.busy();
  const h = hint.state;
  const text = h.phase === 'thinking' ? 'The brain is looking for your move…'
    : h.phase === 'shown' ? `Hint: the brain would play ${h.move.x},${h.move.y} for you (marked on the board).`
      : h.phase === 'failed' ? `No hint: ${h.problem}.` : '';
  $('hint-text').hidden = !text;
  if ($('hint-text').textContent !== text) $('hint-text').textContent = text;
}

function review(action) {
  view = stepView(view, st.moves.length, action);
  queueRender();
}

// Playing on from a position in the past drops the moves after it, once the person agrees.
function branchHere() {
  const shown = shownCount(view, st.moves.length);
  const { dropped } = playOnFrom(st.moves, shown, st.brainFirst);
  if (dropped > 0 && !window.confirm(`Play on from move ${shown}? The ${dropped} move${dropped === 1 ? '' : 's'} after it will be dropped.`)) return false;
  view = null;
  if (dropped > 0) controller.playOnFrom(shown);
  queueRender();
  return true;
}

function onPlay(x, y) {
  if (view !== null) {
    const shown = shownCount(view, st.moves.length);
    if (isBrainMove(shown, st.brainFirst) || cellsOf(st.moves.slice(0, shown), st.size)[y * st.size + x]) return;
    if (!branchHere()) return;
  }
  controller.play(x, y);
}

function chooseSize(size) {
  if (size === st.size) return;
  const playing = st.phase !== 'over' && st.moves.some((m) => !m.brain);
  if (playing && !window.confirm(`Start a new game on a ${size} x ${size} board? This game is dropped.`)) { queueRender(); return; }
  startGame({ size });
}

$('new-game').addEventListener('click', newGame);

for (const [id, action] of [['review-first', 'first'], ['review-back', 'back'], ['review-forward', 'forward'], ['review-last', 'last']]) {
  $(id).addEventListener('click', () => review(action));
}
$('play-on').addEventListener('click', branchHere);
$('hint').addEventListener('click', () => hint.ask(position()));
$('rematch-same').addEventListener('click', () => startGame({ brainFirst: st.brainFirst }));
$('rematch-swap').addEventListener('click', () => startGame({ brainFirst: !st.brainFirst }));
$('board-size').addEventListener('change', (e) => chooseSize(Number(e.target.value)));
for (const r of RULE_SETS) {
  const o = document.createElement('option');
  o.value = String(r.turnMs);
  o.textContent = r.label;
  $('turn-time').appendChild(o);
}
$('numbers-says').textContent = DISPLAY_SAYS.numbers;
$('considered-says').textContent = DISPLAY_SAYS.considered;
$('score-legend').replaceChildren(...SCORE_LEGEND.map(([kind, text]) => {
  const li = document.createElement('li');
  li.dataset.kind = kind;
  li.textContent = text;
  return li;
}));
$('undo').addEventListener('click', undo);
$('retry').addEventListener('click', () => controller.retry());
for (const r of document.querySelectorAll('input[name=first]')) r.addEventListener('change', () => chooseFirst($('first-brain').checked));
$('turn-time').addEventListener('change', (e) => controller.setTurnMs(Number(e.target.value)));
$('show-numbers').addEventListener('change', queueRender);
$('show-considered').addEventListener('change', queueRender);
$('log-panel').addEventListener('toggle', () => renderLog(true));
$('copy-link').addEventListener('click', () => {
  const input = $('share-link');
  copyText($('copy-link'), input.value, 'Copy link', () => { input.select(); document.execCommand('copy'); return 'Copied'; });
});
$('share-link').addEventListener('focus', (e) => e.target.select());
document.addEventListener('keydown', (e) => {
  if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'z' && !e.target.closest('input, select, textarea')) {
    e.preventDefault();
    undo();
  }
  // The arrows step through the game, except where they move the board's cursor or a control's value.
  const step = { ArrowLeft: 'back', ArrowRight: 'forward', Home: 'first', End: 'last' }[e.key];
  if (step && !e.defaultPrevented && !e.ctrlKey && !e.metaKey && !e.altKey && !e.target.closest('input, select, textarea, #board')) {
    e.preventDefault();
    review(step);
  }
});
window.addEventListener('hashchange', () => {
  if (location.hash !== writtenHash) startGame(decodeGame(location.hash));
});

// The clock in the status line, and the log while lines stream in.
setInterval(() => { if (st.phase === 'thinking') $('status-clock').textContent = clockText(); renderLog(); }, 100);

startGame(decodeGame(location.hash));
