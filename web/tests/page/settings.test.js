import { test } from 'node:test';
import assert from 'node:assert/strict';
import { RULE_SETS, ruleSetOf, turnLabel } from '../../page/js/settings.js';

test('each turn time plays by the rule set of its side of 6 s, and says so', () => {
  const cases = [
    [5000, 'Quick: short-turn rules (5 s a move)', 0],
    [30000, 'Deep: long-turn rules (30 s a move)', 1],
    [200, 'Link: 0.2 s, short-turn rules', 0],
    [5999, 'Link: 5.999 s, short-turn rules', 0],
    [6000, 'Link: 6 s, long-turn rules', 1],
  ];
  for (const [ms, label, set] of cases) {
    assert.equal(turnLabel(ms), label, String(ms));
    assert.equal(ruleSetOf(ms), RULE_SETS[set], String(ms));
  }
});
