// Small pieces of the page's sentences.
export const capital = (t) => t[0].toUpperCase() + t.slice(1);
export const movesText = (n) => `${n} move${n === 1 ? '' : 's'}`;
