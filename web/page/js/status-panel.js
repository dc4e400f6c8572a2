// The status line above the board (whose turn it is, the result, the move shown in review,
// the set-up being edited), each side's clock, the notice of a problem, and the brain's
// name in the header.
import { colourAt, colourName, BLACK, WHITE } from './game.js';
import { brainMoveNews } from './spoken.js';
import { capital, movesText } from './words.js';
import { timeLeft, spentBy, clockFace } from './time-control.js';

export function createStatusPanel($, page) {
  const { st } = page;
  const name = (x, y) => page.name(x, y);

  // The live region says where the brain played, for those who cannot see the board; in
  // review it names the move shown.
  function statusText(shown, editing) {
    if (editing) return page.editor().says();
    if (page.view !== null) {
      if (shown === 0) return `Start of the game, ${movesText(st.moves.length)}: ${page.colourOf(0)} to move.`;
      const m = st.moves[shown - 1];
      return `Move ${shown} of ${st.moves.length}: ${page.colourOf(shown - 1)} ${name(m.x, m.y)}`;
    }
    const news = brainMoveNews(st.moves, name);
    const said = plainStatus();
    const fresh = st.phase === 'you' || (st.phase === 'over' && !st.result.timeout);
    return news && fresh ? `${news} ${said}` : said;
  }

  const named = (colour) => { const who = page.playerName(colour); return who ? ` (${who})` : ''; };

  function plainStatus() {
    if (st.phase === 'over') {
      if (st.result.draw) return 'Draw: the board is full.';
      const out = st.result.timeout;
      if (out && st.result.by === 'brain') return 'The brain wins: you ran out of time.';
      if (out && st.result.by === 'you') return 'You win: the brain ran out of time.';
      if (out) return `${capital(colourName(st.result.colour))} wins${named(st.result.colour)}: ${colourName(out)} ran out of time.`;
      if (st.result.by === 'you') return 'You win! Five in a row.';
      if (st.result.by === 'brain') return 'The brain wins: five in a row.';
      return `${capital(colourName(st.result.colour))} wins${named(st.result.colour)}: five in a row.`;
    }
    if (st.phase === 'halted') return 'Game paused.';
    if (st.phase === 'thinking') return st.brainReady ? 'The brain is thinking…' : 'Loading the brain…';
    const n = st.moves.length;
    const at = n === 0 ? '' : ` · move ${n + 1}`;
    if (st.brainOff) return `${capital(page.yourColour())} to move${named(colourAt(n, st.start))}${at}`;
    return `Your move (${page.yourColour()})${at}`;
  }

  // Each side's clock in the position shown: with a time control a person's time left,
  // counting down, else the time the side has used; the turn running counts in the live game.
  // A person who ran out shows no time left.
  function renderClocks({ shown, live, editing } = page.frame()) {
    const toMove = colourAt(shown, st.start);
    const running = live && !editing && (st.phase === 'you' || st.phase === 'thinking');
    for (const colour of [BLACK, WHITE]) {
      const spent = spentBy(st.moves, st.start, colour, shown);
      const turn = running && colour === toMove ? page.controller.turnElapsed() : 0;
      const down = st.clock && (st.brainOff || colour !== page.brainColour());
      const out = live && st.result?.timeout === colour;
      const ms = !down ? spent.reduce((a, b) => a + b, 0) + turn : out ? 0 : timeLeft(st.clock, spent, turn);
      const e = $(`clock-${colourName(colour)}`);
      const label = page.playerName(colour) || (st.brainOff ? capital(colourName(colour)) : colour === page.brainColour() ? 'Brain' : 'You');
      if (e.querySelector('.who').textContent !== label) e.querySelector('.who').textContent = label;
      e.querySelector('.time').textContent = clockFace(ms, down);
      e.classList.toggle('running', running && st.phase !== 'halted' && colour === toMove);
      e.classList.toggle('low', Boolean(down) && ms < 10000);
    }
    $('clocks').setAttribute('aria-label', st.clock ? 'Time each person has left' : 'Time each side has used');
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
    render(frame) {
      const { shown, editing } = frame;
      const status = $('status');
      status.dataset.phase = editing ? page.editor().phase : page.view === null ? st.phase : 'review';
      status.classList.toggle('busy', st.phase === 'thinking' && !editing);
      const text = statusText(shown, editing);
      if ($('status-text').textContent !== text) $('status-text').textContent = text;
      $('status-clock').textContent = editing ? '' : clockText();
      const notice = $('notice');
      notice.hidden = !st.problem;
      notice.textContent = st.problem ? st.problem.text : '';
      notice.dataset.kind = st.problem ? st.problem.kind : '';
      $('retry').hidden = st.phase !== 'halted';
      // The colours are not the players' yet while a swap opening decides them.
      $('clocks').hidden = editing && page.editor().phase === 'swap';
      renderClocks(frame);
      $('brain-name').textContent = st.session.failed ? 'The brain is not running.'
        : st.brainName ? describeBrain(st.brainName) : (st.brainReady ? 'The brain is ready.' : 'Loading the brain…');
    },
    // Between renders, every tenth of a second: the clocks as they run.
    tick() {
      if (page.editing()) return;
      if (st.phase === 'thinking') $('status-clock').textContent = clockText();
      if (st.phase === 'thinking' || st.phase === 'you') renderClocks();
    },
  };
}
