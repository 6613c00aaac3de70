#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play and saving, many times over one data folder, as the
system ends a game in the background. Each life taps at random, loses and regains focus (which saves) and is
killed after a random span. After every kill each save slot on the disk must read as whole JSON with its
version, and no file's newest version may be older than it was before that life began: a save that was not
completed may be lost, but never one before it. Every life must start without a logged error, and a last
start must reach its first frames and quit cleanly.

Usage: kill_restart.py BINARY WORK_FOLDER KILLS [SEED]"""

import glob
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

VERSION = "SaveSlotVersion"
ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def life_script(rng):
    lines = ["wait 1"]
    for _ in range(rng.randint(3, 12)):
        lines.append(f"monkey {rng.randint(10, 60)}")
        if rng.random() < 0.6:
            lines += ["blur", "focus"]
        if rng.random() < 0.2:
            lines.append(f"clock {rng.choice([3600, 86400, -3600])}")
    lines.append("quit")
    return "\n".join(lines) + "\n"


def newest_versions(saves):
    """The newest version of every save file, and the problems of its slots."""
    versions, problems = {}, []
    for path in sorted(glob.glob(os.path.join(saves, "*.json"))):
        name = os.path.basename(path)
        base = name[: -len(".B.json")] if name.endswith(".B.json") else name[: -len(".json")]
        try:
            with open(path) as file:
                version = json.load(file)[VERSION]
            if not isinstance(version, int):
                raise ValueError(f"{VERSION} is {version!r}")
        except (OSError, ValueError, KeyError, TypeError) as error:
            problems.append(f"{name}: {error}")
            continue
        versions[base] = max(version, versions.get(base, version))
    problems += [f"{os.path.basename(path)}: a damaged slot was put aside"
                 for path in glob.glob(os.path.join(saves, "*.corrupted"))]
    return versions, problems


def errors_in(path):
    with open(path, errors="replace") as file:
        return [line.rstrip() for line in file if " error " in line or "[error]" in line]


def main():
    binary, work, kills = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    script = os.path.join(work, "life.txt")
    before, failures, ended = {}, 0, 0
    started = time.monotonic()
    for life in range(1, kills + 1):
        with open(script, "w") as file:
            file.write(life_script(rng))
        output = os.path.join(work, "life.log")
        with open(output, "w") as log:
            game = subprocess.Popen(
                [binary, "--headless", "--seed", str(life), "--data-dir", data, "--script", script],
                stdout=subprocess.DEVNULL, stderr=log, env=ENVIRONMENT)
            try:
                game.wait(timeout=rng.uniform(0.05, 2.5))
                ended += 1
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
        versions, problems = newest_versions(os.path.join(data, "Saves"))
        problems += [f"{base} fell back from version {old} to {versions.get(base)}"
                     for base, old in before.items() if versions.get(base, -1) < old]
        problems += errors_in(output)[:5]
        if problems:
            failures += 1
            print(f"FAILED life {life}:", *problems, sep="\n  ", flush=True)
        before = versions
    last = subprocess.run([binary, "--headless", "--strict", "--seed", "1", "--data-dir", data, "--script", "-"],
                          input="wait 2\nquit\n", capture_output=True, text=True, env=ENVIRONMENT, timeout=120)
    if last.returncode != 0:
        failures += 1
        print("FAILED the last start:", *errors_in_text(last.stderr)[:5], sep="\n  ")
    print(f"{kills} lives, {kills - ended} killed, {ended} ended by themselves, "
          f"{sum(before.values())} saves written, {time.monotonic() - started:.1f} s; {failures} failed")
    return 1 if failures else 0


def errors_in_text(text):
    return [line for line in text.splitlines() if " error " in line] or [text[-300:]]


if __name__ == "__main__":
    sys.exit(main())
