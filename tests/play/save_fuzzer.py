#!/usr/bin/env python3
"""Seeded damage to an advanced profile's save files and to the content's files, and a start of the game on each.

Save cases damage one slot of a random save file (or both slots at once): byte flips, a cut at a random point,
members of the wrong type, huge, negative and non-finite numbers, deep nesting, duplicate keys, invalid UTF-8,
unknown guids, a byte-order mark, a list of 199,998 entries, the last version there is, and a folder, a pipe, a
link to an endless device, a dangling link or an unreadable file in a slot's place. Each case starts the game
three times: killed at the home page (nothing saved yet), once more to save everything and quit, and once more
on what that wrote. Content cases damage one file of a copy of the content the same ways and run
--check-content and a short start on that copy.

A case fails on a crash, a hang, a sanitizer report, a damaged file that the log does not name, a good slot
that changed, any other save file changed before the game saved, a slot that the game cannot read written
over, new progress that loses to a stale slot, or a start that refuses what the game itself wrote.

Usage: save_fuzzer.py BINARY WORK_FOLDER SAVE_CASES CONTENT_CASES [SEED [WORKERS]]"""

import collections
import concurrent.futures
import glob
import json
import os
import random
import shutil
import signal
import stat
import subprocess
import threading
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content")
sys.path.insert(0, HERE)
import damaged_saves  # noqa: E402  the profile and the scripts are that test's own

VERSION = "SaveSlotVersion"
LAST_VERSION = 2147483647
SANITIZED = ("AddressSanitizer", "UndefinedBehaviorSanitizer", "LeakSanitizer", "runtime error:")
# A start that has not ended by then hangs; under the sanitizers a start takes several times as long as without.
TIMEOUT = 300
# Reaches the home page or, with no progress left, the first stage, and is killed there before anything saves.
LOOK = "wait 4\nkill\n"
# The same, then the background notice saves everything, and the game quits.
VISIT = "wait 4\nblur\nwait 1\nfocus\nquit\n"
START = "wait 2\nquit\n"

# Numbers beyond what the save's fields hold, and those beyond a double, which the text itself cannot carry.
HUGE = ["1e39", "-1e39", "1e300", "18446744073709551616", "9223372036854775808", "2147483648", "-2147483649",
        "1.7976931348623157e308"]
BEYOND_DOUBLE = ["1e309", "-1e309", "1e400"]
NEGATIVE = ["-1", "-7", "-2147483648", "-0.5", "-1e9"]
NON_FINITE = ["NaN", "Infinity", "-Infinity", "nan", "inf"]
DEEP = 100_000
LONG_LIST = 199_998

TEXT_KINDS = ["flip", "cut", "bom", "invalid utf-8", "duplicate key"]
TREE_KINDS = ["wrong type", "huge number", "beyond a double", "negative number", "non-finite number",
              "deep nesting", "unknown guid"]
PLACE_KINDS = ["folder", "pipe", "endless link", "dangling link"]
SAVE_KINDS = TEXT_KINDS + TREE_KINDS + PLACE_KINDS + ["long list", "last version", "unreadable", "both slots"]
CONTENT_KINDS = TEXT_KINDS + TREE_KINDS + ["folder", "pipe", "endless link"]
# What always makes a file unreadable as what it must be; the others may leave it valid (a flip inside a name, a
# huge number in a field of doubles, a byte-order mark, which JSON readers skip).
ALWAYS_DAMAGE = {"cut", "invalid utf-8", "beyond a double", "non-finite number", "deep nesting", "folder", "pipe",
                 "endless link", "long list", "unreadable"}


def leaves(value, path=()):
    """Every path in a JSON tree, the tree's root excepted, with its value."""
    items = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for key, item in items:
        if key == VERSION:
            continue
        yield path + (key,), item
        yield from leaves(item, path + (key,))


def put(tree, path, value):
    node = tree
    for key in path[:-1]:
        node = node[key]
    node[path[-1]] = value


def with_raw(tree, path, raw):
    """The tree as indented text, with the raw text (no JSON value) at the path."""
    marker = "\u0001raw\u0001"
    put(tree, path, marker)
    return json.dumps(tree, indent=2).replace(json.dumps(marker), raw).encode()


def other_type(value):
    if isinstance(value, bool):
        return "yes"
    if isinstance(value, (int, float)):
        return [value]
    if isinstance(value, str):
        return {"guid": value}
    if isinstance(value, list):
        return {"0": value}
    if isinstance(value, dict):
        return 1
    return True


def damage_text(content, kind, rng):
    """The content with the damage of the kind; the raw text of huge numbers and the like is chosen here too.
    Returns the new bytes and whether they must be refused."""
    if kind == "flip":
        data = bytearray(content)
        for _ in range(rng.randint(1, 4)):
            data[rng.randrange(len(data))] ^= rng.randint(1, 255)
        return bytes(data), False
    if kind == "cut":
        return content[: rng.randint(1, max(1, len(content) - 3))], True
    if kind == "bom":
        return b"\xef\xbb\xbf" + content, False
    if kind == "invalid utf-8":
        quotes = [i for i, byte in enumerate(content) if byte == ord('"')] or [0]
        at = rng.choice(quotes) + 1
        return content[:at] + rng.choice([b"\xff", b"\xc3\x28", b"\xed\xa0\x80", b"\xf8\x88\x80\x80\x80"]) + \
            content[at:], True
    if kind == "duplicate key":
        tree = json.loads(content)
        if not isinstance(tree, dict) or not tree:
            return content, False
        key = rng.choice(list(tree))
        member = json.dumps(key) + ": " + json.dumps(other_type(tree[key])) + ",\n"
        at = content.index(b"{") + 1
        return content[:at] + member.encode() + content[at:], False

    tree = json.loads(content)
    paths = list(leaves(tree))
    if not paths:
        return content, False
    if kind == "wrong type":
        path, value = rng.choice(paths)
        put(tree, path, other_type(value))
        return json.dumps(tree, indent=2).encode(), False
    if kind == "unknown guid":
        strings = [(path, value) for path, value in paths if isinstance(value, str)]
        keys = [(path, value) for path, value in paths if isinstance(path[-1], str) and "." in path[-1]]
        if keys and (not strings or rng.random() < 0.5):
            path, value = rng.choice(keys)
            parent = tree
            for key in path[:-1]:
                parent = parent[key]
            parent["no_such." + path[-1]] = parent.pop(path[-1])
        elif strings:
            put(tree, rng.choice(strings)[0], rng.choice(["no_such.guid", "", "hero.", "stage_9999"]))
        return json.dumps(tree, indent=2).encode(), False
    if kind == "long list":
        lists = [(path, value) for path, value in paths if isinstance(value, list) and value]
        path, value = rng.choice(lists) if lists else rng.choice(paths)
        element = value[0] if isinstance(value, list) and value else value
        put(tree, path, [element] * LONG_LIST)
        return json.dumps(tree).encode(), True

    numbers = [(path, value) for path, value in paths if isinstance(value, (int, float)) and
               not isinstance(value, bool)]
    path = rng.choice(numbers or paths)[0]
    if kind == "huge number":
        return with_raw(tree, path, rng.choice(HUGE)), False
    if kind == "beyond a double":
        return with_raw(tree, path, rng.choice(BEYOND_DOUBLE)), True
    if kind == "negative number":
        return with_raw(tree, path, rng.choice(NEGATIVE)), False
    if kind == "non-finite number":
        return with_raw(tree, path, rng.choice(NON_FINITE)), True
    if kind == "deep nesting":
        depth = rng.choice([DEEP, DEEP // 10, 300])
        opening, closing = ("[", "]") if rng.random() < 0.5 else ('{"a":', "}")
        return with_raw(tree, path, opening * depth + "1" + closing * depth), True
    raise ValueError(kind)


def make_in_place(path, kind):
    """A folder, a pipe or a link where the file was."""
    os.remove(path)
    if kind == "folder":
        os.makedirs(os.path.join(path, "inside"))
    elif kind == "pipe":
        os.mkfifo(path)
    elif kind == "endless link":
        os.symlink("/dev/zero", path)
    elif kind == "dangling link":
        os.symlink(path + ".nowhere", path)


def remove_any(path):
    if os.path.islink(path) or not os.path.isdir(path):
        if os.path.lexists(path):
            os.remove(path)
    else:
        shutil.rmtree(path)


def problem_of(done, killed=False):
    """What went wrong with a start: a hang, a crash, a sanitizer report or a failed status."""
    if done is None:
        return "hang"
    output = done.stdout + done.stderr
    for word in SANITIZED:
        if word in output:
            line = next(line for line in output.splitlines() if word in line)
            return "sanitizer: " + line[:200]
    if killed and done.returncode == -signal.SIGKILL:
        return None
    if done.returncode < 0:
        return f"crash: signal {signal.Signals(-done.returncode).name}"
    if done.returncode != 0:
        lines = [line for line in done.stderr.splitlines() if " error " in line] or done.stderr.splitlines()[-3:]
        return f"status {done.returncode}: " + " | ".join(line[:200] for line in lines[:3])
    return None


def run(command, script=None, preexec=None):
    try:
        return subprocess.run(command, input=script, capture_output=True, text=True, errors="replace",
                              env=damaged_saves.ENVIRONMENT, timeout=TIMEOUT, preexec_fn=preexec)
    except subprocess.TimeoutExpired:
        return None


def game(binary, data, script, preexec=None, extra=()):
    return run([binary, "--headless", "--seed", "7", "--data-dir", data, *extra, "--script", "-"], script, preexec)


def snapshot(folder):
    """Every entry of the folder: the bytes of a regular file, or what else is there."""
    found = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.islink(path):
            found[name] = ("link", os.readlink(path))
        elif os.path.isdir(path):
            found[name] = ("folder",)
        elif stat.S_ISFIFO(os.stat(path).st_mode):
            found[name] = ("pipe",)
        else:
            found[name] = damaged_saves.read_bytes(path)
    return found


def version_of(entry):
    try:
        return json.loads(entry).get(VERSION, 0) if isinstance(entry, bytes) else None
    except (ValueError, AttributeError):
        return None


def as_nobody():
    damaged_saves.drop_to_nobody()


def save_case(binary, profile, profile_slots, work, number, kind, seed):
    """One damaged profile and the three starts on it; the problem found, and whether a good slot was lost."""
    rng = random.Random(f"{seed}:save:{number}")
    base = rng.choice(sorted(profile_slots))
    data = os.path.join(work, f"save_{number}")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(profile, data, symlinks=True)
    saves = os.path.join(data, "Saves")
    slot_paths = [os.path.join(saves, os.path.basename(path)) for path in profile_slots[base]]  # newest first
    kinds = [kind]
    if kind == "both slots":
        damaged = slot_paths
        kinds = [rng.choice(TEXT_KINDS + TREE_KINDS + PLACE_KINDS) for _ in slot_paths]
    else:
        damaged = [slot_paths[0] if rng.random() < 0.75 or len(slot_paths) == 1 else slot_paths[1]]
    must_name = []
    preexec = None
    for path, one in zip(damaged, kinds):
        if one in PLACE_KINDS:
            make_in_place(path, one)
        elif one == "unreadable":
            if os.geteuid() == 0:
                # The superuser reads anything: the game runs as nobody, who may not read this one file.
                for folder, _, files in os.walk(data):
                    os.chown(folder, 65534, 65534)
                    for file in files:
                        os.chown(os.path.join(folder, file), 65534, 65534)
                os.chown(path, 0, 0)
                preexec = as_nobody
            os.chmod(path, 0)
        elif one == "last version":
            tree = json.loads(damaged_saves.read_bytes(path))
            tree[VERSION] = LAST_VERSION
            with open(path, "w") as file:
                json.dump(tree, file, indent=2)
        else:
            content, refused = damage_text(damaged_saves.read_bytes(path), one, rng)
            with open(path, "wb") as file:
                file.write(content)
            if refused:
                must_name.append(path)
        if one in ALWAYS_DAMAGE and one != "dangling link":
            must_name.append(path)
    must_name = sorted(set(must_name))
    label = f"save {number} {kind}" + (f" ({', '.join(kinds)})" if kind == "both slots" else "") + \
        f" in {', '.join(os.path.basename(path) for path in damaged)}"

    try:
        before = snapshot(saves)
        looked = game(binary, data, LOOK, preexec)
        problem = problem_of(looked, killed=True)
        lost = False
        if not problem:
            unnamed = [os.path.basename(path) for path in must_name if os.path.basename(path) not in looked.stderr]
            if unnamed:
                problem = "the damaged file is not named in the log: " + ", ".join(unnamed)
        if not problem:
            after = snapshot(saves)
            changed = [name for name, entry in before.items() if after.get(name) != entry]
            added = [name for name in after if name not in before and not name.endswith(".corrupted")]
            good = [os.path.basename(path) for path in slot_paths if path not in damaged]
            if any(name in good for name in changed):
                lost = True
                problem = "the good slot changed: " + ", ".join(name for name in changed if name in good)
            elif changed or added:
                problem = "save files changed before anything was saved: " + ", ".join(changed + added)
        if not problem:
            before = snapshot(saves)
            problem = problem_of(game(binary, data, VISIT, preexec))
        if not problem:
            after = snapshot(saves)
            kept = [os.path.basename(path) for path, one in zip(damaged, kinds) if one == "unreadable"]
            if any(after.get(name) != before.get(name) for name in kept):
                problem = "a slot that could not be read was written over"
            elif kind == "last version":
                name = os.path.basename(damaged[0])
                others = [os.path.basename(path) for path in slot_paths if path not in damaged]
                if version_of(after.get(name)) == LAST_VERSION and any(after.get(o) != before.get(o) for o in others):
                    problem = "the new progress loses to the slot of the last version"
        if not problem:
            written = [name for name, entry in after.items() if before.get(name) != entry and
                       not name.endswith(".corrupted")]
            again = game(binary, data, LOOK, preexec)
            problem = problem_of(again, killed=True)
            if not problem:
                files = {name: name[: -len(".B.json")] + ".json" if name.endswith(".B.json") else name
                         for name in written}
                refused = [name for name, file in files.items()
                           if f"CorruptedFile: {name}" in again.stderr or f"EmptyFile: {name}" in again.stderr or
                           f"AllSlotsInvalid: {file}" in again.stderr]
                if refused:
                    problem = "the next start refuses what the game wrote: " + ", ".join(refused)
        return label, kind, problem, lost
    finally:
        for folder, _, _ in os.walk(data):
            os.chmod(folder, 0o755)
        shutil.rmtree(data, ignore_errors=True)


def content_case(binary, content_copy, files, work, number, kind, seed):
    rng = random.Random(f"{seed}:content:{number}")
    relative = rng.choice(files)
    path = os.path.join(content_copy, relative)
    original = damaged_saves.read_bytes(path)
    data = os.path.join(work, f"content_data_{number}")
    label = f"content {number} {kind} in {relative}"
    try:
        if kind in PLACE_KINDS:
            make_in_place(path, kind)
            refused = True
        else:
            content, refused = damage_text(original, kind, rng)
            with open(path, "wb") as file:
                file.write(content)
        refused = refused or kind in ALWAYS_DAMAGE
        checked = run([binary, "--check-content", "--content", content_copy])
        problem = problem_of(checked)
        if problem and problem.startswith("status 1") and checked.returncode == 1:
            problem = None  # content errors are reported with status 1
        if not problem and refused:
            if checked.returncode != 1:
                problem = "--check-content passes a damaged file"
            elif relative not in checked.stdout + checked.stderr:
                problem = "--check-content does not name the damaged file"
        if not problem:
            started = game(binary, data, START, extra=("--content", content_copy))
            problem = problem_of(started)
            if problem and started is not None and started.returncode > 0:
                # A start on damaged content may refuse with the content's errors, which name the damaged file
                # when it is itself refused (a file that now names another guid leaves those that refer to it
                # in error instead).
                named = relative in started.stderr if refused else "The content in" in started.stderr
                problem = None if named else "the start refuses the content without naming the file: " + problem
        return label, kind, problem, False
    finally:
        remove_any(path)
        with open(path, "wb") as file:
            file.write(original)
        shutil.rmtree(data, ignore_errors=True)


def main():
    binary, work = sys.argv[1], sys.argv[2]
    save_cases, content_cases = int(sys.argv[3]), int(sys.argv[4])
    seed = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    workers = int(sys.argv[6]) if len(sys.argv) > 6 else 2
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    os.chmod(work, 0o755)

    profile = os.path.join(work, "profile")
    with open(damaged_saves.PROFILE_SCRIPT) as file:
        made = damaged_saves.start(binary, profile, file.read(), strict=True,
                                   extra=damaged_saves.script_args(damaged_saves.PROFILE_SCRIPT))
    if made.returncode == 0:
        made = damaged_saves.start(binary, profile, damaged_saves.VISIT, strict=True)
    if made.returncode != 0:
        print("FAILED to make the profile:", damaged_saves.failed_start(made))
        return 1
    profile_slots = damaged_saves.slots(os.path.join(profile, "Saves"))

    # One copy of the content per worker, each case damaging one file of it and mending it afterwards.
    copies = []
    for index in range(min(workers, content_cases)):
        copy = os.path.join(work, f"content_{index}")
        shutil.copytree(CONTENT, copy)
        copies.append(copy)
    files = sorted(os.path.relpath(path, CONTENT) for path in glob.glob(os.path.join(CONTENT, "**", "*.json"),
                                                                        recursive=True))

    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        jobs = [pool.submit(save_case, binary, profile, profile_slots, work, number,
                            SAVE_KINDS[number % len(SAVE_KINDS)], seed) for number in range(save_cases)]
        free = collections.deque(copies)
        # Content cases share the copies: a copy serves one case at a time.
        lock = threading.Lock()

        def on_copy(number):
            with lock:
                copy = free.popleft()
            try:
                return content_case(binary, copy, files, work, number, CONTENT_KINDS[number % len(CONTENT_KINDS)],
                                    seed)
            finally:
                with lock:
                    free.append(copy)

        jobs += [pool.submit(on_copy, number) for number in range(content_cases)]
        for job in concurrent.futures.as_completed(jobs):
            label, kind, problem, lost = job.result()
            results.append((label, kind, problem, lost))
            if problem:
                print(f"FAILED {label}: {problem}", flush=True)

    per_kind = collections.Counter(("save" if label.startswith("save") else "content", kind)
                                   for label, kind, _, _ in results)
    for (what, kind), count in sorted(per_kind.items()):
        print(f"{what:8s}{kind:20s}{count:6d}")
    problems = [problem for _, _, problem, _ in results if problem]
    crashes = sum(problem.startswith("crash") for problem in problems)
    hangs = sum(problem == "hang" for problem in problems)
    sanitizer = sum(problem.startswith("sanitizer") for problem in problems)
    lost = sum(lost for _, _, _, lost in results)
    print(f"{save_cases} save cases and {content_cases} content cases with seed {seed}: {crashes} crashes, "
          f"{hangs} hangs, {sanitizer} sanitizer reports, {lost} good slots lost, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
