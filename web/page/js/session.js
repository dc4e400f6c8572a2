// The page's connection to one brain at a time, in protocol lines and nothing else.
// `spawn(onLine, onFailure)` starts a brain (in the page, a Web Worker) and returns
// { post(line), terminate() }. Lines are held back until the brain's first line says it
// has loaded, so a request's clock starts when the brain can read it.
import { expectedReply } from './protocol.js';

const LOG_LIMIT = 3000;

export function createSession({ spawn, now, onEvent }) {
  let brain = null;
  let generation = 0;
  const s = {
    ready: false,
    failed: null,   // text of the failure that stopped the brain, or null
    queue: [],      // lines waiting for the brain to load
    pending: [],    // requests sent and not yet answered: { kind, line, sentAt, messages }
    log: [],        // the exchange: { dir: 'send' | 'recv' | 'note', text, at, repeat }
    logVersion: 0,
  };

  function log(dir, text) {
    const last = s.log[s.log.length - 1];
    if (last && last.dir === dir && last.text === text && dir === 'recv') last.repeat += 1;
    else s.log.push({ dir, text, at: now(), repeat: 1 });
    if (s.log.length > LOG_LIMIT) s.log.splice(0, s.log.length - LOG_LIMIT);
    s.logVersion += 1;
  }

  function post(line) {
    const kind = expectedReply(line);
    if (kind) s.pending.push({ kind, line, sentAt: now(), messages: [] });
    log('send', line);
    brain.post(line);
  }

  function receive(line) {
    if (!s.ready) {
      s.ready = true;
      const held = s.queue.splice(0);
      log('recv', line);
      onEvent({ type: 'ready' });
      held.forEach(post);
      return;
    }
    log('recv', line);
    if (line.startsWith('MESSAGE ')) {
      const text = line.slice(8);
      const head = s.pending[0];
      if (head) head.messages.push(text);
      onEvent({ type: 'message', text, request: head || null });
      return;
    }
    const head = s.pending.shift();
    if (!head) { onEvent({ type: 'unexpected', reply: line }); return; }
    onEvent({ type: 'reply', kind: head.kind, request: head.line, reply: line, sentAt: head.sentAt, at: now(), messages: head.messages });
  }

  // A brain that failed is stopped and no longer heard.
  function fail(text) {
    generation++;
    if (brain) brain.terminate();
    s.failed = text;
    log('note', `brain failed: ${text}`);
    onEvent({ type: 'failure', error: text });
  }

  function start() {
    const mine = ++generation;
    s.ready = false; s.failed = null; s.queue = []; s.pending = [];
    brain = spawn((line) => { if (mine === generation) receive(String(line)); },
                  (text) => { if (mine === generation) fail(String(text)); });
  }

  s.send = (line) => {
    if (s.failed) return;
    if (s.ready) post(line); else s.queue.push(line);
  };
  // A brain cannot be interrupted in a search: stopping it means a new one.
  s.restart = (why) => {
    if (brain) brain.terminate();
    log('note', `new brain (${why})`);
    start();
  };
  s.close = () => { if (brain) brain.terminate(); generation++; brain = null; };

  start();
  return s;
}
