"""The lists of the upload form."""

import flask

from .. import catalogue, replies

blueprint = flask.Blueprint("lists", __name__)


def entries_of(tree):
    return replies.names(tree.get(flask.request.args.get("name"), []))


@blueprint.post("/zoz_classify_01.php")
def groups():
    numbered = enumerate(catalogue.GROUPS, 1)
    return replies.text("\r\n".join(f"{number},{name}<br>" for number, name in numbered))


@blueprint.post("/zoz_new_homepage_big1.php")
def big_categories():
    return replies.names(catalogue.CATEGORIES)


@blueprint.post("/zoz_new_homepage_big1_small1.php")
@blueprint.post("/zoz_small_name.php")
def small_categories():
    return entries_of(catalogue.CATEGORIES)


@blueprint.post("/zoz_city_tw.php")
def cities():
    return replies.names(catalogue.SCENIC_SPOTS)


@blueprint.post("/zoz_hot_name.php")
def scenic_spots():
    return entries_of(catalogue.SCENIC_SPOTS)


@blueprint.post("/zoz_world_name.php")
def continents():
    return replies.names(catalogue.COUNTRIES)


@blueprint.post("/zoz_country_name.php")
def countries():
    return entries_of(catalogue.COUNTRIES)
