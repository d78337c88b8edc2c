"""The sign-up form, which the login dialog's Register button opens."""

import flask

from .. import accounts, config

blueprint = flask.Blueprint("sign_up", __name__)


def reserved_names():
    """A member's files are published under /<id>/, so the service's own folders are no ids."""
    rules = flask.current_app.url_map.iter_rules()
    return {"images", "www"} | {rule.rule.split("/")[1].lower() for rule in rules}


@blueprint.get("/index_sign_agree.php")
def form():
    return flask.render_template("sign_up.html")


@blueprint.post("/index_sign_agree.php")
def sign_up():
    user_id = flask.request.form.get("user", "").strip()
    password = flask.request.form.get("pwd", "")
    try:
        if password != flask.request.form.get("pwd_again"):
            raise accounts.Refused("The two passwords differ.")
        account = accounts.create(user_id, password, reserved_names())
    except accounts.Refused as refusal:
        return flask.render_template("sign_up.html", user_id=user_id, refusal=refusal), 400
    (config.current().web_root / account.user_id).mkdir(exist_ok=True)
    return flask.render_template("welcome.html", account=account)
