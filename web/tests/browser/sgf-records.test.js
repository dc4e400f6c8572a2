// Records other programs write, in headless Chromium: a match manager's SGF file opened and
// stepped through stone by stone, a file of two games, an SGF file saved with its lines,
// a move list in the players' notation pasted, and bad files refused with their line.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startBrowser, drawn, stones, stonesShownAre, movesListed, listedCount, shownText, statusText, SHOTS, DESKTOP, PHONE } from './chromium.js';

const fixtures = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../page/sgf-fixtures');

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const open = async (p, name) => (await p.$('#import-file')).uploadFile(path.join(fixtures, name));
const paste = async (p, text) => {
  await p.$eval('#import-text', (t, v) => { t.value = v; }, text);
  await p.click('#import-paste');
  await drawn(p);
};

for (const [screen, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`c-gomoku-cli's SGF file opens, and steps through stone by stone (${screen})`, async () => {
    const p = await chrome.loaded(viewport, '#first=you');
    await open(p, 'cgc-freestyle-opening.sgf');
    await listedCount(p, 11);
    assert.equal(await statusText(p), 'Black wins (pbrain-one): five in a row.');
    assert.equal(await p.$eval('#board-size', (s) => s.value), '15');
    assert.match(await shownText(p, '#record-about'), /^Freestyle rule · 15 x 15 · Black: pbrain-one · White: pbrain-two$/);
    assert.equal(await shownText(p, '#record-result'), 'The file\'s result: Black won (B+1, Black win by five connection).');
    const game = (await movesListed(p)).map((m) => m.split(',').slice(0, 2).join(','));
    assert.deepEqual(game, ['7,7', '8,6', '6,8', '5,9', '8,8', '9,9', '7,8', '8,9', '5,8', '4,8', '9,8']);
    assert.equal(await p.$eval('#moves li:nth-child(1) .note', (e) => e.textContent), 'opening move');
    await p.click('#review-first');
    await stonesShownAre(p, 0);
    for (let k = 1; k <= game.length; k++) {
      await p.click('#review-forward');
      await stonesShownAre(p, k);
      assert.deepEqual(await stones(p), game.slice(0, k), `stone ${k}`);
    }
    assert.equal(await shownText(p, '#review-at'), 'Move 11 of 11');
    await p.$eval('#record-title', (e) => e.scrollIntoView());
    await p.screenshot({ path: path.join(SHOTS, `sgf-opened-${screen}.png`) });
    await p.close();
  });
}

test('a file of two games: either opens, the time forfeit lost on time; saved as SGF with its lines', async () => {
  const p = await chrome.loaded(DESKTOP, '#first=you');
  await open(p, 'cgc-standard-two-games.sgf');
  await listedCount(p, 10);
  assert.equal(await p.$eval('#rule', (s) => s.value), 'standard');
  assert.notEqual(await shownText(p, '#record-games'), '');
  await p.select('#record-game', '1');
  await listedCount(p, 4);
  assert.equal(await statusText(p), 'White wins (pbrain-one): black ran out of time.');
  assert.equal(await p.$eval('#record-game', (s) => s.value), '1');
  // A line of its own from move 2, and the whole saved as SGF.
  await p.evaluate(() => window.quintet.showMove(2));
  await stonesShownAre(p, 2);
  await p.click('.hits rect[data-x="0"][data-y="0"]');
  await listedCount(p, 3);
  const sgf = (await chrome.saved(p, '#export-sgf', 'quintet-game.sgf')).toString();
  assert.equal(sgf, '(;FF[4]GM[4]SZ[20]RU[1]PB[pbrain-two]PW[pbrain-one]RE[W+T]\n;B[kk]C[0ms];W[jj]C[131ms]\n(;B[lk]C[90ms];W[jk]C[144ms])\n(;B[aa]C[0ms]))\n');
  // Opened again, the same game with both lines.
  await p.click('#new-game');
  await listedCount(p, 0);
  await paste(p, sgf);
  await listedCount(p, 4);
  assert.deepEqual(await p.$$eval('#moves li:nth-child(3) .alt', (bs) => bs.map((b) => b.textContent)), ['a20']);
  await p.close();
});

test('a move list in the players\' notation pastes; a bad file is named by its line and the game stays', async () => {
  const p = await chrome.loaded(DESKTOP, '#brain=off&size=15');
  await paste(p, '1. h8 i9 2. j10');
  await listedCount(p, 3);
  assert.deepEqual(await stones(p), ['7,7', '8,6', '9,5']);
  const hash = await p.evaluate(() => location.hash);
  const bad = [
    ['(;FF[4]GM[4]SZ[15]\n;B[hh]\n;W[hh])', 'Not loaded: line 3: W[hh] is on a taken cell.'],
    ['(;FF[4]GM[1]SZ[19];B[aa])', 'Not loaded: line 1: GM[1] is another game: five in a row is GM[4].'],
    ['h8 i9\nh8', 'Not loaded: line 2: "h8" (move 3) is on a taken cell.'],
  ];
  for (const [text, said] of bad) {
    await paste(p, text);
    assert.equal(await shownText(p, '#record-problem'), said);
    assert.deepEqual(await stones(p), ['7,7', '8,6', '9,5'], 'the game as it was');
    assert.equal(await p.evaluate(() => location.hash), hash);
  }
  await p.close();
});
