// The game's lines in headless Chromium: a variation made from the middle of a game,
// switched to and from in the move list, kept through a reload of the link, promoted and
// deleted; against the brain, the old line comes back with what the brain considered.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, click as clickCell, drawn, stones, stonesShownAre, movesListed, listedCount, shownText, SHOTS, DESKTOP, PHONE } from './chromium.js';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const click = async (p, x, y) => { await clickCell(p, x, y); await drawn(p); };
const cells = async (p) => (await movesListed(p)).map((m) => m.split(',').slice(0, 2).join(','));
// Waits for the move list to show the line of `want` (cells x,y).
const lineIs = (p, want) => p.waitForFunction((w) => [...document.querySelectorAll('#moves li')]
  .map((l) => `${l.dataset.x},${l.dataset.y}`).join(' ') === w.join(' '), {}, want);
const alternatives = (p) => p.$$eval('#moves li', (ls) => ls.map((l) => [...l.querySelectorAll('.alt')].map((b) => b.textContent).join(' ')));

test('a variation made, switched to and from, and reloaded from the link; promoted, then deleted', async () => {
  const p = await chrome.loaded(DESKTOP, '#brain=off&size=15');
  const asked = [];
  p.on('dialog', (d) => { asked.push(d.message()); d.accept(); });
  for (const [x, y] of [[7, 7], [8, 8], [9, 9], [6, 6], [10, 10]]) await click(p, x, y);
  assert.equal(await shownText(p, '#line-about'), '', 'one line: nothing to say');
  // Back to move 3, and another move there: a side line, the game's own kept.
  await p.click('#review-back');
  await p.click('#review-back');
  await stonesShownAre(p, 3);
  await click(p, 5, 5);
  await listedCount(p, 4);
  assert.deepEqual(await cells(p), ['7,7', '8,8', '9,9', '5,5']);
  assert.deepEqual(await alternatives(p), ['', '', '', 'g9']);
  assert.equal(await shownText(p, '#line-about'), 'A side line, from move 4 (f10 in place of g9).');
  assert.match(await p.evaluate(() => location.hash), /&moves=7,7;8,8;9,9;6,6;10,10&lines=3:5,5&line=1$/);
  await click(p, 4, 4);
  await listedCount(p, 5);
  await p.screenshot({ path: path.join(SHOTS, 'variation-side-line-desktop.png') });

  // Switched back to the main line at move 4, the rest of it ahead; and to the side line again.
  await p.click('#moves li:nth-child(4) .alt');
  await lineIs(p, ['7,7', '8,8', '9,9', '6,6', '10,10']);
  await stonesShownAre(p, 4);
  assert.equal(await shownText(p, '#review-at'), 'Move 4 of 5 (reviewing)');
  assert.equal(await shownText(p, '#line-about'), 'The main line; the game has 1 other line.');
  await p.click('#moves li:nth-child(4) .alt');
  await lineIs(p, ['7,7', '8,8', '9,9', '5,5', '4,4']);

  // A reload of the address brings back both lines, the side line played.
  await p.reload({ waitUntil: 'domcontentloaded' });
  await listedCount(p, 5);
  await stonesShownAre(p, 5);
  assert.deepEqual(await cells(p), ['7,7', '8,8', '9,9', '5,5', '4,4']);
  assert.deepEqual(await alternatives(p), ['', '', '', 'g9', '']);
  assert.equal(await shownText(p, '#notice'), '');
  assert.notEqual(await shownText(p, '#share-says'), '');

  // Made the main line, the address leads with it; deleted from its move 4, one line is left.
  await p.click('#line-main');
  await p.waitForFunction(() => /&moves=7,7;8,8;9,9;5,5;4,4&lines=3:6,6;10,10$/.test(location.hash));
  assert.equal(await shownText(p, '#line-about'), 'The main line; the game has 1 other line.');
  await p.click('#moves li:nth-child(4)');
  await stonesShownAre(p, 4);
  await p.click('#line-delete');
  assert.deepEqual(asked, ['Delete move 4 (f10) and the 1 move after it, in every line?']);
  await lineIs(p, ['7,7', '8,8', '9,9', '6,6', '10,10']);
  assert.equal(await shownText(p, '#line-actions'), '');
  assert.match(await p.evaluate(() => location.hash), /&moves=7,7;8,8;9,9;6,6;10,10$/);
  await p.close();
});

test('on a phone against the brain, the old line comes back with what the brain considered', async () => {
  const p = await chrome.loaded(PHONE, '#first=you&size=15&time=200');
  await click(p, 7, 7);
  await listedCount(p, 2);
  await click(p, 2, 2);
  await listedCount(p, 4);
  const game = await cells(p);
  const considered = await shownText(p, '#considered-summary');
  assert.match(considered, /^Move 4 at /);
  // From move 2, another move of the person's: the brain answers it on the new line.
  await p.evaluate(() => window.quintet.showMove(2));
  await stonesShownAre(p, 2);
  await click(p, 12, 12);
  await listedCount(p, 4);
  await p.waitForFunction(() => window.quintet.state.phase === 'you' && window.quintet.state.moves.length === 4);
  assert.deepEqual((await cells(p)).slice(0, 3), [...game.slice(0, 2), '12,12']);
  assert.deepEqual(await alternatives(p), ['', '', 'c13', '']);
  // Back on the old line at its end: its moves and the brain's search of its last move.
  await p.click('#moves li:nth-child(3) .alt');
  await lineIs(p, game);
  await p.click('#review-last');
  await stonesShownAre(p, 4);
  assert.equal(await shownText(p, '#considered-summary'), considered);
  assert.deepEqual(await stones(p), game);
  await p.$eval('#moves-title', (e) => e.scrollIntoView());
  await p.screenshot({ path: path.join(SHOTS, 'variation-phone.png') });
  await p.close();
});
