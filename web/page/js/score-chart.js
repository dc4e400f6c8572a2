// The analysis chart: the brain's score after each move, from the side that moved, one
// line for black's moves and one for white's; a found win on the top edge, a found loss on
// the bottom one; marked moves ringed; the move on show as a cursor. A click picks a move.
import { el } from './svg.js';

// The chart is drawn about as wide as its viewBox (320 px), so its 11 px labels stay legible.
const W = 320, H = 158;
const LEFT = 32, RIGHT = 6, TOP = 8, BOTTOM = 128;
const EDGE = 10;   // the room between the edges, where found wins and losses are, and the values
const SOFT = 300;  // a score of SOFT is drawn halfway up: the quiet scores keep room, big ones fit
const DIGIT = 6.5; // the width of a digit of the 11 px labels, a little over

const mid = (TOP + BOTTOM) / 2;
const yOf = ({ kind, value }) => {
  if (kind === 'win') return TOP;
  if (kind === 'loss') return BOTTOM;
  return mid - (value / (Math.abs(value) + SOFT)) * (mid - TOP - EDGE);
};

// `onPick(k)`: the chart was clicked at move k (1-based).
export function createScoreChart(svg, { onPick }) {
  svg.setAttribute('viewBox', `0 0 ${W} ${H}`);
  let n = 0;
  const step = () => (W - LEFT - RIGHT) / Math.max(n, 1);
  const xOf = (k) => LEFT + (k - 0.5) * step();

  svg.addEventListener('click', (e) => {
    if (!n) return;
    const box = svg.getBoundingClientRect();
    const x = ((e.clientX - box.left) / box.width) * W;
    onPick(Math.max(1, Math.min(n, Math.round((x - LEFT) / step() + 0.5))));
  });

  // `scores[i]`: scoreAfter for move i + 1; `marks[i]`: its marks; `shown`: the move on show;
  // `colour(i)`: 'black' or 'white', the side that made it; `label(i)`: its name for its tooltip.
  function render({ scores, marks, shown, colour, label }) {
    n = scores.length;
    svg.replaceChildren();
    el('rect', { class: 'plot', x: LEFT, y: TOP, width: W - LEFT - RIGHT, height: BOTTOM - TOP }, svg);
    el('line', { class: 'zero', x1: LEFT, x2: W - RIGHT, y1: mid, y2: mid }, svg);
    for (const [y, t] of [[TOP + 4, 'win'], [mid + 3, '0'], [BOTTOM, 'loss']]) el('text', { class: 'axis', x: LEFT - 4, y }, svg, t);
    if (!n) return;
    // A move number centred under its move, or ended at the chart's edge where it would not fit.
    for (const k of new Set([1, Math.ceil(n / 2), n])) {
      const half = String(k).length * DIGIT / 2;
      const fits = xOf(k) + half <= W - 1;
      el('text', { class: `axis move${fits ? '' : ' at-edge'}`, x: fits ? xOf(k) : W - 1, y: H - 8 }, svg, String(k));
    }
    if (shown > 0) el('line', { class: 'cursor', x1: xOf(shown), x2: xOf(shown), y1: TOP, y2: BOTTOM }, svg);
    const r = Math.max(1.5, Math.min(3.2, step() * 0.45));
    for (const side of [0, 1]) {
      // A line through the side's scored moves, broken where one has no score.
      let run = [];
      const flush = () => { if (run.length > 1) el('polyline', { class: `line ${colour(side)}`, points: run.join(' ') }, svg); run = []; };
      for (let i = side; i < n; i += 2) {
        if (scores[i].kind === 'none') flush();
        else run.push(`${xOf(i + 1).toFixed(1)},${yOf(scores[i]).toFixed(1)}`);
      }
      flush();
    }
    scores.forEach((s, i) => {
      if (s.kind === 'none') return;
      const at = { cx: xOf(i + 1).toFixed(1), cy: yOf(s).toFixed(1) };
      const m = marks[i];
      const tag = m.missedWin ? 'missed' : m.gaveWin ? 'gave' : '';
      const g = el('g', { class: `point ${colour(i)}`, 'data-move': i + 1, 'data-kind': s.kind, ...(tag ? { 'data-mark': tag } : {}) }, svg);
      const says = { win: 'a win found', loss: 'a forced win found for the other side', draw: 'a draw' }[s.kind] ?? String(s.value);
      el('title', {}, g, `Move ${i + 1}, ${label(i)}: ${says}${m.missedWin ? '; missed a win' : ''}${m.gaveWin ? '; gave a forced win' : ''}`);
      if (tag) el('circle', { class: 'ring', ...at, r: r + 2.6 }, g);
      el('circle', { class: 'dot', ...at, r }, g);
    });
  }

  return { render };
}
