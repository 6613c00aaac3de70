#!/usr/bin/env python3
"""Measures the balance of the shipped stages on the profiles that the economy simulator reaches.

For each cohort the simulator plays its run headless with --save-profiles, which keeps the player's saves
before the first attempt of every stage. Each normal stage K of the content is then auto-played over the
seeds on copies of the profile kept when the simulated player first reached K, with the device clock set
to that simulated moment; the script prints the win rate and the median duration of every stage, then
the pace: the level and the furthest stage of each simulated day, the day on which each feature's
requirement is met, what each of the first five stages brings, and the day the last stage (the twentieth,
when there are twenty) is first won. Fresh profiles auto-play the stages given to --fresh over the same
seeds. --strategy names the auto-play strategy (a title of content/simulation_settings/) that fights.
Every run must end in victory or defeat with no logged error, and the first seed of the first
stage played must give the same checksum when played again; otherwise the status is 1.

usage: balance_stages.py GAME CONTENT SEEDS [--cohorts control,a,b] [--stages 1-5] [--fresh 1,2,8]
                         [--now 2027-01-04T09:00:00Z] [--jobs 3] [--strategy default]
"""

import argparse
import concurrent.futures
import csv
import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
# The auto-play strategy of content/simulation_settings/ that fights every stage (--strategy).
strategy = "default"
FIRST_STAGES = 5


def stage_count(content):
    with open(os.path.join(content, "stage_collections", "stages.json")) as file:
        return len(json.load(file)["stages"])


def features(content):
    """The features of the content's collection, in its order: (guid, title, kind, requirement)."""
    data = {}
    for path in glob.glob(os.path.join(content, "features", "*.json")):
        with open(path) as file:
            item = json.load(file)
        data[item["guid"]] = item
    listed = []
    for path in glob.glob(os.path.join(content, "feature_configs", "*.json")):
        with open(path) as file:
            listed += json.load(file).get("collection", [])
    result = []
    for guid in listed:
        item = data.get(guid, {})
        kind = item.get("featureUnlockType", "UNLOCKED")
        requirement = item.get("levelIndex", 0) if kind == "LEVEL_REQUIREMENT" else item.get("stageIndex", 0)
        result.append((guid, item.get("title", guid).replace("\n", " "), kind, requirement))
    return result


def parse_range(text, last):
    stages = set()
    for part in text.split(","):
        if "-" in part:
            low, high = part.split("-", 1)
            stages.update(range(int(low), int(high or last) + 1))
        elif part:
            stages.add(int(part))
    return sorted(stages)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))


def simulate(game, content, cohort, now, folder):
    command = [game, "--headless", "--strict", "--seed", "7", "--cohort", cohort, "--content", content,
               "--data-dir", folder, "--now", now, "--scene", "EconomySimulationScene", "--save-profiles"]
    done = subprocess.run(command, capture_output=True, text=True, env=ENVIRONMENT, timeout=300)
    if done.returncode != 0:
        sys.exit(f"the {cohort} simulation ended with status {done.returncode}:\n{done.stderr[-2000:]}")
    profiles = os.path.join(folder, "Profiles")
    return read_csv(os.path.join(profiles, "profiles.csv")), read_csv(os.path.join(profiles, "attempts.csv"))


def autoplay(game, content, stage, seed, cohort, profile=None, now=None, scratch=None):
    """One auto-played stage, on a copy of the profile folder when one is given: (report, problem)."""
    command = [game, "--autoplay", strategy, "--stage", str(stage), "--seed", str(seed), "--strict",
               "--content", content, "--cohort", cohort]
    folder = None
    if profile is not None:
        folder = tempfile.mkdtemp(prefix=f"stage{stage}-seed{seed}-", dir=scratch)
        shutil.rmtree(folder)
        shutil.copytree(profile, folder)
        command += ["--data-dir", folder, "--now", now]
    try:
        done = subprocess.run(command, capture_output=True, text=True, env=ENVIRONMENT, timeout=900)
    finally:
        if folder is not None:
            shutil.rmtree(folder, ignore_errors=True)
    lines = done.stdout.strip().splitlines()
    report = json.loads(lines[-1]) if lines else None
    errors = [line for line in done.stderr.splitlines() if " error " in line]
    if done.returncode != 0 or report is None or report["result"] not in ("victory", "defeat") or errors:
        return report, f"status {done.returncode}, {report and report['result']}; " + " | ".join(errors[:3])
    return report, None


def figures(reports):
    wins = sum(1 for report in reports if report and report["result"] == "victory")
    seconds = [report["gameSeconds"] for report in reports if report]
    median = statistics.median(seconds) if seconds else 0.0
    return wins, len(reports), median


def print_stage_line(label, reports):
    wins, count, median = figures(reports)
    share = 100.0 * wins / count if count else 0.0
    print(f"  {label}: won {wins}/{count} ({share:.0f}%), median {median / 60:.1f} min ({median:.0f} s)",
          flush=True)


def pace(cohort, attempts, feature_list, last_stage):
    print(f"pace, {cohort} cohort")
    by_day = {}
    for row in attempts:
        day = int(row["Day"])
        entry = by_day.setdefault(day, {"level": 0, "stage": 0, "attempts": 0})
        entry["level"] = int(row["LevelIndex"]) + 1
        entry["stage"] = max(entry["stage"], int(row["Stage"]))
        entry["attempts"] += 1
    for day, entry in sorted(by_day.items()):
        print(f"  day {day}: level {entry['level']}, stage {entry['stage']}, {entry['attempts']} attempts")

    def won(stage):
        for row in attempts:
            if int(row["Stage"]) == stage and row["Result"] == "victory":
                return row
        return None

    def met(kind, requirement):
        """The attempt after which the requirement holds; None when never; "start" from the first."""
        if kind == "UNLOCKED":
            return "start"
        if kind == "LEVEL_REQUIREMENT":
            if requirement <= 0:
                return "start"
            for row in attempts:
                if int(row["LevelIndex"]) >= requirement:
                    return row
            return None
        if kind == "STAGE_COMPLETE_REQUIREMENT":
            return won(requirement + 1)
        return "own rule"

    print("  features:")
    met_by = {}
    for guid, title, kind, requirement in feature_list:
        row = met(kind, requirement)
        met_by[guid] = row
        need = {"LEVEL_REQUIREMENT": f"level {requirement + 1}",
                "STAGE_COMPLETE_REQUIREMENT": f"stage {requirement + 1} won"}.get(kind, kind.lower())
        if row == "start":
            when = "day 1 (from the start)"
        elif row == "own rule":
            when = "by its own rule (not measured here)"
        elif row is None:
            when = "not within the run"
        else:
            when = f"day {row['Day']}"
        print(f"    {title} ({need}): {when}")

    print("  what the first stages bring:")
    held_cards, held_heroes = set(), set()
    previous = 0
    for stage in range(1, FIRST_STAGES + 1):
        rows = [index for index, row in enumerate(attempts) if int(row["Stage"]) == stage]
        victory = won(stage)
        if not rows or victory is None:
            print(f"    stage {stage}: not won within the run")
            continue
        end = attempts.index(victory)
        cards, heroes = set(), set()
        for row in attempts[previous:end + 1]:
            cards.update(filter(None, row["UnitCards"].split(";")))
            heroes.update(filter(None, row["Heroes"].split(";")))
        brought = sorted(cards - held_cards) + sorted(heroes - held_heroes)
        opened = [title for guid, title, kind, requirement in feature_list
                  if isinstance(met_by[guid], dict) and previous <= attempts.index(met_by[guid]) <= end]
        held_cards |= cards
        held_heroes |= heroes
        previous = end + 1
        things = opened + brought
        starting = " (with what the player starts with)" if stage == 1 else ""
        print(f"    stage {stage} (won on day {victory['Day']}){starting}: "
              f"{', '.join(things) if things else 'nothing'}")

    row = won(last_stage)
    when = f"day {row['Day']}" if row else "not within the run"
    print(f"  stage {last_stage}, the content's last, first won: {when}")
    if last_stage < 20:
        # Past the authored stages the run goes on through the looped ones, which the simulator counts on.
        row = won(20)
        when = f"day {row['Day']}" if row else "not within the run"
        print(f"  stage 20 of the simulator's count, looped stages included, first won: {when}")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("content")
    parser.add_argument("seeds", type=int)
    parser.add_argument("--cohorts", default="control,a,b")
    parser.add_argument("--stages", default="1-", help="normal stages to play on kept profiles")
    parser.add_argument("--fresh", default="1,2,8", help="stages to play on fresh profiles")
    parser.add_argument("--now", default="2027-01-04T09:00:00Z", help="where the simulated clock starts")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--strategy", default="default", help="the auto-play strategy that fights")
    arguments = parser.parse_args()
    global strategy
    strategy = arguments.strategy

    count = stage_count(arguments.content)
    stages = [stage for stage in parse_range(arguments.stages, count) if 1 <= stage <= count]
    fresh = parse_range(arguments.fresh, count)
    feature_list = features(arguments.content)
    seeds = range(1, arguments.seeds + 1)
    failures = []
    root = tempfile.mkdtemp(prefix="quorvane-balance-")
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs)

    def collect(futures, label):
        reports = []
        for seed, future in futures:
            report, problem = future.result()
            reports.append(report)
            if problem:
                failures.append(f"{label} seed {seed}: {problem}")
        return reports

    try:
        print(f"fresh profiles, {arguments.seeds} seeds")
        for stage in fresh:
            if stage > count:
                print(f"  stage {stage}: not in the content ({count} stages)")
                continue
            futures = [(seed, pool.submit(autoplay, arguments.game, arguments.content, stage, seed, "control"))
                       for seed in seeds]
            print_stage_line(f"stage {stage}", collect(futures, f"fresh stage {stage}"))

        repeat = None
        for cohort in arguments.cohorts.split(","):
            folder = os.path.join(root, cohort)
            kept, attempts = simulate(arguments.game, arguments.content, cohort, arguments.now, folder)
            profiles = {int(row["Stage"]): row for row in kept}
            print(f"kept profiles, {cohort} cohort, {arguments.seeds} seeds")
            for stage in stages:
                row = profiles.get(stage)
                if row is None:
                    print(f"  stage {stage}: never reached in the simulated run")
                    continue
                profile = os.path.join(folder, "Profiles", row["Folder"])
                futures = [(seed, pool.submit(autoplay, arguments.game, arguments.content, stage, seed, cohort,
                                              profile, row["Now"], root)) for seed in seeds]
                reports = collect(futures, f"{cohort} stage {stage}")
                print_stage_line(f"stage {stage} (reached on day {row['Day']} at level "
                                 f"{int(row['LevelIndex']) + 1})", reports)
                if repeat is None and reports and reports[0]:
                    repeat = (stage, cohort, profile, row["Now"], reports[0]["checksum"])
            pace(cohort, attempts, feature_list, count if count < 20 else 20)

        # One seed played again gives the same run.
        if repeat is not None:
            stage, cohort, profile, now, checksum = repeat
            again, problem = autoplay(arguments.game, arguments.content, stage, 1, cohort, profile, now, root)
            if problem or again["checksum"] != checksum:
                failures.append(f"{cohort} stage {stage} seed 1 played again: {problem or again['checksum']}, "
                                f"first {checksum}")
    finally:
        pool.shutdown()
        shutil.rmtree(root, ignore_errors=True)
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
