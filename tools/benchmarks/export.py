"""decode a track and write all its points as GPX"""

from benchmarks import tracks
from benchmarks.harness import VELARION_BENCH, Job, expect

POINTS = 1_000_000
GPX = "3"  # its item in the list of formats


def run(bench):
    gpx = bench.program_folder / "track.gpx"
    ours, peer = bench.time(
        Job(
            f"velarion-bench export, {POINTS:,} points",
            [VELARION_BENCH, "export", GPX, tracks.logger_track(bench, POINTS), gpx],
            check=lambda: expect(gpx.read_bytes().count(b"<trkpt ") == POINTS, "points are missing"),
        ),
        tracks.gpx_to_kml_job(bench, POINTS),
    )
    bench.at_most("time beside ogr2ogr", ours.seconds / peer.seconds, 1 / 2)
    bench.at_most("peak memory, MiB", ours.peak_mib, 150)
