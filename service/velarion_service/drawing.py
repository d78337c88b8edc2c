"""The shapes that the service's pictures are made of, as SVG. Glyphs come from Lucide."""

import functools
import re

from .config import NODE_MODULES

BLUE = "#1f6fd0"
GREEN = "#1e9e55"
RED = "#dc3a34"
ORANGE = "#f08a1c"
PURPLE = "#7a4fd0"
TEAL = "#128a94"
WHITE = "#ffffff"

# For the black pages.
PANEL = "#1b2129"
PANEL_EDGE = "#36414e"
SKY = "#6db8ff"
GREY = "#9aa7b5"


def picture(width, height, *shapes):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
        f' viewBox="0 0 {width} {height}">{"".join(shapes)}</svg>'
    )


@functools.cache
def _glyph_strokes(name):
    source = (NODE_MODULES / f"lucide-static/icons/{name}.svg").read_text(encoding="utf-8")
    return re.search(r"<svg[^>]*>(.*)</svg>", source, re.DOTALL)[1]


def glyph(name, x, y, size, colour=WHITE, fill="none"):
    """Centred on (x, y)."""
    return (
        f'<g transform="translate({x - size / 2} {y - size / 2}) scale({size / 24})"'
        f' fill="{fill}" stroke="{colour}" stroke-width="2" stroke-linecap="round"'
        f' stroke-linejoin="round">{_glyph_strokes(name)}</g>'
    )


def label(text, x, y, size, colour=WHITE):
    """Centred on (x, y)."""
    return (
        f'<text x="{x}" y="{y + 0.36 * size}" font-family="Arial, Liberation Sans, sans-serif"'
        f' font-size="{size}" font-weight="bold" text-anchor="middle" fill="{colour}">{text}</text>'
    )


def box(x, y, width, height, fill, edge="none", radius=0):
    return (
        f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"'
        f' fill="{fill}" stroke="{edge}"/>'
    )


def disc(x, y, radius, fill, edge="none"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="{edge}" stroke-width="2"/>'


def panel(width, height):
    return box(1.5, 1.5, width - 3, height - 3, PANEL, PANEL_EDGE, radius=7)


def pin(width, colour, emblem):
    """A marker that stands on the middle of its lower edge. `emblem(x, y)` draws into its head."""
    middle, radius, height = width / 2, width / 2 - 1, round(1.25 * width)
    outline = (
        f"M{middle} {height - 1} l{-0.72 * radius} {middle + 0.7 * radius - height + 1}"
        f" a{radius} {radius} 0 1 1 {1.44 * radius} 0 z"
    )
    body = (
        f'<path d="{outline}" fill="{colour}" stroke="{WHITE}" stroke-width="1.5"'
        ' stroke-linejoin="round"/>'
    )
    return picture(width, height, body, emblem(middle, middle + 0.5))


def glyph_pin(width, colour, name):
    return pin(width, colour, lambda x, y: glyph(name, x, y, 0.58 * width))


def plain_pin(colour):
    return pin(26, colour, lambda x, y: disc(x, y, 4.5, WHITE))


def signpost(colour, text):
    """Tall enough to show above a vehicle or a photo that stands on the same spot."""
    post = box(11.5, 20, 3, 44, colour, WHITE, radius=1.5)
    return picture(26, 64, post, disc(13, 13, 12, colour, WHITE), label(text, 13, 13, 14))


def round_button(size, colour, name):
    middle = size / 2
    symbol = glyph(name, middle, middle, 0.46 * size, fill=WHITE)
    return picture(size, size, disc(middle, middle, middle, colour), symbol)
