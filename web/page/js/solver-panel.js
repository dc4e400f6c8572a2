// The forced-win panel: whose win and which kind, Find and Cancel with the search's progress,
// the answer and what it proves, and a win's line, move by move, with each defence the
// defender has at a turn to choose; and the bar under the board that steps through the line,
// drawn there as ghost stones, and plays it out into the game. The position is the one
// shown: the set-up being edited, the move shown in review, or the live game.
import { positionOf, setUpPosition, moveRole, playOutProblem } from './forced-win.js';
import { colourName, replay } from './game.js';
import { capital } from './words.js';

// `boardIntoView()`: brings the board into sight, as a move of the line is chosen.
export function createSolverPanel($, page, { boardIntoView = () => {} } = {}) {
  const { st, finder } = page;
  const radio = (name) => document.querySelector(`input[name=${name}]:checked`).value;
  const opts = () => ({ side: radio('solver-side'), kind: radio('solver-kind') });

  // The position shown, or why there is nothing to solve in it.
  function shown({ shown: n, live, editing }) {
    if (editing) {
      const editor = page.editor();
      if (!editor.toMove) return { why: 'Not while the players set up the start.' };
      return { position: setUpPosition({ stones: editor.board().stones, first: editor.toMove() }, st.size, st.rule) };
    }
    if (live && st.result) return { why: 'The game is over.' };
    return { position: positionOf({ moves: st.moves.slice(0, n), size: st.size, rule: st.rule, start: st.start }) };
  }

  let at = null;  // what render last found shown
  $('solve').addEventListener('click', () => { if (at && at.position) finder.find(at.position, opts()); });
  $('solve-cancel').addEventListener('click', () => finder.cancel());
  for (const input of document.querySelectorAll('input[name=solver-side], input[name=solver-kind]')) input.addEventListener('change', page.changed);
  for (const action of ['first', 'back', 'forward', 'last']) $(`solve-${action}`).addEventListener('click', () => finder.step(action));
  $('solve-play').addEventListener('click', () => {
    const s = finder.state;
    const moves = s.line.slice(0, s.step).map(({ x, y }) => ({ x, y }));
    const problem = playProblem(moves);
    $('solve-play-problem').hidden = !problem;
    $('solve-play-problem').textContent = problem ? `Not played: ${problem}.` : '';
    if (!problem && !page.playLine(moves)) {
      $('solve-play-problem').hidden = false;
      $('solve-play-problem').textContent = 'Not played: the game would not take the line.';
    }
  });
  page.onStart(() => { $('solve-play-problem').hidden = true; });

  // Why the line's moves shown cannot go into the game from the position shown, or ''.
  function playProblem(moves) {
    const f = page.frame();
    const problem = playOutProblem({ attacker: finder.state.answer.attacker, toMove: at.position.toMove, count: moves.length,
      onClock: !page.controller.canPlayOn(), editing: f.editing });
    if (problem) return problem;
    const before = st.moves.slice(0, f.shown);
    const game = replay([...before, ...moves], { size: st.size, rule: st.rule, start: st.start, name: (x, y) => page.name(x, y) });
    return game.error ? game.error.replace(/^move (\d+)/, (_, k) => `move ${k - before.length} of the line`) : '';
  }

  function button(text, label, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.setAttribute('aria-label', label);
    b.addEventListener('click', onClick);
    return b;
  }

  // A move of the line, numbered as its ghost stone is: a button that shows the line to it,
  // and its role.
  function lineMove(s, m, i) {
    const span = document.createElement('span');
    span.className = `move${i >= s.step ? ' ahead' : ''}`;
    if (i === s.step - 1) span.setAttribute('aria-current', 'step');
    const cell = page.name(m.x, m.y);
    const role = moveRole(m);
    const step = button(`${i + 1}. ${cell}`, `${i + 1}. ${cell}, ${m.colour}, ${role}: show the line to here`, () => { finder.step(i + 1); boardIntoView(); });
    step.className = 'step';
    const dot = Object.assign(document.createElement('span'), { className: `dot ${m.colour}` });
    dot.setAttribute('aria-hidden', 'true');
    span.append(dot, step, Object.assign(document.createElement('span'), { className: 'role', textContent: role }));
    return span;
  }

  // A defender's other replies at move i, each a button that shows its answer.
  function otherDefences(m, i) {
    const p = Object.assign(document.createElement('span'), { className: 'alts', textContent: `or at move ${i + 1}:` });
    m.replies.forEach((r, k) => {
      if (k === m.chosen) return;
      const cell = page.name(r.x, r.y);
      const alt = button(cell, `Move ${i + 1}: ${m.colour} ${cell} instead, and its answer`, () => { finder.choose(m.turn, k); boardIntoView(); });
      alt.className = 'alt';
      p.append(' ', alt);
    });
    return p;
  }

  // A row for each attacker move and the defender's reply to it, the reply's others under it.
  function renderLine(s) {
    const rows = [];
    for (let i = 0; i < s.line.length; i += 2) {
      const li = document.createElement('li');
      li.append(...s.line.slice(i, i + 2).map((m, j) => lineMove(s, m, i + j)));
      const reply = s.line[i + 1];
      if (reply && reply.replies.length > 1 && !reply.any) li.append(otherDefences(reply, i + 1));
      rows.push(li);
    }
    $('solve-line').replaceChildren(...rows);
  }

  function progressText(s) {
    const seconds = ((page.now() - s.startedAt) / 1000).toFixed(1);
    return s.progress ? `${s.progress.nodes.toLocaleString('en')} nodes, wins of up to ${s.progress.moves} moves, ${seconds} s` : `${seconds} s`;
  }

  return {
    // The line shown, to the step it is shown to, as the board draws it.
    ghosts() {
      const s = finder.state;
      return s.phase !== 'shown' ? [] : s.line.slice(0, s.step)
        .map((m, i) => ({ x: m.x, y: m.y, colour: m.colour, n: i + 1, last: i === s.step - 1, any: m.any, role: moveRole(m) }));
    },
    render(frame) {
      at = shown(frame);
      finder.follow(at.position ?? null, opts());
      const s = finder.state;
      const solving = s.phase === 'solving';
      // The choices name the sides of the position shown.
      const toMove = at.position ? colourName(at.position.toMove) : null;
      const other = toMove === 'black' ? 'white' : 'black';
      $('solver-side-to-move').labels[0].textContent = toMove ? `${capital(toMove)}, to move` : 'The side to move';
      $('solver-side-other').labels[0].textContent = toMove ? capital(other) : 'The other side';
      $('solve').hidden = solving;
      $('solve').disabled = !at.position;
      $('solve-cancel').hidden = !solving;
      $('solve-progress').hidden = !solving;
      if (solving) $('solve-progress').textContent = progressText(s);
      const a = s.answer;
      const { side, kind } = opts();
      const whose = toMove && (side === 'other' ? other : toMove);
      const status = at.why ? at.why : solving ? `Looking for a ${kind} for ${whose}…`
        : a ? a.headline : '';
      if ($('solve-status').textContent !== status) $('solve-status').textContent = status;
      const means = a && a.means ? `${a.means} ${a.nodes.toLocaleString('en')} nodes in ${(a.pageMs / 1000).toFixed(2)} s.` : '';
      $('solve-means').hidden = !means;
      $('solve-means').textContent = means;
      const found = s.phase === 'shown' && s.line.length > 0;
      $('solve-found').hidden = $('solve-bar').hidden = !found;
      if (!found) { $('solve-play-problem').hidden = true; return; }
      renderLine(s);
      $('solve-first').disabled = $('solve-back').disabled = s.step === 0;
      $('solve-forward').disabled = $('solve-last').disabled = s.step === s.line.length;
      $('solve-at').textContent = `${s.step} of ${s.line.length}`;
      $('solve-play').disabled = s.step === 0;
    },
  };
}
