// The game record panel: save the game as a .psq record or an SGF file, copy its moves,
// open or paste a record, an SGF file or a move list. A bad one is named, and the game stays
// as it is. A .psq record and the copied moves hold the main line; SGF every line.
import { asGame } from './setup.js';
import { brainColourOf, colourName, replay, BLACK, WHITE } from './game.js';
import { ruleOf } from './rules.js';
import { mainMoves, branches } from './variation-tree.js';
import { copyText } from './clipboard.js';
import { download, textFile } from './download.js';
import { capital } from './words.js';
import { timeControlLabel } from './time-control.js';

const cellsKey = (moves) => moves.map((m) => `${m.x},${m.y}`).join(';');
// The readers and writers of records load once the page has started (the brain answers
// sooner without them in the way), and are kept.
let loaded = null;
const records = async () => (loaded ??= { ...await import('./record.js'), ...await import('./sgf.js') });

export function createRecordPanel($, page) {
  const game = () => page.st;
  // The SGF file last opened, for its other games, and its result, said while its main line stands.
  let file = null;
  let loading = false;
  page.onStart(() => { if (!loading) file = null; });

  // A record whose names do not name the brain is two other players' game: theirs, with
  // their names, the brain off. Without names (a move list), the page's players play on.
  // Either opens without a time control: its moves were not timed by this page's clocks.
  const load = ({ brainFirst, names, ...opened }) => {
    const named = names.some((n) => n);
    const theirs = brainFirst === null && named;
    loading = true;
    page.startGame({ ...opened, names: named ? names : null, theirs, clock: null,
      ...(brainFirst !== null ? { brainFirst, brainOff: false } : theirs ? { brainFirst: false, brainOff: true } : {}) });
    loading = false;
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

  // An SGF game won on time (as RE or a manager's TE says) is a loss on time for the side to
  // move, as a record's is.
  const onTime = (result) => Boolean(result && !result.draw && (result.reason === 'time' || /\btime\b/i.test(result.termination ?? '')));

  async function read(text, index = 0) {
    const { readGame, brainFirstByNames } = await records();
    const r = readGame(text, game().size, game().rule, index);
    problem(r.error && `Not loaded: ${r.error}.`);
    if (r.error) return;
    const { tree, result, ...rest } = r.game;
    const brainFirst = brainFirstByNames(r.game.names);
    const timed = onTime(result);
    file = tree ? { text, index, games: r.games, result: timed ? { ...result, reason: 'time' } : result, main: cellsKey(mainMoves(tree)) } : null;
    load(tree ? { ...rest, tree, brainFirst, timeout: timed ? (result.colour === BLACK ? WHITE : BLACK) : null } : { ...rest, brainFirst });
  }

  // The main line as a game from the empty board: a set-up position is written as its stones
  // in turn, and one that no game can reach is refused, with the reason.
  function asRecord() {
    const g = game();
    const whole = asGame(g.start, mainMoves(page.tree()));
    problem(whole.error && `Not saved: ${whole.error}.`);
    return whole.error ? null : whole.moves;
  }

  // The main line's result: a five or a full board, a loss on time while it is the line
  // played, or the opened file's while its main line stands.
  function mainResult() {
    const g = game(), tree = page.tree(), main = mainMoves(tree);
    if (file?.result && file.main === cellsKey(main)) return file.result;
    const played = cellsKey(main) === cellsKey(g.moves);
    if (played && g.result?.timeout) return { colour: g.result.colour, reason: 'time' };
    const { result } = replay(main, { size: g.size, rule: g.rule, start: tree.start });
    return result && (result.draw ? { draw: true } : { colour: result.colour, reason: null });
  }

  $('export-record').addEventListener('click', async () => {
    const { writeRecord } = await records();
    const moves = asRecord();
    const timeout = mainResult()?.reason === 'time';
    if (moves) download('quintet-game.psq', textFile(writeRecord({ size: game().size, moves, names: names(game()), timeout })));
  });
  $('export-sgf').addEventListener('click', async () => {
    const { writeSgf } = await records();
    const g = game();
    problem('');
    download('quintet-game.sgf', textFile(writeSgf({ size: g.size, rule: g.rule, tree: page.tree(), names: names(g), result: mainResult() })));
  });
  $('copy-moves').addEventListener('click', async (e) => {
    const button = e.currentTarget;
    const { writeMoveList } = await records();
    const moves = asRecord();
    if (moves) copy(button, writeMoveList(moves), 'Copy moves');
  });
  $('import-paste').addEventListener('click', () => read($('import-text').value));
  setTimeout(records);
  $('import-file').addEventListener('change', async (e) => {
    const opened = e.target.files[0];
    if (opened) read(await opened.text());
    e.target.value = '';
  });
  $('record-game').addEventListener('change', (e) => { if (file) read(file.text, Number(e.target.value)); });

  function render() {
    const text = gameAbout(page).join(' · ');
    if ($('record-about').textContent !== text) $('record-about').textContent = text;
    const many = file && file.games > 1;
    $('record-games').hidden = !many;
    if (many && $('record-game').options.length !== file.games) {
      $('record-game').replaceChildren(...Array.from({ length: file.games }, (_, i) => new Option(`Game ${i + 1} of ${file.games}`, String(i))));
    }
    if (many) $('record-game').value = String(file.index);
    const said = file?.result && file.main === cellsKey(mainMoves(page.tree())) ? fileResult(file.result) : '';
    $('record-result').hidden = !said;
    $('record-result').textContent = said;
    $('record-lines').hidden = !branches(page.tree());
  }

  return { render };
}

// An SGF file's result as the file gives it.
const fileResult = (r) => `The file's result: ${r.draw ? 'a draw' : `${capital(colourName(r.colour))} won`} (${[r.text, r.termination].filter(Boolean).join(', ')}).`;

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
