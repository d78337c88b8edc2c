"""write one position into 200 photos, each replaced in one step and synced to disk"""

from benchmarks import photos
from benchmarks.harness import VELARION_BENCH, Job, expect


def run(bench):
    folder = bench.folder / "photos"

    def job(label, command):
        return Job(
            label,
            [*command, folder],
            prepare=lambda: photos.fresh_photos(folder),
            check=lambda: expect(
                photos.positions(folder) == ["-33.5 -70.25"] * photos.COUNT, "a position is wrong"
            ),
        )

    tags = ["-GPSLatitude*=-33.5", "-GPSLongitude*=-70.25"]
    ours, peer = bench.time(
        job("velarion-bench place", [VELARION_BENCH, "place", "-33.5", "-70.25"]),
        job("exiftool, without syncing", ["exiftool", "-overwrite_original", *tags]),
    )
    bench.at_most("time beside exiftool", ours.seconds / peer.seconds, 1)
