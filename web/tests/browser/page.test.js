// The page in headless Chromium against the real wasm brain: a whole game by clicking,
// the win, undo and its BOARD replay, a reload of a shared game, a phone-sized screen,
// and a main thread that keeps running while the brain thinks.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertRepliesSound } from './exchange.js';
import { startBrowser, phase, statusText, stones, movesListed, listedCount, click, exchange, sentSince, drawn, SITE, SHOTS, PHONE } from './chromium.js';

const GAME_TURN_MS = 5000;
const MOVE_CAP = 60;

// The person's cells: six apart in every direction, so no six-cell window ever holds two
// of them and the brain meets no threat while it builds its five.
const LOSING_CELLS = [];
for (const y of [0, 6, 12, 18]) for (const x of [0, 6, 12, 18]) LOSING_CELLS.push([x, y]);

// A crowded position (31 stones of the person, 30 of the brain, no five). Its first 59
// moves keep the brain searching for two seconds or so in the long-turn regime, long enough
// for the checks made while it thinks (the whole of it, about half a second, is not).
const HEAVY = '14,5;12,5;5,14;15,7;12,12;10,7;8,12;12,7;8,7;5,13;6,8;5,11;13,8;5,7;15,12;4,11;6,6;9,8;5,5;13,11;9,12;11,11;9,3;6,7;14,16;8,15;4,7;16,9;14,6;10,3;5,16;3,3;6,5;11,9;16,8;12,15;10,13;15,4;7,7;8,3;14,15;15,3;7,13;15,9;10,15;6,13;11,14;11,12;4,5;11,15;11,6;4,12;7,14;5,9;12,11;8,10;12,8;16,3;9,14;11,4;13,12';
const THINKS_LONG = HEAVY.split(';').slice(0, 59).join(';');

let chrome, page;

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'brain-worker.js')), `${SITE}/brain-worker.js is missing: run web/build.sh first`);
  chrome = await startBrowser();
  page = await chrome.newPage();
});

after(async () => { await chrome?.close(); });

const open = (hash) => chrome.open(page, hash);
const notThinking = (p, timeout = 15000) =>
  p.waitForFunction(() => document.getElementById('status').dataset.phase !== 'thinking', { timeout });

// The person's next cell: the first free one of LOSING_CELLS, then any free one.
function freeCell(taken) {
  const t = new Set(taken);
  const all = [...Array(400).keys()].map((i) => [i % 20, 19 - Math.floor(i / 20)]);
  return [...LOSING_CELLS, ...all].find(([x, y]) => !t.has(`${x},${y}`));
}

test('the page opens and the brain answers; time to its first answer', async () => {
  const opened = Date.now();
  await open('#first=brain&time=200');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1, { timeout: 30000 });
  const wall = Date.now() - opened;
  const ex = await exchange(page);
  const at = (pred) => ex.find((e) => e.dir === 'recv' && pred(e.line))?.t;
  const loaded = at((l) => l === 'MESSAGE started!');
  const ok = at((l) => l === 'OK');
  const move = at((l) => l === '10,10');
  console.log(`page open -> brain loaded ${loaded.toFixed(0)} ms, -> first answer (OK to START) ${ok.toFixed(0)} ms, ` +
    `-> first move (BEGIN) ${move.toFixed(0)} ms; ${wall} ms as the test saw it`);
  assert.deepEqual(await stones(page), ['10,10']);
  assert.equal(await phase(page), 'you');
  assert.match(await page.$eval('#brain-name', (e) => e.textContent), /quintet/);
});

test('a whole game by clicking, to its end', async () => {
  await page.click('label[for="first-you"]'); // no move of the person yet: a new game at once
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 0);
  await page.select('#turn-time', String(GAME_TURN_MS));
  let played = 0;
  while ((await phase(page)) === 'you' && played < MOVE_CAP) {
    const n = (await stones(page)).length;
    await click(page, ...freeCell(await stones(page)));
    played++;
    // The person's stone and the brain's reply, or the end of the game.
    await page.waitForFunction((k) => {
      const ph = document.getElementById('status').dataset.phase;
      return ph === 'over' || ph === 'halted' || (ph === 'you' && document.querySelectorAll('#moves li').length === k + 2);
    }, { timeout: 15000 }, n);
  }
  assert.equal(await phase(page), 'over', `no end after ${played} moves of the person`);
  assert.match(await statusText(page), /wins|Draw/);
  assert.ok((await page.$$('.win line')).length >= 1, 'the winning line is drawn');
  assert.ok((await page.$$('.win circle')).length >= 5, 'its stones are ringed');
  const replies = assertRepliesSound(await exchange(page));
  assert.equal(replies.filter((r) => r.w === 1 && r.request.startsWith('TURN')).length, played);
  // The finished game takes no more stones.
  const placed = await stones(page);
  await click(page, ...freeCell(placed));
  assert.equal((await stones(page)).length, placed.length);
  await page.screenshot({ path: path.join(SHOTS, 'finished-game.png') });
  console.log(`game over after ${placed.length} stones: ${await statusText(page)}`);
});

test('a phone-sized screen shows the finished game and takes taps', async () => {
  const phone = await chrome.newPage(PHONE);
  await phone.goto(page.url(), { waitUntil: 'domcontentloaded' });
  await phone.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
  assert.deepEqual(await stones(phone), await stones(page));
  const box = await (await phone.$('#board')).boundingBox();
  assert.ok(box.width <= 390 && box.width >= 340, `board ${box.width} px wide on a 390 px screen`);
  const scrollWidth = await phone.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(scrollWidth <= 390, `the page is ${scrollWidth} px wide: it scrolls sideways`);
  await phone.screenshot({ path: path.join(SHOTS, 'phone.png') });
  // Clear of the tab bar along the foot of the screen, which a tap would hit instead.
  await phone.$eval('#new-game', (b) => b.scrollIntoView({ block: 'center' }));
  await phone.tap('#new-game');
  await phone.waitForFunction(() => document.querySelectorAll('.stones circle').length === 0);
  await phone.tap('.hits rect[data-x="9"][data-y="9"]'); // a first tap shows the stone, a second plays it
  await phone.tap('.hits rect[data-x="9"][data-y="9"]');
  await phone.waitForFunction(() => document.querySelectorAll('.stones circle').length === 2);
  assertRepliesSound(await exchange(phone));
  await phone.close();
  await page.bringToFront(); // a page in the background gets no animation frames
});

test('undo takes back the brain\'s winning move and the person\'s; the position then goes as BOARD ... DONE', async () => {
  const before = await movesListed(page);
  await page.click('#undo');
  await listedCount(page, before.length - 2);
  assert.deepEqual(await movesListed(page), before.slice(0, -2));
  assert.equal(await phase(page), 'you');
  assert.equal((await page.$$('.win line')).length, 0);
  const from = (await exchange(page)).length;
  const left = await movesListed(page);
  const cell = freeCell(await stones(page));
  await click(page, ...cell);
  await listedCount(page, left.length + 2);
  const position = [...left.map((m) => m.replace(/,you$/, ',2').replace(/,brain$/, ',1')), `${cell[0]},${cell[1]},2`];
  assert.deepEqual(await sentSince(page, from), ['START 20', 'BOARD', ...position, 'DONE']);
  assert.equal((await movesListed(page)).length, left.length + 2);
  assertRepliesSound(await exchange(page));
});

test('a reload restores the shared game, and the brain picks it up', async () => {
  const before = await movesListed(page);
  const hash = await page.evaluate(() => location.hash);
  assert.match(hash, /moves=/);
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.querySelectorAll('#moves li').length > 0);
  assert.deepEqual(await movesListed(page), before);
  assert.equal(await page.evaluate(() => location.hash), hash);
  if ((await phase(page)) === 'you') {
    const from = (await exchange(page)).length;
    const cell = freeCell(await stones(page));
    await click(page, ...cell);
    await listedCount(page, before.length + 2);
    const sent = await sentSince(page, from);
    assert.deepEqual(sent.slice(sent.indexOf('BOARD')), ['BOARD',
      ...before.map((m) => m.replace(/,you$/, ',2').replace(/,brain$/, ',1')), `${cell[0]},${cell[1]},2`, 'DONE']);
  }
  assertRepliesSound(await exchange(page));
});

test('the person\'s six in a row wins (freestyle), from a shared link', async () => {
  // The person (black) has 0..3,0 and 5,0; playing 4,0 makes six.
  await open('#first=you&time=200&moves=0,0;10,10;1,0;10,12;2,0;12,10;3,0;12,12;5,0;14,14');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 10);
  await click(page, 4, 0);
  await page.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
  assert.match(await statusText(page), /You win/);
  assert.equal((await page.$$('.win circle')).length, 6);
  assert.deepEqual((await sentSince(page, 0)).filter((l) => /^(TURN|BOARD|DONE|BEGIN)/.test(l)), []);
});

test('the page stays responsive while the brain thinks, and shows what it considered', async () => {
  await open(`#first=you&time=6000&moves=${THINKS_LONG}`);
  await page.waitForFunction(() => window.__test.exchange.some((e) => e.line === 'DONE'), { timeout: 30000 });
  await drawn(page); // the status is drawn on the frame after the position is sent
  assert.equal(await phase(page), 'thinking');
  assert.equal(await page.$eval('#board', (b) => b.getAttribute('aria-busy')), 'true');
  assert.notEqual(await page.$eval('.spinner', (s) => getComputedStyle(s).display), 'none');
  const count = (await stones(page)).length;
  await click(page, ...freeCell(await stones(page)));
  const t0 = Date.now();
  await page.evaluate(() => 1 + 1);
  const roundTrip = Date.now() - t0;
  assert.equal((await stones(page)).length, count, 'the board refused the click');
  const stillThinking = (await phase(page)) === 'thinking';
  await page.screenshot({ path: path.join(SHOTS, 'thinking.png') });
  await notThinking(page, 10000);
  const replies = assertRepliesSound(await exchange(page));
  const think = replies[replies.length - 1];
  const beats = await page.evaluate((a, b) => window.__test.beats.filter((t) => t >= a && t <= b), think.sentAt, think.at);
  const gaps = beats.slice(1).map((t, i) => t - beats[i]);
  const worst = Math.max(0, ...gaps);
  console.log(`the brain thought ${think.elapsed.toFixed(0)} ms; main-thread timer ticked ${beats.length} times, ` +
    `longest gap ${worst.toFixed(0)} ms; an evaluate call took ${roundTrip} ms`);
  assert.ok(stillThinking, 'the checks ran while the brain was thinking');
  assert.ok(think.elapsed > 300, 'a long think');
  // A brain on the main thread would stall it for the whole think; a shared
  // machine's own hiccups stay far below half of it.
  const stall = Math.max(150, think.elapsed / 2);
  assert.ok(worst < stall, `the main thread stalled ${worst.toFixed(0)} ms of a ${think.elapsed.toFixed(0)} ms think`);
  assert.ok(roundTrip < Math.max(500, think.elapsed / 2), `an evaluate call took ${roundTrip} ms`);
  // The overlay and the table hold the root candidates of the report lines, in protocol
  // coordinates, best score first (equal scores in search order), the move played first.
  const ex = await exchange(page);
  const roots = ex.filter((e) => e.dir === 'recv' && e.line.startsWith('MESSAGE Max Ply Depth Seen: '))
    .map((e) => /Co-ords: (\d+) - (\d+) \((-?\d+)\)/.exec(e.line))
    .map((m, i) => ({ cell: `${m[1] - 1},${m[2] - 1}`, score: Number(m[3]), i }))
    .sort((a, b) => b.score - a.score || a.i - b.i).map((r) => r.cell);
  const candidates = await page.$$eval('.overlay .cand', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y}`));
  const listed = await page.$$eval('#considered tbody tr', (rs) => rs.map((r) => `${r.dataset.x},${r.dataset.y}`));
  assert.ok(roots.length > 1);
  assert.deepEqual(candidates, roots);
  assert.deepEqual(listed, roots);
  assert.equal(await page.$eval('#considered tbody tr:first-child', (r) => r.className), 'chosen');
  assert.equal(roots[0], think.reply);
  const nodes = ex.find((e) => e.line.startsWith('MESSAGE A-B-minmax count: ')).line.slice(26);
  assert.match(await page.$eval('#considered-summary', (e) => e.textContent), new RegExp(`${Number(nodes).toLocaleString('en')} nodes`));
});

test('new game while the brain thinks: a new brain, an empty board, play goes on', async () => {
  await open(`#first=you&time=6000&moves=${THINKS_LONG}`);
  await page.waitForFunction(() => window.__test.exchange.some((e) => e.line === 'DONE'), { timeout: 30000 });
  await drawn(page); // the status is drawn on the frame after the position is sent
  assert.equal(await phase(page), 'thinking');
  await page.select('#turn-time', '5000');
  await page.click('#new-game');
  await listedCount(page, 0);
  assert.equal(await phase(page), 'you');
  assert.deepEqual(await stones(page), []);
  assert.deepEqual(await movesListed(page), []);
  assert.equal(await page.evaluate(() => window.__test.workers()), 2);
  await click(page, 9, 9);
  await listedCount(page, 2);
  const replies = assertRepliesSound(await exchange(page));
  assert.equal(replies[replies.length - 1].w, 2);
});
