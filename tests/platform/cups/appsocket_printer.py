#!/usr/bin/env python3
"""An AppSocket (port 9100 style) printer for the printer tests: it takes connections on a
port of 127.0.0.1 that the system picks, writes the port to DIR/port, and keeps the bytes of
each connection, one job each, in DIR/job.1, DIR/job.2, ... (each file appears whole, once
its connection has ended).

    appsocket_printer.py DIR

With --silent-spooler PATH it plays a print spooler that has hung instead: it takes
connections on the unix socket PATH and never answers.

With --killer PATH SCHEDULER PID N it stands between the game and the scheduler: it passes
the first N - 1 connections made to the unix socket PATH on to the scheduler's socket
SCHEDULER, and at the Nth kills the scheduler (process PID), closes that connection and
stops listening, so that the scheduler dies at a known point of the game.
"""
import os
import select
import signal
import socket
import sys
import threading
import time


def silent_spooler(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(16)
    held = []
    while True:
        held.append(server.accept()[0])


def relay(a, b):
    """Passes bytes both ways between two sockets until both sides are done."""
    open_ends = {a: b, b: a}
    while open_ends:
        readable, _, _ = select.select(list(open_ends), [], [])
        for source in readable:
            chunk = source.recv(65536)
            if chunk:
                open_ends[source].sendall(chunk)
            else:
                open_ends[source].shutdown(socket.SHUT_WR)
                del open_ends[source]
    a.close()
    b.close()


def killer(path, scheduler, pid, at):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(16)
    for _ in range(at - 1):
        client = server.accept()[0]
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        upstream.connect(scheduler)
        threading.Thread(target=relay, args=(client, upstream), daemon=True).start()
    client = server.accept()[0]
    os.kill(pid, signal.SIGKILL)
    while os.path.exists("/proc/%d" % pid) and not zombie(pid):
        time.sleep(0.01)
    server.close()
    client.close()
    while True:
        time.sleep(60)


def zombie(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def main():
    if sys.argv[1] == "--killer":
        killer(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
        return
    if sys.argv[1] == "--silent-spooler":
        silent_spooler(sys.argv[2])
        return
    out = sys.argv[1]
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(4)
    with open(os.path.join(out, "port.part"), "w") as f:
        f.write(str(server.getsockname()[1]))
    os.rename(os.path.join(out, "port.part"), os.path.join(out, "port"))
    count = 0
    while True:
        connection, _ = server.accept()
        count += 1
        data = bytearray()
        while True:
            chunk = connection.recv(65536)
            if not chunk:
                break
            data += chunk
        connection.close()
        part = os.path.join(out, "job.%d.part" % count)
        with open(part, "wb") as f:
            f.write(data)
        os.rename(part, os.path.join(out, "job.%d" % count))


if __name__ == "__main__":
    main()
