"""import, split, decode and thin a track, and write its files and pages"""

from benchmarks import tracks
from benchmarks.harness import VELARION_BENCH, Job, expect


def open_job(bench, count):
    track = tracks.logger_track(bench, count)
    folder = bench.program_folder

    def check():
        points = (folder / "parvelle.csv").read_bytes().count(b"\n") - 1
        expect(points == count, f"the point CSV has {points} points")
        rows = (folder / f"{track.stem}.txt").read_bytes().count(b"\n")
        expect(2900 < rows < 3100, f"the track has {rows} rows")
        expect((folder / f"path_html/{track.stem}_path.html").exists(), "there is no page")

    return Job(f"velarion-bench open, {count:,} points", [VELARION_BENCH, "open", track], check=check)


def run(bench):
    large, small, peer = bench.time(
        open_job(bench, 1_000_000),
        open_job(bench, 100_000),
        tracks.gpx_to_kml_job(bench, 1_000_000),
    )
    bench.at_most("time beside ogr2ogr", large.seconds / peer.seconds, 1 / 3)
    bench.at_most("time for ten times the points", large.seconds / small.seconds, 12)
    bench.at_most("peak memory, MiB", large.peak_mib, 150)
