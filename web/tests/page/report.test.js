import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseReport, parseProgress, formatScore, rankCandidates, scoreKind } from '../../page/js/report.js';

// What the brain writes for a searched move (a real transcript, the reply line left out).
const searched = `minmax count: 488
mostinarow count: 0
 ScoreBoard Count: 488
DbgGen3Count count: 0
DbgGen3_2Count count: 0
PLY: DbgAB_Cutoff count: 6
Quicksearch count: 0
Move: 6
Move Start:- 0
Node 1 of 3 Finished: 1ms
TimeUp, recursing back
TimeUp, recursing back
Node 2 of 3 Finished: 0ms
Node 3 of 3 Finished: 0ms
Move Time: 412
A-B-minmax count: 1038
ScoreBoard Count: 1032
Max Ply Depth Seen: 7, Co-ords: 12 - 8 (-50)
Max Ply Depth Seen: 7, Co-ords: 1 - 20 (50)
Max Ply Depth Seen: 7, Co-ords: 20 - 1 (-1200)
Iteration complete: 0
Forced Recursed 1,20`.split('\n');

const opening = `minmax count: 0
mostinarow count: 0
 ScoreBoard Count: 0
DbgGen3Count count: 0
DbgGen3_2Count count: 0
PLY: DbgAB_Cutoff count: 0
Quicksearch count: 0
Move: 2
move2 10,10
move2 11,11`.split('\n');

test('report lines into the overlay: candidates in protocol coordinates, nodes, time', () => {
  const cases = [
    ['searched move', searched, {
      candidates: [{ x: 11, y: 7, score: -50 }, { x: 0, y: 19, score: 50 }, { x: 19, y: 0, score: -1200 }],
      depth: 7, timeMs: 412, nodes: 1038, evaluations: 1032, timeUps: 2, searched: true, fallback: false,
    }],
    ['opening reply: no search', opening, {
      candidates: [], depth: null, timeMs: null, nodes: null, evaluations: null, timeUps: 0, searched: false, fallback: false,
    }],
    ['a search with no root move falls back', ['Move Time: 3', 'A-B-minmax count: 1', 'ScoreBoard Count: 1', 'No move to play', 'Forced Recursed 4,4'], {
      candidates: [], depth: null, timeMs: 3, nodes: 1, evaluations: 1, timeUps: 0, searched: true, fallback: true,
    }],
    ['malformed lines are ignored', ['Max Ply Depth Seen: x, Co-ords: 1 - 2 (3)', 'Move Time: 12ms', 'A-B-minmax count:', 'Max Ply Depth Seen: 4, Co-ords: 1 - 2 (3) extra'], {
      candidates: [], depth: null, timeMs: null, nodes: null, evaluations: null, timeUps: 0, searched: false, fallback: false,
    }],
  ];
  for (const [name, lines, want] of cases) assert.deepEqual(parseReport(lines), want, name);
});

test('root progress lines', () => {
  assert.deepEqual(parseProgress('Node 2 of 5 Finished: 40ms'), { done: 2, of: 5 });
  assert.equal(parseProgress('Node 2 of 5'), null);
  assert.equal(parseProgress('Move Time: 3'), null);
});

test('scores short enough for a cell', () => {
  const cases = [[0, '0'], [70, '70'], [-170, '-170'], [999, '999'], [1000, '1k'], [-1200, '-1.2k'], [9999, '9.9k'],
    [10000, '10k'], [100000, '100k'], [-100000, '-100k'], [2500000, '2M']];
  for (const [score, want] of cases) assert.equal(formatScore(score), want, String(score));
});

test('candidates ranked by score, the move played marked, each score said in words', () => {
  const candidates = [{ x: 9, y: 13, score: -9500 }, { x: 9, y: 12, score: -730 }, { x: 9, y: 7, score: -710 },
    { x: 9, y: 8, score: -710 }, { x: 3, y: 3, score: -1200 }, { x: 4, y: 4, score: 250 }, { x: 5, y: 5, score: 6000 }, { x: 6, y: 6, score: 40 }];
  const ranked = rankCandidates(candidates, { x: 9, y: 7 });
  assert.deepEqual(ranked.map((c) => [`${c.x},${c.y}`, c.rank, c.kind, c.chosen]), [
    ['5,5', 1, 'win', false], ['4,4', 2, 'threat', false], ['6,6', 3, 'quiet', false], ['9,7', 4, 'danger', true],
    ['9,8', 5, 'danger', false], ['9,12', 6, 'danger', false], ['3,3', 7, 'clock', false], ['9,13', 8, 'loss', false]]);
  assert.equal(rankCandidates([], null).length, 0);
  const kinds = [[5999, 'threat'], [-5999, 'danger'], [-6000, 'loss'], [239, 'quiet'], [-239, 'quiet'], [-240, 'danger'], [200, 'quiet'], [0, 'quiet']];
  for (const [score, want] of kinds) assert.equal(scoreKind(score), want, String(score));
});
