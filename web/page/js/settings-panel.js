// The Settings panel, after its players (players-panel.js): the rule, how the brain
// searches, the board size, what the board shows (its threats too), the cell names, the theme
// and the sound.
// Choices of the page's own are remembered (prefs.js); a new rule or size starts a new game.
import { RULE_SETS, DISPLAY_SAYS, ruleSetOf, turnLabel } from './settings.js';
import { RULES, ruleOf } from './rules.js';
import { playProblem } from './setup.js';
import { savePref, BOARD_COLOURS } from './prefs.js';
import { THREAT_SIDES } from './threats.js';

export function createSettingsPanel($, page) {
  const { st, prefs, storage } = page;

  // A new rule is a new game, from the same set-up position when the rule lets it be played.
  function chooseRule(rule) {
    if (rule === st.rule) return;
    const keep = st.start.stones.length > 0 && !playProblem(st.start, st.size, rule);
    if (!page.mayDrop(`Start a new game under the ${ruleOf(rule).label} rule?`, keep)) return;
    page.startGame({ rule, ...(keep ? { start: st.start } : {}) });
  }

  function chooseSize(size) {
    if (size === st.size) return;
    if (page.mayDrop(`Start a new game on a ${size} x ${size} board?`)) page.startGame({ size });
  }

  const remember = (key, value) => { prefs[key] = value; savePref(storage, key, value); };

  function addTurnOption(ms) {
    const o = document.createElement('option');
    o.value = String(ms);
    o.textContent = turnLabel(ms);
    $('turn-time').appendChild(o);
    $('turn-time').value = String(ms);
  }

  for (const r of RULES) $('rule').appendChild(new Option(r.label, r.id));
  for (const r of RULE_SETS) $('turn-time').appendChild(new Option(r.label, String(r.turnMs)));
  $('numbers-says').textContent = DISPLAY_SAYS.numbers;
  $('rule').addEventListener('change', (e) => chooseRule(e.target.value));
  $('turn-time').addEventListener('change', (e) => page.controller.setTurnMs(Number(e.target.value)));
  $('board-size').addEventListener('change', (e) => chooseSize(Number(e.target.value)));
  for (const c of BOARD_COLOURS) $('board-colour').appendChild(new Option(c.label, c.id));
  const onOff = (key) => (e) => { remember(key, e.target.checked ? 'on' : 'off'); page.changed(); };
  $('show-coords').addEventListener('change', onOff('coords'));
  $('show-numbers').addEventListener('change', onOff('numbers'));
  $('board-colour').addEventListener('change', (e) => { remember('board', e.target.value); page.changed(); });
  for (const { id, label } of THREAT_SIDES) {
    const input = Object.assign(document.createElement('input'), { type: 'radio', name: 'threats', id: `threats-${id}`, value: id });
    input.addEventListener('change', () => { remember('threats', id); page.changed(); });
    $('threats-sides').append(input, Object.assign(document.createElement('label'), { htmlFor: input.id, textContent: label }));
  }
  $('notation').addEventListener('change', (e) => { remember('notation', e.target.value); page.changed(); });
  $('sound').addEventListener('change', (e) => remember('sound', e.target.checked ? 'on' : 'off'));
  $('theme').addEventListener('change', (e) => { remember('theme', e.target.value); window.quintetTheme(prefs.theme); });

  function render() {
    $('rule').value = st.rule;
    $('rule-says').textContent = `${ruleOf(st.rule).says} Another rule starts a new game.`;
    $('notation').value = prefs.notation;
    $('theme').value = prefs.theme;
    $('sound').checked = prefs.sound === 'on';
    $('show-coords').checked = prefs.coords === 'on';
    $('show-numbers').checked = prefs.numbers === 'on';
    $('board-colour').value = prefs.board;
    $(`threats-${prefs.threats}`).checked = true;
    $('turn-time').value = String(st.turnMs);
    if ($('turn-time').value !== String(st.turnMs)) addTurnOption(st.turnMs);
    $('turn-says').textContent = ruleSetOf(st.turnMs).says;
    $('board-size').value = String(st.size);
  }

  return { render };
}
