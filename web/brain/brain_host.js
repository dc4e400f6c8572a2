// Shared by the worker and the Node program (emitted before emscripten's
// runtime): feeds input to the brain as it arrives and runs the lines
// waiting, one completely before the next, with the pause after BEGIN.
// `onEnded` is called once, after END or after the end of input.
function brainHost(onEnded) {
  let ready = false, ended = false, inputDone = false, pauseTimer = null;
  const early = [];  // input that came before the wasm was ready

  function copyIn(bytes) {
    // Pieces, so a huge line never needs one huge copy in the wasm heap.
    for (let at = 0; at < bytes.length; at += 65536) {
      const piece = bytes.subarray(at, at + 65536);
      const buffer = Module['_brainInputBuffer'](piece.length);
      HEAPU8.set(piece, buffer);  // read HEAPU8 after the call: the heap may have grown
      Module['_brainInput'](piece.length);
    }
  }

  function run() {
    if (!ready || ended || pauseTimer !== null) return;
    const result = Module['_brainRun']();
    if (result < 0) {
      ended = true;
      onEnded();
    } else if (result > 0) {
      pauseTimer = setTimeout(() => { pauseTimer = null; run(); }, result);
    }
  }

  // New input ends a pause at once: the next line may be waiting.
  function wake() {
    if (pauseTimer !== null) clearTimeout(pauseTimer);
    pauseTimer = null;
    run();
  }

  Module['onRuntimeInitialized'] = () => {
    Module['_brainStart']();
    ready = true;
    for (const bytes of early) copyIn(bytes);
    early.length = 0;
    if (inputDone) Module['_brainEndOfInput']();
    run();
  };

  return {
    input(bytes) {
      if (ended || inputDone) return;
      if (!ready) { early.push(bytes); return; }
      copyIn(bytes);
      wake();
    },
    endInput() {
      if (ended || inputDone) return;
      inputDone = true;
      if (!ready) return;
      Module['_brainEndOfInput']();
      wake();
    },
  };
}
