// The buttons under the board: step through the game (also by the arrow keys, Home and
// End), play on from the move shown, and ask for a hint.
import { movesText } from './words.js';

export function createReviewPanel($, page, { analysisBusy }) {
  const { st, hint } = page;

  for (const [id, action] of [['review-first', 'first'], ['review-back', 'back'], ['review-forward', 'forward'], ['review-last', 'last']]) {
    $(id).addEventListener('click', () => page.review(action));
  }
  $('play-on').addEventListener('click', page.playOn);
  $('hint').addEventListener('click', () => hint.ask(page.position()));
  document.addEventListener('keydown', (e) => {
    // The arrows step through the game, except where they move the board's cursor or a control's value.
    const step = { ArrowLeft: 'back', ArrowRight: 'forward', Home: 'first', End: 'last' }[e.key];
    if (step && !e.defaultPrevented && !e.ctrlKey && !e.metaKey && !e.altKey && !e.target.closest('input, select, textarea, #board')) {
      e.preventDefault();
      page.review(step);
    }
  });

  function render({ n, shown, live }) {
    $('review-first').disabled = $('review-back').disabled = shown === 0;
    $('review-forward').disabled = $('review-last').disabled = live;
    // On a phone the words in spans of class "word" are left out, to keep the row on one line.
    const at = n === 0 ? ['No moves yet'] : shown === 0 ? [['Start of the game ('], movesText(n), [')']]
      : [['Move '], `${shown} of ${n}`, ...(live ? [] : [[' (reviewing)']])];
    const said = at.map((p) => (Array.isArray(p) ? `<span class="word">${p[0]}</span>` : p)).join('');
    if ($('review-at').innerHTML !== said) $('review-at').innerHTML = said;
    $('play-on').hidden = live || !page.controller.canPlayOn();
    // In review the hint, which is for the live position, makes way for Play on.
    $('hint').hidden = !live;
    $('hint').disabled = !(live && page.yourTurn()) || hint.state.phase === 'thinking' || page.editing() || analysisBusy();
    const h = hint.state;
    const name = (x, y) => page.name(x, y);
    const text = h.phase === 'thinking' ? `The brain is looking for ${st.brainOff ? 'a move' : 'your move'}…`
      : h.phase === 'shown' ? `Hint: the brain would play ${name(h.move.x, h.move.y)} for ${st.brainOff ? page.colourOf(st.moves.length) : 'you'} (marked on the board).`
        : h.phase === 'failed' ? `No hint: ${h.problem}.` : '';
    $('hint-text').hidden = !text;
    if ($('hint-text').textContent !== text) $('hint-text').textContent = text;
  }

  return { render };
}
