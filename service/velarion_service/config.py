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
    )


def current():
    """The Config of the application that is answering the request."""
    return flask.current_app.config["VELARION"]
