// The status line above the board (whose turn it is, the result, the move shown in review),
// each side's clock, the notice of a problem, and the brain's name in the header.
import { colourAt, colourName, BLACK, WHITE } from './game.js';
import { brainMoveNews } from './spoken.js';
import { capital, movesText } from './words.js';

export function createStatusPanel($, page) {
  const { st } = page;
  const name = (x, y) => page.name(x, y);

  // The live region says where the brain played, for those who cannot see the board; in
  // review it names the move shown.
  function statusText(shown) {
    if (page.view !== null) {
      if (shown === 0) return `Start of the game, ${movesText(st.moves.length)}: ${page.colourOf(0)} to move.`;
      const m = st.moves[shown - 1];
      return `Move ${shown} of ${st.moves.length}: ${page.colourOf(shown - 1)} ${name(m.x, m.y)}`;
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
      const who = page.playerName(st.result.colour);
      return `${capital(colourName(st.result.colour))} wins${who ? ` (${who})` : ''}: five in a row.`;
    }
    if (st.phase === 'halted') return 'Game paused.';
    if (st.phase === 'thinking') return st.brainReady ? 'The brain is thinking…' : 'Loading the brain…';
    const n = st.moves.length;
    const at = n === 0 ? '' : ` · move ${n + 1}`;
    if (st.brainOff) {
      const who = page.playerName(colourAt(n, st.start));
      return `${capital(page.yourColour())} to move${who ? ` (${who})` : ''}${at}`;
    }
    return `Your move (${page.yourColour()})${at}`;
  }

  // Each side's time so far in the position shown: its moves' times, and the turn running.
  function clockTimes(shown) {
    const t = { [BLACK]: 0, [WHITE]: 0 };
    st.moves.slice(0, shown).forEach((m, i) => { t[colourAt(i, st.start)] += m.ms ?? 0; });
    if (page.view === null && (st.phase === 'you' || st.phase === 'thinking')) t[colourAt(shown, st.start)] += performance.now() - st.turnSince;
    return t;
  }
  const clock = (ms) => { const s = Math.floor(ms / 1000); return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`; };

  function renderClocks(shown = page.frame().shown) {
    const t = clockTimes(shown);
    for (const colour of [BLACK, WHITE]) {
      const e = $(`clock-${colourName(colour)}`);
      const label = page.playerName(colour) || (st.brainOff ? capital(colourName(colour)) : colour === page.brainColour() ? 'Brain' : 'You');
      if (e.querySelector('.who').textContent !== label) e.querySelector('.who').textContent = label;
      e.querySelector('.time').textContent = clock(t[colour]);
      e.classList.toggle('running', page.view === null && st.phase !== 'over' && st.phase !== 'halted' && colourAt(shown, st.start) === colour);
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

  // name="quintet", version="1.0.0", author="..." → quintet 1.0.0 by ...
  function describeBrain(about) {
    const f = Object.fromEntries([...about.matchAll(/(\w+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
    if (!f.name) return about;
    return `${f.name}${f.version ? ` ${f.version}` : ''}${f.author ? ` by ${f.author}` : ''}, running in your browser`;
  }

  $('retry').addEventListener('click', () => page.controller.retry());

  return {
    render({ shown }) {
      const status = $('status');
      status.dataset.phase = page.view === null ? st.phase : 'review';
      status.classList.toggle('busy', st.phase === 'thinking');
      const text = statusText(shown);
      if ($('status-text').textContent !== text) $('status-text').textContent = text;
      $('status-clock').textContent = clockText();
      const notice = $('notice');
      notice.hidden = !st.problem;
      notice.textContent = st.problem ? st.problem.text : '';
      notice.dataset.kind = st.problem ? st.problem.kind : '';
      $('retry').hidden = st.phase !== 'halted';
      renderClocks(shown);
      $('brain-name').textContent = st.session.failed ? 'The brain is not running.'
        : st.brainName ? describeBrain(st.brainName) : (st.brainReady ? 'The brain is ready.' : 'Loading the brain…');
    },
    // Between renders, every tenth of a second: the clocks as they run.
    tick() {
      if (st.phase === 'thinking') $('status-clock').textContent = clockText();
      if (st.phase === 'thinking' || st.phase === 'you') renderClocks();
    },
  };
}
