// The manager: one game between the person and the brain, or between two people on one
// device with the brain off, driven through a session. No DOM here; the page renders
// `state` after every `onChange`. `nameCell(x, y, size)` names a cell in the page's texts.
// With a time control the person's clock (each person's, when two play) counts down, and
// running out loses; the page calls `checkClock` as time passes, and every move checks it.
import { SIZE, EMPTY_START, BLACK, WHITE, cellIndex, cellsOf, sameCell, isBrainMove, onBoard, replay, resultAfter, colourAt, colourName, foulOf } from './game.js';
import { startLine, greeting, brainRequest, readMoveReply, ruleLine } from './protocol.js';
import { parseReport, parseProgress } from './report.js';
import { createSession } from './session.js';
import { DEFAULT_TURN_MS } from './share.js';
import { DEFAULT_RULE } from './rules.js';
import { timeLeft, spentBy } from './time-control.js';

export function createController({ spawn, now, onChange = () => {}, nameCell = (x, y) => `${x},${y}` }) {
  const st = {
    moves: [],           // { x, y, brain, ms?, late?, report? }; ms: the time the move took
    cells: new Uint8Array(SIZE * SIZE),
    size: SIZE,
    rule: DEFAULT_RULE,
    start: EMPTY_START,  // the position the moves are played from
    brainFirst: false,   // the brain makes the first move after the start
    brainOff: false,     // two people play, the brain neither
    names: null,         // [black's, white's] from an opened record, else null
    theirs: false,       // a record of two other players' game
    turnMs: DEFAULT_TURN_MS,
    clock: null,         // the people's time control, { baseMs, incMs }, or null: the clocks count up
    phase: 'you',        // 'you' | 'thinking' | 'over' | 'halted'
    turnSince: 0,        // when the side to move began its turn
    result: null,        // { colour, by: 'you' | 'brain' | null, lines, timeout? } | { draw: true }; timeout: the colour that ran out
    thinking: null,      // { since, turnMs, progress }
    problem: null,       // { kind: 'illegal' | 'failure' | 'late' | 'notice', text }
    brainName: null,
    brainReady: false,
  };
  let brainKnows = 0;         // how many of st.moves the brain's board holds, -1 if it is off
  let brainTurnMs = null;     // the turn time the brain was last told
  let brainRule = null;       // and the rule
  let startedOnly = false;    // START sent and nothing placed since
  let pausedAt = null;        // while the set-up editor is open, when the clocks stopped
  let session = null;

  const changed = () => onChange(st);
  const brainToMove = () => !st.brainOff && isBrainMove(st.moves.length, st.brainFirst);
  const colourToMove = () => colourAt(st.moves.length, st.start);
  // How long the side to move has been on its turn, not counting a pause.
  const turnElapsed = () => Math.max(0, (pausedAt ?? now()) - st.turnSince);

  function greetBrain() {
    greeting(st.size, st.turnMs, st.rule).forEach(session.send);
    session.send('ABOUT');
    brainTurnMs = st.turnMs;
    brainRule = st.rule;
    brainKnows = 0;
    startedOnly = true;
  }

  function freshBrain(why) {
    session.restart(why);
    st.brainReady = false;
    greetBrain();
  }

  function askBrain() {
    if (session.failed) freshBrain('after a failure');
    const lines = brainRequest({ moves: st.moves, brainFirst: st.brainFirst, brainKnows, size: st.size, start: st.start });
    if (brainTurnMs !== st.turnMs) { session.send(`INFO timeout_turn ${st.turnMs}`); brainTurnMs = st.turnMs; }
    if (brainRule !== st.rule) { session.send(ruleLine(st.rule)); brainRule = st.rule; }
    lines.forEach(session.send);
    startedOnly = false;
    st.phase = 'thinking';
    st.thinking = { since: now(), turnMs: st.turnMs, progress: null };
  }

  function place(move) {
    st.cells[cellIndex(move.x, move.y, st.size)] = colourToMove();
    st.moves.push(move);
    st.turnSince = now();
    end(resultAfter(st.cells, move, st.size, st.rule), move);
  }

  // A result of the game rules after `last`: the colour that won and, with the brain on,
  // whether that was the brain or the person.
  function end(result, last) {
    if (!result) return;
    st.result = result.draw ? result
      : { colour: result.colour, by: st.brainOff ? null : (last.brain ? 'brain' : 'you'), lines: result.lines };
    st.phase = 'over';
  }

  function halt(kind, text) {
    st.phase = 'halted';
    st.thinking = null;
    st.problem = { kind, text };
    brainKnows = -1;
  }

  function onMoveReply(ev) {
    const asked = st.thinking;
    st.thinking = null;
    const elapsed = Math.round(ev.at - ev.sentAt);
    const report = parseReport(ev.messages);
    const check = readMoveReply(ev.reply, st.cells, st.size, { colour: colourToMove(), rule: st.rule });
    if (check.problem) {
      halt('illegal', `The brain's reply was refused: ${check.problem}. The game is paused: undo, ask again, or start a new game.`);
      return;
    }
    const limit = asked ? asked.turnMs : st.turnMs;
    const late = elapsed > limit;
    st.phase = 'you';
    place({ ...check.move, brain: true, ms: elapsed, late, report });
    brainKnows = st.moves.length;
    if (late) st.problem = { kind: 'late', text: `The brain answered after ${elapsed} ms, over its ${limit} ms per move.` };
  }

  function onEvent(ev) {
    if (ev.type === 'ready') {
      st.brainReady = true;
      if (st.thinking) st.thinking.since = now(); // the request is posted only now
    }
    else if (ev.type === 'message') {
      const p = st.thinking && parseProgress(ev.text);
      if (p) st.thinking.progress = p;
      else return; // other diagnostics only change the log, which the page polls
    } else if (ev.type === 'reply') {
      if (ev.kind === 'move') {
        if (st.phase === 'thinking') onMoveReply(ev);
      } else if (ev.kind === 'about') {
        st.brainName = ev.reply;
      } else if (ev.reply !== 'OK') {
        st.problem = { kind: 'notice', text: `The brain answered "${ev.reply}" to ${ev.request}.` };
      }
    } else if (ev.type === 'unexpected') {
      st.problem = { kind: 'notice', text: `The brain sent "${ev.reply}" when no reply was due.` };
    } else if (ev.type === 'failure') {
      halt('failure', `The brain stopped working (${ev.error}). Ask again to start a new one, or start a new game.`);
    }
    changed();
  }

  // A new game, empty or from a set-up position, a shared move list or a record (whose
  // moves may carry the time each took, and whose names are kept). `error`: what a shared
  // link could not keep, said with what the link's moves could not. The brain is reused
  // while it is idle and on the same board size.
  function begin({ brainFirst = st.brainFirst, brainOff = st.brainOff, turnMs = st.turnMs, moves = [], size = st.size,
    rule = st.rule, start = EMPTY_START, names = null, theirs = false, clock = st.clock, timeout = null, error = null } = {}) {
    const resized = size !== st.size;
    Object.assign(st, { brainFirst, brainOff, turnMs, size, rule, start, names, theirs, clock });
    pausedAt = null;
    const restored = replay(moves, { size, rule, start, name: (x, y) => nameCell(x, y, size) });
    st.moves = restored.moves.map((m, i) => {
      const brain = !brainOff && isBrainMove(i, brainFirst);
      return { x: m.x, y: m.y, brain, ...(m.ms !== undefined ? { ms: m.ms } : {}) };
    });
    st.cells = restored.cells;
    st.result = null;
    st.phase = 'you';
    st.turnSince = now();
    end(restored.result, st.moves[st.moves.length - 1]);
    // A game that ended on time: the side to move ran out (the brain too, in a manager's record).
    let lostOnTime = null;
    if (timeout) {
      const why = st.phase === 'over' ? 'the game had ended' : timeout !== colourToMove() ? `${colourName(colourToMove())} was to move` : null;
      if (why) lostOnTime = `${colourName(timeout)} cannot have run out of time: ${why}`;
      else outOfTime(timeout);
    }
    const changes = [error, lostOnTime].filter(Boolean).join('; ');
    const said = [changes && `Shared game changed: ${changes}.`, restored.error && `Shared game cut short: ${restored.error}.`].filter(Boolean);
    st.problem = said.length ? { kind: 'notice', text: said.join(' ') } : null;
    // START resets the brain's match clock, so an idle brain serves the next game.
    if (st.thinking || session.failed) freshBrain('new game');
    else if (!startedOnly || resized) { session.send(startLine(size)); brainKnows = 0; startedOnly = true; }
    st.thinking = null;
    if (st.phase === 'you' && brainToMove()) askBrain();
    changed();
  }

  // Whether a cell forbidden to black under renju is refused there, saying why.
  function refusedFoul(cells, x, y, colour) {
    const foul = foulOf(cells, x, y, colour, st.size, st.rule);
    if (foul) {
      st.problem = { kind: 'foul', text: `Black may not play ${nameCell(x, y, st.size)} under renju: ${foul}.` };
      changed();
    }
    return Boolean(foul);
  }

  // A person's move; under renju a cell forbidden to black is refused with its reason.
  function play(x, y) {
    if (st.phase !== 'you' || brainToMove() || !onBoard(x, y, st.size) || st.cells[cellIndex(x, y, st.size)]) return false;
    if (checkClock()) return false;
    if (refusedFoul(st.cells, x, y, colourToMove())) return false;
    st.problem = null;
    place({ x, y, brain: false, ms: Math.round(turnElapsed()) });
    if (st.phase === 'you' && brainToMove()) askBrain();
    changed();
    return true;
  }

  // Takes back the person's last move and the brain's reply to it, so that it is the
  // person's turn again; while the brain thinks, that means a new brain.
  function undo() {
    if (!canUndo()) return false;
    let n = st.moves.length;
    while (n > 0 && st.moves[n - 1].brain) n--;
    cutTo(n - 1, 'undo while thinking');
    changed();
    return true;
  }

  // Drops every move after the first `n`; a brain busy with the old line is replaced.
  function cutTo(n, why) {
    if (st.phase === 'thinking') { freshBrain(why); st.thinking = null; }
    for (const m of st.moves.slice(n)) st.cells[cellIndex(m.x, m.y, st.size)] = 0;
    st.moves.length = n;
    if (brainKnows > n) brainKnows = -1;
    st.result = null;
    st.problem = null;
    st.phase = 'you';
    st.turnSince = now();
  }

  // The live game becomes `moves`, another line from the same start, each move with what
  // the page keeps on it (its time, the brain's report): the moves it shares with the game
  // stay, a brain busy with the old line is replaced, and the brain is asked when it is its
  // turn at the end. The line is one the rules allow, as the page's tree of lines holds it.
  function follow(moves) {
    if (!canPlayOn()) return false;
    let k = 0;
    while (k < Math.min(moves.length, st.moves.length) && sameCell(moves[k], st.moves[k])) k++;
    if (k === moves.length && k === st.moves.length) return true;
    cutTo(k, 'another line');
    for (const m of moves.slice(k)) place({ ...m, brain: !st.brainOff && isBrainMove(st.moves.length, st.brainFirst) });
    if (st.phase === 'you' && brainToMove()) askBrain();
    changed();
    return true;
  }

  // The person's move x,y in the position after the first `n` moves, a new line from there;
  // refused, the game left as it is, where play would refuse it in that position.
  function playFrom(n, x, y) {
    if (n === st.moves.length) return play(x, y);
    if (!canPlayOn() || !Number.isInteger(n) || n < 0 || n > st.moves.length) return false;
    if (!st.brainOff && isBrainMove(n, st.brainFirst)) return false;
    const cells = cellsOf(st.moves.slice(0, n), st.size, st.start);
    if (!onBoard(x, y, st.size) || cells[cellIndex(x, y, st.size)] || refusedFoul(cells, x, y, colourAt(n, st.start))) return false;
    cutTo(n, 'a new line');
    return play(x, y);
  }

  // With a time control there are no takebacks: the clocks decide the game.
  function canUndo() { return !st.clock && st.moves.some((m) => !m.brain); }
  const canPlayOn = () => !st.clock;

  // The side of `colour`, to move, ran out of time.
  function outOfTime(colour) {
    st.result = { colour: colour === BLACK ? WHITE : BLACK, by: st.brainOff ? null : brainToMove() ? 'you' : 'brain', lines: [], timeout: colour };
    st.phase = 'over';
  }

  // The time the person to move has left, or null: no time control, or the brain's turn.
  function personTimeLeft() {
    if (!st.clock || st.phase !== 'you' || brainToMove()) return null;
    return timeLeft(st.clock, spentBy(st.moves, st.start, colourToMove()), turnElapsed());
  }

  // Whether the person to move has just run out of time, which ends the game.
  function checkClock() {
    const left = personTimeLeft();
    if (left === null || left > 0 || pausedAt !== null) return false;
    outOfTime(colourToMove());
    changed();
    return true;
  }

  // While the set-up editor is open no clock runs; the turn goes on where it stopped.
  function pauseClock(on) {
    if (on && pausedAt === null) pausedAt = now();
    else if (!on && pausedAt !== null) {
      st.turnSince = now() - Math.max(0, pausedAt - st.turnSince);
      pausedAt = null;
    }
  }

  // After a refused reply or a failed brain: ask for the same move again.
  function retry() {
    if (st.phase !== 'halted') return false;
    st.problem = null;
    st.phase = 'you';
    if (brainToMove()) askBrain();
    changed();
    return true;
  }

  function setTurnMs(ms) { st.turnMs = ms; changed(); }

  session = createSession({ spawn, now, onEvent });
  st.session = session;
  greetBrain();
  return { state: st, begin, play, playFrom, follow, undo, canUndo, canPlayOn, retry, setTurnMs, brainToMove,
    checkClock, pauseClock, turnElapsed };
}
