// The game record panel: save the game as a .psq record, copy its moves, open or paste a
// record or a move list. A bad one is named, and the game stays as it is.
import { readGame, writeRecord, writeMoveList, brainFirstByNames } from './record.js';
import { asGame } from './setup.js';
import { brainColourOf, BLACK } from './game.js';
import { copyText } from './clipboard.js';

// `game()`: the controller's state; `load({ brainFirst, size, moves, names })` starts the
// game read, brainFirst null when the record's names do not say.
export function createRecordPanel($, { game, load }) {
  // Black's name and white's: a record's own, else the players of this page.
  function names(g) {
    if (g.names) return g.names;
    if (g.brainOff) return ['Black', 'White'];
    const brainBlack = brainColourOf(g) === BLACK;
    return brainBlack ? ['quintet', 'You'] : ['You', 'quintet'];
  }
  const problem = (text) => {
    $('record-problem').hidden = !text;
    $('record-problem').textContent = text || '';
  };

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
    const r = readGame(text, game().size, game().rule);
    problem(r.error && `Not loaded: ${r.error}.`);
    if (r.error) return;
    load({ brainFirst: brainFirstByNames(r.game.names), size: r.game.size, moves: r.game.moves, names: r.game.names });
  }

  // A record is a game from the empty board: a set-up position is written as its stones
  // in turn, and one that no game can reach is refused, with the reason.
  function asRecord() {
    const g = game();
    const whole = asGame(g.start, g.moves);
    problem(whole.error && `Not saved: ${whole.error}.`);
    return whole.error ? null : whole.moves;
  }

  $('export-record').addEventListener('click', () => {
    const moves = asRecord();
    if (moves) download('quintet-game.psq', writeRecord({ size: game().size, moves, names: names(game()) }));
  });
  $('copy-moves').addEventListener('click', (e) => {
    const moves = asRecord();
    if (moves) copy(e.currentTarget, writeMoveList(moves), 'Copy moves');
  });
  $('import-paste').addEventListener('click', () => read($('import-text').value));
  $('import-file').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    if (file) read(await file.text());
    e.target.value = '';
  });
}
