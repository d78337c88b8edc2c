"""make the three reduced copies of 200 photos"""

import collections

from PIL import Image

from benchmarks import photos
from benchmarks.harness import VELARION_BENCH, Job, expect


def expect_sizes(folder, sizes):
    found = collections.Counter(Image.open(file).size for file in folder.iterdir())
    expect(found == dict.fromkeys(sizes, photos.COUNT), f"the copies are {dict(found)}")


def vipsthumbnail_job(bench, folder):
    out = bench.program_folder
    thumbnails = (
        f'printf "%s\\0" "$1"/*.JPG | xargs -0 -P 8 -n {photos.COUNT // 8}'
        ' vipsthumbnail --size 640x480 -o "$2/%s.jpg"'
    )
    return Job(
        "8 vipsthumbnail processes, one size",
        ["sh", "-c", thumbnails, "sh", folder, out],
        check=lambda: expect_sizes(out, [(640, 480)]),
    )


def run(bench):
    folder = photos.fresh_photos(bench.folder / "photos")
    copies = bench.program_folder / "photo_tmp"
    ours, peer = bench.time(
        Job(
            "velarion-bench copies, three sizes",
            [VELARION_BENCH, "copies", folder],
            check=lambda: expect_sizes(copies, [(639, 479), (80, 60), (220, 165)]),
        ),
        vipsthumbnail_job(bench, folder),
    )
    bench.at_most("time beside vipsthumbnail", ours.seconds / peer.seconds, 0.8)
    bench.at_most("peak memory, MiB", ours.peak_mib, 400)
