// The swap openings on the board (swap.js): the first player places three stones and the
// second chooses a colour, or in swap2 may place two more and let the first choose. While it
// runs it has the board, the status says who does what, and the choices sit under it. Two
// people take the two parts, named as typed in (black's name the first player's); against
// the brain the person takes every step, and the brain plays on with the colour left.
// The game then starts from the stones placed, white to move.
import { BLACK, WHITE, colourName } from './game.js';

// swap.js, loaded once the page has started: the brain answers sooner without it in the way.
let swap = null;
const loadSwap = async () => (swap ??= await import('./swap.js'));

// `boardIntoView()`: every step is taken on the board and under the status.
export function createSwapPanel($, page, { setup, boardIntoView }) {
  let state = null;
  let people = false; // two people, or one against the brain
  let names = null;   // the first player's and the second's, as the prompts name them

  async function begin(kind) {
    await loadSwap();
    people = (page.next.players ?? page.players()) === 'none';
    names = people ? page.names.map((n, i) => n || `Player ${i + 1}`) : ['You', 'You'];
    state = swap.startSwap(kind, page.st.size);
    page.controller.pauseClock(true);
    page.changed();
    boardIntoView();
  }

  function stop() {
    if (!state) return;
    state = null;
    page.controller.pauseClock(false);
  }
  page.onStart(stop);

  // Done: the stones become the start, and the players their colours.
  function finish() {
    const start = { stones: state.stones, first: WHITE };
    if (people) {
      const typed = state.black === 'first' ? page.names : [page.names[1], page.names[0]];
      page.startGame({ start, brainOff: true, names: typed.some((n) => n) ? [...typed] : null });
    } else {
      // The brain plays white, moving first from the start, when the person took black.
      page.startGame({ start, brainOff: false, brainFirst: state.black === state.chooser });
    }
  }

  function act(r) {
    if (r.error) return;
    state = r.state;
    if (state.step === 'done') finish();
    page.changed();
  }

  for (const kind of ['swap', 'swap2']) $(`${kind}-start`).addEventListener('click', () => { setup.close(); begin(kind); });
  for (const option of ['black', 'white', 'add']) $(`swap-${option}`).addEventListener('click', () => act(swap.choose(state, option)));
  $('swap-back').addEventListener('click', () => act(swap.takeBack(state)));
  setTimeout(loadSwap);
  $('swap-cancel').addEventListener('click', () => { stop(); page.changed(); });

  const editor = {
    editing: () => state !== null,
    phase: 'swap',
    says: () => swap.promptOf(state, names, people ? {} : { against: 'the brain' }),
    board() {
      const turn = swap.turnOf(state);
      const stones = state.stones.map((s, i) => ({ ...s, n: i + 1 }));
      return { stones, last: stones[stones.length - 1] ?? null, colour: colourName(turn.colour ?? BLACK), canPlay: turn.action === 'place' };
    },
    click: (x, y) => act(swap.placeStone(state, x, y)),
    render() {
      $('swap-bar').hidden = !state;
      if (!state) return;
      const turn = swap.turnOf(state);
      for (const option of ['black', 'white', 'add']) $(`swap-${option}`).hidden = !(turn.options ?? []).includes(option);
      $('swap-back').hidden = turn.action !== 'place';
      $('swap-back').disabled = swap.takeBack(state).error !== undefined;
    },
  };
  page.editors.push(editor);
  return editor;
}
