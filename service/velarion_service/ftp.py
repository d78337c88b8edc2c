"""The FTP server that receives the trips. Both accounts share one tree, and can only add to it."""

import logging
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

CHANGE_LIST_MAKE_STORE = "elmw"


class Handler(FTPHandler):
    banner = "Velarion service ready."
    auth_failed_timeout = 0.5

    def pre_process_command(self, line, cmd, arg):
        # The program lists "*", and pyftpdlib knows no patterns.
        super().pre_process_command(line, cmd, "" if (cmd, arg) == ("LIST", "*") else arg)


def start(config, listening_socket):
    """Serves on a thread of its own until the process ends."""
    (config.web_root / "images").mkdir(parents=True, exist_ok=True)
    Handler.authorizer = DummyAuthorizer()
    for user, password in config.ftp_accounts.items():
        Handler.authorizer.add_user(
            user, password, str(config.web_root.parent), perm=CHANGE_LIST_MAKE_STORE
        )
    # Unless it finds a handler, pyftpdlib sets up one that prints every transfer.
    log = logging.getLogger("pyftpdlib")
    log.addHandler(logging.StreamHandler())
    log.setLevel(logging.WARNING)
    log.propagate = False

    server = FTPServer(listening_socket, Handler)
    threading.Thread(target=server.serve_forever, name="ftp", daemon=True).start()
