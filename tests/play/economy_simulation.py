#!/usr/bin/env python3
"""Plays the economy simulator headless for a cohort, twice with one seed, each on a fresh data folder.

Each run must quit with status 0 within 10 seconds and write the three reports into its data folder; the
progress report must reach day 30; every line must have as many cells as its header; and both runs must
give the same cells. Prints the wall time of each run.

usage: economy_simulation.py GAME CONTENT [COHORT]
"""

import csv
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

PREFIXES = ("EconomySimulation", "ProgressSimulation", "StageSimulation")
LIMIT_SECONDS = 10
# A fixed start: the simulated days follow the device clock's midnights, so the hour a run starts at moves how
# many days its playing time spans.
START = "2027-01-04T09:00:00Z"


def run(game, content, cohort, folder):
    started = time.monotonic()
    result = subprocess.run(
        [game, "--headless", "--strict", "--seed", "7", "--cohort", cohort, "--content", content,
         "--data-dir", folder, "--now", START, "--scene", "EconomySimulationScene"],
        capture_output=True, text=True, timeout=60)
    seconds = time.monotonic() - started
    if result.returncode != 0:
        sys.exit(f"the {cohort} run ended with status {result.returncode}:\n{result.stderr[-2000:]}")
    if seconds > LIMIT_SECONDS:
        sys.exit(f"the {cohort} run took {seconds:.2f} s, more than {LIMIT_SECONDS} s")
    reports = {}
    label = {"a": "cohort_a", "b": "cohort_b"}.get(cohort, "control")
    for prefix in PREFIXES:
        files = glob.glob(os.path.join(folder, "Simulation", f"{prefix}_{label}_*.csv"))
        if len(files) != 1:
            sys.exit(f"the {cohort} run wrote {len(files)} {prefix} reports")
        with open(files[0], newline="", encoding="utf-8") as file:
            rows = list(csv.reader(file))
        width = len(rows[0])
        for row in rows:
            if len(row) != width:
                sys.exit(f"{prefix}: the line {row[0]!r} has {len(row)} cells, the header {width}")
        reports[prefix] = rows
    if reports["ProgressSimulation"][0][-1] != "D30":
        sys.exit(f"the progress report ends at {reports['ProgressSimulation'][0][-1]}, not D30")
    return reports, seconds


def main():
    game, content = sys.argv[1], sys.argv[2]
    cohort = sys.argv[3] if len(sys.argv) > 3 else "control"
    root = tempfile.mkdtemp(prefix="quorvane-economy-")
    try:
        first, first_seconds = run(game, content, cohort, os.path.join(root, "first"))
        second, second_seconds = run(game, content, cohort, os.path.join(root, "second"))
        for prefix in PREFIXES:
            if first[prefix] != second[prefix]:
                sys.exit(f"{prefix}: one seed gave two different reports")
        print(f"{cohort}: {len(first['StageSimulation'][0]) - 1} stages in 30 days, "
              f"{first_seconds:.2f} s and {second_seconds:.2f} s")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
