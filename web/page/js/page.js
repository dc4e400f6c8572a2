// What the page's panels share: the game's controller and brain, the game's lines and the
// review's cursor on them, the hint's brain and the analysis, the solver's forced wins, the
// remembered choices, and the one way to start a game.
// Each panel wires its own controls and draws itself in `render(frame)`; after any change
// the page draws every panel, in the order added, on the next animation frame.
import { createController } from './controller.js';
import { createHint } from './hint.js';
import { createAnalysis } from './analysis.js';
import { cellsOf, isBrainMove, colourAt, colourName, brainColourOf, BLACK } from './game.js';
import { cellName } from './notation.js';
import { loadPref, PREF_KEYS } from './prefs.js';
import { shownCount } from './review.js';
import { shownName } from './names.js';
import { createStudy } from './study.js';
import { branches, lineMoves } from './variation-tree.js';

// `spawn`: starts a brain worker; `storage`: the browser's, or null where it is refused.
export function createPage({ spawn, storage, now }) {
  const prefs = Object.fromEntries(PREF_KEYS.map((k) => [k, loadPref(storage, k)]));
  const panels = [];
  const starts = [];
  let ready = false;    // nothing is judged or drawn, and the address is left, until the rules load
  let queued = false;

  function changed() {
    if (queued || !ready) return;
    queued = true;
    requestAnimationFrame(() => { queued = false; render(); });
  }

  const name = (x, y, size = page.st.size) => cellName(x, y, size, prefs.notation);
  const controller = createController({ spawn, now, onChange: changed, nameCell: name });
  const st = controller.state;
  const study = createStudy(controller);
  const hint = createHint({ spawn, now, onChange: changed });
  const analysis = createAnalysis({ lend: hint.lend, giveBack: hint.giveBack, now, onChange: changed });

  function frame() {
    const n = st.moves.length;
    const { view } = page;
    return { n, shown: shownCount(view, n), live: view === null, editing: page.editing() };
  }

  function render() {
    const f = frame();
    for (const p of panels) p.render(f);
  }

  // The players as the Players switch names them: 'you' first, 'brain' first, or 'none'.
  const players = () => (st.brainOff ? 'none' : st.brainFirst ? 'brain' : 'you');
  const playersOf = (p) => ({ brainFirst: p === 'brain', brainOff: p === 'none' });

  // Every start of a game goes through here: a new game for the running score, the live end.
  // Unless the start names its players or its time control, the ones chosen mid-game play;
  // two people are named as typed in, unless the start names them. `tree`: the game's lines,
  // from a link or a file, the live game on its current line.
  function startGame({ brainFirst, brainOff, tree = null, ...opts } = {}) {
    if (tree) Object.assign(opts, { moves: lineMoves(tree), start: tree.start });
    const chosen = playersOf(page.next.players ?? players());
    const off = brainOff ?? chosen.brainOff;
    const names = off && page.names.some((n) => n) ? [...page.names] : null;
    controller.begin({ names, ...(page.next.clock !== undefined ? { clock: page.next.clock } : {}), ...opts,
      brainFirst: brainFirst ?? chosen.brainFirst, brainOff: off });
    study.reset(tree);
    page.next.players = null;
    page.next.clock = undefined;
    if (st.brainOff && st.names && !st.theirs) page.names = [...st.names];
    for (const fn of starts) fn();
  }

  // Whether the person to move has run out of time: the game's end is then shown.
  function checkClock() {
    if (!controller.checkClock()) return;
    study.showMove(st.moves.length);
    changed();
  }

  // Whether the game on the board may give way to a new one: asked first when the person
  // has moved in it, when a set-up position would be lost, or lines besides the one played.
  function mayDrop(question, keepsSetUp = false) {
    const playing = (st.phase !== 'over' && (st.moves.some((m) => !m.brain) || (st.start.stones.length > 0 && !keepsSetUp)))
      || branches(study.tree());
    if (!playing || window.confirm(`${question} This game is dropped.`)) return true;
    changed();
    return false;
  }

  // Each change of the lines or the cursor on them is drawn on the next frame; each says
  // whether it was made.
  const drawing = (fn) => (...args) => { const done = fn(...args); changed(); return done; };
  const page = {
    storage, prefs, st, controller, hint, analysis,
    // The solver's Find a forced win, its analysis, and the ghost stones of the line shown:
    // solver.js sets them once it has loaded, after the page has started.
    finder: null, forced: null, ghosts: () => [],
    // The moves of the line shown while stepping through the game; null: the live end.
    get view() { return study.view(); },
    tree: () => study.tree(),
    next: { players: null, clock: undefined }, // chosen mid-game for the next new game
    names: ['', ''],            // the two people's names as typed in
    // What may take the board over, the set-up editor and the swap: each `editing()`, and the
    // board drawn and clicked, and the status said, through it meanwhile.
    editors: [],
    editor: () => page.editors.find((e) => e.editing()) ?? null,
    editing: () => page.editors.some((e) => e.editing()),
    changed,
    now,
    // A panel drawn after those added before it, or at `at` in the order.
    add(panel, at = panels.length) { panels.splice(at, 0, panel); return panel; },
    // Draws one panel now, as the next frame would: a panel added late, whose arrival
    // changes nothing the others draw.
    draw(panel) { if (ready) panel.render(frame()); },
    onStart(fn) { starts.push(fn); },
    // The rules are loaded: from now on the page judges and draws.
    begin(game) { ready = true; startGame(game); },
    frame,
    name,
    players,
    startGame,
    checkClock,
    mayDrop,
    // The review at move `n` (0: the start of the game; the last move: the live end).
    showMove: drawing(study.showMove),
    review: drawing(study.step),
    playOn: drawing(study.playOn),
    undo: drawing(study.undo),
    switchTo: drawing(study.switchTo),
    promote: drawing(study.promote),
    removeShown: drawing(study.remove),
    playLine: drawing(study.playLine),
    // A click on x,y: at the live end a move; in review one that starts a new line there.
    playAt: drawing((x, y) => (page.view === null || page.mayPlayShown(frame().shown, x, y)) && study.playAt(x, y)),
    colourOf: (index) => colourName(colourAt(index, st.start)),
    brainColour: () => brainColourOf(st),
    // The colour a click plays: the side to move, in the position shown.
    yourColour: (shown = st.moves.length) => colourName(colourAt(shown, st.start)),
    yourTurn: () => st.phase === 'you' && !controller.brainToMove(),
    // Whether a click on the board in review may start a new line there.
    mayPlayShown(shown, x, y) {
      return controller.canPlayOn() && (st.brainOff || !isBrainMove(shown, st.brainFirst)) && !cellsOf(st.moves.slice(0, shown), st.size, st.start)[y * st.size + x];
    },
    // The position as the hint is asked and keyed.
    position: () => ({ moves: st.moves, size: st.size, turnMs: st.turnMs, rule: st.rule, start: st.start }),
    // The stones on the board after `moves`: the set-up's, then the moves, numbered.
    stonesOf: (moves) => [...st.start.stones, ...moves.map((m, i) => ({ x: m.x, y: m.y, colour: colourAt(i, st.start), n: i + 1 }))],
    playerName: (colour) => (st.names ? shownName(st.names[colour === BLACK ? 0 : 1]) : ''),
  };
  return page;
}
