// The solver's worker as the page starts it, built-web/site/solver-worker.js from
// web/build.sh, run in a Node worker thread dressed as a classic Web Worker: `spawn` for
// solver-client.js, each call a worker of its own, which keeps Node running only while it
// has a request to answer.
import path from 'node:path';
import { Worker } from 'node:worker_threads';
import { fileURLToPath } from 'node:url';

const site = process.env.SITE_DIR || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build-web/site');
const script = path.join(site, 'solver-worker.js');

// Runs the worker's script, named by workerData, in a Node worker thread as a browser would.
export const DRESSING = `
const { parentPort, workerData } = require('node:worker_threads');
globalThis.self = globalThis;
self.location = { href: 'http://127.0.0.1/solver-worker.js' };
globalThis.postMessage = (m) => parentPort.postMessage(m);
parentPort.on('message', (data) => self.onmessage({ data }));
require('node:vm').runInThisContext(require('node:fs').readFileSync(workerData, 'utf8'), { filename: workerData });
`;

export const stats = { spawned: 0, terminated: 0 };

export function spawnSolver(onMessage, onFailure) {
  const worker = new Worker(DRESSING, { eval: true, workerData: script });
  stats.spawned += 1;
  worker.on('message', (m) => { if (m.json !== undefined) worker.unref(); onMessage(m); });
  worker.on('error', (e) => onFailure(e.message));
  return {
    post: (m) => { worker.ref(); worker.postMessage(m); },
    terminate: () => { stats.terminated += 1; worker.terminate(); },
  };
}
