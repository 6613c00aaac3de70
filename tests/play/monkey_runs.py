#!/usr/bin/env python3
"""Random gestures over many seeds, in every cohort, on a fresh profile and on an advanced one, with lost
focus, clock changes and restarts in between. Every run is strict: a logged error fails it, and so does a
monkey that finds nothing to tap for two minutes (a dead end). Runs go in parallel, one game per run.

Usage: monkey_runs.py BINARY WORK_FOLDER GESTURES [SEEDS [JOBS]]
GESTURES is the total over all runs; each run plays its share in chunks over two starts of the game. An
advanced profile is first made by live_ops_weeks.txt beside this file."""

import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import time

COHORTS = ("control", "a", "b")
ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
# An advanced profile: the first week of the live events played by its script (levels, stages won, a hero,
# quests and a streak under way).
ADVANCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "live_ops_weeks.txt")


def script_args(path):
    with open(path) as file:
        first = file.readline()
    return first[len("# args: "):].split() if first.startswith("# args: ") else []


def game(binary, data, seed, cohort, script, extra=()):
    command = [binary, "--headless", "--strict", "--seed", str(seed), "--cohort", cohort, "--data-dir", data,
               *extra, "--script", "-"]
    return subprocess.run(command, input=script, capture_output=True, text=True, env=ENVIRONMENT, timeout=3600)


def life_script(rng, gestures):
    lines, left = ["wait 1"], gestures
    while left > 0:
        chunk = min(left, rng.randint(50, 400))
        lines.append(f"monkey {chunk}")
        left -= chunk
        roll = rng.random()
        if roll < 0.3:
            lines += ["blur", "wait 0.5", "focus"]
        elif roll < 0.45:
            lines.append(f"clock {rng.choice([600, 3600, 86400, 3 * 86400, -3600, -86400])}")
    lines.append("quit")
    return "\n".join(lines) + "\n"


def run(binary, work, cohort, profile, seed, gestures):
    name = f"{cohort} {profile} seed {seed}"
    data = os.path.join(work, f"{cohort}_{profile}_{seed}")
    shutil.rmtree(data, ignore_errors=True)
    rng = random.Random(f"{name}")
    if profile == "advanced":
        with open(ADVANCE) as file:
            done = game(binary, data, 7, cohort, file.read(), script_args(ADVANCE))
        if done.returncode != 0:
            return name, gestures, failure(done)
    half = gestures // 2
    for life, share in enumerate((half, gestures - half)):
        done = game(binary, data, seed * 10 + life, cohort, life_script(rng, share))
        if done.returncode != 0:
            return name, gestures, f"start {life + 1}: " + failure(done)
    return name, gestures, None


def failure(done):
    lines = done.stderr.splitlines()
    picked = [line for line in lines if " error " in line or "[Script]" in line] or lines[-3:]
    return "; ".join(line[:300] for line in picked[:4]) + f" (status {done.returncode})"


def main():
    binary, work, total = sys.argv[1], sys.argv[2], int(sys.argv[3])
    seeds = int(sys.argv[4]) if len(sys.argv) > 4 else 2
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else max(1, (os.cpu_count() or 2) // 2)
    os.makedirs(work, exist_ok=True)
    runs = [(cohort, profile, seed) for seed in range(1, seeds + 1) for cohort in COHORTS
            for profile in ("fresh", "advanced")]
    share = max(1, total // len(runs))
    started = time.monotonic()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(run, binary, work, *setup, share) for setup in runs]
        for future in concurrent.futures.as_completed(futures):
            name, gestures, problem = future.result()
            print(f"{'FAILED ' if problem else ''}{name}: {gestures} gestures" + (f": {problem}" if problem else ""),
                  flush=True)
            failures += problem is not None
    print(f"{len(runs)} runs, {share * len(runs)} gestures, {time.monotonic() - started:.0f} s; {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
