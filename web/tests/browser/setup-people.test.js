// The page in headless Chromium: a game from a set-up position, two people on one device,
// a full-board draw on the smallest board, renju's forbidden cells, and what a desktop
// screen shows without scrolling.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, phase, statusText, stones, click as clickCell, shownText, SHOTS } from './chromium.js';


let chrome;
before(async () => {
  chrome = await startBrowser();
});
after(async () => { await chrome?.close(); });

// A click, then the frame that draws it: the next click aims at the board as it is then.
async function click(p, x, y) {
  await clickCell(p, x, y);
  await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
const text = shownText;
const inView = (p, sel) => p.$eval(sel, (e) => {
  const r = e.getBoundingClientRect();
  return !e.hidden && r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
});

for (const screen of [{ width: 1280, height: 800, name: 'desktop' }, { width: 390, height: 844, name: 'phone' }]) {
  test(`a game from a set-up position, with the brain playing white; a position no game reaches is not played (${screen.name})`, async () => {
    const p = await chrome.newPage({ width: screen.width, height: screen.height });
    await chrome.open(p, '#time=200');
    await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
    await p.click('#setup-start');
    for (const [x, y] of [[9, 9], [10, 9]]) await click(p, x, y);
    await p.click('label[for="setup-white"]');
    await click(p, 9, 10);
    assert.equal(await p.$eval('#setup-next-white', (e) => e.checked), true, 'two black, one white: white to move');
    // While editing, the status says so and no clock runs.
    assert.equal(await p.$eval('#status', (e) => e.dataset.phase), 'setup');
    assert.equal(await text(p, '#status-text'), 'Setting up a position, white to move: no clock runs until you play from here.');
    assert.equal(await p.$$eval('.side-clock.running', (cs) => cs.length), 0);
    // One black and two white: no game has that, so it is not played.
    await click(p, 10, 10);
    await p.click('label[for="setup-black"]');
    await click(p, 10, 9); // off again
    await p.click('label[for="setup-next-black"]');
    await p.click('label[for="setup-brain-white"]');
    await p.click('#setup-play');
    assert.equal(await text(p, '#setup-problem'), 'Not started: white has more stones (2) than black (1), but black moves first.');
    assert.equal(await p.$eval('#status', (e) => e.dataset.phase), 'setup', 'still editing');
    // Fixed: two of each, black (the person) to move; the brain answers as white.
    await p.click('label[for="setup-black"]');
    await click(p, 10, 9);
    await p.click('label[for="setup-brain-white"]');
    await p.click('#setup-play');
    await p.waitForFunction(() => /black=9,9;10,9&white=9,10;10,10&next=black/.test(location.hash));
    await click(p, 11, 9);
    await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 2, { timeout: 15000 });
    assert.equal(await p.$eval('#moves li:nth-child(2)', (l) => l.dataset.by), 'brain');
    assert.equal((await stones(p)).length, 6);
    assert.match(await text(p, '#record-about'), /from a set-up position/);
    await p.screenshot({ path: path.join(SHOTS, `set-up-game-${screen.name}.png`) });
    if (screen.name === 'phone') { await p.close(); return; }
    // The whole of the play is in view: board, status, the brain's candidates and a hint.
    await p.click('#hint');
    await p.waitForFunction(() => !document.getElementById('hint-text').hidden && /would play/.test(document.getElementById('hint-text').textContent), { timeout: 15000 });
    for (const sel of ['#board', '#status', '#considered', '#hint-text']) assert.ok(await inView(p, sel), `${sel} in view at 1280 x 800`);
    await p.screenshot({ path: path.join(SHOTS, 'desktop-in-view.png') });
    await p.close();
  });
}

test('a set-up position outlives a change of players or rule before the person moves; the editor names the brain\'s colour', async () => {
  const p = await chrome.newPage();
  await chrome.open(p, '#time=200');
  await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
  await p.click('#setup-start');
  await click(p, 9, 9);
  await p.click('label[for="setup-white"]');
  await click(p, 10, 10);
  await p.click('label[for="setup-next-black"]');
  await p.click('label[for="setup-brain-white"]');
  await p.click('#setup-play');
  await p.waitForFunction(() => /black=9,9&white=10,10/.test(location.hash));
  // Brain first: it plays black from the same position.
  await p.click('label[for="first-brain"]');
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 1, { timeout: 15000 });
  assert.match(await p.evaluate(() => location.hash), /black=9,9&white=10,10/);
  assert.equal((await stones(p)).length, 3);
  // Another rule under which the position can be played: the same position again, no question.
  await p.select('#rule', 'standard');
  await p.waitForFunction(() => /rule=standard/.test(location.hash) && /black=9,9&white=10,10/.test(location.hash));
  // After the brain's move white is to move, and the brain still plays black.
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 1, { timeout: 15000 });
  await p.click('#setup-start');
  assert.equal(await p.$eval('#setup-next-white', (e) => e.checked), true, 'white to move');
  assert.equal(await p.$eval('#setup-brain-black', (e) => e.checked), true, 'the brain plays black');
  await p.close();
});

test('a link whose set-up or time the page cannot keep says why, as a cut move list does', async () => {
  const p = await chrome.newPage({ width: 1280, height: 800 });
  const cases = [
    ['#brain=off&size=15&black=0,0;1,0;2,0;3,0;4,0&white=0,5;1,5;2,5;3,5', 'Shared game changed: set-up dropped: black has won already: there is nothing to play.'],
    ['#brain=off&black=9,9;25,3', 'Shared game changed: set-up dropped: the stone 25,3 is off the 20 x 20 board.'],
    ['#brain=off&rule=renju&black=7,7;8,8&white=1,1&next=black',
      'Shared game changed: set-up dropped: black is to move, but white moves when black has one stone more (2 to 1).'],
    ['#brain=off&time=abc&moves=9,9;9,9', 'Shared game changed: turn time "abc" is not 50..600000 ms: 5000 ms is used. Shared game cut short: move 2 (j11) is on a taken cell.'],
  ];
  for (const [hash, said] of cases) {
    await chrome.open(p, hash);
    await p.waitForFunction(() => !document.getElementById('notice').hidden);
    assert.equal(await text(p, '#notice'), said, hash);
  }
  // The address then holds what is played, and a game played from it says nothing more.
  assert.equal(await p.evaluate(() => location.hash), '#first=you&time=5000&brain=off&moves=9,9');
  await click(p, 3, 3);
  assert.equal(await text(p, '#notice'), '');
  await p.close();
});

test('a rematch plays the set-up position again', async () => {
  const p = await chrome.newPage({ width: 1280, height: 800 });
  await chrome.open(p, '#brain=off&size=15&black=0,0;1,0;2,0;3,0&white=0,5;1,5;2,5;4,5&next=black');
  await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
  await click(p, 4, 0);
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
  await p.click('#rematch-same');
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'you');
  assert.equal(await p.evaluate(() => window.quintet.state.start.stones.length), 8);
  assert.match(await statusText(p), /^Black to move/);
  await p.close();
});

test('two people on one device: either side clicks, the win is theirs and the score stays', async () => {
  const p = await chrome.newPage({ width: 390, height: 844, deviceScaleFactor: 2 });
  await chrome.open(p, '#brain=off&size=15');
  await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
  const score = await text(p, '#score');
  for (const [x, y] of [[3, 7], [3, 8], [4, 7], [4, 8], [5, 7], [5, 8], [6, 7], [6, 8]]) await click(p, x, y);
  assert.match(await statusText(p), /^Black to move · move 9/);
  await p.click('#hint');
  await p.waitForFunction(() => /would play (c8|h8) for black/.test(document.getElementById('hint-text').textContent), { timeout: 15000 });
  await click(p, 7, 7);
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
  assert.equal(await statusText(p), 'Black wins: five in a row.');
  assert.equal(await text(p, '#score'), score, 'a game between two people leaves the score alone');
  assert.equal(await p.$eval('#rematch-swap', (b) => b.hidden), true, 'no brain, no colours of its to swap');
  await p.click('#review-back');
  await p.waitForFunction(() => document.getElementById('status-text').textContent === 'Move 8 of 9: white g7');
  await p.screenshot({ path: path.join(SHOTS, 'two-people-phone.png') });
  // One tap from the board to each panel: the tab bar's labels fit side by side.
  assert.ok(await p.$eval('.jump', (bar) => bar.scrollWidth <= bar.clientWidth && bar.lastElementChild.getBoundingClientRect().right <= innerWidth),
    'the tab bar fits the screen');
  await p.click('.jump a[href="#record-title"]');
  await p.waitForFunction(() => {
    const r = document.getElementById('record-title').getBoundingClientRect();
    return r.top >= 0 && r.bottom <= innerHeight - 60;
  });
  // A tab moves the screen, not the game.
  assert.equal(await p.$$eval('#moves li', (ls) => ls.length), 9, 'the game is still there');
  assert.match(await p.evaluate(() => location.hash), /^#first=you&time=5000&brain=off&size=15&moves=/);
  // A record of two other players opens as their game, names and times kept; a manager
  // names a brain by its file, which shows without its extension. Their game is no rematch.
  const theirs = 'Piskvorky 15x15, 11:11, 0\n4,8,900\n4,9,1100\n5,8,800\n5,9,700\n6,8,600\n6,9,500\n7,8,400\n7,9,300\n8,8,200\npbrain-alice.zip\nBob\n-1\n';
  await p.$eval('#import-text', (t, v) => { t.value = v; }, theirs);
  await p.click('#import-paste');
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
  assert.equal(await statusText(p), 'Black wins (pbrain-alice): five in a row.');
  assert.equal(await text(p, '#score'), score, 'their game leaves the score alone');
  assert.match(await text(p, '#record-about'), /Black: pbrain-alice · White: Bob/);
  assert.equal(await text(p, '#game-over'), '', 'no rematch of their game');
  assert.match(await p.evaluate(() => location.hash), /name-black=pbrain-alice\.zip&name-white=Bob/);
  assert.deepEqual(await p.$$eval('#moves li', (ls) => ls.map((l) => l.dataset.ms)), ['900', '1100', '800', '700', '600', '500', '400', '300', '200']);
  await p.click('.jump a[href="#play"]');
  await p.waitForFunction(() => document.getElementById('status').getBoundingClientRect().top >= 0);
  assert.ok(await inView(p, '#board'), 'the Board tab shows the board');
  assert.equal(await statusText(p), 'Black wins (pbrain-alice): five in a row.');
  await p.screenshot({ path: path.join(SHOTS, 'their-game-phone.png') });
  await p.close();
});

test('a full board on 15 x 15 between two people is a draw', async () => {
  // (x + 2y) mod 4 gives no run longer than two in any direction.
  const black = [], white = [];
  for (let y = 0; y < 15; y++) for (let x = 0; x < 15; x++) ((x + 2 * y) % 4 < 2 ? black : white).push([x, y]);
  while (black.length > white.length + 1) white.push(black.pop());
  const order = black.flatMap((b, i) => (white[i] ? [b, white[i]] : [b]));
  for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
    const p = await chrome.newPage(size);
    await chrome.open(p, `#brain=off&size=15&moves=${order.slice(0, -3).map((c) => c.join(',')).join(';')}`);
    await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 222);
    for (const c of order.slice(-3)) await click(p, ...c);
    await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
    assert.equal(await statusText(p), 'Draw: the board is full.');
    await p.screenshot({ path: path.join(SHOTS, `full-board-draw-${size.width}.png`) });
    await p.close();
  }
});

test('renju: the cells forbidden to black are marked, and a click there says why and plays nothing', async () => {
  const p = await chrome.newPage({ width: 1280, height: 800 });
  await chrome.open(p, '#rule=renju&brain=off&moves=5,5;0,0;6,5;0,2;7,6;0,4;7,7;0,6');
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 8);
  assert.deepEqual(await p.$$eval('.fouls g', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y}`)), ['7,5']);
  await click(p, 7, 5);
  assert.equal(await text(p, '#notice'), 'Black may not play h15 under renju: double three.');
  assert.equal((await stones(p)).length, 8);
  assert.equal(await p.$eval('#rule', (s) => s.value), 'renju');
  assert.match(await text(p, '#record-about'), /^Renju rule/);
  await p.screenshot({ path: path.join(SHOTS, 'renju-forbidden.png') });
  // White is free.
  await click(p, 1, 1);
  assert.equal(await p.$$eval('.fouls g', (gs) => gs.length), 0, 'no marks while white is to move');
  assert.equal(await phase(p), 'you');
  await p.close();
});

test('the theme, the sound and the cell names are remembered; the theme overrides the system', async () => {
  const p = await chrome.newPage({ width: 1280, height: 800 });
  await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await chrome.open(p, '#moves=7,7');
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 2, { timeout: 15000 });
  assert.equal(await p.evaluate(() => document.documentElement.dataset.theme), 'light');
  await p.select('#theme', 'dark');
  await p.click('#sound'); // off
  await p.select('#notation', 'protocol');
  await p.waitForFunction(() => document.querySelector('#moves li .coord').textContent === '7,7');
  await chrome.open(p, '#moves=7,7');
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 2, { timeout: 15000 });
  assert.equal(await p.evaluate(() => document.documentElement.dataset.theme), 'dark');
  assert.equal(await p.$eval('#sound', (c) => c.checked), false);
  assert.equal(await p.$eval('.coords text', (t) => t.textContent), '0');
  assert.notEqual(await p.$eval('body', (b) => getComputedStyle(b).backgroundColor), 'rgb(245, 243, 238)', 'the dark background');
  await p.screenshot({ path: path.join(SHOTS, 'dark-protocol-names.png') });
  await p.select('#theme', 'system');
  await p.select('#notation', 'letters');
  await p.click('#sound');
  assert.equal(await p.evaluate(() => document.documentElement.dataset.theme), 'light');
  await p.close();
});
