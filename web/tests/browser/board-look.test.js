// The board's look and its picture in headless Chromium against the real wasm brain:
// coordinates, move numbers and the board's colour, remembered like the theme; the board
// saved as a PNG with its numbers and coordinates as shown and without the brain's shading.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startBrowser, click, stonesShownAre, drawn, SHOTS, DESKTOP, PHONE } from './chromium.js';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const viewBox = (p) => p.$eval('#board', (b) => b.getAttribute('viewBox'));
const woodFill = (p) => p.$eval('.board .wood', (r) => getComputedStyle(r).fill);

async function look(p, { coords, numbers, colour }) {
  await p.$eval('#show-coords', (e) => e.scrollIntoView({ block: 'center' }));
  if (coords !== undefined && (await p.$eval('#show-coords', (e) => e.checked)) !== coords) await p.click('#show-coords');
  if (numbers !== undefined && (await p.$eval('#show-numbers', (e) => e.checked)) !== numbers) await p.click('#show-numbers');
  if (colour) await p.select('#board-colour', colour);
  await drawn(p);
}

// Saves the picture and reads it back in the page: its size, and a reader of its pixels.
async function picture(p) {
  const png = await chrome.saved(p, '#save-picture', 'quintet-board.png');
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), base64: png.toString('base64') };
}

// The picture's pixels around (x, y) in board units, scaled by 2: [r, g, b] each.
const pixels = (p, pic, points, radius = 0) => p.evaluate(async (b64, pts, rad) => {
  const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
  const c = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = c.getContext('2d');
  g.drawImage(bitmap, 0, 0);
  return pts.map(([x, y]) => {
    const d = g.getImageData(2 * x - rad, 2 * y - rad, 2 * rad + 1, 2 * rad + 1).data;
    const out = [];
    for (let i = 0; i < d.length; i += 4) out.push([d[i], d[i + 1], d[i + 2]]);
    return out;
  });
}, pic.base64, points, radius);

test('coordinates, move numbers and the board\'s colour are the player\'s, and remembered', async () => {
  const p = await chrome.newPage(DESKTOP);
  await chrome.open(p, '#brain=off&size=15&moves=7,7;8,8');
  await stonesShownAre(p, 2);
  assert.equal(await viewBox(p), '0 0 516 512');
  assert.equal(await p.$$eval('.coords text', (t) => t.length), 30);
  assert.equal(await woodFill(p), 'rgb(228, 196, 143)');
  await look(p, { coords: false, numbers: true, colour: 'grey' });
  // Without its edge names the board takes their room.
  assert.equal(await viewBox(p), '0 0 492 492');
  assert.equal(await p.$$eval('.coords text', (t) => t.length), 0);
  assert.deepEqual(await p.$$eval('.stones .num', (t) => t.map((e) => e.textContent)), ['1', '2']);
  assert.equal(await woodFill(p), 'rgb(207, 208, 204)');
  await p.$eval('#board', (e) => e.scrollIntoView({ block: 'center' }));
  await p.screenshot({ path: path.join(SHOTS, 'look-grey-numbers-desktop.png') });
  const phone = await chrome.newPage(PHONE);
  await chrome.open(phone, '#brain=off&size=15&moves=7,7;8,8');
  await stonesShownAre(phone, 2);
  await phone.screenshot({ path: path.join(SHOTS, 'look-grey-numbers-phone.png') });
  await look(phone, {});
  await phone.screenshot({ path: path.join(SHOTS, 'look-settings-phone.png') });
  await phone.close();
  // A click still plays where it lands.
  await click(p, 0, 0);
  await stonesShownAre(p, 3);
  assert.equal(await p.$eval('.stones circle:last-of-type', (c) => `${c.dataset.x},${c.dataset.y}`), '0,0');
  await chrome.open(p, '#brain=off&size=15&moves=7,7');
  await stonesShownAre(p, 1);
  assert.equal(await viewBox(p), '0 0 492 492', 'remembered');
  assert.equal(await p.$eval('#board-colour', (s) => s.value), 'grey');
  assert.equal(await p.$$eval('.stones .num', (t) => t.length), 1);
  // The dark theme darkens each colour a shade.
  await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await look(p, { colour: 'light' });
  assert.equal(await woodFill(p), 'rgb(216, 198, 160)');
  await look(p, { coords: true, numbers: false, colour: 'wood' });
  await p.close();
});

for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`the board saved as a picture, with its numbers and coordinates as shown (${name})`, async () => {
    const p = await chrome.newPage(viewport);
    // The brain answers a move, so that its candidates shade the board.
    await chrome.open(p, '#first=you&time=5000&size=15&moves=7,7;8,8');
    await stonesShownAre(p, 2);
    await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'), { timeout: 30000 });
    await click(p, 6, 6);
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 4 && document.querySelectorAll('.overlay .cand').length > 1, { timeout: 20000 });
    const shaded = await p.$eval('.overlay .cand:not(.chosen)', (g) => [Number(g.dataset.x), Number(g.dataset.y)]);
    const centre = (x, y, left = 30, top = 26) => [left + 32 * x + 16, top + 32 * y + 16];

    const shown = await picture(p);
    assert.equal(shown.width, 516 * 2);
    assert.ok(shown.height > 512 * 2, 'a caption under the board');
    const [[black], [empty], [shade]] = await pixels(p, shown, [centre(7, 7), [30 + 8, 26 + 32 * 3 + 4], centre(...shaded)]);
    assert.ok(Math.max(...black) < 80, `the black stone: ${black}`);
    assert.deepEqual(shade, empty, 'the brain\'s shading is left out: a candidate\'s cell is plain wood');
    // With move numbers, the black stone carries its number in white.
    await look(p, { numbers: true });
    const numbered = await picture(p);
    const light = (px) => px.filter((c) => c.every((v) => v > 200)).length;
    const [before] = await pixels(p, shown, [centre(7, 7)], 6);
    const [after] = await pixels(p, numbered, [centre(7, 7)], 6);
    assert.equal(light(before), 0);
    assert.ok(light(after) > 4, 'the number 1 on the black stone');
    // The row name 15 is drawn beside the board; without coordinates the picture loses their margin.
    const [name15] = await pixels(p, shown, [[16, 26 + 16]], 6);
    assert.ok(name15.some((c) => Math.max(...c) < 160), 'the row name 15 beside the board');
    await look(p, { coords: false });
    const bare = await picture(p);
    assert.equal(bare.width, 492 * 2);
    fs.writeFileSync(path.join(SHOTS, `picture-${name}.png`), Buffer.from(shown.base64, 'base64'));
    fs.writeFileSync(path.join(SHOTS, `picture-numbered-${name}.png`), Buffer.from(numbered.base64, 'base64'));
    await look(p, { coords: true, numbers: false });
    await p.$eval('#save-picture', (e) => e.scrollIntoView({ block: 'center' }));
    await p.screenshot({ path: path.join(SHOTS, `save-picture-${name}.png`) });
    await p.close();
  });
}
