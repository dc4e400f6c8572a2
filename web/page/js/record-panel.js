// The game record panel: save the game as a .psq record, copy its moves, open or paste a
// record or a move list. A bad one is named, and the game stays as it is.
import { readGame, writeRecord, writeMoveList, brainFirstByNames } from './record.js';
import { asGame } from './setup.js';
import { brainColourOf, colourName, BLACK, WHITE } from './game.js';
import { ruleOf } from './rules.js';
import { copyText } from './clipboard.js';
import { download, textFile } from './download.js';
import { capital } from './words.js';
import { timeControlLabel } from './time-control.js';

export function createRecordPanel($, page) {
  const game = () => page.st;
  // A record whose names do not name the brain is two other players' game: theirs, with
  // their names, the brain off. Without names (a move list), the page's players play on.
  // Either opens without a time control: its moves were not timed by this page's clocks.
  const load = ({ brainFirst, size, moves, names, timeout }) => {
    const named = names.some((n) => n);
    const theirs = brainFirst === null && named;
    page.startGame({ size, moves, names: named ? names : null, theirs, clock: null, timeout,
      ...(brainFirst !== null ? { brainFirst, brainOff: false } : theirs ? { brainFirst: false, brainOff: true } : {}) });
  };
  // Black's name and white's: a record's own or the ones typed in, else the players of this page.
  function names(g) {
    const brainBlack = brainColourOf(g) === BLACK;
    const players = g.brainOff ? ['Black', 'White'] : brainBlack ? ['quintet', 'You'] : ['You', 'quintet'];
    return players.map((p, i) => (g.names && g.names[i]) || p);
  }
  const problem = (text) => {
    $('record-problem').hidden = !text;
    $('record-problem').textContent = text || '';
  };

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
    load({ ...r.game, brainFirst: brainFirstByNames(r.game.names) });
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
    if (moves) download('quintet-game.psq', textFile(writeRecord({ size: game().size, moves, names: names(game()), timeout: Boolean(game().result?.timeout) })));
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

  function render() {
    const text = gameAbout(page).join(' · ');
    if ($('record-about').textContent !== text) $('record-about').textContent = text;
  }

  return { render };
}

// The rule, the board, the players and the clock of the game on the page, in parts.
export function gameAbout(page) {
  const st = page.st;
  const players = [BLACK, WHITE].map((c) => `${capital(colourName(c))}: ${page.playerName(c) || (st.brainOff ? 'a person'
    : page.brainColour() === c ? 'quintet' : 'you')}`);
  const parts = [`${ruleOf(st.rule).label} rule`, `${st.size} x ${st.size}`, ...players];
  if (st.start.stones.length) parts.push('from a set-up position');
  if (st.clock) parts.push(timeControlLabel(st.clock));
  if (st.result?.timeout) parts.push(`${colourName(st.result.timeout)} lost on time`);
  return parts;
}
