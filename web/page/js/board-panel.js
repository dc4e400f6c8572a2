// The board on the page: what it draws for the position shown (the set-up being edited, a
// step back in review, or the live game), the key to its threat marks, and what a click on
// it does.
import { createBoardView } from './board-view.js';
import { rankCandidates } from './report.js';
import { cellsOf, isBrainMove, colourAt, BLACK } from './game.js';
import { renjuFouls } from './rules.js';
import { shownThreats, threatSummary } from './threats.js';
import { drawThreatMark } from './threat-mark.js';
import { playStoneSound } from './sound.js';

export function createBoardPanel($, page) {
  const { st, hint, prefs } = page;
  let soundAt = 0; // stones on the board when the stone sound last played
  page.onStart(() => { soundAt = st.moves.length; });

  function onPlay(x, y) {
    const editor = page.editor();
    if (editor) editor.click(x, y);
    else page.playAt(x, y);
  }

  const board = createBoardView($('board'), { onPlay });
  new ResizeObserver(page.changed).observe($('board'));

  // The key under the board: its marks in the colours of the sides shown, and the threats in words.
  let keyFor = null;
  function renderKey(sides, threats) {
    $('threats-key').hidden = sides === 'off';
    if (sides === 'off') return;
    if (keyFor !== sides) {
      keyFor = sides;
      for (const kind of ['four', 'three']) {
        const glyph = $(`threats-${kind}`);
        glyph.replaceChildren();
        const marks = (sides === 'both' ? ['black', 'white'] : [sides]).map((colour) => ({ colour, kind }));
        drawThreatMark(glyph, 0, 0, marks);
      }
    }
    const words = threatSummary(threats, sides, page.name);
    if ($('threats-summary').textContent !== words) $('threats-summary').textContent = words;
  }

  function render({ n, shown, live, editing }) {
    const moves = live ? st.moves : st.moves.slice(0, shown);
    const m = moves[shown - 1];
    if (live && prefs.sound === 'on' && n > soundAt) playStoneSound();
    soundAt = n;
    // While an editor has the board, its stones are drawn, and a click goes to it.
    const edited = editing && page.editor().board();
    const cells = editing ? cellsOf([], st.size, { stones: edited.stones }) : live ? st.cells : cellsOf(moves, st.size, st.start);
    const blackToMove = !editing && colourAt(shown, st.start) === BLACK && (live ? st.phase === 'you' : true);
    const fouls = st.rule === 'renju' && blackToMove && !(live && st.result) ? renjuFouls(cells, st.size) : [];
    // As the crosses, the threats go once the game is over.
    const threatSides = live && st.result ? 'off' : prefs.threats;
    const threats = shownThreats(cells, st.size, st.rule, threatSides);
    renderKey(threatSides, threats);
    // The overlay goes with the brain move on show; a finished game's is cleared.
    const showCandidates = $('show-considered').checked && m && m.brain && m.report && !(live && st.phase !== 'you');
    // A hint is for the live position: stepping back or any change of it clears the hint.
    if (hint.state.key && (!live || hint.keyOf(page.position()) !== hint.state.key)) hint.clear();
    board.render({
      size: st.size,
      notation: prefs.notation,
      coords: prefs.coords === 'on',
      colour: prefs.board,
      cells,
      stones: editing ? edited.stones : page.stonesOf(moves),
      last: editing ? edited.last : m ? { x: m.x, y: m.y } : null,
      yourColour: editing ? edited.colour : page.yourColour(shown),
      brainPlays: !editing && !st.brainOff,
      canPlay: editing ? edited.canPlay : live ? page.yourTurn() : st.brainOff || !isBrainMove(shown, st.brainFirst),
      thinking: !editing && live && st.phase === 'thinking',
      numbers: prefs.numbers === 'on',
      winLines: !editing && live && st.result && st.result.lines ? st.result.lines : [],
      candidates: !editing && showCandidates ? rankCandidates(m.report.candidates, m) : [],
      fouls,
      threats,
      hint: !editing && hint.state.phase === 'shown' ? hint.state.move : null,
      ghosts: page.ghosts(),
    });
  }

  return { render };
}
