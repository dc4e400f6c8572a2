// The game in the page's address, kept up to date as it changes, and the link to copy; a
// picture of the board as shown, to save. An address changed by hand (or by the back
// button) starts the game it holds.
import { encodeGame, decodeGame } from './share.js';
import { copyText } from './clipboard.js';
import { boardPicture } from './board-picture.js';
import { gameAbout } from './record-panel.js';
import { download } from './download.js';
import { branches } from './variation-tree.js';

export function createSharePanel($, page) {
  let written = null;

  $('copy-link').addEventListener('click', () => {
    const input = $('share-link');
    copyText($('copy-link'), input.value, 'Copy link', () => { input.select(); document.execCommand('copy'); return 'Copied'; });
  });
  $('share-link').addEventListener('focus', (e) => e.target.select());
  $('save-picture').addEventListener('click', async () => {
    const { shown, n } = page.frame();
    const caption = [...gameAbout(page), n ? `move ${shown} of ${n}` : 'no moves yet'];
    const said = $('picture-problem');
    try {
      download('quintet-board.png', await boardPicture($('board'), { caption }));
      said.hidden = true;
    } catch (e) {
      said.hidden = false;
      said.textContent = `No picture: ${e.message || 'the browser could not draw it'}.`;
    }
  });
  window.addEventListener('hashchange', () => {
    if (location.hash !== written) page.startGame(decodeGame(location.hash, { name: page.name }));
  });

  return {
    render() {
      const tree = page.tree();
      const hash = encodeGame({ ...page.st, tree });
      if (hash !== location.hash) history.replaceState(null, '', hash);
      written = location.hash;
      $('share-link').value = location.href;
      $('share-says').hidden = !branches(tree);
    },
  };
}
