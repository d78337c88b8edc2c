"""The help pages that the program's links lead to."""

import flask

blueprint = flask.Blueprint("help", __name__)


@blueprint.get("/webPage/support_FAQ.php")
def questions():
    return flask.render_template("questions.html")


@blueprint.get("/apis/maps/signup.html")
def map_key():
    return flask.render_template("map_key.html")
