// The hint: the same brain in a second worker, asked for the move it would play for the
// side to move in a position (the person's, or either person's when two play). It plays
// nothing; the page shows the move.
import { greeting, sideToMoveRequest, readReplyIn } from './protocol.js';
import { EMPTY_START, positionKey } from './game.js';
import { createSession } from './session.js';

export function createHint({ spawn, now, onChange = () => {} }) {
  const h = { phase: 'idle', move: null, problem: null, key: null }; // phase: 'idle' | 'thinking' | 'shown' | 'failed'
  let session = null;
  let asked = null;
  let borrower = null; // the analysis, while it has this brain

  const keyOf = (position) => `${positionKey(position)}|${position.turnMs}|${position.moves.map((m) => `${m.x},${m.y}`).join(';')}`;

  function onEvent(ev) {
    if (borrower) { borrower(ev); return; }
    if (ev.type === 'failure') {
      Object.assign(h, { phase: 'failed', move: null, problem: `the hint's brain stopped (${ev.error})` });
      asked = null;
    } else if (ev.type === 'reply' && ev.kind === 'move' && asked) {
      const check = readReplyIn(ev.reply, asked);
      Object.assign(h, !check.problem ? { phase: 'shown', move: check.move, problem: null }
        : { phase: 'failed', move: null, problem: check.problem });
      asked = null;
    } else {
      return;
    }
    onChange(h);
  }

  // Asks for the move of the side to move in `position` ({ moves, size, turnMs, rule, start }).
  function ask(position) {
    const key = keyOf(position);
    if (borrower) return;
    if (h.key === key && h.phase !== 'failed') return;
    if (!session) session = createSession({ spawn, now, onEvent });
    else if (asked || session.failed) session.restart('a new hint');
    const start = position.start || EMPTY_START;
    asked = { moves: position.moves.map(({ x, y }) => ({ x, y })), size: position.size, start, rule: position.rule };
    Object.assign(h, { phase: 'thinking', move: null, problem: null, key });
    greeting(position.size, position.turnMs, position.rule).forEach(session.send);
    sideToMoveRequest(asked, 0).forEach(session.send);
    onChange(h);
  }

  // The position changed: a hint for the old one is no longer shown.
  function clear() {
    if (h.phase === 'idle') return;
    if (asked && session) session.restart('the position changed');
    asked = null;
    Object.assign(h, { phase: 'idle', move: null, problem: null, key: null });
    onChange(h);
  }

  // The analysis borrows this brain between hints: the shown hint goes, and the brain's
  // events go to `onBorrowedEvent` until it is given back.
  function lend(onBorrowedEvent) {
    clear();
    if (!session) session = createSession({ spawn, now, onEvent });
    borrower = onBorrowedEvent;
    return session;
  }
  const giveBack = () => { borrower = null; };

  const close = () => { if (session) session.close(); };

  return { state: h, ask, clear, close, keyOf, lend, giveBack };
}
