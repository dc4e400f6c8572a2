// The running score line and the rematch buttons at the end of a game. A game counts once
// when it ends on this page; one that came finished (a link or a record) does not.
import { loadScore, countGame, clearScore, describeScore } from './session-score.js';

// `storage`: the browser's, or null when it refuses it.
export function createScorePanel($, { storage, onClear }) {
  let score = storage ? loadScore(storage) : null;
  let gameId = null;
  let endedAtStart = false;
  let counted = null;

  $('clear-score').addEventListener('click', () => { if (storage) score = clearScore(storage); onClear(); });

  return {
    // A game starts; `over` when it is finished already.
    started(over) {
      gameId = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
      endedAtStart = over;
    },
    // `outcome`: 'you' | 'brain' | 'draw', or null while the game goes on or when it is no
    // game against the brain; `live`: the page shows the game's end, not a step back in it;
    // `over`: the game has ended.
    render(outcome, live, over = Boolean(outcome)) {
      if (!over) endedAtStart = false;
      if (outcome && !endedAtStart && storage && counted !== `${gameId}:${outcome}`) {
        score = countGame(storage, gameId, outcome);
        counted = `${gameId}:${outcome}`;
      }
      $('score').textContent = score ? describeScore(score) : 'The score is not kept: this browser refuses storage.';
      $('clear-score').hidden = !score;
      $('game-over').hidden = !(live && over);
    },
  };
}
