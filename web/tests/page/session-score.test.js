import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScore, countGame, clearScore, describeScore } from '../../page/js/session-score.js';

function memoryStorage(initial = {}) {
  const data = { ...initial };
  return { getItem: (k) => (k in data ? data[k] : null), setItem: (k, v) => { data[k] = String(v); }, data };
}

test('a running score: each game once, a changed end replaces its result, clear starts again', () => {
  const s = memoryStorage();
  assert.equal(describeScore(loadScore(s)), 'You 0 · the brain 0 · draws 0');
  countGame(s, 'g1', 'brain');
  countGame(s, 'g1', 'brain'); // the same end seen again
  countGame(s, 'g2', 'you');
  countGame(s, 'g3', 'draw');
  assert.equal(describeScore(loadScore(s)), 'You 1 · the brain 1 · draws 1');
  countGame(s, 'g3', 'you'); // undone and played to another end
  assert.equal(describeScore(loadScore(s)), 'You 2 · the brain 1 · draws 0');
  clearScore(s);
  assert.equal(describeScore(loadScore(s)), 'You 0 · the brain 0 · draws 0');
});

test('unreadable or refused storage', () => {
  for (const bad of ['{', '{"you":-1,"brain":0,"draws":0}', '"x"', 'null']) {
    assert.deepEqual(loadScore(memoryStorage({ 'quintet.score': bad })), { you: 0, brain: 0, draws: 0, last: null }, bad);
  }
  const refusing = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); } };
  assert.equal(countGame(refusing, 'g', 'you').you, 1);
});
