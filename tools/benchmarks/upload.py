"""send the files of a 50-photo trip to the local service, and have each one confirmed"""

import contextlib
import os
import shutil
import subprocess

from benchmarks.harness import TOP, VELARION_BENCH, Job, expect

PHOTOS = 50
PHOTO_SIZES = {".JPG": 90_000, "-1.JPG": 3_000, "-2.JPG": 14_000}
OTHER_SIZES = {
    "trip.txt": 170_000,
    "trip.html": 300_000,
    "tripphoto.html": 60_000,
    "tripblog.html": 300_000,
    "trippda.html": 200_000,
    "trippda1.html": 15_000,
    "thumbnail.jpg": 12_000,
}
PASSWORD = "bench"


@contextlib.contextmanager
def service(data):
    """Yields its FTP port."""
    command = [TOP / "service/start", "--port", "0", "--ftp-port", "0", "--data", data]
    environment = {**os.environ, "VELARION_UPLOAD_FTP_PASSWORD": PASSWORD}
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, text=True) as process:
        try:
            yield int(process.stdout.readline().split("ftp=")[1])
        finally:
            process.terminate()


def trip_files(folder):
    sizes = dict(OTHER_SIZES)
    for ending, size in PHOTO_SIZES.items():
        sizes.update({f"{number}{ending}": size for number in range(1, PHOTOS + 1)})
    folder.mkdir()
    for name, size in sizes.items():
        (folder / name).write_bytes(os.urandom(size))
    return [folder / name for name in sizes]


def run(bench):
    files = trip_files(bench.folder / "trip")
    home = bench.folder / "service/ftp/www/alice"

    def check():
        for file in files:
            expect((home / file.name).read_bytes() == file.read_bytes(), f"{file.name} differs")

    with service(bench.folder / "service") as port:

        def prepare():
            shutil.rmtree(home, ignore_errors=True)
            home.mkdir()
            (bench.program_folder / "velarion-ap.ini").write_text(
                f"[Service]\nFtpPort={port}\nUploadFtpPassword={PASSWORD}\n"
            )

        names = "{" + ",".join(map(str, files)) + "}"
        address = f"ftp://127.0.0.1:{port}/www/alice/"
        ours, peer = bench.time(
            Job(
                f"velarion-bench transfer, {len(files)} files",
                [VELARION_BENCH, "transfer", "alice", *files],
                prepare,
                check,
            ),
            Job(
                "curl, the same over one connection",
                ["curl", "-sS", "--noproxy", "*", "-u", f"upload:{PASSWORD}", "-T", names, address],
                prepare,
                check,
            ),
        )
    bench.at_most("time beside curl", ours.seconds / peer.seconds, 1.5)
