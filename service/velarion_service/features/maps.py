"""The map API: the script that our pages load, and the outlines, tiles and places that it uses."""

import dataclasses
import json

import flask

from ..config import NODE_MODULES, SERVICE_FOLDER
from ..upstream import Upstream

blueprint = flask.Blueprint("maps", __name__)

LIBRARIES = ["leaflet/dist/leaflet.js", "topojson-client/dist/topojson-client.min.js"]
MAP_LAYER = SERVICE_FOLDER / "map_layer"
# They share one scope, and each may use those before it.
MODULES = "events geometry atlas outline_layer controls map marker shapes geocoder version2 names"

ONE_DAY = 24 * 3600


@dataclasses.dataclass(frozen=True)
class Tiles:
    server: Upstream
    attribution: str
    max_zoom: int


OPEN_STREET_MAP = '© <a href="https://www.openstreetmap.org/copyright">OpenStreetMap</a> contributors'
ESRI = "https://server.arcgisonline.com/ArcGIS/rest/services/%s/MapServer/tile/{z}/{y}/{x}"

STREETS = Tiles(
    Upstream("streets", "https://tile.openstreetmap.org/{z}/{x}/{y}.png", "image/"),
    OPEN_STREET_MAP,
    max_zoom=19,
)
IMAGERY = Tiles(
    Upstream("imagery", ESRI % "World_Imagery", "image/"),
    "© Esri, Maxar, Earthstar Geographics",
    max_zoom=18,
)
LABELS = Tiles(
    Upstream("labels", ESRI % "Reference/World_Boundaries_and_Places", "image/"),
    "© Esri, HERE, Garmin",
    max_zoom=18,
)
RELIEF = Tiles(
    Upstream("relief", "https://tile.opentopomap.org/{z}/{x}/{y}.png", "image/"),
    OPEN_STREET_MAP + ', SRTM, <a href="https://opentopomap.org">OpenTopoMap</a> (CC-BY-SA)',
    max_zoom=17,
)
MAP_TYPES = {
    "roadmap": [STREETS],
    "satellite": [IMAGERY],
    "hybrid": [IMAGERY, LABELS],
    "terrain": [RELIEF],
}
TILES_BY_NAME = {tiles.server.name: tiles for layers in MAP_TYPES.values() for tiles in layers}

GEOCODER = Upstream(
    "geocoder",
    "https://nominatim.openstreetmap.org/search?format=jsonv2&limit=5&q={address}",
    "application/json",
)


@blueprint.after_request
def open_to_page_files(response):
    response.access_control_allow_origin = "*"
    return response


def tile_settings():
    return {
        map_type: [
            {"name": tiles.server.name, "attribution": tiles.attribution, "maxZoom": tiles.max_zoom}
            for tiles in layers
            if tiles.server.may_be_asked()
        ]
        for map_type, layers in MAP_TYPES.items()
    }


def read_all(files):
    return "\n".join(file.read_text(encoding="utf-8") for file in files)


@blueprint.get("/maps/api/js")
@blueprint.get("/maps")  # where version-2 pages look for it
def script():
    """One classic script, so that its names exist before the page's next script runs."""
    style = read_all([NODE_MODULES / "leaflet/dist/leaflet.css", MAP_LAYER / "map.css"])
    text = f"""{read_all(NODE_MODULES / library for library in LIBRARIES)}
(() => {{
"use strict";
const L = window.L.noConflict();
const SERVICE = new URL("/", document.currentScript.src).href;
const TILES = {json.dumps(tile_settings())};
const STYLE = {json.dumps(style)};
{read_all(MAP_LAYER / f"{module}.js" for module in MODULES.split())}
}})();
"""
    return text, {"Content-Type": "text/javascript; charset=utf-8"}


@blueprint.get("/maps/countries-<any('50m', '10m'):scale>.json")
def countries(scale):
    return flask.send_file(NODE_MODULES / f"world-atlas/countries-{scale}.json", max_age=ONE_DAY)


@blueprint.get("/maps/tiles/<name>/<int:z>/<int:x>/<int:y>")
def tile(name, z, x, y):
    tiles = TILES_BY_NAME.get(name)
    if not tiles or z > tiles.max_zoom or max(x, y) >= 2**z:
        flask.abort(404)
    picture = tiles.server.get(z=z, x=x, y=y)
    if not picture:
        return "", 204, {"Cache-Control": "no-store"}  # the outlines show through
    kind = "jpeg" if picture.startswith(b"\xff\xd8") else "png"
    return picture, {"Content-Type": f"image/{kind}", "Cache-Control": f"max-age={ONE_DAY}"}


@blueprint.get("/maps/geocode")
def geocode():
    """The places that match `address`, best first; null when the search could not be made."""
    address = flask.request.args.get("address", "").strip()
    try:
        places = json.loads(GEOCODER.get(address=address)) if address else []
        return [
            {"name": place["display_name"], "lat": float(place["lat"]), "lng": float(place["lon"])}
            for place in places
        ]
    except (KeyError, TypeError, ValueError):
        return flask.jsonify(None)
