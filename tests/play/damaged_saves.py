#!/usr/bin/env python3
"""Damages the saves of an advanced profile one file at a time and starts the game on them: the newest slot
cut off, emptied, with a member of the wrong type, or with absurd values (negative and huge numbers, unknown
guids), and a file whose every slot is damaged. Then the whole data folder on a full disk, and read-only.

Every start must reach the home page and quit with status 0. A damaged slot must be named in the log, and the
other slot must come through the start unchanged; a damaged file without a good slot must be kept aside. On a
full or read-only disk saving fails with a logged error, and what was on the disk before stays as it was.

Usage: damaged_saves.py BINARY WORK_FOLDER"""

import glob
import json
import os
import resource
import shutil
import signal
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROFILE_SCRIPT = os.path.join(HERE, "live_ops_weeks.txt")
ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
VERSION = "SaveSlotVersion"
# Reaches the home page, leaves it in the background (which saves everything) and quits.
VISIT = "until PlayButton 30\nwait 2\nblur\nwait 1\nfocus\nquit\n"
# Reaches the home page and is killed there, before the game saves again.
LOOK = "until PlayButton 30\nwait 2\nkill\n"
# A profile without its progress starts over with the first stage, before any home page.
AFRESH = "wait 8\nblur\nwait 1\nfocus\nquit\n"


def script_args(path):
    with open(path) as file:
        first = file.readline()
    return first[len("# args: "):].split() if first.startswith("# args: ") else []


def start(binary, data, script, preexec=None, strict=False, extra=()):
    command = [binary, "--headless", "--seed", "7", "--data-dir", data, *extra, "--script", "-"]
    if strict:
        command.insert(1, "--strict")
    return subprocess.run(command, input=script, capture_output=True, text=True, env=ENVIRONMENT,
                          timeout=300, preexec_fn=preexec)


def slots(saves):
    """Each save file's slots by base name, newest first."""
    found = {}
    for path in glob.glob(os.path.join(saves, "*.json")):
        name = os.path.basename(path)
        base = name[: -len(".B.json")] if name.endswith(".B.json") else name[: -len(".json")]
        with open(path) as file:
            version = json.load(file).get(VERSION, 0)
        found.setdefault(base, []).append((version, path))
    return {base: [path for _, path in sorted(paths, reverse=True)] for base, paths in found.items()}


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def absurd(value, counter):
    """Numbers become negative or huge, strings become unknown guids, in turn; the version stays."""
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        counter[0] += 1
        return -7 if counter[0] % 2 else 10 ** 9
    if isinstance(value, str):
        counter[0] += 1
        return "no_such.guid" if counter[0] % 3 else value
    if isinstance(value, list):
        return [absurd(item, counter) for item in value]
    if isinstance(value, dict):
        return {key: (item if key == VERSION else absurd(item, counter)) for key, item in value.items()}
    return value


def mistype(record):
    """The first member that is not the version gets a value of another type."""
    for key, value in record.items():
        if key != VERSION:
            record[key] = {"wrong": True} if not isinstance(value, dict) else "wrong"
            return record
    return record


def damage(path, kind):
    if kind == "cut":
        content = read_bytes(path)
        with open(path, "wb") as file:
            file.write(content[: len(content) // 2])
    elif kind == "empty":
        open(path, "w").close()
    else:
        with open(path) as file:
            record = json.load(file)
        record = mistype(record) if kind == "mistyped" else absurd(record, [0])
        with open(path, "w") as file:
            json.dump(record, file, indent=2)


def failed_start(done, killed=False):
    if killed and done.returncode == -signal.SIGKILL:
        return None
    if done.returncode < 0:
        return f"crashed with signal {signal.Signals(-done.returncode).name}"
    if done.returncode != 0:
        lines = [line for line in done.stderr.splitlines() if " error " in line] or done.stderr.splitlines()[-3:]
        return f"status {done.returncode}: " + " | ".join(line[:200] for line in lines[:3])
    return None


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    profile = os.path.join(work, "profile")
    with open(PROFILE_SCRIPT) as file:
        made = start(binary, profile, file.read(), strict=True, extra=script_args(PROFILE_SCRIPT))
    if made.returncode == 0:
        # Once more, so that every file has written both of its slots.
        made = start(binary, profile, VISIT, strict=True)
    if made.returncode != 0:
        print("FAILED to make the profile:", failed_start(made))
        return 1
    profile_slots = slots(os.path.join(profile, "Saves"))
    failures, cases = [], 0

    def case(name, problem):
        nonlocal cases
        cases += 1
        print(f"{'FAILED ' if problem else ''}{name}{': ' + problem if problem else ''}", flush=True)
        if problem:
            failures.append(name)

    for base, paths in sorted(profile_slots.items()):
        for kind in ("cut", "empty", "mistyped", "absurd", "every slot"):
            data = os.path.join(work, f"{base}_{kind.replace(' ', '_')}")
            shutil.copytree(profile, data)
            saves = os.path.join(data, "Saves")
            targets = [os.path.join(saves, os.path.basename(path)) for path in paths]
            damaged = targets if kind == "every slot" else targets[:1]
            for path in damaged:
                damage(path, "cut" if kind == "every slot" else kind)
            others = {path: read_bytes(path) for path in targets if path not in damaged}
            if kind in ("cut", "empty", "mistyped"):
                # The newest slot is refused and the one before it loads: the home page is reached, and up
                # to there the good slot is left as it was.
                done = start(binary, data, LOOK)
                problem = failed_start(done, killed=True)
                if not problem and base not in done.stderr:
                    problem = "the damaged file is not named in the log"
                if not problem:
                    changed = [os.path.basename(path) for path, content in others.items()
                               if read_bytes(path) != content]
                    if changed:
                        problem = "the good slot changed: " + ", ".join(changed)
                if not problem:
                    problem = failed_start(start(binary, data, VISIT))
            elif kind == "absurd":
                problem = failed_start(start(binary, data, VISIT))
            else:
                done = start(binary, data, AFRESH)
                problem = failed_start(done)
                if not problem and base not in done.stderr:
                    problem = "the damaged file is not named in the log"
                if not problem and not glob.glob(os.path.join(saves, base + "*.corrupted")):
                    problem = "the damaged slots were not kept aside"
            case(f"{base} {kind}", problem)

    # A full disk: no file may grow past a few bytes, and the signal that would end the game is ignored.
    def full_disk():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))

    for name, preexec, prepare in (("full disk", full_disk, None), ("read-only folder", None, "read-only")):
        data = os.path.join(work, name.replace(" ", "_"))
        shutil.copytree(profile, data)
        saves = os.path.join(data, "Saves")
        before = {path: read_bytes(path) for path in glob.glob(os.path.join(saves, "*"))}
        if prepare == "read-only":
            if os.geteuid() == 0:
                # The superuser writes anywhere: the game runs as nobody over a folder that nobody may write.
                preexec = drop_to_nobody
            for folder, _, files in os.walk(data):
                os.chmod(folder, 0o555)
                for file in files:
                    os.chmod(os.path.join(folder, file), 0o444)
        done = start(binary, data, VISIT, preexec=preexec)
        problem = failed_start(done)
        if not problem and "Saving '" not in done.stderr and "failed" not in done.stderr:
            problem = "no failed save was logged"
        if not problem:
            changed = [os.path.basename(path) for path, content in before.items() if read_bytes(path) != content]
            if changed:
                problem = "files on the disk changed: " + ", ".join(changed)
        case(name, problem)
        for folder, _, _ in os.walk(data):
            os.chmod(folder, 0o755)

    print(f"{cases} cases over {len(profile_slots)} save files; {len(failures)} failed")
    return 1 if failures else 0


def drop_to_nobody():
    os.setgroups([])
    os.setgid(65534)
    os.setuid(65534)


if __name__ == "__main__":
    sys.exit(main())
