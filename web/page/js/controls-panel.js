// The game controls beside the board: a new game, undo (also Ctrl+Z), and the set-up editor.
export function createControlsPanel($, page, { setup }) {
  $('new-game').addEventListener('click', () => page.startGame());
  $('undo').addEventListener('click', page.undo);
  $('setup-start').addEventListener('click', () => { setup.open(); page.changed(); });
  document.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'z' && !e.target.closest('input, select, textarea')) {
      e.preventDefault();
      page.undo();
    }
  });

  return {
    render() {
      $('undo').disabled = !page.controller.canUndo();
      $('undo').title = page.st.clock ? 'No takebacks in a game with a time control' : 'Take back your last move (Ctrl+Z)';
    },
  };
}
