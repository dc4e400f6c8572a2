// Wires the page: the brain in a Web Worker, the controller, the board and the panels.
import { createController } from './controller.js';
import { createBoardView } from './board-view.js';
import { encodeGame, decodeGame } from './share.js';
import { formatScore } from './report.js';
import { brainMoveNews } from './spoken.js';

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
const board = createBoardView($('board'), { onPlay: (x, y) => controller.play(x, y) });
let writtenHash = null;
let chosenFirst = null;     // who moves first in the next new game, when changed mid-game
let logShown = -1;

// For a look from the console or a test: the game as the page holds it.
window.quintet = { state: st };

function queueRender() {
  if (renderQueued) return;
  renderQueued = true;
  requestAnimationFrame(() => { renderQueued = false; render(); });
}

const who = (brain) => (brain ? 'brain' : 'you');
const colourOf = (index) => (index % 2 === 0 ? 'black' : 'white');
const yourColour = () => colourOf(st.brainFirst ? 1 : 0);
const lastBrainMove = () => { const m = st.moves[st.moves.length - 1]; return m && m.brain ? m : null; };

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

function renderConsidered() {
  const m = lastBrainMove() || [...st.moves].reverse().find((k) => k.brain);
  const table = $('considered');
  const summary = $('considered-summary');
  const body = table.tBodies[0];
  body.replaceChildren();
  if (!m || !m.report) {
    summary.textContent = m ? 'The brain\'s moves so far came with the shared game: no search to show yet.' : 'Nothing yet: the brain has not moved.';
    table.hidden = true;
    return;
  }
  const r = m.report;
  const index = st.moves.indexOf(m) + 1;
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
  r.candidates.forEach((c, i) => {
    const tr = document.createElement('tr');
    if (c.x === m.x && c.y === m.y) tr.className = 'chosen';
    for (const t of [String(i + 1), `${c.x},${c.y}`, String(c.score)]) {
      const td = document.createElement('td'); td.textContent = t; tr.appendChild(td);
    }
    body.appendChild(tr);
  });
  table.hidden = r.candidates.length === 0;
}

function renderMoves() {
  const list = $('moves');
  list.replaceChildren();
  st.moves.forEach((m, i) => {
    const li = document.createElement('li');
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
    list.appendChild(li);
  });
  list.scrollTop = list.scrollHeight;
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
  const m = lastBrainMove();
  const showCandidates = $('show-considered').checked && m && m.report && st.phase !== 'thinking';
  board.render({
    cells: st.cells,
    moves: st.moves,
    yourColour: yourColour(),
    canPlay: st.phase === 'you' && !controller.brainToMove(),
    thinking: st.phase === 'thinking',
    numbers: $('show-numbers').checked,
    winLines: st.result && st.result.lines ? st.result.lines : [],
    candidates: showCandidates ? m.report.candidates.map((c) => ({ ...c, chosen: c.x === m.x && c.y === m.y })) : [],
  });
  renderStatus();
  renderConsidered();
  renderMoves();
  renderLog();
  $('undo').disabled = !controller.canUndo();
  const first = chosenFirst ?? st.brainFirst;
  $(first ? 'first-brain' : 'first-you').checked = true;
  $('first-hint').hidden = first === st.brainFirst;
  $('turn-time').value = String(st.turnMs);
  if ($('turn-time').value !== String(st.turnMs)) addTurnOption(st.turnMs);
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
  o.textContent = `${ms / 1000} s`;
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

function newGame() {
  controller.begin({ brainFirst: chosenFirst ?? st.brainFirst });
  chosenFirst = null;
}

$('new-game').addEventListener('click', newGame);
$('undo').addEventListener('click', () => controller.undo());
$('retry').addEventListener('click', () => controller.retry());
for (const r of document.querySelectorAll('input[name=first]')) r.addEventListener('change', () => chooseFirst($('first-brain').checked));
$('turn-time').addEventListener('change', (e) => controller.setTurnMs(Number(e.target.value)));
$('show-numbers').addEventListener('change', queueRender);
$('show-considered').addEventListener('change', queueRender);
$('log-panel').addEventListener('toggle', () => renderLog(true));
$('copy-link').addEventListener('click', async () => {
  const input = $('share-link');
  try { await navigator.clipboard.writeText(input.value); } catch { input.select(); document.execCommand('copy'); }
  $('copy-link').textContent = 'Copied';
  setTimeout(() => { $('copy-link').textContent = 'Copy link'; }, 1500);
});
$('share-link').addEventListener('focus', (e) => e.target.select());
document.addEventListener('keydown', (e) => {
  if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'z' && !e.target.closest('input, select, textarea')) {
    e.preventDefault();
    controller.undo();
  }
});
window.addEventListener('hashchange', () => {
  if (location.hash !== writtenHash) { chosenFirst = null; controller.begin(decodeGame(location.hash)); }
});

// The clock in the status line, and the log while lines stream in.
setInterval(() => { if (st.phase === 'thinking') $('status-clock').textContent = clockText(); renderLog(); }, 100);

controller.begin(decodeGame(location.hash));
