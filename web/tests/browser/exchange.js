// Watching the page's exchange with the brain from inside the browser, and judging the
// brain's replies on a board of the test's own, built from the lines the page sent.
import assert from 'node:assert/strict';

// Runs in the page before its scripts: every brain worker's lines both ways, with the page's
// clock (0 = the start of navigation), and a main-thread heartbeat every 10 ms. The solver's
// worker, which speaks no protocol, is counted apart (`solvers`).
export function instrumentPage() {
  const Real = window.Worker;
  const exchange = [];
  const beats = [];
  let workers = 0;
  let solvers = 0;
  window.__test = { exchange, beats, workers: () => workers, solvers: () => solvers };
  window.Worker = class extends Real {
    constructor(...args) {
      super(...args);
      if (String(args[0]).includes('solver')) { solvers += 1; return; }
      const id = ++workers;
      this.addEventListener('message', (e) => exchange.push({ w: id, dir: 'recv', line: String(e.data), t: performance.now() }));
      const post = this.postMessage.bind(this);
      this.postMessage = (line, ...rest) => {
        exchange.push({ w: id, dir: 'send', line: String(line), t: performance.now() });
        post(line, ...rest);
      };
    }
  };
  setInterval(() => beats.push(performance.now()), 10);
}

// Every move request in `exchange` with its reply: { w, request, reply, elapsed, turnMs, sentAt, at, problem }.
// `problem` is null for a legal move on the board as the page set it up for that brain.
export function judgeReplies(exchange) {
  const brains = new Map();
  const out = [];
  for (const e of exchange) {
    if (!brains.has(e.w)) brains.set(e.w, { cells: new Set(), boardMode: false, turnMs: 0, size: 20, due: [] });
    const b = brains.get(e.w);
    const line = e.line;
    if (e.dir === 'send') {
      const ask = (kind) => b.due.push({ kind, request: line, sentAt: e.t, turnMs: b.turnMs });
      if (line.startsWith('START')) { b.cells.clear(); b.size = Number(line.slice(6)) || 20; ask('ok'); }
      else if (line === 'ABOUT') ask('about');
      else if (line.startsWith('INFO timeout_turn ')) b.turnMs = Number(line.slice(18));
      else if (line === 'BOARD') b.boardMode = true;
      else if (line === 'DONE') { b.boardMode = false; ask('move'); }
      else if (line.startsWith('TURN ')) { b.cells.add(line.slice(5)); ask('move'); }
      else if (line === 'BEGIN') ask('move');
      else if (b.boardMode && /^\d+,\d+,[12]$/.test(line)) b.cells.add(line.replace(/,[12]$/, ''));
    } else if (!line.startsWith('MESSAGE ')) {
      const asked = b.due.shift();
      if (!asked || asked.kind !== 'move') continue;
      const m = /^(\d+),(\d+)$/.exec(line);
      let problem = null;
      if (!m) problem = `not a move: ${line}`;
      else if (Number(m[1]) >= b.size || Number(m[2]) >= b.size) problem = `off the ${b.size} x ${b.size} board: ${line}`;
      else if (b.cells.has(line)) problem = `taken cell: ${line}`;
      else b.cells.add(line);
      out.push({ w: e.w, request: asked.request, sentAt: asked.sentAt, turnMs: asked.turnMs, reply: line, at: e.t, elapsed: e.t - asked.sentAt, problem });
    }
  }
  return out;
}

// Every move the brain made in `exchange` is legal and, when `timed`, came within its turn time.
export function assertRepliesSound(exchange, { timed = true } = {}) {
  const replies = judgeReplies(exchange);
  for (const r of replies) {
    assert.equal(r.problem, null, `${r.request} -> ${r.reply}`);
    if (timed) assert.ok(r.elapsed <= r.turnMs, `${r.request} -> ${r.reply} took ${r.elapsed.toFixed(0)} ms, over ${r.turnMs} ms`);
  }
  return replies;
}
