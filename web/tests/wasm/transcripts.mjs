// Helpers for running protocol transcripts through a brain and comparing
// what two brains wrote.
import { spawn } from 'node:child_process';

const RunTimeoutMs = 120000;

// Two INFO lines ahead, and shorter turn times and any match time inside
// raised to them. Turn times of 6000 and more stay: they choose the long-turn
// depth limits, and are generous already.
export function freezeClocks(input) {
  const text = input.toString('latin1')
    .replace(/^INFO timeout_turn ([0-9]+)(?=[\r\n]|$)/gm, (line, ms) => (Number(ms) < 5000 ? 'INFO timeout_turn 5000' : line))
    .replace(/^INFO timeout_match [0-9]+(?=[\r\n]|$)/gm, 'INFO timeout_match 0');
  return Buffer.from('INFO timeout_turn 5000\r\nINFO timeout_match 0\r\n' + text, 'latin1');
}

export function normalise(output) {
  return output.toString('latin1')
    .replace(/^(MESSAGE Move Time: )-?[0-9]+\r$/gm, '$1#\r')
    .replace(/^(MESSAGE Node [0-9]+ of [0-9]+ Finished: )-?[0-9]+(ms)\r$/gm, '$1#$2\r')
    .replace(/^(MESSAGE (?:Move Start:- |Iteration complete: ))-?[0-9]+\r$/gm, '$1#\r');
}

export function run(argv, input) {
  return new Promise((resolve) => {
    const child = spawn(argv[0], argv.slice(1), { stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [], err = [];
    const timer = setTimeout(() => child.kill('SIGKILL'), RunTimeoutMs);
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.stdin.on('error', () => {});  // a brain that ends at END may leave input unread
    child.on('close', (status, signal) => {
      clearTimeout(timer);
      resolve({ status, signal, stdout: Buffer.concat(out), stderr: Buffer.concat(err).toString() });
    });
    child.stdin.end(input);
  });
}

// The move after "No move to play" is a random empty cell, in either brain:
// from there on the games may differ, so the outputs are compared up to it.
export const RandomMove = 'MESSAGE No move to play\r\n';
export function beforeRandomMove(text) {
  const at = text.indexOf(RandomMove);
  return at < 0 ? text : text.slice(0, at + RandomMove.length);
}

export function firstDifference(a, b) {
  const la = a.split('\n'), lb = b.split('\n');
  for (let i = 0; i < Math.max(la.length, lb.length); ++i)
    if (la[i] !== lb[i]) return `line ${i + 1}:\n  native: ${JSON.stringify(la[i])}\n  wasm:   ${JSON.stringify(lb[i])}`;
  return '';
}

