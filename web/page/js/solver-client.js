// The page's connection to the forced-win solver's worker (solver-worker.js): requests
// solved one at a time, in the order asked, each answered with the solver's JSON read into
// an object. A solve cannot be interrupted, so cancelling the one under way ends the worker;
// the next request starts a fresh one. `spawn(onMessage, onFailure)` starts the worker and
// returns { post(message), terminate() }; it is first called by the first request.
export function createSolverClient({ spawn }) {
  const queue = [];  // { request, onProgress, resolve }; the first is being solved
  let worker = null;
  let nextId = 1;

  function send() {
    const job = queue[0];
    if (!job) return;
    if (!worker) worker = spawn(onMessage, onFailure);
    worker.post(job.request);
  }

  function settle(job, answer) {
    queue.splice(queue.indexOf(job), 1);
    job.resolve(answer);
  }

  function onMessage(m) {
    const job = queue[0];
    if (!job || !m || m.id !== job.request.id) return;
    if (m.progress) { job.onProgress(m.progress); return; }
    let answer;
    try { answer = JSON.parse(m.json); } catch { answer = { error: 'the solver\'s answer could not be read' }; }
    settle(job, answer);
    send();
  }

  // The worker is gone; what it had to solve fails with it, and later requests get a new one.
  function onFailure(text) {
    if (worker) worker.terminate();
    worker = null;
    for (const job of queue.splice(0)) job.resolve({ error: `the solver stopped (${text})` });
  }

  return {
    // `request`: the worker's fields but the id. Resolves with the solver's JSON as an
    // object ({ error } for a refused position or a failure), or { cancelled: true }.
    // Returns { done, cancel }.
    solve(request, onProgress = () => {}) {
      let job;
      const done = new Promise((resolve) => { job = { request: { ...request, id: nextId++ }, onProgress, resolve }; });
      queue.push(job);
      if (queue.length === 1) send();
      return {
        done,
        cancel() {
          const at = queue.indexOf(job);
          if (at < 0) return;
          if (at === 0 && worker) { worker.terminate(); worker = null; }
          settle(job, { cancelled: true });
          if (at === 0) send();
        },
      };
    },
    busy: () => queue.length > 0,
    close() { if (worker) worker.terminate(); worker = null; },
  };
}
