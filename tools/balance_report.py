#!/usr/bin/python3
"""Plays every shipped level with the autoplay bot over several seeds and reports how the
levels hold up: a CSV of each run and a plot of the clear rate and the mean duration per
level, for designers tuning the level rows.

    tools/balance_report.py [--binary build/release/app/chopper] [--seeds 8] [--jobs N]
                            [--csv docs/balance.csv] [--plot docs/balance.png]

Each run is `chopper --headless --no-render --autoplay --level L --levels 1 --seed S` in a
data folder of its own, so every level starts from a fresh record with the levels before it
cleared. The per-level results come from the run's --report. A level that has not ended
after --max-seconds of game time counts as not cleared. The plot needs python3-matplotlib
(Debian); without it only the CSV and the table are written.
Exit code 0 when every run finished, 1 when a run failed or its report could not be read.
"""

import argparse
import csv
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def level_count(content_dir):
    with open(os.path.join(content_dir, "settings", "LevelSetting.json"), encoding="utf-8") as f:
        text = "\n".join(line for line in f if not line.lstrip().startswith("//"))
    return len(json.loads(text)["_settings"])


def play(binary, level, seed, max_seconds):
    data_dir = tempfile.mkdtemp(prefix=f"chopper-balance-{level}-{seed}-")
    report = os.path.join(data_dir, "report.json")
    try:
        run = subprocess.run(
            [binary, "--headless", "--no-render", "--autoplay", "--level", str(level), "--levels", "1",
             "--seed", str(seed), "--game-seconds", str(max_seconds), "--data-dir", data_dir,
             "--report", report],
            capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            return {"level": level, "seed": seed, "error": run.stderr.strip() or f"exit {run.returncode}"}
        with open(report, encoding="utf-8") as f:
            played = json.load(f).get("levels", [])
        result = played[0] if played else {"ended": False, "cleared": False, "phasesWon": 0, "gameSeconds": 0.0}
        return {"level": level, "seed": seed, "cleared": bool(result["cleared"]),
                "phases_won": int(result["phasesWon"]), "game_seconds": float(result["gameSeconds"]),
                "ended": bool(result["ended"])}
    except (OSError, ValueError, KeyError, subprocess.TimeoutExpired) as error:
        return {"level": level, "seed": seed, "error": str(error)}
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def summarise(rows, levels):
    summary = []
    for level in levels:
        runs = [r for r in rows if r["level"] == level and "error" not in r]
        if not runs:
            continue
        cleared = sum(r["cleared"] for r in runs)
        summary.append({"level": level, "runs": len(runs), "clear_rate": cleared / len(runs),
                        "mean_seconds": sum(r["game_seconds"] for r in runs) / len(runs),
                        "mean_phases_won": sum(r["phases_won"] for r in runs) / len(runs)})
    return summary


def write_plot(summary, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("balance: no matplotlib (apt-get install python3-matplotlib): no plot written", file=sys.stderr)
        return False
    levels = [s["level"] for s in summary]
    figure, rate_axis = plt.subplots(figsize=(9, 4.5), dpi=100)
    rate_axis.bar(levels, [100 * s["clear_rate"] for s in summary], color="#4a90d9", label="cleared (%)")
    rate_axis.set_xlabel("level")
    rate_axis.set_ylabel("cleared by the bot (%)")
    rate_axis.set_ylim(0, 105)
    rate_axis.set_xticks(levels)
    time_axis = rate_axis.twinx()
    time_axis.plot(levels, [s["mean_seconds"] for s in summary], color="#d9534f", marker="o",
                   label="mean game seconds")
    time_axis.set_ylabel("mean game seconds")
    time_axis.set_ylim(bottom=0)
    runs = max(s["runs"] for s in summary)
    rate_axis.set_title(f"Autoplay over the shipped levels ({runs} seeds a level)")
    handles = rate_axis.get_legend_handles_labels()[0] + time_axis.get_legend_handles_labels()[0]
    # Under the axes: inside them the legend hid the bars and points of the last levels.
    figure.legend(handles, ["cleared (%)", "mean game seconds"], loc="lower center", ncol=2, frameon=False)
    figure.tight_layout(rect=(0, 0.07, 1, 1))
    figure.savefig(path)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "release", "app", "chopper"))
    parser.add_argument("--content", default=os.path.join(REPO, "content"))
    parser.add_argument("--seeds", type=int, default=8, help="seeds 1..N for every level")
    parser.add_argument("--levels", default="", help="levels to play, like 1-5,9 (default: all)")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--max-seconds", type=float, default=600.0, help="game seconds before a run is cut")
    parser.add_argument("--csv", default=os.path.join(REPO, "docs", "balance.csv"))
    parser.add_argument("--plot", default=os.path.join(REPO, "docs", "balance.png"))
    args = parser.parse_args()
    if args.seeds < 1 or args.jobs < 1:
        parser.error("--seeds and --jobs must be 1 or more")
    if not os.access(args.binary, os.X_OK):
        parser.error(f"--binary {args.binary}: not an executable (build the release preset first)")

    count = level_count(args.content)
    levels = list(range(1, count + 1))
    if args.levels:
        levels = []
        for part in args.levels.split(","):
            match = re.fullmatch(r"(\d+)(?:-(\d+))?", part.strip())
            if not match:
                parser.error(f"--levels {args.levels}: give levels like 1-5,9")
            first, last = int(match[1]), int(match[2] or match[1])
            levels += [level for level in range(first, last + 1) if 1 <= level <= count]

    jobs = [(level, seed) for level in levels for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        rows = list(pool.map(lambda job: play(args.binary, job[0], job[1], args.max_seconds), jobs))

    failed = [r for r in rows if "error" in r]
    for r in failed:
        print(f"balance: level {r['level']} seed {r['seed']}: {r['error']}", file=sys.stderr)
    with open(args.csv, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f)
        writer.writerow(["level", "seed", "cleared", "phases_won", "game_seconds"])
        for r in rows:
            if "error" not in r:
                writer.writerow([r["level"], r["seed"], int(r["cleared"]), r["phases_won"],
                                 f"{r['game_seconds']:.2f}"])
    summary = summarise(rows, levels)
    print("level  runs  cleared  phases won  mean game s")
    for s in summary:
        print(f"{s['level']:5d}  {s['runs']:4d}  {100 * s['clear_rate']:6.0f} %  {s['mean_phases_won']:10.2f}"
              f"  {s['mean_seconds']:11.1f}")
    if summary:
        write_plot(summary, args.plot)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
