#!/usr/bin/env python3
"""Plays many stages one after another in one process, through the upgrades simulator (which plays each stage in
the ordinary battle scene by auto-play), and follows the process's memory. Every normal and hard stage of the
content is played in turn until COUNT stages have been played. The peak must stay under the ceiling, and memory
must stay level: the most held over the last tenth of the run may exceed the most held over an earlier tenth by
no more than the allowance. That tenth is the second one, or, when the run plays every stage and comes round
again, the one after the first round: a drawn run keeps the pictures of each stage's theme the first time they
are drawn, and the later themes come after the second tenth. With `draw`, every frame is drawn off screen as
well.

Usage: memory_stages.py BINARY CONTENT WORK_FOLDER COUNT [draw] [--ceiling MB] [--allowance MB] [--time-scale N]"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
CONFIG = "upgrades_simulation_configs/default.json"


def stage_guids(content):
    with open(os.path.join(content, "stage_collections", "stages.json")) as file:
        collection = json.load(file)
    return collection["stages"] + collection["hardStages"]


def prepare_content(content, folder, count, time_scale):
    """A copy of the content whose upgrades simulator plays COUNT stages with one strategy and goes on after a
    fallen castle, so that every stage is played whole."""
    copy = os.path.join(folder, "content")
    shutil.copytree(content, copy)
    stages = stage_guids(copy)
    path = os.path.join(copy, CONFIG)
    with open(path) as file:
        config = json.load(file)
    config.update(
        debugTimeScale=time_scale,
        useOverrideStages=True,
        simulateStages=[stages[i % len(stages)] for i in range(count)],
        continueAfterCastleDefeat=True,
        upgradeStrategyGroups=[{"strategies": ["simulation_settings.default"]}],
    )
    with open(path, "w") as file:
        json.dump(config, file, indent=2)
    return copy


def status_kb(pid, field):
    try:
        with open(f"/proc/{pid}/status") as file:
            for line in file:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("content")
    parser.add_argument("folder")
    parser.add_argument("count", type=int)
    parser.add_argument("draw", nargs="?", choices=["draw"])
    parser.add_argument("--ceiling", type=float, default=None, help="MB; 150 headless, 300 drawn by default")
    parser.add_argument("--allowance", type=float, default=15)
    parser.add_argument("--time-scale", type=float, default=1)
    args = parser.parse_args()
    ceiling = args.ceiling or (300 if args.draw else 150)

    shutil.rmtree(args.folder, ignore_errors=True)
    os.makedirs(args.folder)
    content = prepare_content(args.content, args.folder, args.count, args.time_scale)
    csv = os.path.join(os.path.abspath(args.folder), "results.csv")
    command = [args.binary, "--headless", "--seed", "7", "--content", content,
               "--data-dir", os.path.join(args.folder, "data"), "--scene", "UpgradesSimulationScene",
               "-instanceIndex", "0", "-csvOutputPath", csv]
    if args.draw:
        command.insert(2, "--draw")

    start = time.monotonic()
    process = subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(args.folder, "stderr.txt"), "w"))
    samples, peak = [], 0
    while process.poll() is None:
        rss = status_kb(process.pid, "VmRSS")
        peak = max(peak, status_kb(process.pid, "VmHWM") or 0)
        if rss is not None:
            samples.append((time.monotonic() - start, rss))
        time.sleep(0.02)
    wall = time.monotonic() - start

    problems = []
    if process.returncode != 0:
        problems.append(f"the simulator ended with status {process.returncode} (see {args.folder}/stderr.txt)")
    with open(csv, encoding="utf-8-sig") as file:
        lines = file.read().splitlines()
    if "##DONE" not in lines:
        problems.append("the simulator did not finish its stages")
    if len(samples) < 20:
        problems.append(f"only {len(samples)} memory samples were taken")
    else:
        tenth = len(samples) // 10
        # Where the first round over every stage ends, taken at its share of the stages played.
        first_round = len(stage_guids(args.content)) / args.count
        start = int(len(samples) * first_round) if first_round <= 0.8 else tenth
        early = max(rss for _, rss in samples[start:start + tenth]) / 1024
        late = max(rss for _, rss in samples[-tenth:]) / 1024
        peak_mb = max(peak, max(rss for _, rss in samples)) / 1024
        where = "the second tenth" if start == tenth else "the tenth after the first round"
        print(f"{args.count} stages in {wall:.0f} s{' drawn' if args.draw else ''}: peak {peak_mb:.1f} MB, "
              f"most held in {where} {early:.1f} MB, in the last tenth {late:.1f} MB")
        if peak_mb > ceiling:
            problems.append(f"the peak of {peak_mb:.1f} MB is above {ceiling:.0f} MB")
        if late > early + args.allowance:
            problems.append(f"memory grew from {early:.1f} MB to {late:.1f} MB over the run")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
