#!/usr/bin/env python3
"""Starts the game with options, scripts, data folders and content that it must refuse or survive: windows
too large to draw, seeds past 64 bits, dates beyond the clock, strategy groups that are no number, a clock moved
by millennia, a data folder that cannot be made, a file or a pipe in place of the analytics, and content whose
names climb out of their folders, whose privacy site is no web page or which names an address for the API key.

Every case must end within its time with the status it expects and a message naming the fault: none may crash,
hang or pass in silence. A start without analytics must still keep the player's progress.

Usage: bad_inputs.py BINARY CONTENT WORK_FOLDER"""

import json
import os
import shutil
import subprocess
import sys

TIMEOUT = 120
ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
QUICK = "wait 1\nquit\n"


def damage_content(content, folder, name, change):
    """A copy of the content with one file changed by change(record)."""
    copy = os.path.join(folder, name)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(content, copy)
    path = os.path.join(copy, change[0])
    with open(path) as file:
        record = json.load(file)
    change[1](record)
    with open(path, "w") as file:
        json.dump(record, file)
    return copy


def cases(content, work):
    a_file = os.path.join(work, "a_file")
    with open(a_file, "w") as file:
        file.write("not a folder\n")
    analytics_taken = os.path.join(work, "analytics_taken")
    os.makedirs(analytics_taken, exist_ok=True)
    with open(os.path.join(analytics_taken, "Analytics"), "w") as file:
        file.write("not a folder\n")

    analytics_piped = os.path.join(work, "analytics_piped")
    os.makedirs(os.path.join(analytics_piped, "Analytics"), exist_ok=True)
    os.mkfifo(os.path.join(analytics_piped, "Analytics", "vantor.jsonl"))

    def icon(record):
        record["shopSlotData"]["icon"] = "../../../etc/hostname"

    def site(record):
        record["site"] = "file:///etc/passwd"

    def host(record):
        record["apiHost"] = "http://collector.example"

    upgrades = ["--scene", "UpgradesSimulationScene"]
    # (name, arguments, script or None, expected status, what standard error must say)
    yield "huge window", ["--size", "16384x16384"], QUICK, 2, "has a side outside 16 to 8192 pixels"
    yield "window of words", ["--size", "wide"], QUICK, 2, "--size: 'wide' is not WIDTHxHEIGHT"
    yield "seed past 64 bits", ["--seed", "18446744073709551616"], QUICK, 2, "at most 64 bits"
    yield "empty seed", ["--seed", ""], QUICK, 2, "--seed: '' is not a whole number"
    yield "date past the clock", ["--now", "2300-01-01"], QUICK, 2, "lies outside the clock's dates"
    yield "date before the clock", ["--now", "1600-01-01T00:00:00Z"], QUICK, 2, "lies outside the clock's dates"
    yield "negative instance", [*upgrades, "-instanceIndex", "-1"], None, 2, "-instanceIndex: '-1'"
    yield "instance of words", [*upgrades, "-instanceIndex", "two"], None, 2, "-instanceIndex: 'two'"
    yield "huge instance", [*upgrades, "-instanceIndex", "99999999999"], None, 2, "-instanceIndex: '99999999999'"
    yield "panel that nobody drives", upgrades, None, 2, "needs -instanceIndex N or --script"
    yield "clock moved by millennia", [], "clock 1e12\nquit\n", 1, "the clock would leave the years 1 to 9999"
    yield "clock moved by no number", [], "clock 1e999\nquit\n", 1, "SECONDS is not a number"
    yield "wait of an age", [], "wait 1e12\nquit\n", 1, "SECONDS is at most 86400, a day"
    yield "monkey past a counter", [], "monkey 1e12\nquit\n", 1, "N is a whole number from 0 to 2147483647"
    yield "data folder is a file", ["--data-dir", a_file], QUICK, 1, "Cannot start without a data folder"
    yield "data folder below a file", ["--data-dir", os.path.join(a_file, "below")], QUICK, 1, \
        "Cannot start without a data folder"
    yield "data folder is a device", ["--data-dir", "/dev/null"], QUICK, 1, "Cannot start without a data folder"
    yield "analytics folder is a file", ["--data-dir", analytics_taken], "wait 3\nblur\nwait 1\nquit\n", 0, \
        "Nothing is reported to vantor.jsonl this run"
    yield "pipe in place of the analytics file", ["--data-dir", analytics_piped], QUICK, 0, \
        "vantor.jsonl this run: it is not a plain file"
    yield "picture outside the art folder", \
        ["--check-content", "--content", damage_content(content, work, "icon", ("purchases/deal_coins_gems.json", icon))], \
        None, 1, "shopSlotData.icon: \"../../../etc/hostname\" leaves the art folder"
    yield "privacy site that is no web page", \
        ["--check-content", "--content", damage_content(content, work, "site", ("privacy/privacy.json", site))], \
        None, 1, "site: \"file:///etc/passwd\" is not an https address"
    yield "content that names the key's address", \
        ["--check-content", "--content", damage_content(content, work, "host", ("openai_configs/default.json", host))], \
        None, 1, "apiHost"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    binary, content, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    count = 0
    for name, arguments, script, status, message in cases(content, work):
        count += 1
        command = [binary, "--headless", *([] if "--seed" in arguments else ["--seed", "7"]), *arguments]
        if "--data-dir" not in arguments and "--check-content" not in arguments:
            command += ["--data-dir", os.path.join(work, "data_" + name.replace(" ", "_"))]
        if script is not None:
            command += ["--script", "-"]
        try:
            result = subprocess.run(command, input=script or "", capture_output=True, text=True, env=ENVIRONMENT,
                                    timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}: still running after {TIMEOUT} s")
            continue
        said = result.stdout + result.stderr
        if result.returncode != status:
            failures.append(f"{name}: status {result.returncode}, not {status}\n{result.stderr[-1500:]}")
        elif message not in said:
            failures.append(f"{name}: nothing says \"{message}\"\n{result.stderr[-1500:]}")
    # Without analytics the player's progress is kept all the same.
    saves = os.path.join(work, "analytics_taken", "Saves")
    if not os.path.isdir(saves) or not os.listdir(saves):
        failures.append("analytics folder is a file: no saves were kept")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{count} bad inputs, {count - len(failures)} refused or survived as they should")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
