// Wires the page: the brain in a Web Worker, the controller, the board and the panels.
import { createController } from './controller.js';
import { createBoardView } from './board-view.js';
import { encodeGame, decodeGame } from './share.js';
import { rankCandidates, SCORE_MEANS, SCORE_LEGEND } from './report.js';
import { cellsOf, isBrainMove, colourAt, colourName, brainColourOf, BLACK, WHITE } from './game.js';
import { RULE_SETS, DISPLAY_SAYS, ruleSetOf, turnLabel } from './settings.js';
import { RULES, ruleOf, loadRules, renjuFouls } from './rules.js';
import { cellName } from './notation.js';
import { loadPref, savePref } from './prefs.js';
import { playStoneSound } from './sound.js';
import { createSetupEditor } from './setup-editor.js';
import { playProblem } from './setup.js';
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

const storage = (() => { try { return window.localStorage; } catch { return null; } })();
const prefs = { notation: loadPref(storage, 'notation'), sound: loadPref(storage, 'sound'), theme: loadPref(storage, 'theme') };
const name = (x, y, size = st.size) => cellName(x, y, size, prefs.notation);

let renderQueued = false;
let rulesLoaded = false;    // nothing is judged or drawn, and the address is left, until then
const controller = createController({ spawn: spawnWorker, now: () => performance.now(), onChange: queueRender, nameCell: name });
const st = controller.state;
const board = createBoardView($('board'), { onPlay });
const hint = createHint({ spawn: spawnWorker, now: () => performance.now(), onChange: queueRender });
let writtenHash = null;
let chosenFirst = null;     // who moves first in the next new game, when changed mid-game
let logShown = -1;
let view = null;            // moves shown while stepping through the game; null: the live end
let soundAt = 0;           // stones on the board when the stone sound last played
const scorePanel = createScorePanel($, { storage, onClear: queueRender });
createRecordPanel($, {
  game: () => st,
  // A record whose names do not name the brain is two other players' game: theirs, with
  // their names, the brain off. Without names (a move list), the page's players play on.
  load: ({ brainFirst, size, moves, names }) => {
    const named = names.some((n) => n);
    startGame({ size, moves, names: named ? names : null,
      ...(brainFirst !== null ? { brainFirst, brainOff: false } : named ? { brainFirst: false, brainOff: true } : {}) });
  },
});
const setup = createSetupEditor($, {
  shown: () => { const n = shownCount(view, st.moves.length); return { stones: stonesOf(st.moves.slice(0, n)), first: colourAt(n, st.start) }; },
  game: () => st,
  // Asking is for the person's move: when the brain is to move, it plays.
  play: (opts, ask) => { startGame({ ...opts, moves: [] }); if (ask && yourTurn()) hint.ask(position()); },
  changed: queueRender,
});

// Analysis: the hint's brain searches every position of the game; the chart shows a move.
const analysis = createAnalysis({ lend: hint.lend, giveBack: hint.giveBack, now: () => performance.now(), onChange: queueRender });
const analysisPanel = createAnalysisPanel($, { analysis, game: () => st, notation: () => prefs.notation,
  onJump: (k) => { showMove(Math.min(k, st.moves.length)); boardIntoView(); } });

// For a look from the console or a test: the game as the page holds it, the
// analysis, and the review's "go to move N".
window.quintet = { state: st, hint: hint.state, analysis: analysis.state, showMove };

function queueRender() {
  if (renderQueued || !rulesLoaded) return;
  renderQueued = true;
  requestAnimationFrame(() => { renderQueued = false; render(); });
}

const who = (m) => (m.brain ? 'brain' : st.brainOff ? 'person' : 'you');
const colourOf = (index) => colourName(colourAt(index, st.start));
const brainColour = () => brainColourOf(st);
// The colour a click plays: the side to move, in the position shown.
const yourColour = (shown = st.moves.length) => colourOf(shown);
const yourTurn = () => st.phase === 'you' && !controller.brainToMove();
// The position as the hint is asked and keyed.
const position = () => ({ moves: st.moves, size: st.size, turnMs: st.turnMs, rule: st.rule, start: st.start });
// The stones on the board after `moves`: the set-up's, then the moves, numbered.
const stonesOf = (moves) => [...st.start.stones, ...moves.map((m, i) => ({ x: m.x, y: m.y, colour: colourAt(i, st.start), n: i + 1 }))];
const playerName = (colour) => (st.names ? st.names[colour === BLACK ? 0 : 1] : '');
const capital = (t) => t[0].toUpperCase() + t.slice(1);
const movesText = (n) => `${n} move${n === 1 ? '' : 's'}`;

// The live region says where the brain played, for those who cannot see the board; in
// review it names the move shown.
function statusText(shown) {
  if (view !== null) {
    if (shown === 0) return `Start of the game, ${movesText(st.moves.length)}: ${colourOf(0)} to move.`;
    const m = st.moves[shown - 1];
    return `Move ${shown} of ${st.moves.length}: ${colourOf(shown - 1)} ${name(m.x, m.y)}`;
  }
  const news = brainMoveNews(st.moves, name);
  const said = plainStatus();
  return news && (st.phase === 'you' || st.phase === 'over') ? `${news} ${said}` : said;
}

function plainStatus() {
  if (st.phase === 'over') {
    if (st.result.draw) return 'Draw: the board is full.';
    if (st.result.by === 'you') return 'You win! Five in a row.';
    if (st.result.by === 'brain') return 'The brain wins: five in a row.';
    const who = playerName(st.result.colour);
    return `${capital(colourName(st.result.colour))} wins${who ? ` (${who})` : ''}: five in a row.`;
  }
  if (st.phase === 'halted') return 'Game paused.';
  if (st.phase === 'thinking') return st.brainReady ? 'The brain is thinking…' : 'Loading the brain…';
  const n = st.moves.length;
  const at = n === 0 ? '' : ` · move ${n + 1}`;
  if (st.brainOff) {
    const who = playerName(colourAt(n, st.start));
    return `${capital(yourColour())} to move${who ? ` (${who})` : ''}${at}`;
  }
  return `Your move (${yourColour()})${at}`;
}

// Each side's time so far in the position shown: its moves' times, and the turn running.
function clockTimes(shown) {
  const t = { [BLACK]: 0, [WHITE]: 0 };
  st.moves.slice(0, shown).forEach((m, i) => { t[colourAt(i, st.start)] += m.ms ?? 0; });
  if (view === null && (st.phase === 'you' || st.phase === 'thinking')) t[colourAt(shown, st.start)] += performance.now() - st.turnSince;
  return t;
}
const clock = (ms) => { const s = Math.floor(ms / 1000); return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`; };

function renderClocks(shown = shownCount(view, st.moves.length)) {
  const t = clockTimes(shown);
  for (const colour of [BLACK, WHITE]) {
    const e = $(`clock-${colourName(colour)}`);
    const label = playerName(colour) || (st.brainOff ? capital(colourName(colour)) : colour === brainColour() ? 'Brain' : 'You');
    if (e.querySelector('.who').textContent !== label) e.querySelector('.who').textContent = label;
    e.querySelector('.time').textContent = clock(t[colour]);
    e.classList.toggle('running', view === null && st.phase !== 'over' && st.phase !== 'halted' && colourAt(shown, st.start) === colour);
  }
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

function renderStatus(shown) {
  const status = $('status');
  status.dataset.phase = view === null ? st.phase : 'review';
  status.classList.toggle('busy', st.phase === 'thinking');
  const text = statusText(shown);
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

function renderMoves(shown) {
  const list = $('moves');
  list.replaceChildren();
  st.moves.forEach((m, i) => {
    const li = document.createElement('li');
    if (i >= shown) li.classList.add('ahead');
    if (i === shown - 1 && view !== null) li.setAttribute('aria-current', 'step');
    li.dataset.x = m.x; li.dataset.y = m.y; li.dataset.by = who(m);
    if (m.ms !== undefined) li.dataset.ms = m.ms;
    const dot = document.createElement('span');
    dot.className = `dot ${colourOf(i)}`;
    dot.setAttribute('aria-hidden', 'true');
    const coord = document.createElement('span');
    coord.className = 'coord';
    coord.textContent = name(m.x, m.y);
    const by = document.createElement('span');
    by.className = 'by';
    const player = playerName(colourAt(i, st.start)) || (m.brain ? 'brain' : st.brainOff ? colourOf(i) : 'you');
    by.textContent = m.ms === undefined ? player : `${player} · ${m.brain ? `${m.ms} ms` : `${(m.ms / 1000).toFixed(1)} s`}`;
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
  else {
    // In review the move shown is kept in sight in the list, without moving the page.
    const cur = list.children[Math.max(0, shown - 1)];
    if (!cur) return;
    const top = cur.getBoundingClientRect().top - list.getBoundingClientRect().top + list.scrollTop;
    if (top < list.scrollTop || top + cur.offsetHeight > list.scrollTop + list.clientHeight)
      list.scrollTop = top - (list.clientHeight - cur.offsetHeight) / 2;
  }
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
  if (live && prefs.sound === 'on' && n > soundAt) playStoneSound();
  soundAt = n;
  const editing = setup.editing();
  const cells = editing ? cellsOf([], st.size, setup.start()) : live ? st.cells : cellsOf(moves, st.size, st.start);
  const blackToMove = !editing && colourAt(shown, st.start) === BLACK && (live ? st.phase === 'you' : true);
  const fouls = st.rule === 'renju' && blackToMove && !(live && st.result) ? renjuFouls(cells, st.size) : [];
  // The overlay goes with the brain move on show; a finished game's is cleared.
  const showCandidates = $('show-considered').checked && m && m.brain && m.report && !(live && st.phase !== 'you');
  // A hint is for the live position: stepping back or any change of it clears the hint.
  if (hint.state.key && (!live || hint.keyOf(position()) !== hint.state.key)) hint.clear();
  board.render({
    size: st.size,
    notation: prefs.notation,
    cells,
    stones: editing ? setup.start().stones : stonesOf(moves),
    last: editing ? null : m ? { x: m.x, y: m.y } : null,
    yourColour: editing ? setup.toolColour() : yourColour(shown),
    brainPlays: !editing && !st.brainOff,
    canPlay: editing || (live ? yourTurn() : st.brainOff || !isBrainMove(shown, st.brainFirst)),
    thinking: !editing && live && st.phase === 'thinking',
    numbers: $('show-numbers').checked,
    winLines: !editing && live && st.result && st.result.lines ? st.result.lines : [],
    candidates: !editing && showCandidates ? rankCandidates(m.report.candidates, m) : [],
    fouls,
    hint: !editing && hint.state.phase === 'shown' ? hint.state.move : null,
  });
  renderStatus(shown);
  renderClocks(shown);
  setup.render();
  renderRecordAbout();
  renderConsidered(shown);
  analysisPanel.render(shown);
  renderMoves(shown);
  renderReview(shown, n);
  // Only a game against the brain counts in the running score.
  const over = st.phase === 'over';
  scorePanel.render(over && !st.brainOff ? (st.result.draw ? 'draw' : st.result.by) : null, live, over);
  // With the brain off there are no colours of its to swap.
  $('rematch-swap').hidden = st.brainOff;
  renderLog();
  $('undo').disabled = !controller.canUndo();
  const first = chosenFirst ?? players();
  $({ you: 'first-you', brain: 'first-brain', none: 'first-none' }[first]).checked = true;
  $('first-hint').hidden = first === players();
  $('rule').value = st.rule;
  $('rule-says').textContent = `${ruleOf(st.rule).says} Another rule starts a new game.`;
  $('notation').value = prefs.notation;
  $('theme').value = prefs.theme;
  $('sound').checked = prefs.sound === 'on';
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

// The players as the Players switch names them: 'you' first, 'brain' first, or 'none'.
const players = () => (st.brainOff ? 'none' : st.brainFirst ? 'brain' : 'you');
const playersOf = (p) => ({ brainFirst: p === 'brain', brainOff: p === 'none' });

// Before the person has moved, new players start the game over at once, from the same
// position; later they wait for the next new game.
function chooseFirst(p) {
  chosenFirst = p;
  if (p !== players() && !st.moves.some((m) => !m.brain)) startGame({ start: st.start });
  else queueRender();
}

const newGame = () => startGame();

// Every start of a game goes through here: a new game for the running score, the live end.
// Unless the start names its players, the ones chosen mid-game play.
function startGame({ brainFirst, brainOff, ...opts } = {}) {
  view = null;
  setup.close();
  const chosen = playersOf(chosenFirst ?? players());
  controller.begin({ names: null, ...opts, brainFirst: brainFirst ?? chosen.brainFirst, brainOff: brainOff ?? chosen.brainOff });
  chosenFirst = null;
  soundAt = st.moves.length;
  scorePanel.started(st.phase === 'over');
}

// The rule, players and size of this game, as the record panel says them.
function renderRecordAbout() {
  const names = [BLACK, WHITE].map((c) => `${capital(colourName(c))}: ${playerName(c) || (st.brainOff ? 'a person'
    : brainColour() === c ? 'quintet' : 'you')}`);
  const text = `${ruleOf(st.rule).label} rule · ${st.size} x ${st.size} · ${names.join(' · ')}${st.start.stones.length ? ' · from a set-up position' : ''}`;
  if ($('record-about').textContent !== text) $('record-about').textContent = text;
}

// Whether the game on the board may give way to a new one: asked first when the person
// has moved in it, or when a set-up position would be lost.
function mayDrop(question, keepsSetUp = false) {
  const playing = st.phase !== 'over' && (st.moves.some((m) => !m.brain) || (st.start.stones.length > 0 && !keepsSetUp));
  if (!playing || window.confirm(`${question} This game is dropped.`)) return true;
  queueRender();
  return false;
}

// A new rule is a new game, from the same set-up position when the rule lets it be played.
function chooseRule(rule) {
  if (rule === st.rule) return;
  const keep = st.start.stones.length > 0 && !playProblem(st.start, st.size, rule);
  if (!mayDrop(`Start a new game under the ${ruleOf(rule).label} rule?`, keep)) return;
  startGame({ rule, ...(keep ? { start: st.start } : {}) });
}

function undo() {
  view = null;
  controller.undo();
}

function renderReview(shown, n) {
  const live = view === null;
  $('review-first').disabled = $('review-back').disabled = shown === 0;
  $('review-forward').disabled = $('review-last').disabled = live;
  $('review-at').textContent = n === 0 ? 'No moves yet' : shown === 0 ? `Start of the game (${movesText(n)})`
    : `Move ${shown} of ${n}${live ? '' : ' (reviewing)'}`;
  $('play-on').hidden = live;
  $('hint').disabled = !(live && yourTurn()) || hint.state.phase === 'thinking' || setup.editing() || analysisPanel.busy();
  const h = hint.state;
  const text = h.phase === 'thinking' ? `The brain is looking for ${st.brainOff ? 'a move' : 'your move'}…`
    : h.phase === 'shown' ? `Hint: the brain would play ${name(h.move.x, h.move.y)} for ${st.brainOff ? colourOf(st.moves.length) : 'you'} (marked on the board).`
      : h.phase === 'failed' ? `No hint: ${h.problem}.` : '';
  $('hint-text').hidden = !text;
  if ($('hint-text').textContent !== text) $('hint-text').textContent = text;
}

function review(action) {
  view = stepView(view, st.moves.length, action);
  queueRender();
}

// The review at move `n` (0: the start of the game; the last move: the live end).
function showMove(n) {
  const total = st.moves.length;
  if (!Number.isInteger(n) || n < 0 || n > total) return false;
  view = n === total ? null : n;
  queueRender();
  return true;
}

// Unless the board is all in view (above the phone's tab bar), the status and the board are
// scrolled into view, as the Board tab does.
function boardIntoView() {
  const r = $('board').getBoundingClientRect();
  const bar = $('jump').getBoundingClientRect().height;
  if (r.top < 0 || r.bottom > innerHeight - bar) $('play').scrollIntoView({ block: 'start' });
}

// Playing on from a position in the past drops the moves after it, once the person agrees.
function branchHere() {
  const shown = shownCount(view, st.moves.length);
  const { dropped } = playOnFrom(st.moves, shown, st.brainFirst);
  // A shown move whose side the brain plays: the brain is asked there.
  if (dropped > 0 && !window.confirm(`Play on from move ${shown}? The ${dropped} move${dropped === 1 ? '' : 's'} after it will be dropped.`)) return false;
  view = null;
  if (dropped > 0) controller.playOnFrom(shown);
  queueRender();
  return true;
}

function onPlay(x, y) {
  if (setup.editing()) { setup.click(x, y); return; }
  if (view !== null) {
    const shown = shownCount(view, st.moves.length);
    if ((!st.brainOff && isBrainMove(shown, st.brainFirst)) || cellsOf(st.moves.slice(0, shown), st.size, st.start)[y * st.size + x]) return;
    if (!branchHere()) return;
  }
  controller.play(x, y);
}

function chooseSize(size) {
  if (size === st.size) return;
  if (mayDrop(`Start a new game on a ${size} x ${size} board?`)) startGame({ size });
}

// The tab bar scrolls to its panel, leaving the address to the game.
for (const a of $('jump').querySelectorAll('a')) {
  a.addEventListener('click', (e) => { e.preventDefault(); $(a.hash.slice(1)).scrollIntoView({ block: 'start' }); });
}
$('new-game').addEventListener('click', newGame);
$('setup-start').addEventListener('click', () => { setup.open(); queueRender(); });
for (const r of RULES) {
  const o = document.createElement('option');
  o.value = r.id;
  o.textContent = r.label;
  $('rule').appendChild(o);
}
$('rule').addEventListener('change', (e) => chooseRule(e.target.value));
$('notation').addEventListener('change', (e) => { prefs.notation = e.target.value; savePref(storage, 'notation', prefs.notation); queueRender(); });
$('sound').addEventListener('change', (e) => { prefs.sound = e.target.checked ? 'on' : 'off'; savePref(storage, 'sound', prefs.sound); });
$('theme').addEventListener('change', (e) => { prefs.theme = e.target.value; savePref(storage, 'theme', prefs.theme); window.quintetTheme(prefs.theme); });
new ResizeObserver(queueRender).observe($('board'));

for (const [id, action] of [['review-first', 'first'], ['review-back', 'back'], ['review-forward', 'forward'], ['review-last', 'last']]) {
  $(id).addEventListener('click', () => review(action));
}
$('play-on').addEventListener('click', branchHere);
$('hint').addEventListener('click', () => hint.ask(position()));
// A rematch plays the same start again, a set-up position included.
$('rematch-same').addEventListener('click', () => startGame({ brainFirst: st.brainFirst, start: st.start }));
$('rematch-swap').addEventListener('click', () => startGame({ brainFirst: !st.brainFirst, start: st.start }));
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
for (const r of document.querySelectorAll('input[name=first]')) r.addEventListener('change', (e) => chooseFirst(e.target.value));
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

// The clocks in the status line, and the log while lines stream in.
setInterval(() => {
  if (st.phase === 'thinking') $('status-clock').textContent = clockText();
  if (st.phase === 'thinking' || st.phase === 'you') renderClocks();
  renderLog();
}, 100);

// The rules judge every move, so the game starts once they are loaded.
fetch('rules.wasm').then((r) => r.arrayBuffer()).then(loadRules).then(() => {
  rulesLoaded = true;
  startGame(decodeGame(location.hash));
}).catch((e) => {
  $('status-text').textContent = `The rules could not be loaded (${e.message}): reload the page.`;
});
