// The running score line and the rematch buttons at the end of a game. A game counts once
// when it ends on this page; one that came finished (a link or a record) does not.
import { loadScore, countGame, clearScore, describeScore } from './session-score.js';

export function createScorePanel($, page) {
  const { st, storage } = page;
  let score = storage ? loadScore(storage) : null;
  let gameId = null;
  let endedAtStart = false;
  let counted = null;

  $('clear-score').addEventListener('click', () => { if (storage) score = clearScore(storage); page.changed(); });
  // A rematch plays the same start again, a set-up position included.
  $('rematch-same').addEventListener('click', () => page.startGame({ brainFirst: st.brainFirst, start: st.start }));
  $('rematch-swap').addEventListener('click', () => page.startGame({ brainFirst: !st.brainFirst, start: st.start }));
  // A game starts, perhaps finished already.
  page.onStart(() => {
    gameId = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
    endedAtStart = st.phase === 'over';
  });

  return {
    // `live`: the page shows the game's end, not a step back in it.
    render({ live }) {
      const over = st.phase === 'over';
      // Only a game against the brain counts in the running score.
      const outcome = over && !st.brainOff ? (st.result.draw ? 'draw' : st.result.by) : null;
      if (!over) endedAtStart = false;
      if (outcome && !endedAtStart && storage && counted !== `${gameId}:${outcome}`) {
        score = countGame(storage, gameId, outcome);
        counted = `${gameId}:${outcome}`;
      }
      $('score').textContent = score ? describeScore(score) : 'The score is not kept: this browser refuses storage.';
      $('clear-score').hidden = !score;
      // A record of two other players' game is theirs to replay, not a game to play again.
      $('game-over').hidden = !(live && over) || st.theirs;
      // With the brain off there are no colours of its to swap.
      $('rematch-swap').hidden = st.brainOff;
    },
  };
}
