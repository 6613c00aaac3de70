#!/usr/bin/env python3
"""Starts four standalone upgrades simulator instances together, one per strategy group, on one CSV file.

Every instance must quit with status 0; the file must start with one byte-order mark and one header, hold
four whole blocks (each one group's rows, every row of 17 cells, closed by "##DONE") and nothing else. The
first instance plays on a player's profile, whose save files must come out byte for byte as they went in.
A run that cannot load its stage and a run whose block cannot be written must both quit with status 1.
Prints the wall time of the four.

usage: upgrades_simulation_instances.py GAME CONTENT
"""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

GROUPS = 4
TIMEOUT = 120


def simulator(game, content, data, index, csv_path, *extra):
    return [game, "--headless", "--seed", "7", "--content", content, "--data-dir", data,
            "--scene", "UpgradesSimulationScene", "-instanceIndex", str(index), "-csvOutputPath", csv_path,
            *extra]


def saves_of(folder):
    saves = {}
    root = os.path.join(folder, "Saves")
    for name in sorted(os.listdir(root)):
        with open(os.path.join(root, name), "rb") as file:
            saves[name] = file.read()
    return saves


def make_profile(game, content, folder, root):
    script = os.path.join(root, "quit.txt")
    with open(script, "w") as file:
        file.write("wait 2\nquit\n")
    result = subprocess.run([game, "--headless", "--seed", "7", "--content", content, "--data-dir", folder,
                             "--scene", "MenuScene", "--script", script],
                            capture_output=True, text=True, timeout=TIMEOUT)
    if result.returncode != 0:
        sys.exit(f"the profile could not be made:\n{result.stderr[-2000:]}")
    saves = saves_of(folder)
    if not saves:
        sys.exit("the profile has no save files")
    return saves


def strategy_groups(content):
    with open(os.path.join(content, "upgrades_simulation_configs", "default.json")) as file:
        config = json.load(file)
    return [[guid.rsplit(".", 1)[1] for guid in group["strategies"]] for group in config["upgradeStrategyGroups"]]


def check_file(path, groups):
    with open(path, "rb") as file:
        raw = file.read()
    if not raw.startswith(b"\xef\xbb\xbf") or raw.count(b"\xef\xbb\xbf") != 1:
        sys.exit("the file does not start with exactly one byte-order mark")
    lines = raw[3:].decode("utf-8").split("\n")
    if lines[-1] != "":
        sys.exit("the file does not end with a line end")
    lines = lines[:-1]
    header = lines[0].split(",")
    if len(header) != 17 or header[0] != "Strategy":
        sys.exit(f"the first line is not the header: {lines[0]!r}")
    if sum(1 for line in lines if line.startswith("Strategy,")) != 1:
        sys.exit("the header is written more than once")
    blocks, block = [], []
    for line in lines[1:]:
        if line == "##DONE":
            blocks.append(block)
            block = []
        else:
            block.append(line)
    if block:
        sys.exit(f"{len(block)} rows follow the last marker")
    if len(blocks) != GROUPS:
        sys.exit(f"{len(blocks)} markers, not {GROUPS}")
    seen = []
    for rows in blocks:
        parsed = list(csv.reader(io.StringIO("\n".join(rows))))
        for row in parsed:
            if len(row) != 17:
                sys.exit(f"a row of {len(row)} cells: {row}")
        names = []
        for row in parsed:
            if row[0] not in names:
                names.append(row[0])
        if names not in groups:
            sys.exit(f"a block holds the strategies {names}, which are no group's, or lost rows")
        if names in seen:
            sys.exit(f"the group {names} was written twice")
        seen.append(names)
    return sum(len(rows) for rows in blocks)


def main():
    game, content = sys.argv[1], os.path.abspath(sys.argv[2])
    root = tempfile.mkdtemp(prefix="quorvane-upgrades-")
    try:
        profile = os.path.join(root, "profile")
        saves_before = make_profile(game, content, profile, root)
        shared = os.path.join(root, "shared", "results.csv")
        skip = os.path.join(root, "skip.json")
        with open(skip, "w") as file:
            json.dump({"waveIndices": [7, 7]}, file)

        started = time.monotonic()
        processes = []
        for index in range(GROUPS):
            data = profile if index == 0 else os.path.join(root, f"data{index}")
            processes.append(subprocess.Popen(simulator(game, content, data, index, shared, "-skipWavesPath", skip),
                                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True))
        for index, process in enumerate(processes):
            _, errors = process.communicate(timeout=TIMEOUT)
            if process.returncode != 0:
                sys.exit(f"instance {index} ended with status {process.returncode}:\n{errors[-2000:]}")
            if "[Simulation] Loaded 2 skip wave indices from: " + skip not in errors:
                sys.exit(f"instance {index} did not read its skip-waves file")
        seconds = time.monotonic() - started
        rows = check_file(shared, strategy_groups(content))
        if saves_of(profile) != saves_before:
            sys.exit("the simulation changed the player's save files")

        # A stage that cannot load stops the run: the instance must say so with its status and quit.
        broken = os.path.join(root, "broken")
        os.makedirs(broken)
        for entry in os.listdir(content):
            if entry != "gameplay_configs":
                os.symlink(os.path.join(content, entry), os.path.join(broken, entry))
        result = subprocess.run(simulator(game, broken, os.path.join(root, "broken_data"), 0,
                                          os.path.join(root, "broken.csv")),
                                capture_output=True, text=True, timeout=TIMEOUT)
        if result.returncode != 1 or "Simulation failed: " not in result.stderr:
            sys.exit(f"a failed run ended with status {result.returncode}")
        if os.path.exists(os.path.join(root, "broken.csv")):
            sys.exit("a failed run wrote a block")
        # A block that cannot be written is lost: the instance must not end as a success.
        result = subprocess.run(simulator(game, content, os.path.join(root, "lost_data"), 1, root),
                                capture_output=True, text=True, timeout=TIMEOUT)
        if result.returncode != 1 or "Failed to write to CSV after 10 attempts" not in result.stderr:
            sys.exit(f"an instance whose block was lost ended with status {result.returncode}")
        print(f"{GROUPS} instances wrote {rows} wave rows into one file in {seconds:.2f} s")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
