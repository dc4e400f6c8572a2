// The game in the page's address, kept up to date as it changes, and the link to copy. An
// address changed by hand (or by the back button) starts the game it holds.
import { encodeGame, decodeGame } from './share.js';
import { copyText } from './clipboard.js';

export function createSharePanel($, page) {
  let written = null;

  $('copy-link').addEventListener('click', () => {
    const input = $('share-link');
    copyText($('copy-link'), input.value, 'Copy link', () => { input.select(); document.execCommand('copy'); return 'Copied'; });
  });
  $('share-link').addEventListener('focus', (e) => e.target.select());
  window.addEventListener('hashchange', () => {
    if (location.hash !== written) page.startGame(decodeGame(location.hash));
  });

  return {
    render() {
      const hash = encodeGame(page.st);
      if (hash !== location.hash) history.replaceState(null, '', hash);
      written = location.hash;
      $('share-link').value = location.href;
    },
  };
}
