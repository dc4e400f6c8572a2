// The brain as a classic Web Worker. The page posts one protocol line per
// message (a string without its terminator); the worker posts back one
// string per line the brain writes, without CR LF, in order. Lines posted
// before the wasm is ready wait and are handled in order. After END nothing
// more is handled.
(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  Module['writeLine'] = (bytes) => postMessage(decoder.decode(bytes));
  const host = brainHost(() => {});
  self.onmessage = (event) => host.input(encoder.encode(String(event.data) + '\n'));
})();
