// The page's remembered choices (theme, sound, notation, the board's look and the threats
// it shows), kept in the browser's storage.
// A browser that refuses storage gets the defaults each time.
import { NOTATIONS } from './notation.js';
import { THREAT_SIDES } from './threats.js';

// The board's colours; style.css draws each, a shade darker in the dark theme.
export const BOARD_COLOURS = [{ id: 'wood', label: 'Wood' }, { id: 'light', label: 'Light wood' }, { id: 'grey', label: 'Grey' }];

const PREFIX = 'quintet.';

const PREFS = {
  theme: { values: ['system', 'light', 'dark'], fallback: 'system' },
  sound: { values: ['on', 'off'], fallback: 'on' },
  notation: { values: NOTATIONS, fallback: 'letters' },
  coords: { values: ['on', 'off'], fallback: 'on' },
  numbers: { values: ['off', 'on'], fallback: 'off' },
  board: { values: BOARD_COLOURS.map((c) => c.id), fallback: 'wood' },
  threats: { values: THREAT_SIDES.map((t) => t.id), fallback: 'off' },
};
export const PREF_KEYS = Object.keys(PREFS);

export function loadPref(storage, key) {
  const { values, fallback } = PREFS[key];
  try {
    const v = storage && storage.getItem(PREFIX + key);
    return values.includes(v) ? v : fallback;
  } catch { return fallback; }
}

export function savePref(storage, key, value) {
  try { if (storage) storage.setItem(PREFIX + key, value); } catch { /* refused: not kept */ }
}
