#!/usr/bin/env python3
"""Runs fwdoc in a terminal of 80 x 25 (a pseudo-terminal) in the current directory and
prints the whole manual (item 1), then the registration form (item 3), then quits.

    fwdoc_terminal.py FWDOC
"""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time


def main():
    pid, master = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.execv(sys.argv[1], [sys.argv[1]])
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = bytearray()

    def read_until(text, seconds=20):
        end = time.monotonic() + seconds
        while text not in seen:
            left = end - time.monotonic()
            if left <= 0:
                sys.exit("fwdoc never wrote %r" % text)
            if select.select([master], [], [], left)[0]:
                try:
                    seen.extend(os.read(master, 65536))
                except OSError:
                    sys.exit("fwdoc ended before writing %r" % text)
        del seen[: seen.index(text) + len(text)]

    read_until(b"Please enter your choice number")
    os.write(master, b"1")
    read_until(b"Press ESC to cancel printing")
    os.write(master, b"x")
    read_until(b"Please enter your choice number")
    os.write(master, b"3")
    read_until(b"registration form.")
    os.write(master, b"x")
    read_until(b"Please enter your choice number")
    os.write(master, b"5")
    while True:
        try:
            if not os.read(master, 65536):
                break
        except OSError:
            break
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status))


if __name__ == "__main__":
    main()
