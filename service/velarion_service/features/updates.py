"""The version page and update files: those that the data folder holds under the same paths."""

import flask

from .. import config

blueprint = flask.Blueprint("updates", __name__)

NO_UPDATE = "open=0\r\ninfo=0\r\nGT=3.2.1.67\r\n[Velarion_AP]\r\n[/Velarion_AP]\r\n"


@blueprint.get("/downloadfiles/<name>")
def download(name):
    folder = config.current().data / "downloadfiles"
    if name == "version.html" and not (folder / name).is_file():
        return NO_UPDATE, {"Content-Type": "text/plain"}
    return flask.send_from_directory(folder, name)


@blueprint.get("/uploadfile/<path:name>")
def single_file(name):
    return flask.send_from_directory(config.current().data / "uploadfile", name)
