// Stepping through a game without losing it. The view is how many of the game's moves
// are shown, or null for the live end, which follows the game as it grows.
export const shownCount = (view, n) => (view === null ? n : Math.max(0, Math.min(view, n)));

// The step shown, 0..n (n: the whole line), after `action` ('first' | 'back' | 'forward' |
// 'last') from step `at` along a line of `n` moves.
export function stepLine(at, n, action) {
  const to = { first: 0, back: at - 1, forward: at + 1, last: n }[action];
  return to === undefined ? at : Math.max(0, Math.min(to, n));
}

// The view after `action` on a game of `n` moves.
export function stepView(view, n, action) {
  const to = stepLine(shownCount(view, n), n, action);
  return to === n ? null : to;
}

// The brain move whose search goes with the position of the first `shown` moves: the last
// brain move among them, with its index, or null.
export function brainMoveShown(moves, shown) {
  for (let i = shown - 1; i >= 0; i--) if (moves[i].brain) return { move: moves[i], index: i };
  return null;
}
