// The game controls beside the board: a new game, undo (also Ctrl+Z; not while an editor has
// the board, whose game is out of sight), and the set-up editor.
export function createControlsPanel($, page, { setup }) {
  const undo = () => { if (!page.editing()) page.undo(); };
  $('new-game').addEventListener('click', () => page.startGame());
  $('undo').addEventListener('click', undo);
  $('setup-start').addEventListener('click', () => { setup.open(); page.changed(); });
  document.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'z' && !e.target.closest('input, select, textarea')) {
      e.preventDefault();
      undo();
    }
  });

  return {
    render() {
      $('undo').disabled = !page.controller.canUndo() || page.editing();
      $('undo').title = page.st.clock ? 'No takebacks in a game with a time control' : 'Take back your last move (Ctrl+Z)';
    },
  };
}
