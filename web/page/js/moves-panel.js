// The move list: every move of the game with its colour, cell, player and time; in review
// the moves after the one shown stand back, and the one shown is kept in sight.
// `decorate(li, i)` adds to move i's entry (the analysis marks it).
import { colourAt } from './game.js';

export function createMovesPanel($, page, { decorate = () => {} } = {}) {
  const { st } = page;
  const who = (m) => (m.brain ? 'brain' : st.brainOff ? 'person' : 'you');

  function entry(m, i, shown) {
    const li = document.createElement('li');
    if (i >= shown) li.classList.add('ahead');
    if (i === shown - 1 && page.view !== null) li.setAttribute('aria-current', 'step');
    li.dataset.x = m.x; li.dataset.y = m.y; li.dataset.by = who(m);
    if (m.ms !== undefined) li.dataset.ms = m.ms;
    const dot = document.createElement('span');
    dot.className = `dot ${page.colourOf(i)}`;
    dot.setAttribute('aria-hidden', 'true');
    const coord = document.createElement('span');
    coord.className = 'coord';
    coord.textContent = page.name(m.x, m.y);
    const by = document.createElement('span');
    by.className = 'by';
    const player = page.playerName(colourAt(i, st.start)) || (m.brain ? 'brain' : st.brainOff ? page.colourOf(i) : 'you');
    by.textContent = m.ms === undefined ? player : `${player} · ${m.brain ? `${m.ms} ms` : `${(m.ms / 1000).toFixed(1)} s`}`;
    li.append(dot, coord, by);
    if (m.late) {
      li.classList.add('late');
      const late = document.createElement('span');
      late.className = 'late-tag';
      late.textContent = 'late';
      li.appendChild(late);
    }
    decorate(li, i);
    return li;
  }

  function render({ shown }) {
    const list = $('moves');
    list.replaceChildren(...st.moves.map((m, i) => entry(m, i, shown)));
    if (page.view === null) list.scrollTop = list.scrollHeight;
    else {
      // In review the move shown is kept in sight in the list, without moving the page.
      const cur = list.children[Math.max(0, shown - 1)];
      if (!cur) return;
      const top = cur.getBoundingClientRect().top - list.getBoundingClientRect().top + list.scrollTop;
      if (top < list.scrollTop || top + cur.offsetHeight > list.scrollTop + list.clientHeight)
        list.scrollTop = top - (list.clientHeight - cur.offsetHeight) / 2;
    }
  }

  return { render };
}
