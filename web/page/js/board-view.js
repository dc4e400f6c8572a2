// The board as SVG: a grid of size x size cells with its edge names, the centre and star
// points, stones, the last move, the winning lines, the brain's root candidates, the cells
// forbidden to black, the threats asked for, a hint, a forced win's line as ghost stones, a
// keyboard cursor and a hover stone.
import { SIZE, colourName, sameCell } from './game.js';
import { columnName, rowName, cellName } from './notation.js';
import { formatScore } from './report.js';
import { cellHolder, threatsHeard } from './spoken.js';
import { createTapPreview, isTouchClick } from './tap-preview.js';
import { el, cellCentre } from './svg.js';
import { marksByCell } from './threats.js';
import { drawThreatMark } from './threat-mark.js';
import { drawGhosts, ghostHeard } from './ghost-stones.js';
import { capital } from './words.js';

const CELL = 32;
// Room for the edge names, when shown: "20" at the phone's 18 px stays clear of the screen's edge.
const NAMES_LEFT = 30;
const NAMES_TOP = 26;
const PAD = 6;
// Score labels are drawn only where they come out at 10 px or more; smaller, ranks only.
const SCORE_FONT = 13;
const TAG_FONT = 11;
const RANK_FONT = 18;
const LEGIBLE_PX = 10;

// The centre and the star points players expect: three cells in from each corner, and on
// 19 x 19 the middle of each side's star line too.
function starPoints(n) {
  const c = Math.floor(n / 2), far = n - 4;
  const pts = [[3, 3], [3, far], [far, 3], [far, far], [c, c]];
  if (n % 2 === 1 && n >= 19) pts.push([3, c], [c, 3], [far, c], [c, far]);
  return n >= 13 ? pts : [[c, c]];
}

export function createBoardView(svg, { onPlay }) {
  const defs = el('defs', {}, svg);
  const black = el('radialGradient', { id: 'stone-black', cx: '35%', cy: '30%', r: '70%' }, defs);
  el('stop', { offset: '0%', 'stop-color': '#6b6b70' }, black);
  el('stop', { offset: '100%', 'stop-color': '#111114' }, black);
  const white = el('radialGradient', { id: 'stone-white', cx: '35%', cy: '30%', r: '75%' }, defs);
  el('stop', { offset: '0%', 'stop-color': '#ffffff' }, white);
  el('stop', { offset: '100%', 'stop-color': '#d4d4d8' }, white);

  let left = NAMES_LEFT, top = NAMES_TOP;
  const cx = (x) => cellCentre(left, CELL, x);
  const cy = (y) => cellCentre(top, CELL, y);
  const wood = el('rect', { class: 'wood', rx: 2 }, svg);
  const grid = el('g', { class: 'grid' }, svg);
  const stars = el('g', { class: 'stars' }, svg);
  const labels = el('g', { class: 'coords', 'aria-hidden': 'true' }, svg);
  const threatLayer = el('g', { class: 'threats' }, svg);
  const overlay = el('g', { class: 'overlay' }, svg);
  const stones = el('g', { class: 'stones' }, svg);
  const ghostLayer = el('g', { class: 'ghosts' }, svg);
  const winLayer = el('g', { class: 'win' }, svg);
  const marks = el('g', { class: 'marks' }, svg);
  const foulLayer = el('g', { class: 'fouls' }, svg);
  const hover = el('circle', { class: 'hover', r: 12, visibility: 'hidden' }, svg);
  const cursor = el('rect', { class: 'cursor', width: CELL - 4, height: CELL - 4, rx: 4 }, svg);
  const hits = el('g', { class: 'hits' }, svg);
  let size = 0;
  let notation = null;
  let coords = true;
  const preview = createTapPreview(svg, { under: stones, over: hits, geometry: () => ({ left, top, cell: CELL, size, notation }) });

  // The grid, the edge names (unless `edges` is false) and the cells to click, for a board of side `n`.
  function layout(n, names, edges) {
    size = n;
    notation = names;
    coords = edges;
    left = edges ? NAMES_LEFT : PAD;
    top = edges ? NAMES_TOP : PAD;
    const span = CELL * n;
    svg.setAttribute('viewBox', `0 0 ${left + span + PAD} ${top + span + PAD}`);
    svg.setAttribute('aria-label', `Board, ${n} by ${n}. Arrow keys move the cursor, Enter or Space plays there.`);
    wood.setAttribute('x', left);
    wood.setAttribute('y', top);
    wood.setAttribute('width', span);
    wood.setAttribute('height', span);
    for (const g of [grid, stars, labels, hits]) g.replaceChildren();
    preview.clear();
    for (let i = 0; i <= n; i++) {
      el('line', { x1: left, y1: top + i * CELL, x2: left + span, y2: top + i * CELL }, grid);
      el('line', { x1: left + i * CELL, y1: top, x2: left + i * CELL, y2: top + span }, grid);
    }
    for (let i = 0; i < n && edges; i++) {
      el('text', { x: cx(i), y: top - 8, 'text-anchor': 'middle' }, labels, names === 'protocol' ? String(i) : columnName(i));
      el('text', { x: left - 5, y: cy(i) + 4, 'text-anchor': 'end' }, labels, names === 'protocol' ? String(i) : rowName(i, n));
    }
    for (const [x, y] of starPoints(n)) el('circle', { cx: cx(x), cy: cy(y), r: 3 }, stars);
    for (let y = 0; y < n; y++) {
      for (let x = 0; x < n; x++) {
        el('rect', { x: left + x * CELL, y: top + y * CELL, width: CELL, height: CELL, 'data-x': x, 'data-y': y }, hits);
      }
    }
    moveCursor({ x: Math.floor(n / 2) - 1, y: Math.floor(n / 2) - 1 });
  }

  let view = null;
  let threatMarks = new Map();
  let at = { x: 9, y: 9 };
  let cursorMoved = false;
  const cellOf = (target) => (target && target.dataset && target.dataset.x !== undefined
    ? { x: Number(target.dataset.x), y: Number(target.dataset.y) } : null);
  const empty = (c) => view && !view.cells[c.y * size + c.x];

  function moveCursor(c) {
    at = c;
    cursor.setAttribute('x', left + c.x * CELL + 2);
    cursor.setAttribute('y', top + c.y * CELL + 2);
  }
  function describeCursor() {
    if (!cursorMoved || !view) return;
    const holder = cellHolder(view.cells[at.y * size + at.x], view.yourColour, view.brainPlays);
    const heard = [threatsHeard(threatMarks.get(`${at.x},${at.y}`)), ghostHeard(view.ghosts.find((g) => sameCell(g, at)))];
    const more = heard.filter(Boolean).map((t) => `; ${t}`).join('');
    svg.setAttribute('aria-label', `Board, cursor on ${cellName(at.x, at.y, size, notation)}: ${holder}${more}.${holder === 'empty' ? ' Enter plays there.' : ''}`);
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
      && !preview.tap(c, { canPlay: view && view.canPlay, empty, moves: view ? view.stones.length : 0, colour: view && view.yourColour })) return;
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
  layout(SIZE, 'letters', true);

  // `v`: { size, notation, coords, colour, cells, stones: [{ x, y, colour, n? }], last, yourColour,
  // canPlay, thinking, numbers, winLines, candidates, fouls: [{ x, y, why }], threats: [{ x, y,
  // colour, kind }], hint, brainPlays, ghosts: [{ x, y, colour, n, last, any, role }] }.
  // `coords`: the edge names shown; `colour`: the board's, as board.css names them.
  // `yourColour` is the colour a click plays; `brainPlays`, whether the brain has a side.
  function render(v) {
    if (v.size !== size || v.notation !== notation || v.coords !== coords) layout(v.size, v.notation, v.coords);
    view = v;
    svg.dataset.colour = v.colour;
    svg.classList.toggle('thinking', v.thinking);
    svg.setAttribute('aria-busy', v.thinking ? 'true' : 'false');
    stones.replaceChildren();
    marks.replaceChildren();
    overlay.replaceChildren();
    winLayer.replaceChildren();
    foulLayer.replaceChildren();
    threatLayer.replaceChildren();
    ghostLayer.replaceChildren();

    const box = svg.getBoundingClientRect();
    const scale = box.width ? box.width / (left + CELL * size + PAD) : 1;
    const scores = SCORE_FONT * scale >= LEGIBLE_PX;
    const tags = TAG_FONT * scale >= LEGIBLE_PX;
    svg.classList.toggle('ranks-only', !scores);
    // A cell's threats, titled in words; on a candidate's cell between its shading and its label.
    threatMarks = marksByCell(v.threats || []);
    svg.classList.toggle('with-threats', threatMarks.size > 0);
    const markCell = (parent, x, y) => {
      const marks = threatMarks.get(`${x},${y}`);
      if (!marks) return;
      const g = drawThreatMark(parent, cx(x), cy(y), marks);
      g.dataset.x = x;
      g.dataset.y = y;
      el('title', {}, g, capital(threatsHeard(marks)));
    };
    const best = v.candidates.length ? Math.max(...v.candidates.map((c) => c.score)) : 0;
    v.candidates.forEach((c, rank) => {
      const g = el('g', { class: `cand${c.score === best ? ' best' : ''}${c.chosen ? ' chosen' : ''}`, 'data-x': c.x, 'data-y': c.y }, overlay);
      const shade = v.candidates.length > 1 ? 1 - rank / (v.candidates.length - 1) : 1;
      el('rect', { x: left + c.x * CELL + 1.5, y: top + c.y * CELL + 1.5, width: CELL - 3, height: CELL - 3, rx: 4,
        style: `--shade:${(0.25 + 0.55 * shade).toFixed(2)}` }, g);
      if (c.chosen) return;
      markCell(g, c.x, c.y);
      const label = formatScore(c.score);
      if (scores) {
        el('text', { x: cx(c.x), y: cy(c.y) + 4.5, 'text-anchor': 'middle', 'font-size': SCORE_FONT,
          ...(label.length > 3 ? { textLength: CELL - 4, lengthAdjust: 'spacingAndGlyphs' } : {}) }, g, label);
      }
      else el('text', { class: 'rank', x: cx(c.x), y: cy(c.y) + 6, 'text-anchor': 'middle', 'font-size': RANK_FONT }, g, String(c.rank));
    });
    const onCandidate = new Set(v.candidates.map((c) => `${c.x},${c.y}`));
    for (const key of threatMarks.keys()) if (!onCandidate.has(key)) markCell(threatLayer, ...key.split(',').map(Number));

    for (const m of v.stones) {
      const colour = colourName(m.colour);
      el('circle', { class: `stone ${colour}`, cx: cx(m.x), cy: cy(m.y), r: 13.5, 'data-x': m.x, 'data-y': m.y }, stones);
      if (v.numbers && m.n) {
        const n = String(m.n);
        const isLast = v.last && sameCell(v.last, m);
        el('text', { class: `num ${colour}${isLast ? ' last' : ''}`, x: cx(m.x), y: cy(m.y) + (n.length > 2 ? 3.5 : 4.5),
          'text-anchor': 'middle', 'font-size': n.length > 2 ? 10.5 : 13 }, stones, n);
      }
    }
    drawGhosts(ghostLayer, v.ghosts, cx, cy);
    const last = v.last;
    if (last && !v.numbers) el('circle', { class: 'last-move', cx: cx(last.x), cy: cy(last.y), r: 4.5 }, marks);

    // The chosen candidate's score sits in a tag across the foot of the stone the brain put
    // there, inside its own cell, so it covers no neighbour's label; too small, it is left out.
    if (tags) {
      for (const c of v.candidates.filter((k) => k.chosen)) {
        const label = formatScore(c.score);
        const w = Math.min(CELL - 2, 6 + label.length * 6.5);
        const g = el('g', { class: 'chosen-tag' }, marks);
        el('rect', { x: cx(c.x) - w / 2, y: top + (c.y + 1) * CELL - 13, width: w, height: 12, rx: 6 }, g);
        el('text', { x: cx(c.x), y: top + (c.y + 1) * CELL - 3, 'text-anchor': 'middle', 'font-size': TAG_FONT,
          ...(label.length > 4 ? { textLength: w - 4, lengthAdjust: 'spacingAndGlyphs' } : {}) }, g, label);
      }
    }

    // Under renju while black is to move: the cells black may not play, with the reason.
    for (const f of v.fouls || []) {
      const g = el('g', { class: 'foul', 'data-x': f.x, 'data-y': f.y }, foulLayer);
      const d = 6;
      el('path', { d: `M${cx(f.x) - d},${cy(f.y) - d}L${cx(f.x) + d},${cy(f.y) + d}M${cx(f.x) + d},${cy(f.y) - d}L${cx(f.x) - d},${cy(f.y) + d}` }, g);
      el('title', {}, g, `Forbidden to black: ${f.why}`);
    }

    for (const line of v.winLines) {
      const a = line[0], b = line[line.length - 1];
      el('line', { x1: cx(a.x), y1: cy(a.y), x2: cx(b.x), y2: cy(b.y) }, winLayer);
      for (const c of line) el('circle', { cx: cx(c.x), cy: cy(c.y), r: 15.5 }, winLayer);
    }
    // Around a threat's mark rather than across it.
    const hintR = v.hint && threatMarks.has(`${v.hint.x},${v.hint.y}`) ? 15.5 : 11;
    if (v.hint) el('circle', { class: 'hint-mark', cx: cx(v.hint.x), cy: cy(v.hint.y), r: hintR, 'data-x': v.hint.x, 'data-y': v.hint.y }, marks);
    showHover(null);
    preview.sync({ canPlay: v.canPlay, moves: v.stones.length });
    describeCursor();
  }

  return { render };
}
