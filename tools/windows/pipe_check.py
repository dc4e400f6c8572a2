#!/usr/bin/env python3
"""Talks to a brain over pipes, line by line, with its input kept open.

Checks what a whole-input transcript cannot: that a line ending in CR alone is
handled at once (the brain must not wait for an LF or for the end of input),
that every reply line reaches us without the brain being closed, that the LF
after a CR is dropped, and that the pause after BEGIN ends once a line is waiting.

usage: pipe_check.py BRAIN_COMMAND...   (exit status 0 when all checks pass)
"""
import os
import select
import subprocess
import sys
import time

FIRST_START_S = 60.0  # wine's first start in a fresh prefix takes seconds
REPLY_S = 10.0


class Brain:
    def __init__(self, argv):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
        self.pending = b""

    def send(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def line(self, timeout):
        """Waits for the next output line and returns it with its CR LF."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise AssertionError(f"timed out waiting for a line; got {self.pending!r}")
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise AssertionError(f"output ended waiting for a line; got {self.pending!r}")
            self.pending += chunk
        got, self.pending = self.pending.split(b"\n", 1)
        return got + b"\n", time.monotonic()

    def expect(self, *want, timeout=REPLY_S):
        """Waits for the given lines (CR LF included, or a prefix ending in '*')."""
        at = None
        for w in want:
            got, at = self.line(timeout)
            if got != w and not (w.endswith(b"*") and got.startswith(w[:-1]) and got.endswith(b"\r\n")):
                raise AssertionError(f"expected {w!r}, got {got!r}")
        return at

    def expect_silence(self, seconds):
        if not self.pending and select.select([self.proc.stdout], [], [], seconds)[0]:
            self.pending = os.read(self.proc.stdout.fileno(), 65536)
        if self.pending:
            raise AssertionError(f"unexpected output {self.pending!r}")


def main(argv):
    brain = Brain(argv)
    about = b'name="quintet"*'
    try:
        brain.expect(b"MESSAGE started!\r\n", timeout=FIRST_START_S)
        # CR alone ends a line at once; the LF that follows later is part of the pair and dropped.
        brain.send(b"START 20\r")
        brain.expect(b"OK\r\n", b"MESSAGE Total Templates: 164\r\n")
        brain.send(b"\n")
        brain.send(b"INFO timeout_turn 5000\r")
        brain.expect(b"MESSAGE msTurnTime: 5000\r\n")
        # LF alone, then CR LF.
        brain.send(b"INFO timeout_match 0\n")
        brain.expect(b"MESSAGE timeout_match: 10000000\r\n")
        brain.send(b"start 20\r\n")
        brain.expect(b"UNKNOWN\r\n")
        # A line split over two writes is one line.
        brain.send(b"ABO")
        brain.expect_silence(0.3)
        brain.send(b"UT\r")
        brain.expect(about)
        # CR then CR: an empty line of its own, answered UNKNOWN.
        brain.send(b"\r")
        brain.expect(b"UNKNOWN\r\n")
        # The pause after BEGIN ends as soon as the next line is waiting, so
        # that the manager's clock for the next move is not spent sleeping.
        brain.send(b"BEGIN\rABOUT\r")
        begun = brain.expect(b"10,10\r\n")
        answered = brain.expect(about)
        if answered - begun > 0.08:
            raise AssertionError(f"BEGIN slept {1000 * (answered - begun):.0f} ms with a line waiting")
        brain.send(b"END\r")
        status = brain.proc.wait(REPLY_S)
        rest = brain.pending + brain.proc.stdout.read()
        if rest:
            raise AssertionError(f"output after END: {rest!r}")
        if status != 0:
            raise AssertionError(f"exit status {status} after END")
    except (AssertionError, subprocess.TimeoutExpired) as e:
        print(f"pipe check FAILED for {' '.join(argv)}: {e}", file=sys.stderr)
        brain.proc.kill()
        brain.proc.wait()
        return 1
    print(f"pipe check passed: {' '.join(argv)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
