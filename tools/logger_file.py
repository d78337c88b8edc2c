"""Writes logger track files, for the sample trip and the benchmarks."""

import datetime
import struct
from typing import Iterable, NamedTuple

HEAD = b"ParvelleV2.00000"

# The program drops the first 30 seconds of a file and of every segment.
SETTLING = datetime.timedelta(seconds=31)


class Fix(NamedTuple):
    utc: datetime.datetime
    latitude: float
    longitude: float
    altitude: int  # metres
    knots: float


def _angle(degrees):
    whole, units = divmod(round(abs(degrees) * 600000), 600000)
    minutes, digits = divmod(units, 10000)
    return bytes([whole, minutes | (0x80 if degrees < 0 else 0), *divmod(digits, 100)])


def _record(fix, tagged=False):
    time = fix.utc
    date = (time.year - 2000) << 9 | time.month << 5 | time.day
    whole, tenths = divmod(round(fix.knots * 10), 10)
    return (
        struct.pack("<I", date << 17 | time.hour << 12 | time.minute << 6 | time.second)
        + _angle(fix.longitude)
        + _angle(fix.latitude)
        + struct.pack(">HH", fix.altitude, tagged << 15 | whole << 4 | tenths)
    )


def write(path, segments: Iterable[Iterable[Fix]]):
    """Every fix becomes a point of the track."""
    with open(path, "wb") as out:
        out.write(HEAD)
        for segment in segments:
            for number, fix in enumerate(segment):
                if number == 0:
                    out.write(_record(fix._replace(utc=fix.utc - SETTLING), tagged=True))
                out.write(_record(fix))
