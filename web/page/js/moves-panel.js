// The move list: every move of the line played with its colour, cell, player and time; in
// review the moves after the one shown stand back, and the one shown is kept in sight. A
// click on a move shows it. Where the game's tree has other moves in a move's place, the
// entry offers them, to switch to that line; a side line says where it leaves the main one,
// and the line can be promoted, and the move shown deleted with all after it.
// `decorate(li, i)` adds to move i's entry (the analysis marks it).
import { colourAt } from './game.js';
import { lineView, branches, linesOf } from './variation-tree.js';

export function createMovesPanel($, page, { decorate = () => {} } = {}) {
  const { st } = page;
  const who = (m) => (m.brain ? 'brain' : st.brainOff ? 'person' : 'you');
  const cell = (m) => page.name(m.x, m.y);

  // Buttons for the moves of `ids` in the tree: each switches to the line through it (not
  // while an editor has the board).
  function switches(tree, ids, number, editing) {
    return ids.map((id) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'alt';
      b.disabled = editing;
      b.textContent = cell(tree.nodes[id].move);
      b.setAttribute('aria-label', `Move ${number}: ${b.textContent}, another line`);
      b.addEventListener('click', (e) => { e.stopPropagation(); page.switchTo(id); });
      return b;
    });
  }

  function entry(tree, e, i, { shown, editing }) {
    const m = st.moves[i];
    const li = document.createElement('li');
    if (i >= shown) li.classList.add('ahead');
    if (!e.main) li.classList.add('off-main');
    if (i === shown - 1 && page.view !== null) li.setAttribute('aria-current', 'step');
    li.dataset.x = m.x; li.dataset.y = m.y; li.dataset.by = who(m);
    if (m.ms !== undefined) li.dataset.ms = m.ms;
    const dot = document.createElement('span');
    dot.className = `dot ${page.colourOf(i)}`;
    dot.setAttribute('aria-hidden', 'true');
    const coord = document.createElement('span');
    coord.className = 'coord';
    coord.textContent = cell(m);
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
    const note = tree.nodes[e.id].move.comment;
    if (note) li.append(Object.assign(document.createElement('span'), { className: 'note', textContent: note }));
    if (e.alternatives.length) {
      const alts = document.createElement('span');
      alts.className = 'alts';
      alts.append('or ', ...switches(tree, e.alternatives, e.number, editing));
      li.appendChild(alts);
    }
    decorate(li, i);
    li.addEventListener('click', () => page.showMove(i + 1));
    return li;
  }

  // Where the line played stands among the others, and what may be done with it.
  function renderLine(tree, entries, { n, shown, editing }) {
    const many = branches(tree) && page.controller.canPlayOn();
    const off = entries.filter((e) => tree.nodes[tree.nodes[e.id].parent].children[0] !== e.id);
    const first = entries.find((e) => !e.main);
    const others = many ? linesOf(tree).lines.length - 1 : 0;
    const about = !many ? '' : first
      ? `A side line, from move ${first.number} (${cell(first.move)} in place of ${cell(tree.nodes[tree.nodes[tree.nodes[first.id].parent].children[0]].move)}).`
      : `The main line${others ? `; the game has ${others} other line${others === 1 ? '' : 's'}` : ''}.`;
    $('line-about').hidden = !about;
    $('line-about').textContent = about;
    const kept = tree.nodes[tree.end].children;
    $('moves-kept').hidden = !many || !kept.length;
    $('moves-kept').replaceChildren(...(kept.length ? [`Kept after move ${n}: `, ...switches(tree, kept, n + 1, editing)] : []));
    $('line-actions').hidden = !many;
    $('line-promote').hidden = off.length < 2;
    $('line-main').hidden = off.length < 1;
    $('line-delete').disabled = shown === 0 || editing;
    $('line-delete').textContent = shown ? `Delete from move ${shown}` : 'Delete';
  }

  $('line-promote').addEventListener('click', () => page.promote(false));
  $('line-main').addEventListener('click', () => page.promote(true));
  $('line-delete').addEventListener('click', () => {
    const tree = page.tree();
    let after = -1;
    for (const stack = [tree.current]; stack.length; after++) stack.push(...tree.nodes[stack.pop()].children);
    const { shown } = page.frame();
    const ask = `Delete move ${shown} (${cell(tree.nodes[tree.current].move)})${after ? ` and the ${after} move${after === 1 ? '' : 's'} after it, in every line` : ''}?`;
    if (window.confirm(ask)) page.removeShown();
  });

  function render(frame) {
    const { shown } = frame;
    const tree = page.tree();
    const entries = lineView(tree);
    const list = $('moves');
    list.replaceChildren(...entries.map((e, i) => entry(tree, e, i, frame)));
    renderLine(tree, entries, frame);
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
