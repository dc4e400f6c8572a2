// The worker form of the brain, run in a Node worker thread dressed as a Web
// Worker: lines posted before the wasm is ready are queued and handled in
// order, the first line posted back is "MESSAGE started!", every line comes
// back as one string without CR LF, exactly as the native brain writes it,
// and after END nothing more is handled.
//   node worker_check.mjs <native brain> <brain-worker.js>
import { Worker } from 'node:worker_threads';
import { firstDifference, freezeClocks, normalise, run } from './transcripts.mjs';

const QuietMs = 1500;  // silence after END that ends the check

// A classic worker's globals, over the thread's port.
const dressing = `
const { parentPort, workerData } = require('node:worker_threads');
globalThis.self = globalThis;
self.location = { href: 'http://127.0.0.1/brain-worker.js' };
globalThis.postMessage = (m) => parentPort.postMessage(m);
parentPort.on('message', (data) => self.onmessage({ data }));
require('node:vm').runInThisContext(require('node:fs').readFileSync(workerData, 'utf8'), { filename: workerData });
`;

const [native, script] = process.argv.slice(2);
if (!native || !script) {
  console.error('usage: node worker_check.mjs <native brain> <brain-worker.js>');
  process.exit(2);
}

const lines = ['ABOUT', 'START 20', 'INFO timeout_turn 1000', 'BEGIN', 'TURN 9,10', 'TURN 11,12', 'START 20',
               'BOARD', '9,9,1', '10,10,2', '9,11,1', '11,11,2', 'DONE', 'TURN 12,12', 'END'];
const input = freezeClocks(Buffer.from(lines.map((l) => l + '\r\n').join('')));
const expected = normalise((await run([native], input)).stdout);

const got = [];
const worker = new Worker(dressing, { eval: true, workerData: script });
worker.on('error', (e) => { console.error('worker check FAILED: the worker threw', e); process.exit(1); });
// Everything at once, before the wasm can have loaded; then a line after END.
for (const line of input.toString('latin1').split('\r\n').slice(0, -1)) worker.postMessage(line);
worker.postMessage('ABOUT');
let quiet;
const done = new Promise((resolve) => {
  const wait = () => { clearTimeout(quiet); quiet = setTimeout(resolve, QuietMs); };
  worker.on('message', (m) => { got.push(m); wait(); });
  wait();
});
await done;
await worker.terminate();

const problems = [];
if (got.some((m) => typeof m !== 'string' || /[\r\n]/.test(m))) problems.push('a message is not one line as a string');
if (got[0] !== 'MESSAGE started!') problems.push(`first message ${JSON.stringify(got[0])}`);
const actual = normalise(got.map((m) => m + '\r\n').join(''));
if (actual !== expected) problems.push('lines differ from the native brain at ' + firstDifference(expected, actual));
if (problems.length) {
  console.error('worker check FAILED:\n  ' + problems.join('\n  '));
  process.exit(1);
}
console.log(`worker check passed: ${got.length} lines, as the native brain wrote them`);
