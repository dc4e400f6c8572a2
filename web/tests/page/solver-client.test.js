import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createSolverClient } from '../../page/js/solver-client.js';

// A stand-in for the solver's worker: what each one it started was posted, and a way to answer.
function fakeWorkers() {
  const w = { started: [], onMessage: null, onFailure: null };
  w.spawn = (onMessage, onFailure) => {
    const worker = { posted: [], ended: false };
    w.started.push(worker);
    Object.assign(w, { onMessage, onFailure });
    return { post: (m) => worker.posted.push(m), terminate: () => { worker.ended = true; } };
  };
  w.last = () => w.started[w.started.length - 1];
  w.answer = (json) => w.onMessage({ id: w.last().posted.at(-1).id, json: JSON.stringify(json) });
  return w;
}

test('requests are solved one at a time, in order, on one worker started when first needed', async () => {
  const w = fakeWorkers();
  const client = createSolverClient({ spawn: w.spawn });
  assert.equal(w.started.length, 0);
  const heard = [];
  const a = client.solve({ size: 15 }, (p) => heard.push(p));
  const b = client.solve({ size: 20 });
  assert.deepEqual(w.last().posted.map((m) => m.size), [15], 'the second waits for the first');
  w.onMessage({ id: w.last().posted[0].id, progress: { nodes: 4096, moves: 3 } });
  w.onMessage({ id: 999, json: '{}' }); // not the request under way: not heard
  w.answer({ result: 'found' });
  assert.deepEqual(await a.done, { result: 'found' });
  assert.deepEqual(heard, [{ nodes: 4096, moves: 3 }]);
  assert.deepEqual(w.last().posted.map((m) => m.size), [15, 20]);
  w.onMessage({ id: w.last().posted[1].id, json: 'not json' });
  assert.deepEqual(await b.done, { error: 'the solver\'s answer could not be read' });
  assert.equal(w.started.length, 1);
  assert.equal(client.busy(), false);
});

test('cancelling the solve under way ends its worker, and the next request starts another', async () => {
  const w = fakeWorkers();
  const client = createSolverClient({ spawn: w.spawn });
  const a = client.solve({ size: 15 });
  const b = client.solve({ size: 19 });
  const c = client.solve({ size: 20 });
  b.cancel(); // waiting: nothing to end
  assert.equal(w.last().ended, false);
  assert.deepEqual(await b.done, { cancelled: true });
  a.cancel();
  assert.deepEqual(await a.done, { cancelled: true });
  assert.equal(w.started[0].ended, true);
  assert.equal(w.started.length, 2);
  assert.deepEqual(w.last().posted.map((m) => m.size), [20]);
  w.answer({ result: 'none' });
  assert.deepEqual(await c.done, { result: 'none' });
  a.cancel(); // already settled: nothing happens
  assert.equal(w.last().ended, false);
});

test('a worker that fails fails what it had to solve; the next request gets a fresh one', async () => {
  const w = fakeWorkers();
  const client = createSolverClient({ spawn: w.spawn });
  const a = client.solve({ size: 15 });
  const b = client.solve({ size: 15 });
  w.onFailure('out of memory');
  assert.deepEqual([await a.done, await b.done], [{ error: 'the solver stopped (out of memory)' }, { error: 'the solver stopped (out of memory)' }]);
  assert.equal(w.started[0].ended, true);
  client.solve({ size: 15 });
  assert.equal(w.started.length, 2);
});
