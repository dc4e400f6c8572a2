// The board as SVG: a grid of size x size cells with coordinates, stones, the last move,
// the winning lines, the brain's root candidates, a hint, a keyboard cursor and a hover stone.
import { SIZE } from './game.js';
import { formatScore } from './report.js';
import { cellHolder } from './spoken.js';
import { createTapPreview, isTouchClick } from './tap-preview.js';
import { el, cellCentre } from './svg.js';

const CELL = 32;
const LEFT = 26;
const TOP = 26;
const PAD = 6;
const cx = (x) => cellCentre(LEFT, CELL, x);
const cy = (y) => cellCentre(TOP, CELL, y);

export function createBoardView(svg, { onPlay }) {
  const defs = el('defs', {}, svg);
  const black = el('radialGradient', { id: 'stone-black', cx: '35%', cy: '30%', r: '70%' }, defs);
  el('stop', { offset: '0%', 'stop-color': '#6b6b70' }, black);
  el('stop', { offset: '100%', 'stop-color': '#111114' }, black);
  const white = el('radialGradient', { id: 'stone-white', cx: '35%', cy: '30%', r: '75%' }, defs);
  el('stop', { offset: '0%', 'stop-color': '#ffffff' }, white);
  el('stop', { offset: '100%', 'stop-color': '#d4d4d8' }, white);

  const wood = el('rect', { class: 'wood', x: LEFT, y: TOP, rx: 2 }, svg);
  const grid = el('g', { class: 'grid' }, svg);
  const labels = el('g', { class: 'coords', 'aria-hidden': 'true' }, svg);
  const overlay = el('g', { class: 'overlay' }, svg);
  const stones = el('g', { class: 'stones' }, svg);
  const winLayer = el('g', { class: 'win' }, svg);
  const marks = el('g', { class: 'marks' }, svg);
  const hover = el('circle', { class: 'hover', r: 12, visibility: 'hidden' }, svg);
  const cursor = el('rect', { class: 'cursor', width: CELL - 4, height: CELL - 4, rx: 4 }, svg);
  const hits = el('g', { class: 'hits' }, svg);
  let size = 0;
  const preview = createTapPreview(svg, { under: stones, over: hits, geometry: () => ({ left: LEFT, top: TOP, cell: CELL, size }) });

  // The grid, the coordinates and the cells to click, for a board of side `n`.
  function layout(n) {
    size = n;
    const span = CELL * n;
    svg.setAttribute('viewBox', `0 0 ${LEFT + span + PAD} ${TOP + span + PAD}`);
    svg.setAttribute('aria-label', `Board, ${n} by ${n}. Arrow keys move the cursor, Enter or Space plays there.`);
    wood.setAttribute('width', span);
    wood.setAttribute('height', span);
    for (const g of [grid, labels, hits]) g.replaceChildren();
    preview.clear();
    for (let i = 0; i <= n; i++) {
      el('line', { x1: LEFT, y1: TOP + i * CELL, x2: LEFT + span, y2: TOP + i * CELL }, grid);
      el('line', { x1: LEFT + i * CELL, y1: TOP, x2: LEFT + i * CELL, y2: TOP + span }, grid);
    }
    for (let i = 0; i < n; i++) {
      el('text', { x: cx(i), y: TOP - 8, 'text-anchor': 'middle' }, labels, String(i));
      el('text', { x: LEFT - 5, y: cy(i) + 4, 'text-anchor': 'end' }, labels, String(i));
    }
    for (let y = 0; y < n; y++) {
      for (let x = 0; x < n; x++) {
        el('rect', { x: LEFT + x * CELL, y: TOP + y * CELL, width: CELL, height: CELL, 'data-x': x, 'data-y': y }, hits);
      }
    }
    moveCursor({ x: Math.floor(n / 2) - 1, y: Math.floor(n / 2) - 1 });
  }

  let view = null;
  let at = { x: 9, y: 9 };
  let cursorMoved = false;
  const cellOf = (target) => (target && target.dataset && target.dataset.x !== undefined
    ? { x: Number(target.dataset.x), y: Number(target.dataset.y) } : null);
  const empty = (c) => view && !view.cells[c.y * size + c.x];

  function moveCursor(c) {
    at = c;
    cursor.setAttribute('x', LEFT + c.x * CELL + 2);
    cursor.setAttribute('y', TOP + c.y * CELL + 2);
  }
  function describeCursor() {
    if (!cursorMoved || !view) return;
    const holder = cellHolder(view.cells[at.y * size + at.x], view.yourColour);
    svg.setAttribute('aria-label', `Board, cursor on ${at.x},${at.y}: ${holder}.${holder === 'empty' ? ' Enter plays there.' : ''}`);
  }
  function showHover(c) {
    if (!c || !view || !view.canPlay || !empty(c)) { hover.setAttribute('visibility', 'hidden'); return; }
    hover.setAttribute('cx', cx(c.x));
    hover.setAttribute('cy', cy(c.y));
    hover.setAttribute('class', `hover ${view.yourColour}`);
    hover.setAttribute('visibility', 'visible');
  }

  let lastPointerType = 'mouse';
  hits.addEventListener('pointerdown', (e) => { lastPointerType = e.pointerType; });
  hits.addEventListener('click', (e) => {
    const c = cellOf(e.target);
    if (!c) return;
    moveCursor(c);
    if (isTouchClick(e, lastPointerType)
      && !preview.tap(c, { canPlay: view && view.canPlay, empty, moves: view ? view.moves.length : 0, colour: view && view.yourColour })) return;
    onPlay(c.x, c.y);
  });
  hits.addEventListener('pointermove', (e) => showHover(cellOf(e.target)));
  hits.addEventListener('pointerleave', () => showHover(null));
  svg.addEventListener('keydown', (e) => {
    const step = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[e.key];
    if (step || e.key === 'Escape') preview.clear();
    if (step) {
      e.preventDefault();
      moveCursor({ x: Math.min(size - 1, Math.max(0, at.x + step[0])), y: Math.min(size - 1, Math.max(0, at.y + step[1])) });
      cursorMoved = true;
      describeCursor();
    } else if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      onPlay(at.x, at.y);
    }
  });
  layout(SIZE);

  // `v`: { size, cells, moves, yourColour, canPlay, thinking, numbers, winLines, candidates, hint }
  function render(v) {
    if (v.size !== size) layout(v.size);
    view = v;
    svg.classList.toggle('thinking', v.thinking);
    svg.setAttribute('aria-busy', v.thinking ? 'true' : 'false');
    stones.replaceChildren();
    marks.replaceChildren();
    overlay.replaceChildren();
    winLayer.replaceChildren();

    const best = v.candidates.length ? Math.max(...v.candidates.map((c) => c.score)) : 0;
    v.candidates.forEach((c, rank) => {
      const g = el('g', { class: `cand${c.score === best ? ' best' : ''}${c.chosen ? ' chosen' : ''}`, 'data-x': c.x, 'data-y': c.y }, overlay);
      const shade = v.candidates.length > 1 ? 1 - rank / (v.candidates.length - 1) : 1;
      el('rect', { x: LEFT + c.x * CELL + 1.5, y: TOP + c.y * CELL + 1.5, width: CELL - 3, height: CELL - 3, rx: 4,
        style: `--shade:${(0.25 + 0.55 * shade).toFixed(2)}` }, g);
      if (!c.chosen) el('text', { x: cx(c.x), y: cy(c.y) + 4, 'text-anchor': 'middle' }, g, formatScore(c.score));
    });

    v.moves.forEach((m, i) => {
      const colour = i % 2 === 0 ? 'black' : 'white';
      el('circle', { class: `stone ${colour}`, cx: cx(m.x), cy: cy(m.y), r: 13.5, 'data-x': m.x, 'data-y': m.y }, stones);
      if (v.numbers) {
        const n = String(i + 1);
        el('text', { class: `num ${colour}${i === v.moves.length - 1 ? ' last' : ''}`, x: cx(m.x), y: cy(m.y) + (n.length > 2 ? 3.5 : 4.5),
          'text-anchor': 'middle', 'font-size': n.length > 2 ? 10.5 : 13 }, stones, n);
      }
    });
    const last = v.moves[v.moves.length - 1];
    if (last && !v.numbers) el('circle', { class: 'last-move', cx: cx(last.x), cy: cy(last.y), r: 4.5 }, marks);

    // The chosen candidate's score sits in a tag above the stone the brain put there.
    for (const c of v.candidates.filter((k) => k.chosen)) {
      const label = formatScore(c.score);
      const w = 8 + label.length * 6.5;
      const g = el('g', { class: 'chosen-tag' }, marks);
      el('rect', { x: cx(c.x) - w / 2, y: TOP + c.y * CELL - 7, width: w, height: 13, rx: 6.5 }, g);
      el('text', { x: cx(c.x), y: TOP + c.y * CELL + 3.5, 'text-anchor': 'middle' }, g, label);
    }

    for (const line of v.winLines) {
      const a = line[0], b = line[line.length - 1];
      el('line', { x1: cx(a.x), y1: cy(a.y), x2: cx(b.x), y2: cy(b.y) }, winLayer);
      for (const c of line) el('circle', { cx: cx(c.x), cy: cy(c.y), r: 15.5 }, winLayer);
    }
    if (v.hint) el('circle', { class: 'hint-mark', cx: cx(v.hint.x), cy: cy(v.hint.y), r: 11, 'data-x': v.hint.x, 'data-y': v.hint.y }, marks);
    showHover(null);
    preview.sync({ canPlay: v.canPlay, moves: v.moves.length });
    describeCursor();
  }

  return { render };
}
