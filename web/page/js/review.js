// Stepping through a game without losing it. The view is how many of the game's moves
// are shown, or null for the live end, which follows the game as it grows.
export const shownCount = (view, n) => (view === null ? n : Math.max(0, Math.min(view, n)));

// The view after `action` ('first' | 'back' | 'forward' | 'last') on a game of `n` moves.
export function stepView(view, n, action) {
  const at = shownCount(view, n);
  const to = { first: 0, back: at - 1, forward: at + 1, last: n }[action];
  if (to === undefined) return view;
  const clamped = Math.max(0, Math.min(to, n));
  return clamped === n ? null : clamped;
}

// The brain move whose search goes with the position of the first `shown` moves: the last
// brain move among them, with its index, or null.
export function brainMoveShown(moves, shown) {
  for (let i = shown - 1; i >= 0; i--) if (moves[i].brain) return { move: moves[i], index: i };
  return null;
}
