"""The home page, where the site links of the program and of its pages lead."""

import flask

blueprint = flask.Blueprint("home", __name__)


@blueprint.get("/")
@blueprint.get("/index_hot.php")
@blueprint.get("/index_family.php")
@blueprint.get("/index_news.php")
@blueprint.get("/index_category.php")
def home():
    return flask.render_template("home.html")
