"""Runs programs as whole processes, and prints what they took."""

import os
import pathlib
import shutil
import statistics
import subprocess
import time
from typing import Callable, NamedTuple, Optional

TOP = pathlib.Path(__file__).resolve().parents[2]
VELARION_BENCH = TOP / "build/bin/velarion-bench"
ROUNDS = 5


class WrongResult(Exception):
    """A job failed, or its output is wrong; its time then means nothing."""


def expect(holds, what):
    if not holds:
        raise WrongResult(what)


class Job(NamedTuple):
    label: str
    command: list
    prepare: Optional[Callable] = None  # before each run, not timed
    check: Optional[Callable] = None  # after each run; it calls expect


class Timing(NamedTuple):
    seconds: float  # the medians of the rounds
    cpu_seconds: float
    peak_mib: float  # the largest of the rounds


class Bench:
    """`folder` holds the inputs for the whole of ./bench. Every run of a job finds
    `program_folder` empty but for what its `prepare` puts there."""

    def __init__(self, folder):
        self.folder = folder
        self.program_folder = folder / "data/velarion-ap"
        self.missed = 0

    def time(self, *jobs):
        """The jobs take turns, so that a busy machine slows all of them alike."""
        rounds = [[self._run(job) for job in jobs] for _ in range(ROUNDS)]
        timings = []
        for job, runs in zip(jobs, zip(*rounds)):
            seconds, cpu_seconds, peaks = zip(*runs)
            timing = Timing(statistics.median(seconds), statistics.median(cpu_seconds), max(peaks))
            print(
                f"  {job.label:<44}{timing.seconds:7.2f} s{timing.cpu_seconds:7.2f} s CPU"
                f"{timing.peak_mib:6.0f} MiB"
            )
            timings.append(timing)
        return timings

    def at_most(self, label, value, limit):
        met = value <= limit
        self.missed += not met
        print(f"  {label:<44}{value:7.2f}   at most {limit:.4g}: {'ok' if met else 'MISSED'}")

    def _run(self, job):
        shutil.rmtree(self.program_folder, ignore_errors=True)
        self.program_folder.mkdir(parents=True)
        if job.prepare:
            job.prepare()

        # A child of this process would count this one's memory as its own peak.
        usage = self.folder / "usage"
        start = time.perf_counter()
        process = subprocess.run(
            ["/usr/bin/time", "-o", usage, "-f", "%U %S %M", *job.command],
            env={**os.environ, "XDG_DATA_HOME": str(self.program_folder.parent)},
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        seconds = time.perf_counter() - start
        expect(process.returncode == 0, f"{job.label}: {process.stderr.strip()}")
        if job.check:
            job.check()
        user, system, peak_kib = map(float, usage.read_text().split())
        return Timing(seconds, user + system, peak_kib / 1024)
