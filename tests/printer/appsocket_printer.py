#!/usr/bin/env python3
"""An AppSocket (port 9100 style) printer for the printer tests: it takes connections on a
port of 127.0.0.1 that the system picks, writes the port to DIR/port, and keeps the bytes of
each connection, one job each, in DIR/job.1, DIR/job.2, ... (each file appears whole, once
its connection has ended).

    appsocket_printer.py DIR

With --silent-spooler PATH it plays a print spooler that has hung instead: it takes
connections on the unix socket PATH and never answers.
"""
import os
import socket
import sys


def silent_spooler(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(16)
    held = []
    while True:
        held.append(server.accept()[0])


def main():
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
