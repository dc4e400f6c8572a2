// The phone's tab bar along the foot of the screen: one tap scrolls to a panel, leaving the
// address to the game. `boardIntoView()` scrolls the status and the board into view unless
// the board is all in sight above the bar, as its Board tab does.
export function createJumpBar($) {
  for (const a of $('jump').querySelectorAll('a')) {
    a.addEventListener('click', (e) => { e.preventDefault(); $(a.hash.slice(1)).scrollIntoView({ block: 'start' }); });
  }
  return {
    boardIntoView() {
      const r = $('board').getBoundingClientRect();
      const bar = $('jump').getBoundingClientRect().height;
      if (r.top < 0 || r.bottom > innerHeight - bar) $('play').scrollIntoView({ block: 'start' });
    },
  };
}
