"""The program's login, and the gate that keeps old versions of it from uploading."""

import flask

from .. import accounts, config, replies

blueprint = flask.Blueprint("login", __name__)


def minimum_version():
    """The first version, unless `minimum_version.txt` in the data folder names another."""
    file = config.current().data / "minimum_version.txt"
    return file.read_text().strip() if file.is_file() else "3.2.1.67"


@blueprint.post("/zoz_login.php")
def login():
    password = flask.request.args.get("pwd", "")
    account = accounts.authenticate(flask.request.args.get("user", ""), password)
    if not account:
        return replies.items(0, "", "", 0)
    return replies.items(account.uid, account.user_id, password, account.level)


@blueprint.post("/zoz_default_setting.php")
def expected_version():
    return replies.items(*minimum_version().split("."))


@blueprint.post("/zoz_user.php")
def level_notice():
    return replies.text("")


@blueprint.get("/index_update.php")
def update_page():
    return flask.render_template("update.html", version=minimum_version())
