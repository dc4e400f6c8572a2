// The set-up editor's panel: while it is open a click on the board places or removes a
// stone, or a renju opening by name places its three; it says who is to move and which side
// the brain plays, and starts the game there.
import { BLACK, WHITE, brainColourOf, colourName, colourAt } from './game.js';
import { editStones, sideToMove, playProblem } from './setup.js';

export function createSetupEditor($, page) {
  const game = () => page.st;
  const changed = page.changed;
  let stones = null; // null while the editor is closed
  // The position on the board, where editing starts.
  function shown() {
    const n = page.frame().shown;
    return { stones: page.stonesOf(page.st.moves.slice(0, n)), first: colourAt(n, page.st.start) };
  }
  // Asking is for the person's move: when the brain is to move, it plays.
  function play(opts, ask) {
    page.startGame({ ...opts, moves: [] });
    if (ask && page.yourTurn()) page.hint.ask(page.position());
  }
  page.onStart(close);
  const radio = (name) => document.querySelector(`input[name=${name}]:checked`).value;
  const first = () => (radio('setup-next') === 'black' ? BLACK : WHITE);

  function open() {
    const s = shown();
    stones = s.stones.map(({ x, y, colour }) => ({ x, y, colour }));
    $(s.first === BLACK ? 'setup-next-black' : 'setup-next-white').checked = true;
    const g = game();
    const brain = g.brainOff ? 'none' : colourName(brainColourOf(g));
    $(`setup-brain-${brain}`).checked = true;
    $('setup-problem').hidden = true;
    $('setup-opening').value = '';
    $('setup-panel').hidden = false;
    $('setup-panel').scrollIntoView({ block: 'nearest' });
    page.controller.pauseClock(true);
  }

  function close() {
    stones = null;
    $('setup-panel').hidden = true;
    page.controller.pauseClock(false);
  }

  function start(ask) {
    const s = { stones, first: first() };
    const problem = playProblem(s, game().size, game().rule);
    $('setup-problem').hidden = !problem;
    if (problem) { $('setup-problem').textContent = `Not started: ${problem}.`; return; }
    const brain = radio('setup-brain');
    play({ start: s, brainOff: brain === 'none',
      brainFirst: brain !== 'none' && (brain === 'black') === (s.first === BLACK) }, ask);
  }

  // The 26 renju openings, the direct and the indirect, as starts to edit from; loaded once
  // the page has started, the brain answering sooner without them in the way.
  let openings = null;
  setTimeout(async () => {
    openings = await import('./openings.js');
    for (const kind of ['direct', 'indirect']) {
      const group = document.createElement('optgroup');
      group.label = `${kind === 'direct' ? 'Direct' : 'Indirect'} openings`;
      group.append(...openings.OPENINGS.filter((o) => o.kind === kind).map((o) => new Option(o.label, o.id)));
      $('setup-opening').appendChild(group);
    }
  });
  $('setup-opening').addEventListener('change', (e) => {
    const opening = openings?.openingById(e.target.value);
    if (!opening) return;
    const s = openings.openingStart(opening, game().size);
    stones = s.stones;
    $(s.first === BLACK ? 'setup-next-black' : 'setup-next-white').checked = true;
    $('setup-problem').hidden = true;
    changed();
  });

  $('setup-play').addEventListener('click', () => start(false));
  $('setup-ask').addEventListener('click', () => start(true));
  $('setup-clear').addEventListener('click', () => { stones = []; changed(); });
  $('setup-cancel').addEventListener('click', () => { close(); changed(); });

  const editor = {
    open,
    close,
    editing: () => stones !== null,
    phase: 'setup',
    says: () => `Setting up a position, ${colourName(first())} to move: no clock runs until you play from here.`,
    board: () => ({ stones, last: null, colour: radio('setup-tool') === 'white' ? 'white' : 'black', canPlay: true }),
    // The colour to move in the position set up, as chosen.
    toMove: first,
    click(x, y) {
      stones = editStones(stones, x, y, radio('setup-tool'));
      // The side to move follows the counts, until the person says otherwise.
      $(sideToMove(stones) === BLACK ? 'setup-next-black' : 'setup-next-white').checked = true;
      $('setup-problem').hidden = true;
      $('setup-opening').value = '';
      changed();
    },
    render() { $('setup-start').disabled = page.editing(); },
  };
  page.editors.push(editor);
  return editor;
}
