// The threats on the board in headless Chromium: off by default; black's, white's or both
// sides' fours and open threes marked exactly, by the game's rule (renju's black three whose
// extension is forbidden is open at its other end only), in the position shown, after a
// move and in the set-up editor; remembered; heard at the keyboard cursor; in both themes
// and on a phone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, click, stonesShownAre, drawn, brainLoaded, SHOTS, DESKTOP, PHONE, RENJU_THREATS } from './chromium.js';

const LIVE = ['4,7 black three', '9,12 white three', '13,12 white three'];

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });

const marked = (p) => p.$$eval('.board .threat', (gs) => gs.flatMap((g) => [...g.querySelectorAll('path:not(.threat-edge)')]
  .map((m) => `${g.dataset.x},${g.dataset.y} ${m.classList[1]} ${m.classList[0]}`)));
async function show(p, sides) {
  await p.click(`label[for=threats-${sides}]`);
  await drawn(p);
}

test('off by default; each side\'s threats by the rule, in the position shown and after a move', async () => {
  const p = await chrome.newPage(DESKTOP);
  await chrome.open(p, RENJU_THREATS);
  await stonesShownAre(p, 12);
  await drawn(p);
  assert.deepEqual(await marked(p), []);
  assert.equal(await p.$eval('#threats-key', (e) => e.hidden), true);
  await show(p, 'both');
  assert.deepEqual(await marked(p), LIVE);
  assert.deepEqual(await p.$$eval('.fouls g', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y}`)), ['8,7']);
  assert.equal(await p.$eval('#threats-summary', (e) => e.textContent), 'Black: an open three at e8. White: open threes at j3, n3.');
  await show(p, 'black');
  assert.deepEqual(await marked(p), ['4,7 black three']);
  await show(p, 'white');
  assert.deepEqual(await marked(p), ['9,12 white three', '13,12 white three']);
  await show(p, 'both');
  // Two moves back, before the column's third stone, i8 is black's to play.
  await p.evaluate(() => window.quintet.showMove(10));
  await stonesShownAre(p, 10);
  await drawn(p);
  assert.deepEqual(await marked(p), ['4,7 black three', '8,7 black three', ...LIVE.slice(1)]);
  await p.evaluate(() => window.quintet.showMove(12));
  await stonesShownAre(p, 12);
  await drawn(p);
  // The keyboard cursor, from g9 (6,6) to e8, hears the mark.
  await p.$eval('#board', (b) => b.focus());
  for (const key of ['ArrowLeft', 'ArrowLeft', 'ArrowDown']) await p.keyboard.press(key);
  assert.equal(await p.$eval('#board', (b) => b.getAttribute('aria-label')),
    'Board, cursor on e8: empty; black makes an open four here. Enter plays there.');
  // Black makes the straight four at e8: its two fives are marked, and a cross no longer.
  await click(p, 4, 7);
  await stonesShownAre(p, 13);
  await drawn(p);
  assert.deepEqual(await marked(p), ['3,7 black four', '8,7 black four', ...LIVE.slice(1)]);
  await p.close();
});

test('the set-up editor\'s stones are judged as placed, and the choice is remembered', async () => {
  const p = await chrome.newPage(DESKTOP);
  await chrome.open(p, RENJU_THREATS);
  await stonesShownAre(p, 12);
  await drawn(p);
  assert.equal(await p.$eval('#threats-both', (e) => e.checked), true, 'the last test chose both');
  assert.deepEqual(await marked(p), LIVE);
  await p.click('#setup-start');
  await click(p, 9, 7);
  await stonesShownAre(p, 13);
  await drawn(p);
  // With j8 placed, i8 makes five across, which renju never forbids.
  assert.deepEqual(await marked(p), ['8,7 black four', ...LIVE.slice(1)]);
  await p.close();
});

// Contrast of two computed colours, as WCAG reckons it.
const contrast = (p, a, b) => p.evaluate(([x, y]) => {
  const lum = (c) => {
    const [r, g, bl] = c.match(/\d+/g).slice(0, 3).map((v) => Number(v) / 255).map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [l1, l2] = [x, y].map(lum);
  return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
}, [a, b]);

test('the marks stand out in both themes, fours filled and threes hollow, desktop and phone', async () => {
  for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
    for (const scheme of ['light', 'dark']) {
      const p = await chrome.newPage(viewport);
      await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await chrome.open(p, RENJU_THREATS);
      await stonesShownAre(p, 12);
      await click(p, 4, 7);
      await stonesShownAre(p, 13);
      await drawn(p);
      assert.deepEqual(await marked(p), ['3,7 black four', '8,7 black four', '9,12 white three', '13,12 white three']);
      // In one evaluation: the board may be drawn afresh between a query and a later look.
      const style = (sel) => p.evaluate((q) => { const c = getComputedStyle(document.querySelector(q)); return { fill: c.fill, stroke: c.stroke }; }, sel);
      const wood = await p.$eval('.board .wood', (r) => getComputedStyle(r).fill);
      const four = await style('.threat path.four.black'), three = await style('.threat path.three.white');
      assert.notEqual(four.fill, 'none', `${scheme}: a four is filled`);
      assert.equal(three.fill, 'none', `${scheme}: an open three is hollow`);
      const edge = (await style('.threat .threat-edge')).stroke;
      for (const [what, colour] of [['black', four.stroke], ['white\'s edge', edge]]) {
        const ratio = await contrast(p, colour, wood);
        assert.ok(ratio >= 3, `${what} marks ${ratio.toFixed(2)}:1 against the wood (${scheme}, ${name})`);
      }
      await p.$eval('#board', (e) => e.scrollIntoView());
      await p.screenshot({ path: path.join(SHOTS, `threats-${name}-${scheme}.png`) });
      await p.close();
    }
  }
});

test('under the brain\'s candidates the marks and the scores both show (phone)', async () => {
  const p = await chrome.loaded(PHONE, '#first=you&time=5000&size=15&moves=7,7;5,8;0,14;6,8;14,0');
  await show(p, 'white');
  // The brain answers the link's last move, then the person's.
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 6, { timeout: 30000 });
  await click(p, 14, 14);
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 8 && document.querySelectorAll('.overlay .cand').length > 0, { timeout: 30000 });
  await drawn(p);
  // The brain's three down the g file, open at both ends, among its candidates.
  const threes = await marked(p);
  const candidates = await p.$$eval('.overlay .cand', (gs) => gs.map((g) => `${g.dataset.x},${g.dataset.y}`));
  assert.ok(threes.length > 0 && threes.every((t) => candidates.includes(t.split(' ')[0])), `${threes} among ${candidates}`);
  // The labels, ringed in white, read over a mark.
  assert.equal(await p.$eval('.overlay .cand text', (t) => getComputedStyle(t).paintOrder), 'stroke');
  await p.$eval('#board', (e) => e.scrollIntoView());
  await p.screenshot({ path: path.join(SHOTS, 'threats-under-candidates-phone.png') });
  await p.close();
});
