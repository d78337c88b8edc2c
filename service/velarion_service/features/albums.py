"""The web albums: the two feeds that the program reads, and the pictures that they name.

An album is a folder of JPEG pictures in albums/<account>/<album title>/ of the data folder. The
feeds give each picture in its full size and as thumbnails with their longer side 72, 144 and 288
pixels, and the pages may ask for it at 800; every size is answered with the picture itself,
whose size a browser takes from the page.
"""

import struct
import urllib.parse
import zlib
from xml.sax.saxutils import escape

import flask

from .. import config

blueprint = flask.Blueprint("albums", __name__)

THUMBNAIL_SIZES = (72, 144, 288)
PICTURE_SIZES = {"s72", "s144", "s288", "s800"}
XML_TYPE = "application/atom+xml; charset=UTF-8"


def text(value):
    return escape(value, {"'": "&apos;", '"': "&quot;"})


def album_id(title):
    return str(zlib.crc32(title.encode()))


def folder_of(account):
    """The account's folder, found among those that exist: no name from a request is a path."""
    root = config.current().data / "albums"
    if root.is_dir():
        for folder in root.iterdir():
            if folder.is_dir() and folder.name == account:
                return folder
    return None


def albums_of(account):
    folder = folder_of(account)
    if folder is None:
        return {}
    return {album_id(album.name): album for album in sorted(folder.iterdir()) if album.is_dir()}


def pictures_of(album):
    return sorted(path for path in album.iterdir() if path.suffix.lower() in (".jpg", ".jpeg"))


def jpeg_size(path):
    """(width, height) from the frame header, or None."""
    data = path.read_bytes()
    at = 2
    while at + 9 < len(data) and data[at] == 0xFF:
        marker, length = data[at + 1], struct.unpack(">H", data[at + 2 : at + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[at + 5 : at + 9])
            return width, height
        at += 2 + length
    return None


def scaled(size, longest):
    width, height = size
    factor = longest / max(width, height)
    return max(1, round(width * factor)), max(1, round(height * factor))


def feed(account, title, entries):
    base = flask.request.host_url
    head = (
        "<?xml version='1.0' encoding='UTF-8'?>"
        "<feed xmlns='http://www.w3.org/2005/Atom' xmlns:media='http://search.yahoo.com/mrss/'>"
        f"<id>{text(base)}data/feed/api/user/{text(urllib.parse.quote(account))}</id>"
        f"<title type='text'>{text(title)}</title>"
    )
    return flask.Response(head + "".join(entries) + "</feed>", content_type=XML_TYPE)


def picture_element(name, address, size):
    width, height = size
    return f"<media:{name} url='{text(address)}' height='{height}' width='{width}'/>"


def photo_entry(address_of, number, picture):
    size = jpeg_size(picture)
    if size is None:
        return ""
    thumbnails = "".join(
        picture_element("thumbnail", address_of(f"s{longest}/"), scaled(size, longest))
        for longest in THUMBNAIL_SIZES
    )
    return (
        f"<entry><id>{number}</id><title type='text'>{text(picture.name)}</title><media:group>"
        f"{picture_element('content', address_of(''), size)}{thumbnails}</media:group></entry>"
    )


@blueprint.get("/data/feed/api/user/<account>")
def album_list(account):
    if flask.request.args.get("kind") != "album":
        flask.abort(400)
    if folder_of(account) is None:
        flask.abort(404)
    base = f"{flask.request.host_url}data/entry/api/user/{urllib.parse.quote(account)}/albumid/"
    entries = [
        f"<entry><id>{text(base + number)}</id><title type='text'>{text(album.name)}</title></entry>"
        for number, album in albums_of(account).items()
    ]
    return feed(account, account, entries)


@blueprint.get("/data/feed/api/user/<account>/albumid/<number>")
def photo_feed(account, number):
    if flask.request.args.get("kind") != "photo":
        flask.abort(400)
    album = albums_of(account).get(number)
    if album is None:
        flask.abort(404)
    folder = f"{flask.request.host_url}albums/{urllib.parse.quote(account)}/{number}/"
    entries = [
        photo_entry(lambda size: folder + size + urllib.parse.quote(picture.name), index, picture)
        for index, picture in enumerate(pictures_of(album), 1)
    ]
    return feed(account, album.name, entries)


def send_picture(account, number, name):
    album = albums_of(account).get(number)
    pictures = {picture.name: picture for picture in pictures_of(album)} if album else {}
    if name not in pictures:
        flask.abort(404)
    return flask.send_file(pictures[name], mimetype="image/jpeg")


@blueprint.get("/albums/<account>/<number>/<name>")
def full_size(account, number, name):
    return send_picture(account, number, name)


@blueprint.get("/albums/<account>/<number>/<size>/<name>")
def reduced(account, number, size, name):
    if size not in PICTURE_SIZES:
        flask.abort(404)
    return send_picture(account, number, name)
