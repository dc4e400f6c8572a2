// The brain as a Node command-line program: protocol lines on standard
// input, replies on standard output with CR LF, each written before the
// brain goes on; exit status 0 at END or at the end of input.
// Its own scope: emscripten's runtime declares names of its own.
(() => {
  const fs = require('fs');
  const crlf = Buffer.from('\r\n');
  const sleepCell = new Int32Array(new SharedArrayBuffer(4));
  let outputGone = false;

  function sleepMs(ms) { Atomics.wait(sleepCell, 0, 0, ms); }

  // Standard output may be non-blocking (shared with a descriptor someone set
  // so): a full pipe then answers EAGAIN, and the rest is written once it drains.
  function writeAll(bytes) {
    for (let at = 0; at < bytes.length && !outputGone;) {
      try {
        at += fs.writeSync(1, bytes, at, bytes.length - at);
      } catch (e) {
        if (e.code === 'EAGAIN') sleepMs(1);
        else if (e.code !== 'EINTR') outputGone = true;  // the manager is gone; nothing more can be said
      }
    }
  }

  Module['writeLine'] = (bytes) => writeAll(Buffer.concat([bytes, crlf]));

  const host = brainHost(() => process.exit(0));
  // Node's stream reader waits for input without blocking the brain's host
  // and retries by itself when a non-blocking descriptor has nothing yet.
  process.stdin.on('data', (chunk) => host.input(chunk));
  process.stdin.on('end', () => host.endInput());
  process.stdin.on('error', () => host.endInput());
})();
