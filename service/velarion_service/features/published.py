"""What the members have published, and the page that an upload ends on."""

import flask

from .. import accounts, config, trips

blueprint = flask.Blueprint("published", __name__)

PAGES = {
    "urladdress": "Map",
    "geotagurl": "Photos",
    "blogurl": "Blog",
    "pdaurl": "Mobile",
    "nema": "Track points",
}


@blueprint.get("/<folder>/<path:name>")
def file(folder, name):
    """`folder` is a member's, or `images`."""
    return flask.send_from_directory(config.current().web_root, f"{folder}/{name}")


@blueprint.get("/check_from_mapper.php")
def result_page():
    query = flask.request.args
    account = accounts.authenticate(query.get("ID", ""), query.get("pwd", ""))
    if not account:
        flask.abort(403)
    trip = trips.by_id(query.get("mid"))
    if not trip or trip["uid"] != str(account.uid):
        flask.abort(404)
    page = flask.render_template(
        "result.html",
        account=account,
        trip=trip,
        pages={caption: trip[key] for key, caption in PAGES.items() if trip.get(key)},
        photo_count=trips.story_count(query["mid"]),
    )
    return page, {"Cache-Control": "no-store"}  # its address holds the password
