// Who plays (the person first, the brain first, or two people), the two people's names,
// and the time control. New players or a new time control start the game over while the
// person has not moved yet; later they wait for the next new game.
import { TIME_CONTROLS, timeControlLabel, formatTimeControl, parseTimeControl, sameTimeControl } from './time-control.js';
import { cleanName } from './names.js';

export function createPlayersPanel($, page) {
  const { st } = page;
  const untouched = () => !st.moves.some((m) => !m.brain);

  function chooseFirst(p) {
    page.next.players = p;
    if (p !== page.players() && untouched()) page.startGame({ start: st.start });
    else page.changed();
  }

  function chooseClock(tc) {
    page.next.clock = tc;
    if (!sameTimeControl(tc, st.clock) && untouched()) page.startGame({ start: st.start });
    else page.changed();
  }

  // Names typed here are kept for the page's games between two people; the game on the
  // board takes them at once when two people play it.
  function rename() {
    page.names = [cleanName($('name-black').value), cleanName($('name-white').value)];
    if (st.brainOff) {
      st.names = page.names.some((n) => n) ? [...page.names] : null;
      page.changed();
    }
  }

  const option = (tc) => new Option(timeControlLabel(tc), tc ? formatTimeControl(tc) : 'off');
  $('time-control').append(option(null), ...TIME_CONTROLS.map(option));
  for (const r of document.querySelectorAll('input[name=first]')) r.addEventListener('change', (e) => chooseFirst(e.target.value));
  $('time-control').addEventListener('change', (e) => chooseClock(e.target.value === 'off' ? null : parseTimeControl(e.target.value)));
  for (const id of ['name-black', 'name-white']) $(id).addEventListener('input', rename);

  return {
    render() {
      const first = page.next.players ?? page.players();
      $({ you: 'first-you', brain: 'first-brain', none: 'first-none' }[first]).checked = true;
      $('first-hint').hidden = first === page.players();
      $('names').hidden = first !== 'none';
      // The fields show the names of the game on the board, unless someone is typing in them.
      if (st.brainOff && !$('names').contains(document.activeElement)) {
        $('name-black').value = st.names ? st.names[0] : page.names[0];
        $('name-white').value = st.names ? st.names[1] : page.names[1];
      }
      const tc = page.next.clock !== undefined ? page.next.clock : st.clock;
      const value = tc ? formatTimeControl(tc) : 'off';
      if (![...$('time-control').options].some((o) => o.value === value)) {
        $('time-control').appendChild(new Option(`Link: ${timeControlLabel(tc)}`, value));
      }
      $('time-control').value = value;
      $('time-control-hint').hidden = sameTimeControl(tc, st.clock);
    },
  };
}
