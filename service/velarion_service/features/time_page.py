"""The time page, which tells the program that the service is there and what time it is in UTC."""

import datetime

import flask

blueprint = flask.Blueprint("time_page", __name__)


@blueprint.get("/timer.html")
def time_page():
    now = datetime.datetime.now(datetime.timezone.utc)
    return f"GT={now:%Y.%m.%d.%H.%M.%S}\n", {"Content-Type": "text/plain", "Cache-Control": "no-store"}
