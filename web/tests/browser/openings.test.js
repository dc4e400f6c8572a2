// Openings in headless Chromium: two people through a swap2 opening, the page saying at each
// step who does what; a swap against the brain, which plays on with the colour left; a renju
// opening by name as a set-up start.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, click as clickCell, drawn, stones, listedCount, shownText, statusText, SHOTS, DESKTOP, PHONE } from './chromium.js';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const click = async (p, x, y) => { await clickCell(p, x, y); await drawn(p); };
// The swap's buttons on show.
const choices = (p) => p.$$eval('#swap-bar button', (bs) => bs.filter((b) => !b.hidden).map((b) => b.textContent));

for (const [screen, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`two people through a swap2 opening, the page guiding each step (${screen})`, async () => {
    const p = await chrome.loaded(viewport, '#brain=off&size=15');
    await p.type('#name-black', 'Ann');
    await p.type('#name-white', 'Bob');
    await p.click('#setup-start');
    await p.click('#swap2-start');
    await drawn(p);
    assert.equal(await p.$eval('#status', (e) => e.dataset.phase), 'swap');
    const said = [await statusText(p)];
    for (const [x, y] of [[7, 7], [8, 6], [6, 6]]) {
      await click(p, x, y);
      said.push(await statusText(p));
    }
    assert.deepEqual(await choices(p), ['Play black', 'Play white', 'Place two more', 'Cancel']);
    await p.screenshot({ path: path.join(SHOTS, `swap2-choice-${screen}.png`) });
    await p.click('#swap-add');
    await drawn(p);
    said.push(await statusText(p));
    await click(p, 3, 3); // taken back, and placed again elsewhere
    await p.click('#swap-back');
    await drawn(p);
    assert.deepEqual(await stones(p), ['7,7', '8,6', '6,6']);
    await click(p, 9, 9);
    said.push(await statusText(p));
    await click(p, 5, 8);
    said.push(await statusText(p));
    assert.deepEqual(await choices(p), ['Play black', 'Play white', 'Cancel']);
    assert.equal(await p.$$eval('.side-clock.running', (cs) => cs.length), 0, 'no clock runs meanwhile');
    await p.click('#swap-white');
    await drawn(p);
    assert.deepEqual(said, [
      'Ann: place the first stone (black).',
      'Ann: place the second stone (white).',
      'Ann: place the third stone (black).',
      'Bob: play black, play white, or place two more stones (white, then black) and let Ann choose.',
      'Bob: place the fourth stone (white).',
      'Bob: place the fifth stone (black).',
      'Ann: play black or play white.',
    ]);
    // Ann took white: Bob plays black, and Ann, white, is to move from the five stones.
    assert.equal(await statusText(p), 'White to move (Ann)');
    assert.equal(await shownText(p, '#swap-bar'), '');
    assert.match(await p.evaluate(() => location.hash), /&brain=off&name-black=Bob&name-white=Ann&size=15&black=7,7;6,6;5,8&white=8,6;9,9&next=white$/);
    await click(p, 10, 10);
    await listedCount(p, 1);
    assert.match(await statusText(p), /^Black to move \(Bob\)/);
    await p.screenshot({ path: path.join(SHOTS, `swap2-done-${screen}.png`) });
    await p.close();
  });
}

test('a swap against the brain: the person takes both steps, the brain plays on with the colour left', async () => {
  const p = await chrome.loaded(DESKTOP, '#first=you&size=15&time=200');
  await p.click('#setup-start');
  await p.click('#swap-start');
  await drawn(p);
  for (const [x, y] of [[7, 7], [8, 6], [6, 6]]) await click(p, x, y);
  assert.equal(await statusText(p), 'You: play black or play white; the brain plays the other colour.');
  await p.click('#swap-black');
  // White to move: the brain's.
  await listedCount(p, 1);
  assert.equal(await p.$eval('#moves li', (l) => l.dataset.by), 'brain');
  assert.match(await statusText(p), /^The brain played [a-o]\d+\. Your move \(black\)/);
  assert.match(await shownText(p, '#record-about'), /Black: you · White: quintet · from a set-up position/);
  await p.close();
});

for (const [screen, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`a renju opening by name places its stones as a set-up, white to move (${screen})`, async () => {
    const p = await chrome.loaded(viewport, '#brain=off&size=15&rule=renju');
    await p.click('#setup-start');
    const names = await p.$$eval('#setup-opening optgroup', (gs) => gs.map((g) => `${g.label}: ${g.children.length}`));
    assert.deepEqual(names, ['Direct openings: 13', 'Indirect openings: 13']);
    await p.select('#setup-opening', 'I3');
    await drawn(p);
    assert.deepEqual(await stones(p), ['7,7', '8,6', '9,7'], 'Kosei: h8, i9, j8');
    assert.equal(await p.$eval('#setup-next-white', (e) => e.checked), true);
    await p.$eval('#setup-opening', (e) => e.scrollIntoView({ block: 'center' }));
    await p.screenshot({ path: path.join(SHOTS, `renju-opening-${screen}.png`) });
    await p.click('label[for="setup-brain-none"]');
    await p.click('#setup-play');
    await p.waitForFunction(() => /black=7,7;9,7&white=8,6&next=white/.test(location.hash));
    assert.equal(await statusText(p), 'White to move');
    await p.close();
  });
}
