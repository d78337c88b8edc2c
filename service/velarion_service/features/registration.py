"""The pages through which the program registers a trip whose files it has sent."""

import urllib.parse

import flask

from .. import accounts, catalogue, replies, trips

blueprint = flask.Blueprint("registration", __name__)


def argument(key):
    return flask.request.args.get(key, "")


def posted_fields():
    """Flask's own form would lose the order of keys that repeat."""
    return urllib.parse.parse_qsl(flask.request.get_data(as_text=True), keep_blank_values=True)


@blueprint.post("/zoz_country.php")
def country_id():
    return replies.items(catalogue.entry_id(catalogue.COUNTRIES, argument("country_name")))


@blueprint.post("/zoz_hot_id.php")
def scenic_spot_id():
    spot, city = argument("hotname"), argument("city_name")
    return replies.items(catalogue.entry_id(catalogue.SCENIC_SPOTS, spot, city))


@blueprint.post("/zoz_big_id.php", defaults={"key": "big_name"})
@blueprint.post("/zoz_new_big1.php", defaults={"key": "name"})
def big_category_id(key):
    return replies.items(catalogue.heading_id(catalogue.CATEGORIES, argument(key)))


@blueprint.post("/zoz_small_id.php", defaults={"key": "small_name"})
@blueprint.post("/zoz_new_small1.php", defaults={"key": "name"})
def small_category_id(key):
    return replies.items(catalogue.entry_id(catalogue.CATEGORIES, argument(key)))


@blueprint.post("/zoz_map_01_post.php")
def map_record():
    fields = posted_fields()
    record = dict(fields)
    account = accounts.by_uid(record.get("uid"))
    if not account or not record.get("urladdress"):
        flask.abort(400)
    trips.add(account.uid, record["urladdress"], fields)
    return replies.text("")


@blueprint.post("/zoz_map01_max.php")
def latest_map_id():
    return replies.items(trips.latest_id(argument("name")))


@blueprint.post("/zoz_map_story.php")
def story_record():
    fields = posted_fields()
    mid = dict(fields).get("MID")
    if not trips.by_id(mid):
        flask.abort(400)
    trips.add_story(mid, fields)
    return replies.text("")


@blueprint.post("/renew_rss.php")
def feed_refresh():
    return replies.text("")
