#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, round after round, and
checks after each kill that the save store is whole and holds the last committed progress
record exactly.

    tools/save_durability.py [--rounds 1000] [--binary build/release/app/chopper]
                             [--level-share 0.2]

Two kinds of round. A quit round runs a short headless game and kills it around its quit
save. A level round (--level-share of the rounds) lets the bot play the first level and
kills the game inside the save before the main scene reloads: the store's write-ahead
log is watched (inotify), and the kill lands a random moment after the save starts
writing, within about twice the time a save takes to write. What a level round's save
holds is learnt once from a whole reference run: the bot plays the same way every time.

Before each round the progress record is rewritten (outside the game) with a round number
in the coins and in a field the game does not declare, in a layout of its own and with
`saved_at` set to the round's tag. The game loads it and, at its quit save, writes the
same record back in its own layout with its own time. After the kill the store must pass
`PRAGMA integrity_check` and hold either the round's text byte for byte (the kill came
before the game's commit) or the game's rewrite of exactly the same record (after it);
anything else, a torn or older record or a store the game would set aside, fails. A level
round's game record must be exactly the reference run's, with the round's number.
Exit code 0 when every round holds, 1 otherwise.
"""

import argparse
import ctypes
import json
import os
import random
import select
import shutil
import struct
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KEY = "SaveData"
MARKER = "_durabilityRound"
LEVEL_TIMEOUT = 600  # seconds a sanitizer build may take to play the first level


def game_command(binary, data_dir, frames, content):
    return [binary, "--headless", "--no-render", "--frames", str(frames), "--data-dir", data_dir] + content


def level_command(binary, data_dir, content):
    # Two levels, so the first one's end reloads the main scene (and saves before it).
    return [binary, "--headless", "--no-render", "--autoplay", "--levels", "2", "--seed", "1",
            "--data-dir", data_dir] + content


class StoreWrites:
    """Tells when the store's files are written, through inotify on the data folder."""
    IN_MODIFY = 0x2
    HEADER = struct.Struct("iIII")
    # A save writes the write-ahead log (and a checkpoint the database); the shared-memory
    # index is written by every reader, this script's own included.
    STORE_FILES = ("save.db-wal", "save.db")

    def __init__(self, data_dir):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, data_dir.encode(), self.IN_MODIFY) < 0:
            raise OSError(ctypes.get_errno(), "inotify on " + data_dir)

    def close(self):
        os.close(self.fd)

    def drain(self):
        """The names of the files written since the last call."""
        names = []
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return names
            at = 0
            while at < len(data):
                _, _, _, length = self.HEADER.unpack_from(data, at)
                at += self.HEADER.size
                names.append(data[at:at + length].rstrip(b"\0").decode())
                at += length

    def wait_for_store_write(self, game, timeout):
        """The monotonic time of the store's next write, or None when the game ends or the
        time passes first."""
        deadline = time.monotonic() + timeout
        while game.poll() is None and time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready and any(name in self.STORE_FILES for name in self.drain()):
                return time.monotonic()
        return None


def open_store(path):
    return sqlite3.connect(path, timeout=10, isolation_level=None)


def read_record(path):
    with open_store(path) as db:
        check = db.execute("PRAGMA integrity_check").fetchall()
        row = db.execute("SELECT value, saved_at FROM records WHERE key = ?", (KEY,)).fetchone()
    db.close()
    return check, row


def write_record(path, record, tag):
    db = open_store(path)
    db.execute("BEGIN IMMEDIATE")
    db.execute("UPDATE records SET value = ?, saved_at = ? WHERE key = ?",
               (json.dumps(record, indent=1, sort_keys=True), tag, KEY))
    db.execute("COMMIT")
    db.close()


def check_round(store, expected, tag, game_expected=None):
    """(whether the game's commit was there, what is wrong or empty). Before the game's
    commit the store holds the round's text; after it, the game's record of `game_expected`
    (the round's own record for a quit save)."""
    game_expected = expected if game_expected is None else game_expected
    try:
        check, row = read_record(store)
    except sqlite3.DatabaseError as error:
        return None, f"the store cannot be read: {error}"
    if check != [("ok",)]:
        return None, f"integrity check: {check}"
    if row is None:
        return None, "the progress record is gone"
    value, saved_at = row
    if saved_at == tag:
        if value != json.dumps(expected, indent=1, sort_keys=True):
            return None, "the round's record was changed without the game's commit"
        return False, ""
    try:
        stored = json.loads(value)
    except ValueError as error:
        return None, f"the game's record is not whole JSON: {error}"
    if stored != game_expected:
        changed = sorted(k for k in set(stored) | set(game_expected) if stored.get(k) != game_expected.get(k))
        return None, f"the game's record differs in {changed}"
    return True, ""


def learn_level_save(binary, data_dir, store, base, quiet, content):
    """Plays the bot's reference run up to the save at its first level's end. Returns the
    record it saved, the seconds from the start to that save's first write and the seconds
    from there until its commit could be read, or what went wrong as text."""
    tag = "reference"
    write_record(store, dict(base, **{MARKER: 0}), tag)
    watcher = StoreWrites(data_dir)
    watcher.drain()
    start = time.monotonic()
    game = subprocess.Popen(level_command(binary, data_dir, content), **quiet)
    found = None
    try:
        # A write that no new progress record follows within a second saved something else.
        while found is None:
            first = watcher.wait_for_store_write(game, LEVEL_TIMEOUT)
            if first is None:
                return f"the bot's level run saved no progress within {LEVEL_TIMEOUT} s: {' '.join(game.args)}"
            while time.monotonic() < first + 1.0:
                row = read_record(store)[1]
                if row is not None and row[1] != tag:
                    found = json.loads(row[0]), first - start, time.monotonic() - first
                    break
            watcher.drain()
    finally:
        if game.poll() is None:
            os.kill(game.pid, signal.SIGKILL)
        game.wait()
        watcher.close()
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--binary", default="build/release/app/chopper")
    parser.add_argument("--frames", type=int, default=30, help="frames of each run before its quit save")
    parser.add_argument("--level-share", type=float, default=0.2,
                        help="share of the rounds killed in the save at a level's end (default 0.2)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill times (default: random)")
    parser.add_argument("--content", help="the content folder (default: the game's own)")
    parser.add_argument("--keep", action="store_true", help="keep the data folder of a failed round")
    args = parser.parse_args()
    if args.rounds < 1 or args.frames < 1:
        parser.error("--rounds and --frames must be at least 1")
    if not 0.0 <= args.level_share <= 1.0:
        parser.error("--level-share must be from 0 to 1")
    if not os.access(args.binary, os.X_OK):
        parser.error(f"--binary {args.binary}: not an executable")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)

    data_dir = tempfile.mkdtemp(prefix="chopper-durability-")
    store = os.path.join(data_dir, "save.db")
    content = ["--content", args.content] if args.content else []
    command = game_command(args.binary, data_dir, args.frames, content)
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}

    # A first whole run creates the store and shows how long a run lasts up to its save.
    durations = []
    for _ in range(3):
        start = time.monotonic()
        if subprocess.run(command, **quiet).returncode != 0:
            print(f"save durability: the game does not run: {' '.join(command)}", file=sys.stderr)
            return 1
        durations.append(time.monotonic() - start)
    run_time = min(durations)
    _, row = read_record(store)
    if row is None:
        print("save durability: a whole run saved no progress record", file=sys.stderr)
        return 1
    base = json.loads(row[0])

    level_rounds = sum(rng.random() < args.level_share for _ in range(args.rounds))
    level_picks = set(rng.sample(range(1, args.rounds + 1), level_rounds))
    if level_picks:
        learnt = learn_level_save(args.binary, data_dir, store, base, quiet, content)
        if isinstance(learnt, str):
            print(f"save durability: {learnt}", file=sys.stderr)
            return 1
        level_record, level_save_at, commit_time = learnt
        watcher = StoreWrites(data_dir)

    counts = {"quit": [0, 0], "level": [0, 0]}  # the game's commit there, the record before it
    finished = 0
    started = time.monotonic()
    for round_number in range(1, args.rounds + 1):
        tag = f"round-{round_number}"
        at_level = round_number in level_picks
        if at_level:
            expected = dict(base, **{MARKER: round_number})
            game_expected = dict(level_record, **{MARKER: round_number})
            write_record(store, expected, tag)
            watcher.drain()
            game = subprocess.Popen(level_command(args.binary, data_dir, content), **quiet)
            writing = watcher.wait_for_store_write(game, 2 * level_save_at + LEVEL_TIMEOUT)
            # From the save's first write to twice the time its commit took to show: inside
            # the commit and just past it.
            delay = rng.uniform(0.0, 2 * commit_time)
            if writing is not None:
                time.sleep(delay)
            moment = f"{delay * 1000:.2f} ms into the level's save" if writing else "no level save seen"
        else:
            expected = dict(base, _storedCoin=round_number, **{MARKER: round_number})
            game_expected = expected
            write_record(store, expected, tag)
            # Most kills fall in the last tenth of a run, where it saves; the rest anywhere.
            if rng.random() < 0.75:
                delay = rng.uniform(0.85, 1.05) * run_time
            else:
                delay = rng.uniform(0.0, run_time)
            game = subprocess.Popen(command, **quiet)
            time.sleep(delay)
            moment = f"kill after {delay:.3f} s"
        if game.poll() is None:
            os.kill(game.pid, signal.SIGKILL)
        else:
            finished += 1
        game.wait()
        saved, problem = check_round(store, expected, tag, game_expected)
        if at_level and writing is None and not problem:
            problem = "the bot's run did not save at its level's end"
        damaged = [name for name in os.listdir(data_dir) if name.startswith("save.damaged")]
        if not problem and damaged:
            problem = f"the game set the store aside: {damaged}"
        if problem:
            print(f"save durability: round {round_number} (seed {seed}, {moment}): {problem}", file=sys.stderr)
            if args.keep:
                print(f"save durability: the data folder is kept in {data_dir}", file=sys.stderr)
            else:
                shutil.rmtree(data_dir, ignore_errors=True)
            return 1
        counts["level" if at_level else "quit"][0 if saved else 1] += 1

    shutil.rmtree(data_dir, ignore_errors=True)
    quit_rounds = args.rounds - level_rounds
    print(f"save durability: {args.rounds} rounds held (seed {seed}). {quit_rounds} at the quit save: the "
          f"game's commit was there after {counts['quit'][0]}, the record before it after {counts['quit'][1]}; "
          f"{finished} runs ended before the kill; a run lasts {run_time:.2f} s.")
    if level_rounds:
        print(f"save durability: {level_rounds} in the save at a level's end ({level_save_at:.1f} s into the "
              f"run, its commit showed {commit_time * 1000:.1f} ms after its first write): the game's commit was there after "
              f"{counts['level'][0]}, the record before it after {counts['level'][1]}.")
    print(f"save durability: {time.monotonic() - started:.1f} s in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
