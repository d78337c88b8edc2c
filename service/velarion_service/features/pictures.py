"""The pictures that our pages load from the service.

All are drawn as SVG, so they are sharp on every screen. The pages know them by fixed names that
end in .gif, .png or .jpg; a browser goes by the content type.
"""

import functools

import flask

from ..drawing import BLUE, GREEN, GREY, ORANGE, PANEL, PANEL_EDGE, RED, SKY, WHITE
from ..drawing import box, disc, glyph, label, panel, picture
from ..drawing import glyph_pin, pin, plain_pin, round_button, signpost
from ..icon_sets import PHOTO_MARKERS, VEHICLES

blueprint = flask.Blueprint("pictures", __name__)


def numbered_pin(colour, number):
    return pin(30, colour, lambda x, y: label(number, x, y, 16))


def handle(colour):
    return picture(16, 16, disc(8, 8, 7, colour, WHITE))


def markers():
    return {
        "S.png": signpost(GREEN, "S"),
        "E.png": signpost(RED, "E"),
        "GIS3.png": glyph_pin(28, ORANGE, "camera"),
        "GIS.png": glyph_pin(36, RED, "move"),
        "marker1.png": numbered_pin(GREEN, 1),
        "marker2.png": numbered_pin(RED, 2),
        "Newpic/secondOnC.png": handle(RED),
        "Newpic/secondOn.png": handle(BLUE),
        "mapfiles/dd-start.png": glyph_pin(30, BLUE, "move"),
        "mapfiles/marker.png": plain_pin(RED),
        "mapfiles/marker_orange.png": plain_pin(ORANGE),
        "mapfiles/marker_blue.png": plain_pin(BLUE),
        "mapfiles/marker_green.png": plain_pin(GREEN),
    }


def icon_set(prefix, icons, width):
    return {
        f"Newpic/{prefix}{number}.png": glyph_pin(width, colour, name)
        for number, (name, colour) in enumerate(icons)
    }


def logo(width, height, *background):
    middle, left = height / 2, width / 2 - 62
    return picture(
        width,
        height,
        *background,
        disc(left + 17, middle, 16, BLUE),
        glyph("route", left + 17, middle, 19),
        label("Velarion", left + 81, middle, 21),
    )


def link_button(name):
    return picture(32, 32, panel(32, 32), glyph(name, 16, 16, 17, SKY))


def read_out(name, unit):
    """The page writes the number over the right-hand part."""
    symbol = glyph(name, 19, 15, 16, SKY)
    return picture(132, 40, panel(132, 40), symbol, label(unit, 19, 30, 9, GREY))


def arrow_button(width, direction):
    return picture(width, 48, panel(width, 48), glyph(f"chevron-{direction}", width / 2, 24, 26, SKY))


def side_column():
    return {
        "Newpic/LOGO.gif": logo(132, 45),
        "Newpic/1.gif": link_button("flame"),
        "Newpic/2.gif": link_button("users"),
        "Newpic/3.gif": link_button("newspaper"),
        "Newpic/4.gif": link_button("layout-grid"),
        "Newpic/data_02.gif": picture(132, 40, panel(132, 40), glyph("timer", 19, 20, 18, SKY)),
        "Newpic/data_02-null.gif": picture(22, 22, disc(11, 11, 11, PANEL_EDGE)),
        "Newpic/data_04.gif": read_out("gauge", "km/h"),
        "Newpic/data_05.gif": read_out("mountain", "m"),
        "Newpic/data_06.gif": read_out("route", "km"),
        "Newpic/photo_01.gif": arrow_button(131, "up"),
        "Newpic/photo_02.gif": picture(131, 8, box(2, 0, 128, 8, "#0d1116")),
        "Newpic/photo_03.gif": arrow_button(131, "down"),
        "VLR1.gif": picture(
            80,
            60,
            box(0, 0, 80, 60, PANEL),
            glyph("route", 40, 22, 24, SKY),
            label("Velarion", 40, 46, 13),
        ),
    }


def replay_buttons():
    names = {"{}9.gif": 22, "Newpic/blog-{}.gif": 40, "webPage/{}6.gif": 40}
    return {
        name.format(action): round_button(size, colour, symbol)
        for name, size in names.items()
        for action, colour, symbol in [("play", GREEN, "play"), ("stop", RED, "square")]
    }


@functools.cache
def pictures():
    return {
        **markers(),
        **icon_set("play", VEHICLES, width=34),
        **icon_set("class", PHOTO_MARKERS, width=28),
        **side_column(),
        **replay_buttons(),
        "VLR.gif": logo(162, 60, panel(162, 60)),
        "left6.gif": arrow_button(48, "left"),
        "right6.gif": arrow_button(48, "right"),
        "parking.jpg": picture(24, 24, box(0, 0, 24, 24, BLUE, radius=5), label("P", 12, 12, 17)),
        "webPage/bg.gif": picture(8, 8, box(0, 0, 8, 8, "#eef3f9")),
        "favicon.ico": round_button(32, BLUE, "navigation"),
    }


def send(name):
    return pictures()[name], {"Content-Type": "image/svg+xml", "Cache-Control": "max-age=86400"}


for picture_name in pictures():
    blueprint.add_url_rule(f"/{picture_name}", view_func=send, defaults={"name": picture_name})
