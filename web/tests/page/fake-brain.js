// A stand-in for the brain worker: records the lines the page posts, lets a test answer,
// and keeps a clock the test moves by hand.
import './load-rules.js';
import { createController } from '../../page/js/controller.js';

export function fakeBrain() {
  const f = { sent: [], spawned: 0, terminated: 0, clock: 0, onLine: null, onFailure: null };
  f.spawn = (onLine, onFailure) => {
    f.spawned += 1;
    f.onLine = onLine;
    f.onFailure = onFailure;
    return { post: (line) => f.sent.push(line), terminate: () => { f.terminated += 1; } };
  };
  f.now = () => f.clock;
  f.say = (...lines) => lines.forEach((l) => f.onLine(l));
  f.take = () => f.sent.splice(0);
  return f;
}

// A controller on a fake brain that has loaded and answered the greeting.
export function readyGame() {
  const f = fakeBrain();
  const c = createController({ spawn: f.spawn, now: f.now });
  f.say('MESSAGE started!', 'OK', 'MESSAGE Total Templates: 164', 'name="fake"');
  f.take();
  return { f, c, st: c.state };
}

// Plays `moves` ([x, y] pairs, alternately the person's and the brain's from whoever opens)
// by clicking and answering as the brain.
export function playOut(f, c, moves) {
  for (const [x, y] of moves) {
    if (c.brainToMove()) f.say(`${x},${y}`);
    else if (!c.play(x, y)) throw new Error(`play ${x},${y} refused`);
  }
}
