#!/usr/bin/env python3
"""Autoplays many levels headless in the sanitizer build and fails on any crash, sanitizer
report, leak or growth of memory.

    tools/endurance.py [--levels 1000] [--jobs 4] [--binary build/dev/app/chopper]

The levels are shared out among --jobs games, each playing its share in one long run
(`--autoplay --levels N`), so memory that a level leaves behind piles up where it shows.
While they play, the resident memory of each (VmRSS in /proc) is sampled twice a second
(kept in each game's folder as memory.csv with --keep).

Growth is measured per game, against its memory once it has warmed up: the allocator's
quarantine and caches, the content cache and the first scene loads fill in the first
stretch of a run and then hold. The baseline is the median of the samples between 25 %
and 50 % of the run's time, the end is the median of the last 15 %; medians, because a
scene load peaks for a moment every level. A game fails when its end is more than
--max-growth (10 %) over its baseline.

A game also fails when it exits other than 0, prints a sanitizer report (AddressSanitizer,
LeakSanitizer at exit, UndefinedBehaviorSanitizer), or ends before it played its levels.
With --max-minutes the games are asked to quit (SIGTERM, the game's normal quit) once
that time has passed, and are judged on the levels they played by then.
Exit code 0 when every game holds, 1 otherwise.
"""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")
SAMPLE_SECONDS = 0.5
BASELINE_WINDOW = (0.25, 0.50)
END_WINDOW = 0.15
# Every sanitizer report counts, and a leak check runs at exit. The quarantine of freed
# blocks grows the resident memory until it is full; it must fill within the first level
# or two, or a short run reads it as growth. A game that frees little (content read without
# an allocation per value, windows built only when shown) took half of a ten-level run to
# fill 64 MB, so it is kept small.
ASAN_OPTIONS = "detect_leaks=1:halt_on_error=0:quarantine_size_mb=16"
UBSAN_OPTIONS = "print_stacktrace=1:halt_on_error=0"


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError, ValueError):
        pass
    return None


class Game:
    def __init__(self, index, args, levels, root):
        self.index = index
        self.levels = levels
        self.data_dir = os.path.join(root, f"game{index}")
        os.makedirs(self.data_dir)
        self.report = os.path.join(self.data_dir, "report.json")
        self.stderr_path = os.path.join(self.data_dir, "stderr.txt")
        self.command = [args.binary, "--headless", "--no-render", "--autoplay", "--levels", str(levels),
                        "--seed", str(args.seed + index), "--data-dir", self.data_dir, "--report", self.report]
        if args.content:
            self.command += ["--content", args.content]
        self.samples = []  # (seconds since start, KiB)
        self.process = None
        self.started = 0.0
        self.seconds = 0.0
        self.stopped = False  # asked to quit by the time budget

    def start(self):
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [ASAN_OPTIONS, env.get("ASAN_OPTIONS", "")]))
        env["UBSAN_OPTIONS"] = ":".join(filter(None, [UBSAN_OPTIONS, env.get("UBSAN_OPTIONS", "")]))
        self.stderr = open(self.stderr_path, "wb")
        self.started = time.monotonic()
        self.process = subprocess.Popen(self.command, stdout=subprocess.DEVNULL, stderr=self.stderr, env=env)

    def sample(self):
        kib = rss_kib(self.process.pid)
        if kib is not None:
            self.samples.append((time.monotonic() - self.started, kib))

    def finish(self):
        self.seconds = time.monotonic() - self.started
        self.stderr.close()
        with open(os.path.join(self.data_dir, "memory.csv"), "w") as samples:
            samples.write("seconds,rss_kib\n")
            samples.writelines(f"{at:.1f},{kib}\n" for at, kib in self.samples)

    def growth(self):
        """(baseline KiB, end KiB, growth ratio), or None when too few samples were taken."""
        if len(self.samples) < 8:
            return None
        total = self.samples[-1][0]
        baseline = [kib for at, kib in self.samples if BASELINE_WINDOW[0] * total <= at <= BASELINE_WINDOW[1] * total]
        end = [kib for at, kib in self.samples if at >= (1.0 - END_WINDOW) * total]
        if not baseline or not end:
            return None
        start, last = statistics.median(baseline), statistics.median(end)
        return start, last, last / start - 1.0

    def problems(self, max_growth):
        found = []
        code = self.process.returncode
        if code != 0:
            found.append(f"exit code {code}" if code > 0 else f"killed by signal {-code}")
        with open(self.stderr_path, errors="replace") as stderr:
            text = stderr.read()
        reports = [line for line in text.splitlines() if SANITIZER_REPORT.search(line)]
        if reports:
            found.append(f"{len(reports)} sanitizer report line(s), first: {reports[0].strip()}")
        played = self.played()
        if played is None:
            found.append("no report was written")
        elif played < self.levels and not self.stopped:
            found.append(f"ended after {played} of {self.levels} levels")
        growth = self.growth()
        if growth is None:
            found.append("the run was too short to measure its memory")
        elif growth[2] > max_growth:
            found.append(f"memory grew {growth[2] * 100:.1f} % ({growth[0] / 1024:.0f} MB after the warm-up, "
                         f"{growth[1] / 1024:.0f} MB at the end)")
        return found

    def played(self):
        try:
            with open(self.report) as report:
                levels = json.load(report).get("levels", [])
        except (OSError, ValueError):
            return None
        return sum(1 for level in levels if level.get("ended"))

    def cleared(self):
        try:
            with open(self.report) as report:
                return sum(1 for level in json.load(report).get("levels", []) if level.get("cleared"))
        except (OSError, ValueError):
            return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=int, default=1000, help="levels in all (default 1000)")
    parser.add_argument("--jobs", type=int, default=4, help="games playing at once (default 4)")
    parser.add_argument("--binary", default="build/dev/app/chopper", help="the sanitizer build's game")
    parser.add_argument("--content", help="the content folder (default: the game's own)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the first game; the others count up")
    parser.add_argument("--max-growth", type=float, default=0.10, help="allowed growth (default 0.10)")
    parser.add_argument("--max-minutes", type=float, default=None,
                        help="ask the games to quit after this long and judge the levels played by then")
    parser.add_argument("--keep", action="store_true", help="keep the games' folders")
    args = parser.parse_args()
    if args.levels < 1 or args.jobs < 1:
        parser.error("--levels and --jobs must be 1 or more")
    if not os.access(args.binary, os.X_OK):
        parser.error(f"--binary {args.binary}: not an executable game")

    jobs = min(args.jobs, args.levels)
    root = tempfile.mkdtemp(prefix="chopper-endurance-")
    shares = [args.levels // jobs + (1 if i < args.levels % jobs else 0) for i in range(jobs)]
    games = [Game(i, args, share, root) for i, share in enumerate(shares)]
    print(f"endurance: {args.levels} levels in {jobs} games ({', '.join(map(str, shares))}), {args.binary}",
          flush=True)
    started = time.monotonic()
    for game in games:
        game.start()
    stop = threading.Event()

    def sample():
        while not stop.is_set():
            for game in games:
                if game.process.poll() is None:
                    game.sample()
            stop.wait(SAMPLE_SECONDS)

    sampler = threading.Thread(target=sample, daemon=True)
    sampler.start()
    deadline = started + args.max_minutes * 60 if args.max_minutes else None
    while any(game.process.poll() is None for game in games):
        if deadline and time.monotonic() > deadline:
            for game in games:
                if game.process.poll() is None and not game.stopped:
                    game.stopped = True
                    game.process.send_signal(signal.SIGTERM)
        time.sleep(1.0)
    for game in games:
        game.finish()
    stop.set()
    sampler.join()

    failed = False
    for game in games:
        growth = game.growth()
        peak = max((kib for _, kib in game.samples), default=0)
        memory = (f"{growth[0] / 1024:.0f} MB after the warm-up, {growth[1] / 1024:.0f} MB at the end "
                  f"({growth[2] * 100:+.1f} %), peak {peak / 1024:.0f} MB" if growth else "memory not measured")
        stopped = " (stopped by --max-minutes)" if game.stopped else ""
        print(f"game {game.index}: {game.played() or 0}/{game.levels} levels{stopped}, {game.cleared()} cleared, "
              f"{game.seconds:.0f} s, {memory}")
        for problem in game.problems(args.max_growth):
            failed = True
            print(f"game {game.index}: FAILED: {problem} (see {game.stderr_path}; run: {' '.join(game.command)})")
    played = sum(game.played() or 0 for game in games)
    print(f"endurance: {'FAILED' if failed else 'all held'}: {played} levels played in "
          f"{time.monotonic() - started:.0f} s")
    if failed or args.keep:
        print(f"endurance: the games' folders are in {root}")
    else:
        shutil.rmtree(root)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
