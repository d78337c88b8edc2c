"""The icons of the program's two choosers, as (glyph, colour), in the order of their numbers.

Photos' tag pages store these numbers, so add only at the end. Then run tools/draw-icons, and name
the new icon in src/trip/map/icon_sets.cpp and in the language files.
"""

from .drawing import BLUE, GREEN, ORANGE, PURPLE, RED, TEAL

VEHICLES = [
    ("car", BLUE),
    ("footprints", GREEN),
    ("bike", GREEN),
    ("motorbike", BLUE),
    ("bus", BLUE),
    ("truck", BLUE),
    ("train-front", PURPLE),
    ("ship", TEAL),
    ("sailboat", TEAL),
    ("plane", PURPLE),
]

PHOTO_MARKERS = [
    ("camera", ORANGE),
    ("mountain-snow", GREEN),
    ("trees", GREEN),
    ("waves", TEAL),
    ("landmark", PURPLE),
    ("utensils", RED),
    ("coffee", RED),
    ("bed", BLUE),
    ("tent", GREEN),
    ("shopping-bag", PURPLE),
    ("users", BLUE),
    ("star", ORANGE),
]
