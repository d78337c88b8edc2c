"""Photo-like JPEGs of 12 megapixels and about 4 MB as inputs, with a time and no position."""

import datetime
import functools
import io
import os
import random
import shutil
import subprocess

from PIL import Image

from benchmarks import tracks

COUNT = 200
INTERVAL = datetime.timedelta(seconds=60)
SIZE = (4000, 3000)
SCENES = 4  # the photos take turns at these, since making one takes seconds
# (pixels to a blotch, share): large shapes, texture and sensor noise
LAYERS = [(60, 0.25), (12, 0.16), (3, 0.10), (1, 0.035)]
MAKE, MODEL, EXIF_DIRECTORY, DATE_TIME_ORIGINAL = 271, 272, 34665, 36867


def blotches(chance, mode, pixels):
    size = (SIZE[0] // pixels, SIZE[1] // pixels)
    noise = Image.frombytes(mode, size, chance.randbytes(size[0] * size[1] * len(mode)))
    return noise.resize(SIZE, Image.BICUBIC).convert("RGB")


@functools.cache
def scene(seed):
    chance = random.Random(seed)
    picture = blotches(chance, "RGB", 500)
    for pixels, share in LAYERS:
        layer = blotches(chance, "RGB" if pixels > 3 else "L", pixels)
        picture = Image.blend(picture, layer, share)
    jpeg = io.BytesIO()
    picture.save(jpeg, "JPEG", quality=94)
    return jpeg.getvalue()


def with_capture_time(jpeg, time):
    exif = Image.Exif()
    exif.update({MAKE: "Bench", MODEL: "Twelve"})
    exif[EXIF_DIRECTORY] = {DATE_TIME_ORIGINAL: time.strftime("%Y:%m:%d %H:%M:%S")}
    payload = exif.tobytes()
    return jpeg[:2] + b"\xff\xe1" + (len(payload) + 2).to_bytes(2, "big") + payload + jpeg[2:]


def fresh_photos(folder, count=COUNT, interval=INTERVAL):
    """Fills `folder` anew with IMG_0001.JPG and so on, taken `interval` apart from the start of
    the tracks on, by a camera that is set to UTC. They are on disk before any clock starts."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    for i in range(count):
        photo = with_capture_time(scene(i % SCENES), tracks.START + i * interval)
        (folder / f"IMG_{i + 1:04}.JPG").write_bytes(photo)
    os.sync()
    return folder


def positions(folder):
    """As ExifTool reads them, in name order: "24.5 121.25", or "-" for none."""
    command = ["exiftool", "-q", "-n", "-T", "-fileOrder", "FileName", "-GPSPosition", folder]
    return subprocess.run(command, capture_output=True, text=True).stdout.splitlines()
