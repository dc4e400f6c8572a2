// The brain's settings the page offers, each with the one line that says what it changes.
// The turn time chooses between the brain's two rule sets: below 6 s a move it searches
// with its short-turn depth limits, from 6 s with its long-turn ones. Within a rule set a
// longer time only lets a search run longer before the clock cuts it, which the brain
// seldom needs, so the page offers one time for each rule set.

const LONG_TURN_FROM_MS = 6000;

export const RULE_SETS = [
  { turnMs: 5000, label: 'Quick: short-turn rules (5 s a move)',
    says: 'Looks up to 13 moves ahead on fours, 7 on open twos and threes, 5 on the rest; answers at once.' },
  { turnMs: 30000, label: 'Deep: long-turn rules (30 s a move)',
    says: 'Looks up to 19 moves ahead on fours and 13 on open threes, and drops weaker moves; slower: mostly well under a second, several seconds on a crowded board.' },
];

const isLongTurn = (ms) => ms >= LONG_TURN_FROM_MS;

// The offered rule set a turn time plays by.
export const ruleSetOf = (ms) => RULE_SETS[isLongTurn(ms) ? 1 : 0];

// The label for a turn time: an offered one's own, or, for a time from an older link, the
// time and the rule set it plays by, short enough for the list's box on a phone.
export function turnLabel(ms) {
  const offered = RULE_SETS.find((r) => r.turnMs === ms);
  if (offered) return offered.label;
  return `Link: ${ms / 1000} s, ${isLongTurn(ms) ? 'long' : 'short'}-turn rules`;
}

// The page's display choices: they change what is drawn, not how the brain plays.
export const DISPLAY_SAYS = {
  numbers: 'Numbers the stones in the order played, in place of the last-move dot.',
  considered: 'Shades the cells the brain searched at its last move, ranked by score.',
};
