// The page's second round in headless Chromium against the real wasm brain: a whole game
// on 15 x 15, a review through it and a new line from its middle; a hint; a record saved
// and opened again, and a bad one refused; the two rule sets playing differently; the
// running score and the rematch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { assertRepliesSound } from './exchange.js';
import { startBrowser, phase, stones, movesListed, listedCount, click, exchange, sentSince, shownText, stonesShownAre, SHOTS, PHONE } from './chromium.js';


let chrome, page, downloads;
let dialogs = [];
let answer = true; // what the next confirm() gets

before(async () => {
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'quintet-downloads-'));
  chrome = await startBrowser();
  page = await chrome.newPage();
  page.on('dialog', (d) => { dialogs.push(d.message()); if (answer) d.accept(); else d.dismiss(); });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  await chrome?.close();
  fs.rmSync(downloads, { recursive: true, force: true });
});

const open = (hash) => chrome.open(page, hash);
const waitPhase = (...phases) => page.waitForFunction((ps) => ps.includes(document.getElementById('status').dataset.phase),
  { timeout: 20000 }, phases);
// The page draws on the next animation frame: waits for it to show `n` stones.
const stonesShown = (n) => stonesShownAre(page, n);
const text = (sel) => shownText(page, sel);
// Whether the element is drawn at all: a style rule can show what has the hidden attribute.
const shown = (sel) => page.$eval(sel, (e) => e.checkVisibility());

// The person's cells on an n x n board: five apart, so that the brain meets no threat.
function personCell(taken, n) {
  const t = new Set(taken);
  const spaced = [];
  for (let y = 0; y < n; y += 5) for (let x = 0; x < n; x += 5) spaced.push([x, y]);
  const all = [...Array(n * n).keys()].map((i) => [i % n, Math.floor(i / n)]);
  return [...spaced, ...all].find(([x, y]) => !t.has(`${x},${y}`));
}

// Clicks `cell` and waits for the brain's reply or the end of the game.
async function playAndWait(cell) {
  const n = (await stones(page)).length;
  await click(page, ...cell);
  await page.waitForFunction((k) => {
    const ph = document.getElementById('status').dataset.phase;
    return ph === 'over' || ph === 'halted' || (ph === 'you' && document.querySelectorAll('#moves li').length >= k + 2);
  }, { timeout: 20000 }, n);
}

test('a whole game on 15 x 15, a review through it, and a new line from its middle, the game kept beside it', async () => {
  // The size chosen mid-game asks before it drops the game.
  await open('#first=you');
  await playAndWait([3, 3]);
  answer = false;
  await page.select('#board-size', '15');
  await page.waitForFunction(() => document.getElementById('board-size').value === '20');
  assert.equal(await page.$$eval('.hits rect', (r) => r.length), 400);
  assert.equal((await stones(page)).length, 2);
  answer = true;
  await page.select('#board-size', '15');
  await page.waitForFunction(() => document.querySelectorAll('.hits rect').length === 225);
  assert.deepEqual(await stones(page), []);
  assert.match(await page.evaluate(() => location.hash), /&size=15$/);
  const scoreBefore = await text('#score');
  for (let k = 0; k < 40 && (await phase(page)) === 'you'; k++) await playAndWait(personCell(await stones(page), 15));
  assert.equal(await phase(page), 'over');
  const ex = await exchange(page);
  assert.ok(ex.some((e) => e.dir === 'send' && e.line === 'START 15'));
  assert.ok(!ex.some((e) => e.dir === 'recv' && e.line.startsWith('ERROR')), 'the brain took START 15');
  assertRepliesSound(ex, { timed: false });
  assert.match(await text('#status-text'), /wins|Draw/);
  assert.notEqual(await text('#game-over'), '', 'the rematch buttons are offered');
  assert.notEqual(await text('#score'), scoreBefore, 'the running score counts the game');
  assert.equal(await page.$$eval('.overlay .cand', (c) => c.length), 0, 'the finished game\'s overlay is cleared');
  await page.screenshot({ path: path.join(SHOTS, 'finished-15.png') });

  const whole = await movesListed(page);
  const hash = await page.evaluate(() => location.hash);
  await page.focus('#new-game');
  await page.keyboard.press('Home');
  await stonesShown(0);
  for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowRight');
  await stonesShown(4);
  assert.deepEqual(await stones(page), whole.slice(0, 4).map((m) => m.split(',').slice(0, 2).join(',')));
  // Move 4 is the brain's first searched move: its search is shown, on the board as well.
  assert.match(await text('#considered-summary'), /^Move 4 at /);
  const chosen = await page.$$eval('.overlay .cand.chosen', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y},brain`));
  assert.deepEqual(chosen, [whole[3]]);
  await page.click('#review-back');
  await stonesShown(3);
  await page.click('#review-forward');
  await stonesShown(4);
  assert.equal(await text('#review-at'), `Move 4 of ${whole.length} (reviewing)`);
  assert.deepEqual(await movesListed(page), whole, 'stepping through loses nothing');
  assert.equal(await page.evaluate(() => location.hash), hash);

  // A click on the line's next move steps to it; another move starts a new line there, the
  // game's own kept beside it.
  const next = whole[4].split(',').slice(0, 2).map(Number);
  await click(page, ...next);
  await stonesShown(5);
  await page.click('#review-back');
  await stonesShown(4);
  const cell = personCell([...await stones(page), next.join(',')], 15).join(',');
  dialogs = [];
  const from = (await exchange(page)).length;
  await click(page, ...cell.split(',').map(Number));
  await listedCount(page, 6);
  assert.deepEqual(dialogs, [], 'nothing to agree to: no move is lost');
  assert.deepEqual((await movesListed(page)).slice(0, 5), [...whole.slice(0, 4), `${cell},you`]);
  const sent = await sentSince(page, from);
  assert.deepEqual(sent, ['START 15', 'BOARD', ...whole.slice(0, 4).map((m) => m.replace(/,you$/, ',2').replace(/,brain$/, ',1')), `${cell},2`, 'DONE']);
  assert.equal(await text('#review-at'), 'Move 6 of 6');
  const [ox, oy] = whole[4].split(',').map(Number);
  assert.deepEqual(await page.$$eval('#moves li:nth-child(5) .alt', (bs) => bs.map((b) => b.textContent)), [`${'abcdefghijklmno'[ox]}${15 - oy}`]);
  assertRepliesSound(await exchange(page), { timed: false });
  // The size survives a reload, with the new line and the game's own beside it.
  const line = await movesListed(page);
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.querySelectorAll('#moves li').length === 6);
  assert.deepEqual(await movesListed(page), line);
  assert.equal(await page.$$eval('#moves .alt', (bs) => bs.length), 1);
  assert.equal(await page.$$eval('.hits rect', (r) => r.length), 225);
  assert.equal(await page.$eval('#board-size', (s) => s.value), '15');
});

test('a hint: the second brain\'s move for the person, shown and not played', async () => {
  await open('#first=brain');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1);
  await page.click('#hint');
  await page.waitForSelector('.hint-mark');
  const mark = await page.$eval('.hint-mark', (c) => `${c.dataset.x},${c.dataset.y}`);
  const [mx, my] = mark.split(',').map(Number);
  assert.match(await text('#hint-text'), new RegExp(`would play ${'abcdefghijklmnopqrst'[mx]}${20 - my} for you`));
  assert.deepEqual(await stones(page), ['10,10'], 'the hint is not played');
  const ex = await exchange(page);
  const second = ex.filter((e) => e.w === 2);
  assert.deepEqual(second.filter((e) => e.dir === 'send').map((e) => e.line),
    ['START 20', 'INFO timeout_turn 5000', 'INFO timeout_match 0', 'INFO rule 0', 'TURN 10,10']);
  assert.equal(second.filter((e) => e.dir === 'recv' && !e.line.startsWith('MESSAGE')).pop().line, mark);
  // Played, the hint goes.
  await playAndWait(mark.split(',').map(Number));
  assert.equal(await page.$('.hint-mark'), null);
  assert.equal(await text('#hint-text'), '');
});

test('a record saved and opened again gives the same game; a bad one leaves the game alone', async () => {
  await open('#first=brain&size=19');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1);
  await playAndWait([3, 3]);
  await playAndWait([15, 2]);
  const game = await movesListed(page);
  const times = await page.$$eval('#moves li', (ls) => ls.map((l) => l.dataset.ms ?? ''));
  await page.click('#export-record');
  const file = path.join(downloads, 'quintet-game.psq');
  for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
  const record = fs.readFileSync(file, 'utf8');
  assert.match(record, /^Piskvorky 19x19, 11:11, 0\n10,10,\d+\n4,4,\d+\n/); // the person's time too
  assert.match(record, /\nquintet\nYou\n-1\n$/);

  await page.click('#new-game');
  await listedCount(page, 1);
  await (await page.$('#import-file')).uploadFile(file);
  await page.waitForFunction((n) => document.querySelectorAll('#moves li').length === n, {}, game.length);
  assert.deepEqual(await movesListed(page), game);
  assert.deepEqual(await page.$$eval('#moves li', (ls) => ls.map((l) => l.dataset.ms ?? '')), times);
  assert.equal(await page.$eval('#board-size', (s) => s.value), '19');
  assert.equal(await text('#record-problem'), '');

  const hash = await page.evaluate(() => location.hash);
  const bad = [
    ['Piskvorky 20x20, 11:11, 0\n10,10,0\n11,11,0\n10,10,0\nYou\nquintet\n-1\n', /line 4: the cell 10,10 is played twice/],
    ['Piskvorky 12x12, 11:11, 0\n1,1,0\n', /line 1: unknown board size 12x12/],
    ['9,9\nnot a move\n', /line 2: "not" is not a move \(such as h8, or 7,7 from 0\)/],
  ];
  for (const [pasted, why] of bad) {
    await page.$eval('#import-text', (t, v) => { t.value = v; }, pasted);
    await page.click('#import-paste');
    assert.match(await text('#record-problem'), why);
    assert.deepEqual(await movesListed(page), game, 'the game is untouched');
    assert.equal(await page.evaluate(() => location.hash), hash);
  }
  // A pasted move list plays on the page's board, the brain keeping its side (first here).
  await page.$eval('#import-text', (t) => { t.value = '0,0\n18,18\n1,1\n18,17\n'; });
  await page.click('#import-paste');
  // The game before also had five moves: wait for the pasted one and the brain's answer.
  await page.waitForFunction(() => {
    const ls = document.querySelectorAll('#moves li');
    return ls.length === 5 && ls[0].dataset.x === '0' && ls[0].dataset.y === '0';
  });
  assert.deepEqual((await movesListed(page)).slice(0, 4), ['0,0,brain', '18,18,you', '1,1,brain', '18,17,you']);
  assert.equal(await text('#record-problem'), '');
  assertRepliesSound(await exchange(page), { timed: false });
});

test('the two rule sets play the same opening differently', async () => {
  const reply = {};
  for (const time of ['5000', '30000']) {
    await open(`#first=you&time=${time}`);
    await page.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
    assert.equal(await page.$eval('#turn-time', (s) => s.value), time);
    assert.match(await text('#turn-says'), time === '5000' ? /13 moves ahead on fours/ : /19 moves ahead on fours/);
    await playAndWait([10, 10]);
    await playAndWait([10, 9]);
    reply[time] = (await movesListed(page))[3];
    assertRepliesSound(await exchange(page), { timed: false });
  }
  console.log(`the brain's second move after 10,10 and 10,9: quick ${reply['5000']}, deep ${reply['30000']}`);
  assert.notEqual(reply['5000'], reply['30000']);
  const options = await page.$$eval('#turn-time option', (os) => os.map((o) => o.textContent));
  assert.deepEqual(options, ['Quick: short-turn rules (5 s a move)', 'Deep: long-turn rules (30 s a move)']);
});

test('the end of a game offers a rematch, colours kept or swapped; the score is kept and cleared', async () => {
  // The person has four on the top row; 4,0 makes five.
  await open('#first=you&moves=0,0;10,10;1,0;10,12;2,0;12,10;3,0;12,12');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 8);
  assert.equal(await shown('#game-over'), false, 'no rematch while the game goes on');
  const before = await text('#score');
  const wins = (s) => Number(/You (\d+)/.exec(s)[1]);
  await click(page, 4, 0);
  await waitPhase('over');
  assert.equal(wins(await text('#score')), wins(before) + 1);
  assert.match(await text('#status-text'), /You win/);
  assert.equal(await shown('#game-over'), true);
  await page.screenshot({ path: path.join(SHOTS, 'game-over.png') });
  // A reload shows the finished game without counting it again.
  await page.reload({ waitUntil: 'domcontentloaded' });
  await waitPhase('over');
  assert.equal(wins(await text('#score')), wins(before) + 1);
  await page.click('#rematch-swap');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1);
  assert.match(await page.evaluate(() => location.hash), /^#first=brain/);
  assert.equal(await shown('#game-over'), false);
  await page.click('#clear-score');
  await page.waitForFunction(() => document.getElementById('score').textContent === 'You 0 · the brain 0 · draws 0');
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.getElementById('score').textContent !== '');
  assert.equal(await text('#score'), 'You 0 · the brain 0 · draws 0');
});

test('on a phone, the tap preview plays on a 15 x 15 board', async () => {
  const phone = await chrome.newPage(PHONE);
  await chrome.open(phone, '#first=you&size=15');
  await phone.waitForFunction(() => document.querySelectorAll('.hits rect').length === 225);
  await phone.tap('.hits rect[data-x="14"][data-y="14"]');
  await phone.waitForSelector('.preview circle[data-x="14"][data-y="14"]');
  const band = await phone.$$eval('.preview-bands rect', (rs) => rs.map((r) => Number(r.getAttribute('width'))));
  assert.deepEqual(band, [15 * 32, 32], 'the row band spans the 15 cells');
  assert.deepEqual(await stones(phone), []);
  await phone.tap('.hits rect[data-x="14"][data-y="14"]');
  await phone.waitForFunction(() => document.querySelectorAll('.stones circle').length === 2);
  assertRepliesSound(await exchange(phone), { timed: false });
  await phone.close();
  await page.bringToFront();
});
