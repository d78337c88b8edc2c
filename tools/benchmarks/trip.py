"""the whole road: open a track and 200 photos, match, make copies and pages, write the geotags"""

from benchmarks import photo_copies, photos, tracks
from benchmarks.harness import VELARION_BENCH, Job, expect

POINTS = 100_000


def run(bench):
    folder = bench.folder / "photos"
    track = tracks.logger_track(bench, POINTS)

    def prepare():
        photos.fresh_photos(folder)

    def expect_positions():
        positions = photos.positions(folder)
        expect(len(set(positions) - {"-"}) == photos.COUNT, "a photo lacks a position of its own")

    def expect_trip():
        expect_positions()
        page = (bench.program_folder / f"html/{track.stem}.html").read_text()
        expect(page.count("createMarker(PhotoLatLng,'1'") == photos.COUNT, "a marker is missing")
        copies = len(list((bench.program_folder / "photo_tmp").iterdir()))
        expect(copies == 3 * photos.COUNT, f"there are {copies} copies")

    correlate = 'gpscorrelate --gps "$1" --timeadd 0 "$2"/*.JPG'
    ours, tagging, scaling = bench.time(
        Job("velarion-bench trip", [VELARION_BENCH, "trip", track, folder], prepare, expect_trip),
        Job(
            "gpscorrelate",
            ["sh", "-c", correlate, "sh", tracks.gpx_track(bench, POINTS), folder],
            prepare,
            expect_positions,
        ),
        photo_copies.vipsthumbnail_job(bench, folder),
    )
    bench.at_most("time beside the two", ours.seconds / (tagging.seconds + scaling.seconds), 0.75)
