// The analysis of a game in headless Chromium against the real wasm brain: a 60-move game
// analysed to its end at Quick (and timed), the chart taking the review to a move; a game
// with a known missed win marked as such at desktop and phone sizes; a cancelled analysis,
// the hint back afterwards, and the next run going on from it with play beside it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { assertRepliesSound } from './exchange.js';
import { startBrowser, exchange, shownText, stonesShownAre, drawn, solverLoaded, SHOTS, DESKTOP, PHONE } from './chromium.js';


// 60 moves of the brain against itself (black at Quick, white at Deep) on 20 x 20, no five yet.
const GAME_60 = '9,9;11,12;10,8;7,11;10,11;10,10;12,6;13,5;11,5;8,10;11,10;12,9;13,7;10,4;9,12;7,14;7,10;11,14;11,13;10,13;12,11;9,11;11,9;10,9;13,11;12,10;15,9;14,8;11,11;14,11;14,10;12,12;11,8;11,7;12,8;9,8;15,5;14,6;13,12;13,9;15,7;15,6;15,14;14,13;17,7;16,8;14,7;16,7;16,6;18,8;17,8;13,3;17,5;17,6;13,13;13,14;9,14;15,12;12,15;12,14';
// 15 x 15: white lets black's three become an open four (move 6), blocks one end of it (8),
// and black, with five at 11,7 on the board, plays 1,13 (9).
// The same game 16 moves on.
const GAME_76 = `${GAME_60};19,3;18,4;17,10;14,14;10,14;14,15;14,12;14,17;14,16;16,13;13,10;17,14;18,15;15,16;12,13;16,15`;
const MISSED = '7,7;0,0;8,7;0,2;9,7;0,4;10,7;6,7;1,13;11,7;12,12';

let chrome;
before(async () => {
  chrome = await startBrowser();
});
after(async () => { await chrome?.close(); });

const analysis = (p) => p.evaluate(() => ({ ...window.quintet.analysis, results: undefined }));
const text = shownText;
const stonesShown = stonesShownAre;
const reviewAt = (p) => p.$eval('#review-at', (e) => e.textContent);
// The brain's searches and the solver's, both, and the frame that shows them drawn.
async function analysed(p, timeout = 240000) {
  await p.waitForFunction(() => window.quintet.analysis.phase === 'done' && window.quintet.forced.phase === 'done', { timeout, polling: 100 });
  await drawn(p);
}

async function openGame(viewport, hash, n) {
  const p = await chrome.newPage(viewport);
  await chrome.open(p, hash);
  await stonesShown(p, n);
  await p.waitForFunction(() => window.__test.exchange.some((e) => e.line === 'OK'), { timeout: 30000 });
  await solverLoaded(p);
  return p;
}

// Clicks (or taps) the chart's dot for move k.
async function pick(p, k, tap = false) {
  const sel = `#score-chart .point[data-move="${k}"] .dot`;
  await p.$eval(sel, (d) => d.scrollIntoView({ block: 'center' }));
  const b = await (await p.$(sel)).boundingBox();
  if (tap) await p.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
  else await p.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
}

test('a 60-move game analysed to its end at Quick; the chart takes the review to a move', async () => {
  const p = await openGame(DESKTOP, `#first=you&time=5000&moves=${GAME_60}`, 60);
  assert.match(await text(p, '#analysis-status'), /after each of the 60 moves the way the brain plays now — Quick/);
  await p.click('#analyse');
  await p.waitForFunction(() => !document.getElementById('analysis-progress').hidden);
  assert.ok(await p.$eval('#hint', (b) => b.disabled), 'no hint while the analysis has its brain');
  await analysed(p);
  const a = await analysis(p);
  const f = await p.evaluate(() => ({ ...window.quintet.forced, solved: undefined }));
  console.log(`analysis of a 60-move game at Quick: ${a.total} positions in ${(a.ms / 1000).toFixed(1)} s; `
    + `the solver's beside it, ${f.total} in ${(f.ms / 1000).toFixed(2)} s, ${f.found} with a forced win`);
  assert.equal(a.total, 60);
  assert.match(await text(p, '#analysis-status'), /^Analysed: 60 moves, 60 searched in \d+\.\d\ss\.$/);
  assert.ok(await p.$eval('#analyse', (b) => b.disabled), 'a game analysed whole is not analysed again');
  assert.ok(await p.$eval('#analysis-progress', (e) => e.hidden));
  // Every analysed position was a request to the second worker, each answered legally in time.
  const ex = await exchange(p);
  assert.equal(ex.filter((e) => e.w === 2 && e.dir === 'send' && (e.line === 'DONE' || e.line.startsWith('TURN'))).length, 60);
  assertRepliesSound(ex);
  // A dot for every move the brain searched after: all but its opening-book answers.
  const dots = await p.$$eval('#score-chart .point', (g) => g.length);
  assert.ok(dots >= 55 && dots <= 60, `${dots} dots`);
  await p.screenshot({ path: path.join(SHOTS, 'analysis-60-desktop.png') });

  await pick(p, 30);
  await stonesShown(p, 30);
  assert.equal(await reviewAt(p), 'Move 30 of 60 (reviewing)');
  // The move list keeps the move shown in sight.
  assert.ok(await p.$eval('#moves', (list) => {
    const cur = list.querySelector('[aria-current="step"]').getBoundingClientRect();
    const box = list.getBoundingClientRect();
    return cur.top >= box.top && cur.bottom <= box.bottom;
  }), 'move 30 is in sight in the move list');
  assert.equal(await p.$$eval('#score-chart .cursor', (c) => c.length), 1);
  await p.screenshot({ path: path.join(SHOTS, 'analysis-60-move-30.png') });
  await pick(p, 60);
  await p.waitForFunction(() => document.getElementById('review-at').textContent === 'Move 60 of 60');
  // The brain is the hint's again.
  await p.click('#hint');
  await p.waitForSelector('.hint-mark', { timeout: 20000 });
  await p.close();
});

for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`a game with a known missed win, on a ${name}: the miss and the move that gave a win marked`, async () => {
    const p = await openGame(viewport, `#first=brain&time=5000&size=15&moves=${MISSED}`, 11);
    // The phone in the dark theme: the chart's dots and lines must read on it too.
    if (name === 'phone') await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await p.click('#analyse');
    await analysed(p, 60000);
    const marks = await p.$$eval('#analysis-marks li', (ls) => ls.map((l) => `${l.dataset.kind}: ${l.textContent}`));
    assert.deepEqual(marks, [
      'gave: Move 6, white a11: after it the brain finds a forced win for black.',
      'forced-gave: Move 6, white a11: gave a forced win (VCF, 2 moves) to black.',
      'missed: Move 9, black b2: missed the win the brain had found, at l8.',
      'forced-missed: Move 9, black b2: missed a forced win (VCF, 1 move), at l8.',
    ]);
    assert.match(await text(p, '#analysis-forced'), /^Forced wins: 11 positions solved for the side to move, 2 with one \(a VCF, or a VCT within 100,000 nodes\), in (under 0\.1|\d+\.\d)\ss\.$/);
    assert.deepEqual(await p.$$eval('#moves li[data-mark]', (ls) => ls.map((l) => `${l.dataset.x},${l.dataset.y} ${l.querySelector('.mark-tag').textContent}`)),
      ['0,4 gave a win', '1,13 missed a win']);
    assert.deepEqual(await p.$$eval('#score-chart .point[data-mark]', (g) => g.map((e) => `${e.dataset.move} ${e.dataset.mark}`)), ['6 gave', '9 missed']);
    // Found wins and losses are on the chart's edges: 6 and 8 lost, 7 won, for the side that moved.
    assert.deepEqual(await p.$$eval('#score-chart .point:is([data-kind=win], [data-kind=loss])', (g) => g.map((e) => `${e.dataset.move} ${e.dataset.kind}`)),
      ['6 loss', '7 win', '8 loss']);
    assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'the page scrolls sideways');
    await p.$eval('#analysis-title', (h) => h.scrollIntoView());
    await p.screenshot({ path: path.join(SHOTS, `analysis-missed-win-${name}.png`) });
    await pick(p, 9, name === 'phone');
    await stonesShown(p, 9);
    assert.equal(await reviewAt(p), 'Move 9 of 11 (reviewing)');
    assert.equal(await text(p, '#analysis-shown'), 'On the board: Move 9, black b2: score 650 for black.');
    await p.screenshot({ path: path.join(SHOTS, `analysis-missed-win-${name}-move-9.png`) });
    // A marked move named in the list shows it too.
    await p.click('#analysis-marks li:first-child button');
    await stonesShown(p, 6);
    await p.close();
  });
}

// Whether the whole of the element is on the screen, above the phone's tab bar.
const inView = (p, sel) => p.$eval(sel, (e) => {
  const r = e.getBoundingClientRect();
  const bar = document.getElementById('jump').getBoundingClientRect().height;
  return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight - bar;
});
const analysisSent = async (p) => (await exchange(p)).filter((e) => e.w === 2 && e.dir === 'send').map((e) => e.line);

// Two people from a set-up on 15 x 15: black's open three h8 i8 j8, white to move, who plays
// a15 instead of blocking; black makes an open four and then five.
const SET_UP = 'brain=off&size=15&black=7,7;8,7;9,7&white=7,6;8,6&next=white&moves=0,0;10,7;0,1;11,7';

for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`an analysed renju game and an analysed game from a set-up, on a ${name}; a click on the chart brings the board into view`, async () => {
    const p = await openGame(viewport, `#first=brain&time=5000&size=15&rule=renju&moves=${MISSED}`, 11);
    await p.click('#analyse');
    await analysed(p, 60000);
    assert.ok((await analysisSent(p)).includes('INFO rule 4'), 'the analysis brain plays renju');
    assert.deepEqual(await p.$$eval('#analysis-marks li', (ls) => ls.map((l) => l.textContent)), [
      'Move 6, white a11: after it the brain finds a forced win for black.',
      'Move 6, white a11: gave a forced win (VCF, 2 moves) to black.',
      'Move 9, black b2: missed the win the brain had found, at l8.',
      'Move 9, black b2: missed a forced win (VCF, 1 move), at l8.',
    ]);
    const labelPx = await p.$eval('#score-chart', (svg) =>
      parseFloat(getComputedStyle(svg.querySelector('text')).fontSize) * svg.getBoundingClientRect().width / svg.viewBox.baseVal.width);
    assert.ok(labelPx >= 10, `the chart's labels are ${labelPx.toFixed(1)} px`);
    await p.$eval('#analysis-title', (h) => h.scrollIntoView());
    // Beside the panels the board stays in view as they scroll; below them, on a phone, it does not.
    assert.equal(await inView(p, '#board'), name === 'desktop', 'the board in view with the chart');
    await p.screenshot({ path: path.join(SHOTS, `analysis-renju-${name}.png`) });
    await pick(p, 9, name === 'phone');
    await stonesShown(p, 9);
    await p.waitForFunction(() => { const r = document.getElementById('board').getBoundingClientRect(); return r.top >= 0; });
    assert.ok(await inView(p, '#board'), 'the board is in view after the click');
    assert.equal(await p.$eval('#status-text', (e) => e.textContent), 'Move 9 of 11: black b2');
    await p.screenshot({ path: path.join(SHOTS, `analysis-renju-${name}-move-9.png`) });

    // From the set-up: its position is searched first, with its stones, and the moves count from it.
    await chrome.open(p, `#time=5000&${SET_UP}`);
    await stonesShown(p, 9);
    await p.waitForFunction(() => window.__test.exchange.some((e) => e.line === 'OK'), { timeout: 30000 });
    await solverLoaded(p);
    assert.equal(await p.$eval('#status-text', (e) => e.textContent), 'Black wins: five in a row.');
    await p.click('#analyse');
    await analysed(p, 60000);
    assert.equal((await analysis(p)).total, 4, 'the set-up and the three positions after it that the game did not end in');
    const sent = await analysisSent(p);
    assert.deepEqual(sent.slice(sent.indexOf('BOARD'), sent.indexOf('DONE') + 1), ['BOARD', '7,7,2', '8,7,2', '9,7,2', '7,6,1', '8,6,1', 'DONE']);
    assert.deepEqual(await p.$$eval('#analysis-marks li', (ls) => ls.map((l) => l.textContent)),
      ['Move 1, white a15: after it the brain finds a forced win for black.', 'Move 1, white a15: gave a forced win (VCF, 2 moves) to black.']);
    assert.deepEqual(await p.$$eval('#score-chart .point', (g) => g.map((e) => `${e.dataset.move} ${e.classList[1]} ${e.dataset.kind}`)),
      ['1 white loss', '2 black win', '3 white loss', '4 black win']);
    await p.$eval('#analysis-title', (h) => h.scrollIntoView());
    await p.screenshot({ path: path.join(SHOTS, `analysis-set-up-${name}.png`) });
    await pick(p, 1, name === 'phone');
    await stonesShown(p, 6);
    assert.equal(await p.$eval('#status-text', (e) => e.textContent), 'Move 1 of 4: white a15');
    assert.ok(await inView(p, '#board'), 'the board is in view after the click');
    await p.close();
  });
}

test('a cancelled analysis, on a phone: the hint comes back, the next run goes on from it, and play goes on beside it', async () => {
  const p = await openGame(PHONE, `#first=you&time=5000&moves=${GAME_76}`, 76);
  await p.tap('#analyse');
  await p.waitForFunction(() => window.quintet.analysis.done >= 3, { timeout: 60000, polling: 'raf' });
  await p.tap('#analysis-cancel');
  await p.waitForFunction(() => window.quintet.analysis.phase === 'cancelled');
  await drawn(p);
  const a = await analysis(p);
  assert.ok(a.done >= 3 && a.done < 76, `${a.done} done`);
  assert.equal(await text(p, '#analysis-status'), `Cancelled after ${a.done} of 76 positions.`);
  assert.ok(await p.$eval('#analysis-progress', (e) => e.hidden));
  assert.ok(await p.$eval('#analysis-cancel', (e) => e.hidden));
  assert.ok(!(await p.$eval('#analyse', (b) => b.disabled)));
  assert.ok((await p.$$eval('#score-chart .point', (g) => g.length)) > 0, 'what was found stays on the chart');
  await p.$eval('#analysis-title', (h) => h.scrollIntoView());
  await p.screenshot({ path: path.join(SHOTS, 'analysis-cancelled-phone.png') });
  // The hint has its brain back: a new one, as the busy one was stopped.
  await p.tap('#hint');
  await p.waitForSelector('.hint-mark', { timeout: 20000 });
  assert.ok((await exchange(p)).some((e) => e.w === 3 && e.dir === 'send'), 'the busy brain was replaced');

  // Analyse again: the positions left. The person plays meanwhile, and the game's brain
  // answers while the analysis runs.
  // The stone is shown before the run starts, so that the tap that plays it comes early in it.
  const cell = '.hits rect[data-x="2"][data-y="17"]';
  await p.tap(cell);
  await p.tap('#analyse');
  await p.tap(cell);
  await p.waitForFunction(() => window.quintet.analysis.phase === 'running');
  assert.equal((await analysis(p)).total, 76 - a.done);
  await stonesShown(p, 78);
  await analysed(p);
  const ex = await exchange(p);
  const answered = ex.filter((e) => e.w === 1 && e.dir === 'recv' && /^\d+,\d+$/.test(e.line)).map((e) => e.t);
  const asked = ex.filter((e) => e.w === 1 && e.dir === 'send' && (e.line === 'DONE' || e.line.startsWith('TURN '))).map((e) => e.t);
  const analysing = ex.filter((e) => e.w === 3 && e.dir === 'recv' && /^\d+,\d+$/.test(e.line)).map((e) => e.t);
  assert.equal(answered.length, 1);
  // The game's brain is asked at once, while the analysis still runs: its own worker
  // answers in its own time, which may come after the analysis's last answer.
  assert.ok(asked.at(-1) < analysing.at(-1), 'the brain\'s move waited for the analysis');
  assertRepliesSound(ex);
  // The two moves played since are left for the next run (one position, when the brain's won).
  assert.match(await text(p, '#analysis-status'), /after each of the 78 moves/);
  const left = (await p.evaluate(() => window.quintet.state.phase === 'over')) ? 1 : 2;
  await p.tap('#analyse');
  await analysed(p);
  assert.equal((await analysis(p)).total, left);
  assert.match(await text(p, '#analysis-status'), new RegExp(`^Analysed: 78 moves, ${left} searched in `));
  await p.close();
});
