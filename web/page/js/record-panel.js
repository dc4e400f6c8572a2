// The game record panel: save the game as a .psq record, copy its moves, open or paste a
// record or a move list. A bad one is named, and the game stays as it is.
import { readGame, writeRecord, writeMoveList, brainFirstByNames } from './record.js';
import { copyText } from './clipboard.js';

// `game()`: { size, moves, brainFirst } as played; `load({ brainFirst, size, moves })`
// starts the game read, brainFirst null when the record's names do not say.
export function createRecordPanel($, { game, load }) {
  const names = (g) => (g.brainFirst ? ['quintet', 'You'] : ['You', 'quintet']);

  function download(name, text) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  // Where the clipboard is refused, the text is put in the paste box, selected, to copy by hand.
  const copy = (button, text, label) => copyText(button, text, label, () => {
    $('import-text').value = text;
    $('import-text').select();
    return 'In the box below';
  });

  function read(text) {
    const r = readGame(text, game().size);
    $('record-problem').hidden = !r.error;
    if (r.error) { $('record-problem').textContent = `Not loaded: ${r.error}.`; return; }
    load({ brainFirst: brainFirstByNames(r.game.names), size: r.game.size, moves: r.game.moves });
  }

  $('export-record').addEventListener('click', () => {
    const g = game();
    download('quintet-game.psq', writeRecord({ size: g.size, moves: g.moves, names: names(g) }));
  });
  $('copy-moves').addEventListener('click', (e) => copy(e.currentTarget, writeMoveList(game().moves), 'Copy moves'));
  $('import-paste').addEventListener('click', () => read($('import-text').value));
  $('import-file').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    if (file) read(await file.text());
    e.target.value = '';
  });
}
