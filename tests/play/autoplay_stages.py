#!/usr/bin/env python3
"""Auto-plays every shipped stage, normal and hard, over a number of seeds: each run must end in victory
or defeat with no logged error, and the first seed of every stage must give the same checksum when played
again, and when drawn (the first stage, or every stage given "draw-all"). The first stage, whose fourth wave
brings a mini-boss, is played once more in every cohort, where its chest must be opened and a rune picked.
Prints one line per run and the game-time to wall-time speed."""

import json
import os
import subprocess
import sys


def stages(content):
    with open(os.path.join(content, "stage_collections", "stages.json")) as file:
        collection = json.load(file)
    return [(index + 1, False) for index in range(len(collection["stages"]))] + [
        (index + 1, True) for index in range(len(collection["hardStages"]))]


COHORTS = ("control", "a", "b")
RUNE_PICKED = "[GameplayDebugSystem] Boss chest rune picked: "


def play(binary, stage, hard, seed, draw=False, cohort=None, log=None):
    command = [binary, "--autoplay", "default", "--stage", str(stage), "--seed", str(seed), "--strict"]
    if hard:
        command.append("--hard")
    if draw:
        command.append("--draw")
    if cohort:
        command += ["--cohort", cohort]
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    done = subprocess.run(command, capture_output=True, text=True, env=environment, timeout=600)
    lines = done.stdout.strip().splitlines()
    report = json.loads(lines[-1]) if lines else None
    errors = [line for line in done.stderr.splitlines() if " error " in line]
    if log is not None:
        log.extend(done.stderr.splitlines())
    return done.returncode, report, errors


def main():
    binary, content, seeds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    draw_all = len(sys.argv) > 4 and sys.argv[4] == "draw-all"
    failures = 0
    game = wall = 0.0
    checksums = {}
    for stage, hard in stages(content):
        for seed in range(1, seeds + 1):
            status, report, errors = play(binary, stage, hard, seed)
            name = f"{'hard ' if hard else ''}stage {stage} seed {seed}"
            print(name, json.dumps(report), flush=True)
            if status != 0 or report is None or report["result"] not in ("victory", "defeat") or errors:
                failures += 1
                print(f"FAILED {name}: status {status}", *errors[:5], sep="\n  ")
            if report:
                checksums.setdefault((stage, hard), report["checksum"])
                game += report["gameSeconds"]
                wall += report["wallSeconds"]
    # Every stage's first seed once more, and once more with its frames drawn (the first stage only, unless
    # asked for all: drawing headless is slow): one checksum each time.
    for stage, hard in stages(content):
        first = checksums.get((stage, hard))
        _, again, _ = play(binary, stage, hard, 1)
        sums = {first, again and again["checksum"]}
        if draw_all or (stage, hard) == (1, False):
            _, drawn, _ = play(binary, stage, hard, 1, draw=True)
            sums.add(drawn and drawn["checksum"])
        else:
            drawn = None
        if len(sums) != 1:
            failures += 1
            print(f"FAILED {'hard ' if hard else ''}stage {stage} seed 1 gives more than one checksum:",
                  first, again, drawn)
    for cohort in COHORTS:
        log = []
        status, report, errors = play(binary, 1, False, 1, cohort=cohort, log=log)
        runes = [line.split(RUNE_PICKED, 1)[1] for line in log if RUNE_PICKED in line]
        print(f"stage 1 seed 1 cohort {cohort}", json.dumps(report), "runes:", ", ".join(runes), flush=True)
        if status != 0 or report is None or errors or not runes:
            failures += 1
            print(f"FAILED stage 1 in cohort {cohort}: status {status}, {len(runes)} runes", *errors[:5],
                  sep="\n  ")
    if wall > 0:
        print(f"speed: {game:.0f} game seconds in {wall:.1f} wall seconds, {game / wall:.0f} times real time")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
