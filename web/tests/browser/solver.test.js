// Forced wins on the page in headless Chromium, against the real solver worker: a VCF found
// in a renju game, its ghost line as quintet-solve gives it, stepped through and played out
// as a new line of the game; a VCT's defences chosen, each with its answer; a none and what
// it proves; a line refused where it cannot follow on; the set-up editor; Cancel.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, click, drawn, shownText, statusText, listedCount, solverLoaded, SHOTS, DESKTOP, PHONE } from './chromium.js';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

// A renju game at move 45, white to move, then a move of white's elsewhere (14,14).
const RENJU_45 = '9,9;10,9;10,10;11,11;8,8;11,9;11,8;7,8;7,7;6,6;10,8;11,7;9,8;12,8;9,7;9,10;9,5;9,6;10,6;11,5;6,10;7,9;8,6;6,8;10,4;11,3;10,5;10,7;11,6;6,4;6,7;8,7;10,3;10,2;9,4;8,3;8,5;7,6;12,1;11,2;7,5;6,5;11,4;8,4;9,2';
// quintet-solve --rule renju on the position: "VCF of 6 attacker moves", the line
// f11 e12 h11 e11 f9 e8 e9 d9 f8 d10* i5, in x,y 5,4 4,3 7,4 4,4 5,6 4,7 4,6 3,6 5,7 3,5* 8,10.
const RENJU_VCF = ['5,4', '4,3', '7,4', '4,4', '5,6', '4,7', '4,6', '3,6', '5,7', '3,5', '8,10'];
// A standard game at move 10, black to move; quintet-solve --rule standard --vct: "VCT of 6
// attacker moves", f7 g7 f9 f10 g8 j12 k13 i10* e10 d11* i6, and after f6 in place of f10, g8
// j12 k13 i10* e10 d11* i6 again.
const THREES = '7,7;6,6;7,6;7,5;5,7;8,7;7,8;8,4;8,8;9,8';
const THREES_VCT = ['5,8', '6,8', '5,6', '5,5', '6,7', '9,3', '10,2', '8,5', '4,5', '3,4', '8,9'];
// A renju game at move 15, white to move: a VCT that spends the whole default budget.
const LONG_VCT = '9,9;10,9;10,10;11,11;8,8;11,9;11,8;7,8;7,7;6,6;10,8;11,7;9,8;12,8;9,7';

const finder = (p) => p.evaluate(() => ({ ...window.quintet.finder, answer: undefined, line: undefined }));
// The answer shown, and the frame that draws it.
const solved = async (p) => { await p.waitForFunction(() => window.quintet.finder.phase === 'shown', { timeout: 30000 }); await drawn(p); };
const ghosts = (p) => p.$$eval('.board .ghost', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y}`));
const listed = (p) => p.$$eval('#solve-line .step', (bs) => bs.map((b) => b.textContent));
const choose = async (p, id) => { await p.click(`label[for=${id}]`); await drawn(p); };

test('a VCF in a renju game: the ghost line is the solver\'s, stepped through, and played out as a new line', async () => {
  const p = await chrome.loaded(DESKTOP, `#rule=renju&brain=off&size=15&moves=${RENJU_45};14,14`);
  await p.evaluate(() => window.quintet.showMove(45));
  await drawn(p);
  assert.equal(await p.$eval('label[for=solver-side-to-move]', (l) => l.textContent), 'White, to move');
  await p.click('#solve');
  await solved(p);
  await drawn(p);
  assert.equal(await shownText(p, '#solve-status'), 'White has a forced win: VCF of 6 attacker moves.');
  assert.match(await shownText(p, '#solve-means'), /^A proof under the game's rule: every move a four/);
  assert.deepEqual(await ghosts(p), RENJU_VCF);
  assert.deepEqual(await p.$$eval('.board .ghost', (gs) => gs.map((g) => g.dataset.n)), RENJU_VCF.map((_, i) => String(i + 1)));
  assert.deepEqual(await p.$$eval('.board .ghost.any', (gs) => gs.map((g) => g.dataset.n)), ['10'], 'black\'s d10, one of any');
  assert.deepEqual(await listed(p), ['1. f11', '2. e12', '3. h11', '4. e11', '5. f9', '6. e8', '7. e9', '8. d9', '9. f8', '10. d10', '11. i5']);
  assert.equal(await shownText(p, '#solve-at'), '11 of 11');
  await p.screenshot({ path: path.join(SHOTS, 'forced-win-renju-desktop.png') });

  // Stepped back, the ghosts are the line to there; a move of the list shows the line to it.
  await p.click('#solve-back');
  await p.click('#solve-back');
  await drawn(p);
  assert.deepEqual(await ghosts(p), RENJU_VCF.slice(0, 9));
  assert.equal(await p.$eval('.board .ghost.last', (g) => g.dataset.n), '9');
  await p.click('#solve-first');
  await drawn(p);
  assert.deepEqual(await ghosts(p), []);
  await (await p.$$('#solve-line .step'))[3].click();
  await drawn(p);
  assert.deepEqual(await ghosts(p), RENJU_VCF.slice(0, 4));
  await p.click('#solve-last');

  // Played out from move 45: a side line of the game, won by white; the game's own line kept.
  await p.click('#solve-play');
  await listedCount(p, 56);
  assert.equal(await statusText(p), 'White wins: five in a row.');
  assert.equal(await shownText(p, '#line-about'), 'A side line, from move 46 (f11 in place of o1).');
  const lines = await p.evaluate(() => Object.values(window.quintet.tree().nodes).filter((n) => n.children.length > 1).length);
  assert.equal(lines, 1, 'one place with two moves');
  assert.deepEqual(await ghosts(p), []);
  assert.equal(await shownText(p, '#solve-status'), 'The game is over.');
  await p.close();
});

test('a VCT\'s defences, each shown with its answer; a none, and what it proves; a line that cannot follow on', async () => {
  const p = await chrome.loaded(PHONE, `#rule=standard&brain=off&size=15&moves=${THREES}`);
  await choose(p, 'solver-kind-vct');
  await p.tap('#solve');
  await solved(p);
  await drawn(p);
  assert.equal(await shownText(p, '#solve-status'), 'Black has a forced win: VCT of 6 attacker moves.');
  assert.deepEqual(await ghosts(p), THREES_VCT);
  // White's second defence, move 4: f10, or three others.
  assert.deepEqual(await p.$$eval('#solve-line li:nth-child(2) .alt', (bs) => bs.map((b) => b.textContent)), ['f6', 'j12', 'k13']);
  await p.tap('#solve-line li:nth-child(2) .alt');
  await drawn(p);
  assert.deepEqual(await ghosts(p), [...THREES_VCT.slice(0, 3), '5,9', ...THREES_VCT.slice(4)]);
  assert.deepEqual(await p.$$eval('#solve-line li:nth-child(2) .alt', (bs) => bs.map((b) => b.textContent)), ['f10', 'j12', 'k13']);
  await p.$eval('#play', (e) => e.scrollIntoView());
  await p.screenshot({ path: path.join(SHOTS, 'forced-win-vct-phone.png') });

  // What white threatens: no VCF, and that is a proof; none of its line to play out.
  await choose(p, 'solver-side-other');
  await choose(p, 'solver-kind-vcf');
  assert.deepEqual(await ghosts(p), [], 'another question has no answer yet');
  await p.tap('#solve');
  await solved(p);
  assert.equal(await shownText(p, '#solve-status'), 'No forced win for white: no VCF of 20 attacker moves or fewer.');
  assert.match(await shownText(p, '#solve-means'), /^That is a proof: white has no win by fours alone of 20 attacker moves or fewer\./);
  assert.equal(await shownText(p, '#solve-bar'), '');
  // Back to black's VCT: its answer, and the defence chosen, come back without a solve.
  await choose(p, 'solver-side-to-move');
  await choose(p, 'solver-kind-vct');
  assert.deepEqual((await ghosts(p))[3], '5,9');

  // The renju game at move 44, black to move: what white threatens is no line to play out.
  await chrome.open(p, `#rule=renju&brain=off&size=15&moves=${RENJU_45.split(';').slice(0, 44).join(';')}`);
  await listedCount(p, 44);
  await solverLoaded(p);
  await choose(p, 'solver-side-other');
  await p.tap('#solve');
  await solved(p);
  assert.equal(await shownText(p, '#solve-status'), 'White has a forced win: VCF of 4 attacker moves.');
  await p.tap('#solve-play');
  assert.equal(await shownText(p, '#solve-play-problem'), 'Not played: it is black\'s move, and the line is white\'s.');
  await listedCount(p, 44);
  await p.close();
});

test('in the set-up editor: a forced win found, played out once the game starts from the set-up', async () => {
  const p = await chrome.loaded(DESKTOP, '#brain=off&size=15');
  await p.click('#setup-start');
  await drawn(p);
  for (const [tool, cells] of [['black', [[7, 7], [8, 7], [9, 7]]], ['white', [[0, 0], [0, 2], [0, 4]]]]) {
    await p.click(`label[for=setup-${tool}]`);
    for (const [x, y] of cells) { await click(p, x, y); await drawn(p); }
  }
  await p.click('#solve');
  await solved(p);
  assert.equal(await shownText(p, '#solve-status'), 'Black has a forced win: VCF of 2 attacker moves.');
  await p.click('#solve-play');
  assert.equal(await shownText(p, '#solve-play-problem'), 'Not played: start the game from the set-up first (Play from here).');
  await p.click('#setup-play');
  await drawn(p);
  assert.equal((await ghosts(p)).length, 3, 'the same position: its answer still shown');
  await p.click('#solve-play');
  await listedCount(p, 3);
  assert.equal(await statusText(p), 'Black wins: five in a row.');
  await p.close();
});

test('Cancel stops a long VCT at once; the next search starts a fresh solver', async () => {
  const p = await chrome.loaded(DESKTOP, `#rule=renju&brain=off&size=15&moves=${LONG_VCT}`);
  await choose(p, 'solver-kind-vct');
  await p.click('#solve');
  await p.waitForFunction(() => /nodes/.test(document.getElementById('solve-progress').textContent), { timeout: 30000 });
  assert.equal(await shownText(p, '#solve-status'), 'Looking for a VCT for white…');
  await p.click('#solve-cancel');
  await drawn(p);
  assert.deepEqual((await finder(p)).phase, 'shown');
  assert.equal(await shownText(p, '#solve-status'), 'Cancelled: nothing was found before it stopped.');
  assert.ok(await p.$eval('#solve-cancel', (b) => b.hidden));
  assert.equal(await p.evaluate(() => window.__test.solvers()), 1);
  await p.click('#solve');
  await solved(p);
  assert.equal(await p.evaluate(() => window.__test.solvers()), 2, 'the cancelled solver was ended');
  assert.equal(await shownText(p, '#solve-status'), 'No forced win for white: no VCT found in 2,000,000 nodes.');
  assert.match(await shownText(p, '#solve-means'), /^Not a proof: the search ran out of nodes/);
  await p.close();
});
