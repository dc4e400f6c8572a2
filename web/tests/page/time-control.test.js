import { test } from 'node:test';
import assert from 'node:assert/strict';
import { timeLeft, spentBy, parseTimeControl, formatTimeControl, timeControlLabel, clockFace, TIME_CONTROLS } from '../../page/js/time-control.js';
import { decodeGame } from '../../page/js/share.js';
import { readGame } from '../../page/js/record.js';
import { BLACK, WHITE, EMPTY_START } from '../../page/js/game.js';
import { readyGame } from './fake-brain.js';

const tc = (base, inc) => ({ baseMs: base * 1000, incMs: inc * 1000 });

test('Fischer: the game time, an increment for each move made, less the time used', () => {
  const cases = [
    // control, the side's moves' times (ms), the turn running (ms), left (ms)
    [tc(300, 5), [], 0, 300000],
    [tc(300, 5), [], 299999, 1],
    [tc(300, 5), [], 300000, 0],
    [tc(300, 5), [10000], 0, 295000],
    [tc(300, 5), [10000, 2000, 4000], 1500, 300000 + 15000 - 16000 - 1500],
    // a quick move gains time: the increment is more than it took
    [tc(60, 2), [500, 500], 0, 63000],
    [tc(60, 0), [30000, 29000], 999, 1],
    [tc(60, 0), [30000, 29000], 1000, 0],
    [tc(60, 0), [30000, 31000], 0, -1000],
  ];
  for (const [control, spent, running, left] of cases) assert.equal(timeLeft(control, spent, running), left, `${JSON.stringify(spent)} + ${running}`);
  // Each side's times, from a set-up with white to move: the first move is white's.
  const moves = [{ ms: 100 }, { ms: 200 }, { ms: 300 }, {}];
  const start = { stones: [{ x: 0, y: 0, colour: BLACK }], first: WHITE };
  assert.deepEqual(spentBy(moves, start, WHITE), [100, 300]);
  assert.deepEqual(spentBy(moves, start, BLACK), [200, 0]);
  assert.deepEqual(spentBy(moves, EMPTY_START, BLACK, 2), [100]);
});

test('time controls as a link writes them, and the clock faces', () => {
  for (const control of TIME_CONTROLS) assert.deepEqual(parseTimeControl(formatTimeControl(control)), control);
  assert.equal(formatTimeControl(tc(300, 5)), '300+5');
  assert.deepEqual(parseTimeControl('90+0'), tc(90, 0));
  for (const bad of ['', '300', '300+', '+5', '9+1', '36001+0', '300+601', '300+5.5', '-300+5', '300 + 5']) assert.equal(parseTimeControl(bad), null, bad);
  assert.deepEqual([tc(300, 3), tc(90, 0), null].map(timeControlLabel), ['5 min a side + 3 s a move', '90 s a side', 'Off: each clock counts up']);
  const faces = [[0, false, '0:00'], [59999, false, '0:59'], [61000, false, '1:01'], [3600000, false, '1:00:00'], [3725000, false, '1:02:05'],
    [10000, true, '0:10'], [10001, true, '0:11'], [59999, true, '1:00'], [9999, true, '0:09.9'], [9400, true, '0:09.4'], [50, true, '0:00.0'], [-300, true, '0:00.0']];
  for (const [ms, down, face] of faces) assert.equal(clockFace(ms, down), face, `${ms}`);
});

test('two people at 1 min + 1 s: each clock counts its side\'s moves, and running out loses', () => {
  const { f, c, st } = readyGame();
  c.begin({ brainOff: true, clock: tc(60, 1) });
  f.clock += 10000;
  assert.equal(c.play(9, 9), true);
  f.clock += 20000;
  assert.equal(c.play(10, 10), true);
  assert.deepEqual(st.moves.map((m) => m.ms), [10000, 20000]);
  assert.equal(timeLeft(st.clock, spentBy(st.moves, st.start, BLACK)), 51000);
  assert.equal(timeLeft(st.clock, spentBy(st.moves, st.start, WHITE)), 41000);
  // No takebacks while the clocks decide.
  assert.equal(c.canUndo(), false);
  assert.equal(c.undo(), false);
  assert.equal(c.follow(st.moves.slice(0, 1)), false);
  assert.equal(c.playFrom(1, 3, 3), false);
  // Black has 51 s: not out at 50.999 s, out at 51 s.
  f.clock += 50999;
  assert.equal(c.checkClock(), false);
  f.clock += 1;
  assert.equal(c.checkClock(), true);
  assert.equal(st.phase, 'over');
  assert.deepEqual(st.result, { colour: WHITE, by: null, lines: [], timeout: BLACK });
  assert.equal(c.play(8, 8), false, 'the game is over');
  // A move made after the time ran out, before any check, loses too.
  c.begin({ brainOff: true, clock: tc(60, 1) });
  f.clock += 61000;
  assert.equal(c.play(9, 9), false);
  assert.equal(st.moves.length, 0);
  assert.equal(st.result.timeout, BLACK);
  // Without a time control nothing runs out, and undo is back.
  c.begin({ brainOff: true, clock: null });
  f.clock += 1e9;
  assert.equal(c.checkClock(), false);
  assert.equal(c.play(9, 9), true);
  assert.equal(c.canUndo(), true);
});

test('against the brain only the person\'s clock counts down; the set-up editor stops it', () => {
  const { f, c, st } = readyGame();
  c.begin({ clock: tc(10, 0) });
  f.clock += 4000;
  c.play(9, 9);
  assert.deepEqual(f.take(), ['TURN 9,9'], 'the brain\'s own time is unchanged');
  f.clock += 60000; // the brain thinks a minute: not the person's time
  assert.equal(c.checkClock(), false);
  f.say('10,10');
  f.clock += 5000;
  // The set-up editor is open for a minute: no clock runs.
  c.pauseClock(true);
  f.clock += 60000;
  assert.equal(c.checkClock(), false);
  c.pauseClock(false);
  assert.equal(c.turnElapsed(), 5000);
  f.clock += 999;
  assert.equal(c.checkClock(), false);
  f.clock += 1;
  assert.equal(c.checkClock(), true);
  assert.deepEqual(st.result, { colour: WHITE, by: 'brain', lines: [], timeout: BLACK });
});

test('a loss on time in a link is the side to move\'s, or it is dropped with the reason', () => {
  const cases = [
    ['#brain=off&clock=60+1&moves=9,9&times=3000&timeout=white', { colour: BLACK, by: null, lines: [], timeout: WHITE }, null],
    ['#clock=60+1&moves=9,9;10,10&times=3000;40&timeout=black', { colour: WHITE, by: 'brain', lines: [], timeout: BLACK }, null],
    ['#brain=off&clock=60+1&moves=9,9&times=3000&timeout=black', null,
      'Shared game changed: black cannot have run out of time: white was to move.'],
    // A manager's record can have the brain run out of time.
    ['#clock=60+1&moves=9,9&times=3000&timeout=white', { colour: BLACK, by: 'you', lines: [], timeout: WHITE }, null],
    ['#brain=off&moves=0,0;9,9;1,0;9,10;2,0;9,11;3,0;9,12;4,0&timeout=white', 'five',
      'Shared game changed: white cannot have run out of time: the game had ended.'],
  ];
  for (const [hash, result, problem] of cases) {
    const { c, st } = readyGame();
    c.begin(decodeGame(hash));
    if (result === 'five') assert.equal(st.result.lines.length, 1, hash);
    else if (result) assert.deepEqual(st.result, result, hash);
    else assert.equal(st.result, null, hash);
    assert.equal(st.problem?.text ?? null, problem, hash);
  }
});

test('a manager\'s record of the brain running out of time opens as the person\'s win on time', () => {
  const { game } = readGame('Piskvorky 20x20, 11:11, 0\n11,11,900\n12,12,4000\npbrain-quintet.zip\nYou\n15\n', 20);
  const { c, st } = readyGame();
  c.begin({ ...game, brainFirst: true });
  assert.deepEqual(st.result, { colour: WHITE, by: 'you', lines: [], timeout: BLACK });
  assert.equal(st.problem, null);
});
