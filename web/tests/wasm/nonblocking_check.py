#!/usr/bin/env python3
"""The Node form of the brain on descriptors that answer EAGAIN.

A manager may hand the brain a non-blocking pipe or socket (or share one with
a process that made it non-blocking). Then an empty input is not the end of
input, and a full output must be waited on, never dropped. Also: the pause
after BEGIN ends as soon as the next line arrives.

usage: nonblocking_check.py BRAIN_COMMAND...   (exit status 0 when all pass)
"""
import os
import select
import socket
import subprocess
import sys
import threading
import time

ABOUT = b'name="quintet"'
REPLY_S = 20.0
MANY = 30000  # ABOUT replies: some 1.8 MB, far more than a pipe holds


def read_all(fd, deadline):
    data = b""
    while time.monotonic() < deadline:
        if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
            break
        try:
            chunk = os.read(fd, 1 << 16)
        except BlockingIOError:
            continue
        if not chunk:
            return data
        data += chunk
    raise AssertionError(f"output did not end; got {len(data)} bytes ending {data[-80:]!r}")


def write_all(fd, data):
    while data:
        select.select([], [fd], [])
        try:
            data = data[os.write(fd, data):]
        except BlockingIOError:
            pass


def finish(proc, out):
    status = proc.wait(REPLY_S)
    if status != 0:
        raise AssertionError(f"exit status {status}")
    lines = out.split(b"\r\n")
    if lines[-1] != b"":
        raise AssertionError(f"output does not end with CR LF: {out[-80:]!r}")
    return lines[:-1]


def slow_writer_on_nonblocking_input(argv):
    r, w = os.pipe()
    os.set_blocking(r, False)
    proc = subprocess.Popen(argv, stdin=r, stdout=subprocess.PIPE)
    os.close(r)
    for piece in (b"START 20\r\n", b"ABOUT\r\n", b"END\r\n"):
        time.sleep(0.3)  # the brain meets an empty, non-blocking input meanwhile
        os.write(w, piece)
    os.close(w)
    lines = finish(proc, read_all(proc.stdout.fileno(), time.monotonic() + REPLY_S))
    if lines[1] != b"OK" or not lines[-1].startswith(ABOUT):
        raise AssertionError(f"replies {lines!r}")


def many_lines(out):
    lines = [l for l in out if not l.startswith(b"MESSAGE ")]
    if len(lines) != MANY + 1 or lines[0] != b"OK" or any(not l.startswith(ABOUT) for l in lines[1:]):
        raise AssertionError(f"{len(lines)} replies, wanted {MANY + 1}")


def slow_reader_on_nonblocking_output(argv):
    r, w = os.pipe()
    os.set_blocking(w, False)
    proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=w)
    os.close(w)
    feed = threading.Thread(target=lambda: (proc.stdin.write(b"START 20\r\n" + b"ABOUT\r\n" * MANY + b"END\r\n"),
                                            proc.stdin.close()))
    feed.start()
    time.sleep(1.0)  # the pipe fills; the brain's writes answer EAGAIN
    out = read_all(r, time.monotonic() + REPLY_S)
    feed.join()
    many_lines(finish(proc, out))


def shared_nonblocking_socket(argv):
    ours, theirs = socket.socketpair()
    theirs.setblocking(False)  # one open socket for both directions, as some managers use
    proc = subprocess.Popen(argv, stdin=theirs.fileno(), stdout=theirs.fileno())
    theirs.close()
    fd = ours.fileno()
    os.set_blocking(fd, False)
    feed = threading.Thread(target=write_all, args=(fd, b"START 20\r\n" + b"ABOUT\r\n" * MANY + b"END\r\n"))
    time.sleep(0.3)
    feed.start()
    time.sleep(1.0)
    out = read_all(fd, time.monotonic() + REPLY_S)
    feed.join()
    ours.close()
    many_lines(finish(proc, out))


def pause_ends_when_a_line_arrives(argv):
    proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    fd = proc.stdout.fileno()
    pending = b""

    def line():
        nonlocal pending
        deadline = time.monotonic() + REPLY_S
        while b"\r\n" not in pending:
            if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
                raise AssertionError(f"no line; got {pending!r}")
            pending += os.read(fd, 1 << 16)
        got, pending = pending.split(b"\r\n", 1)
        return got

    proc.stdin.write(b"START 20\r\nBEGIN\r\n")
    while line() != b"10,10":
        pass
    time.sleep(0.01)  # the pause of 100 ms has begun
    sent = time.monotonic()
    proc.stdin.write(b"ABOUT\r\n")
    if not line().startswith(ABOUT):
        raise AssertionError("no reply to ABOUT")
    waited = time.monotonic() - sent
    proc.stdin.write(b"END\r\n")
    finish(proc, b"\r\n")
    if waited > 0.06:
        raise AssertionError(f"ABOUT waited {1000 * waited:.0f} ms for the pause after BEGIN")


def main(argv):
    failed = 0
    for check in (slow_writer_on_nonblocking_input, slow_reader_on_nonblocking_output, shared_nonblocking_socket,
                  pause_ends_when_a_line_arrives):
        try:
            check(argv)
        except (AssertionError, subprocess.TimeoutExpired, OSError) as e:
            print(f"{check.__name__} FAILED for {' '.join(argv)}: {e}", file=sys.stderr)
            failed += 1
    if not failed:
        print(f"non-blocking check passed: {' '.join(argv)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
