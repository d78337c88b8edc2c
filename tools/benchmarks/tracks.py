"""Long tracks as inputs, each made once, and the peer that they are timed against."""

import datetime
import math

import logger_file
from benchmarks.harness import Job, expect

START = datetime.datetime(2024, 5, 1)


def fixes(count):
    """A point each second from START on, in wide loops at 10 to 20 knots."""
    for second in range(count):
        yield logger_file.Fix(
            START + datetime.timedelta(seconds=second),
            24 + 0.5 * math.sin(second / 9000),
            121 + 0.3 * math.cos(second / 7000),
            round(300 + 200 * math.sin(second / 500)),
            15 + 5 * math.sin(second / 100),
        )


def logger_track(bench, count):
    path = bench.folder / f"track{count}.pvx"
    if not path.exists():
        logger_file.write(path, [fixes(count)])
    return path


def gpx_track(bench, count):
    path = bench.folder / f"track{count}.gpx"
    if not path.exists():
        with open(path, "w") as out:
            out.write(
                '<?xml version="1.0"?>\n<gpx version="1.1" creator="bench" '
                'xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>\n'
            )
            out.writelines(
                f'<trkpt lat="{fix.latitude:.6f}" lon="{fix.longitude:.6f}">'
                f"<ele>{fix.altitude}</ele><time>{fix.utc.isoformat()}Z</time></trkpt>\n"
                for fix in fixes(count)
            )
            out.write("</trkseg></trk></gpx>\n")
    return path


def gpx_to_kml_job(bench, count):
    kml = bench.program_folder / "line.kml"
    return Job(
        f"ogr2ogr, GPX of {count:,} points to KML",
        ["ogr2ogr", "-f", "KML", kml, gpx_track(bench, count), "tracks"],
        check=lambda: expect(kml.read_text().count(",") >= count, "the KML line is short"),
    )
