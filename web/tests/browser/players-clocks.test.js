// Two people's names and time controls in headless Chromium against the real wasm brain: the
// names in the clocks, the status, the record and the link; a game lost on time, between two
// people and against the brain, said in the status, the link and the record.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, phase, statusText, stones, click, shownText, SHOTS, DESKTOP, PHONE } from './chromium.js';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const clocks = (p) => p.$$eval('.side-clock', (cs) => cs.map((c) => `${c.querySelector('.who').textContent} ${c.querySelector('.time').textContent}`));
const hash = (p) => p.evaluate(() => decodeURIComponent(location.hash));

for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`two people named, on a clock of 10 s; black runs out of time (${name})`, async () => {
    const p = await chrome.newPage(viewport);
    await chrome.open(p, '#brain=off&size=15');
    await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
    // The names, typed in, go to the clocks, the status and the link at once.
    await p.$eval('#name-black', (e) => e.scrollIntoView({ block: 'center' }));
    await p.type('#name-black', 'Ann');
    await p.type('#name-white', 'Bob');
    await p.waitForFunction(() => /name-black=Ann&name-white=Bob/.test(location.hash));
    assert.equal(await statusText(p), 'Black to move (Ann)');
    assert.deepEqual(await clocks(p), ['Ann 0:00', 'Bob 0:00']);
    // A time control before anyone has moved starts the game over with it, names kept.
    const shortest = await p.$$eval('#time-control option', (os) => os.map((o) => o.value));
    assert.deepEqual(shortest, ['off', '60+1', '180+2', '300+3', '600+5', '900+10', '1800+20']);
    await p.select('#time-control', '60+1');
    await p.waitForFunction(() => /clock=60\+1/.test(location.hash));
    assert.deepEqual(await clocks(p), ['Ann 1:00', 'Bob 1:00']);
    assert.match(await shownText(p, '#record-about'), /Black: Ann · White: Bob · 1 min a side \+ 1 s a move/);
    await p.$eval('#board', (e) => e.scrollIntoView({ block: 'center' }));
    await click(p, 7, 7);
    await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 1);
    assert.equal(await p.$eval('#undo', (b) => b.disabled), true, 'no takebacks on a clock');
    await p.screenshot({ path: path.join(SHOTS, `names-clock-${name}.png`) });

    // A link whose moves left black a second and a half: the clock runs down and black loses.
    await chrome.open(p, '#brain=off&size=15&name-black=Ann&name-white=Bob&clock=10+0&moves=7,7;8,8&times=8500;4000');
    await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 2);
    assert.equal(await phase(p), 'you');
    assert.match((await clocks(p))[0], /^Ann 0:0[01]\.\d$/);
    assert.equal(await p.$eval('#clock-black', (e) => e.classList.contains('low') && e.classList.contains('running')), true);
    await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over', { timeout: 5000 });
    assert.equal(await statusText(p), 'White wins (Bob): black ran out of time.');
    assert.deepEqual(await clocks(p), ['Ann 0:00.0', 'Bob 0:06.0']);
    assert.match(await hash(p), /&timeout=black$/);
    assert.match(await shownText(p, '#record-about'), /black lost on time/);
    await click(p, 9, 9);
    assert.equal((await stones(p)).length, 2, 'the game is over');
    // The record says so as piskvork does, with the names and every move's time.
    assert.equal(String(await chrome.saved(p, '#export-record', 'quintet-game.psq')), 'Piskvorky 15x15, 11:11, 0\n8,8,8500\n9,9,4000\nAnn\nBob\n15\n');
    await p.$eval('#play', (e) => e.scrollIntoView());
    await p.screenshot({ path: path.join(SHOTS, `lost-on-time-${name}.png`) });
    // A reload shows the same loss.
    await p.reload({ waitUntil: 'domcontentloaded' });
    await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over');
    assert.equal(await statusText(p), 'White wins (Bob): black ran out of time.');
    await p.close();
  });
}

test('against the brain only the person\'s clock counts down, and running out loses to the brain', async () => {
  const p = await chrome.newPage(DESKTOP);
  await chrome.open(p, '#time=200&clock=10+0&moves=9,9;10,10&times=9000;30');
  await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
  assert.match((await clocks(p)).join(' | '), /^You 0:00\.\d \| Brain 0:00$/);
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'over', { timeout: 5000 });
  assert.equal(await statusText(p), 'The brain wins: you ran out of time.');
  assert.equal(await p.$eval('#game-over', (e) => e.hidden), false, 'a rematch is offered');
  // The rematch keeps the time control; the brain's own time a move is unchanged.
  await p.click('#rematch-same');
  await p.waitForFunction(() => document.getElementById('status').dataset.phase === 'you');
  assert.match((await clocks(p)).join(' | '), /^You 0:(10|09\.\d) \| Brain 0:00$/);
  assert.match(await hash(p), /^#first=you&time=200&clock=10\+0$/);
  await p.close();
});
