#!/usr/bin/env python3
"""Runs a console command on a pseudo-terminal of its own, as a person at a
terminal runs it, and types each line given on standard input after the
prompt that asks for it; prints what the terminal showed, control sequences
left out, in UTF-8.
  type_at_terminal.py COMMAND...  < LINES"""
import os
import pty
import re
import select
import sys
import time

PROMPT = b'tavix>'


def shown(raw):
    return re.sub(rb'\x1b\[[0-9;?]*[A-Za-z]|\r', b'', raw)


def read_until(terminal, raw, wanted, seconds=30):
    end = time.time() + seconds
    while shown(raw).count(PROMPT) < wanted and time.time() < end:
        ready, _, _ = select.select([terminal], [], [], 0.2)
        if ready:
            try:
                data = os.read(terminal, 65536)
            except OSError:
                break
            if not data:
                break
            raw += data
    return raw


def main():
    lines = sys.stdin.buffer.read().split(b'\n')
    child, terminal = pty.fork()
    if child == 0:
        os.execvp(sys.argv[1], sys.argv[1:])
    raw = b''
    for number, line in enumerate(lines, start=1):
        raw = read_until(terminal, raw, number)
        time.sleep(0.3)  # a console that has just prompted may still be setting its terminal up
        if line:
            os.write(terminal, line + b'\r')
    raw = read_until(terminal, raw, len(lines) + 1, seconds=5)
    os.kill(child, 9)
    os.waitpid(child, 0)
    sys.stdout.buffer.write(shown(raw))


main()
