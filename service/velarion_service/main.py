"""Opens the service's ports, announces them on standard output, and serves until it is ended."""

import logging
import os
import signal
import socket
import sys

import waitress

from . import ftp
from .config import HOST, from_command_line
from .web import create_app


def listen(port):
    try:
        return socket.create_server((HOST, port))
    except OSError as error:
        sys.exit(
            f"The local service cannot use port {port} of {HOST}: {os.strerror(error.errno)}.\n"
            "Is Velarion AP running already? If not, end the program that holds the port."
        )


def main():
    config = from_command_line()
    config.data.mkdir(mode=0o700, parents=True, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    # A page asks for dozens of pictures at once; that they queue is no news.
    logging.getLogger("waitress.queue").setLevel(logging.ERROR)

    web_socket = listen(config.port)
    web_server = waitress.create_server(create_app(config), sockets=[web_socket], threads=8)
    ftp_socket = listen(config.ftp_port)
    ports = f"http={web_socket.getsockname()[1]} ftp={ftp_socket.getsockname()[1]}"
    ftp.start(config, ftp_socket)
    print(f"Velarion service ready: {ports}", flush=True)
    web_server.run()
