// The forced-win solver as a classic Web Worker. The page posts one request per
// message, { id, size, rule, cells, attacker, kind, maxMoves, maxNodes } (rule
// the INFO rule number, cells a Uint8Array of y * size + x, 0 empty, 1 black,
// 2 white; kind 0 VCF, 1 VCT; 0 for a bound takes its default); the worker
// posts { id, progress: { nodes, moves } } now and then while it solves, then
// { id, json }, the solver's JSON text. Requests that come before the wasm is
// ready wait, and are solved in order. A solve cannot be interrupted: the page
// cancels one by ending the worker.
(() => {
  const PROGRESS_MS = 100;
  const waiting = [];
  let ready = false;
  let current = null;
  let lastProgress = 0;

  Module['solverProgress'] = (nodes, moves) => {
    const t = performance.now();
    if (t - lastProgress < PROGRESS_MS) return;
    lastProgress = t;
    postMessage({ id: current, progress: { nodes, moves } });
  };

  function text(at) {
    let end = at;
    while (HEAPU8[end]) end++;
    return new TextDecoder().decode(HEAPU8.subarray(at, end));
  }

  function solve(r) {
    current = r.id;
    lastProgress = performance.now();
    const cells = r.cells instanceof Uint8Array ? r.cells : new Uint8Array(0);
    // The buffer holds a 20 x 20 board; the solver itself refuses a size outside 5..20.
    const size = Math.min(Math.max(Number(r.size) | 0, 0), 20);
    HEAPU8.fill(0, Module['_solverCells'](), Module['_solverCells']() + 400);
    HEAPU8.set(cells.subarray(0, size * size), Module['_solverCells']());
    const at = Module['_solverRun'](Number(r.size) | 0, r.rule | 0, r.attacker | 0, r.kind | 0, r.maxMoves | 0, r.maxNodes | 0);
    postMessage({ id: r.id, json: text(at) });
  }

  Module['onRuntimeInitialized'] = () => {
    ready = true;
    waiting.splice(0).forEach(solve);
  };
  self.onmessage = (event) => {
    if (ready) solve(event.data);
    else waiting.push(event.data);
  };
})();
