"""open a track and 200 photos, match them and write the geotags, each photo replaced and synced"""

import datetime
import io
import os
import shutil

from PIL import Image

from benchmarks import photos, tracks
from benchmarks.harness import VELARION_BENCH, Job, expect

POINTS = 100_000
SMALL_INTERVAL = datetime.timedelta(seconds=10)


def small_photos(folder, count):
    """`count` photos of 160x120, ten seconds apart, by a camera that is set to UTC."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    jpeg = io.BytesIO()
    Image.new("RGB", (160, 120), (90, 140, 200)).save(jpeg, "JPEG", quality=80)
    for i in range(count):
        photo = photos.with_capture_time(jpeg.getvalue(), tracks.START + i * SMALL_INTERVAL)
        (folder / f"IMG_{i + 1:04}.JPG").write_bytes(photo)
    os.sync()


def expect_own_positions(folder, count):
    positions = photos.positions(folder)
    expect(len(positions) == count and "-" not in positions, "a photo has no position")
    expect(len(set(positions)) == count, "two photos share a position")


def run(bench):
    track = tracks.logger_track(bench, POINTS)
    folder = bench.folder / "photos"
    correlate = 'gpscorrelate --gps "$1" --timeadd 0 "$2"/*.JPG'

    def large_job(label, command):
        return Job(
            label,
            command,
            prepare=lambda: photos.fresh_photos(folder),
            check=lambda: expect_own_positions(folder, photos.COUNT),
        )

    ours, peer = bench.time(
        large_job("velarion-bench geotag", [VELARION_BENCH, "geotag", track, folder]),
        large_job(
            "gpscorrelate", ["sh", "-c", correlate, "sh", tracks.gpx_track(bench, POINTS), folder]
        ),
    )
    bench.at_most("time beside gpscorrelate", ours.seconds / peer.seconds, 0.5)
    bench.at_most("peak memory, MiB", ours.peak_mib, 150)

    def small_job(count):
        small = bench.folder / f"small{count}"
        return Job(
            f"velarion-bench geotag, {count:,} small photos",
            [VELARION_BENCH, "geotag", track, small],
            prepare=lambda: small_photos(small, count),
            check=lambda: expect_own_positions(small, count),
        )

    many, few = bench.time(small_job(5000), small_job(500))
    bench.at_most("time for ten times the photos", many.seconds / few.seconds, 12)
