"""What the service is started with."""

import argparse
import dataclasses
import os
import pathlib

import flask

HOST = "127.0.0.1"
SERVICE_FOLDER = pathlib.Path(__file__).resolve().parent.parent
NODE_MODULES = SERVICE_FOLDER.parent / "node_modules"


@dataclasses.dataclass(frozen=True)
class Config:
    port: int
    ftp_port: int
    data: pathlib.Path
    offline: bool  # ask no public server for anything
    ftp_accounts: dict = dataclasses.field(repr=False)  # user name: password

    @property
    def web_root(self):
        """The members' folders and `images`. FTP logins end in the folder above."""
        return self.data / "ftp" / "www"


def ftp_account(variable, user, password):
    return (
        os.environ.get(f"VELARION_{variable}_FTP_USER", user),
        os.environ.get(f"VELARION_{variable}_FTP_PASSWORD", password),
    )


def from_command_line():
    data_home = os.environ.get("XDG_DATA_HOME") or pathlib.Path.home() / ".local/share"
    parser = argparse.ArgumentParser(description="The local service of Velarion AP.")
    parser.add_argument("--port", type=int, default=8640, help="0 takes a free port")
    parser.add_argument("--ftp-port", type=int, default=8621, help="0 takes a free port")
    parser.add_argument(
        "--data", type=pathlib.Path, default=pathlib.Path(data_home, "velarion-service")
    )
    arguments = parser.parse_args()
    return Config(
        port=arguments.port,
        ftp_port=arguments.ftp_port,
        data=arguments.data.resolve(),
        offline=os.environ.get("VELARION_OFFLINE") == "1",
        ftp_accounts=dict(
            [
                ftp_account("UPLOAD", "upload", "k6475018"),
                ftp_account("SECOND", "fnaqvjjcyt", "Qzr2461870"),
            ]
        ),
    )


def current():
    """The Config of the application that is answering the request."""
    return flask.current_app.config["VELARION"]
