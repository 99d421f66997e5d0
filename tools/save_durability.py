#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments around its quit save, round after round,
and checks after each kill that the save store is whole and holds the last committed
progress record exactly.

    tools/save_durability.py [--rounds 1000] [--binary build/release/app/chopper]

Before each round the progress record is rewritten (outside the game) with a round number
in the coins and in a field the game does not declare, in a layout of its own and with
`saved_at` set to the round's tag. The game loads it and, at its quit save, writes the
same record back in its own layout with its own time. After the kill the store must pass
`PRAGMA integrity_check` and hold either the round's text byte for byte (the kill came
before the game's commit) or the game's rewrite of exactly the same record (after it);
anything else, a torn or older record or a store the game would set aside, fails.
Exit code 0 when every round holds, 1 otherwise.
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KEY = "SaveData"
MARKER = "_durabilityRound"


def game_command(binary, data_dir, frames):
    return [binary, "--headless", "--no-render", "--frames", str(frames), "--data-dir", data_dir]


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


def check_round(store, expected, tag):
    """Empty when the store holds the round's record exactly; else what is wrong."""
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
    if stored != expected:
        changed = sorted(k for k in set(stored) | set(expected) if stored.get(k) != expected.get(k))
        return None, f"the game's record differs in {changed}"
    return True, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--binary", default="build/release/app/chopper")
    parser.add_argument("--frames", type=int, default=30, help="frames of each run before its quit save")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill times (default: random)")
    parser.add_argument("--keep", action="store_true", help="keep the data folder of a failed round")
    args = parser.parse_args()
    if args.rounds < 1 or args.frames < 1:
        parser.error("--rounds and --frames must be at least 1")
    if not os.access(args.binary, os.X_OK):
        parser.error(f"--binary {args.binary}: not an executable")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)

    data_dir = tempfile.mkdtemp(prefix="chopper-durability-")
    store = os.path.join(data_dir, "save.db")
    command = game_command(args.binary, data_dir, args.frames)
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

    committed = before = finished = 0
    started = time.monotonic()
    for round_number in range(1, args.rounds + 1):
        expected = dict(base, _storedCoin=round_number, **{MARKER: round_number})
        tag = f"round-{round_number}"
        write_record(store, expected, tag)
        # Most kills fall in the last tenth of a run, where it saves; the rest anywhere.
        if rng.random() < 0.75:
            delay = rng.uniform(0.85, 1.05) * run_time
        else:
            delay = rng.uniform(0.0, run_time)
        game = subprocess.Popen(command, **quiet)
        time.sleep(delay)
        if game.poll() is None:
            os.kill(game.pid, signal.SIGKILL)
        else:
            finished += 1
        game.wait()
        saved, problem = check_round(store, expected, tag)
        damaged = [name for name in os.listdir(data_dir) if name.startswith("save.damaged")]
        if not problem and damaged:
            problem = f"the game set the store aside: {damaged}"
        if problem:
            print(f"save durability: round {round_number} (seed {seed}, kill after {delay:.3f} s): {problem}",
                  file=sys.stderr)
            if args.keep:
                print(f"save durability: the data folder is kept in {data_dir}", file=sys.stderr)
            else:
                shutil.rmtree(data_dir, ignore_errors=True)
            return 1
        committed += saved
        before += not saved

    shutil.rmtree(data_dir, ignore_errors=True)
    print(f"save durability: {args.rounds} rounds held (seed {seed}): the game's commit was there after "
          f"{committed}, the record before it after {before}; {finished} runs ended before the kill; "
          f"a run lasts {run_time:.2f} s; {time.monotonic() - started:.1f} s in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
