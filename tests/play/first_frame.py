#!/usr/bin/env python3
"""Starts the game on a fresh data folder RUNS times and measures how long each start takes to draw its first
frame: from the moment the process is started to the moment the frame of the first scene is saved. Prints the
median, with and without drawing every frame off screen; the status is 1 when a median exceeds the ceiling.

Usage: first_frame.py BINARY WORK_FOLDER RUNS [--ceiling SECONDS]"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def first_frame_seconds(binary, folder, draw):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shot = os.path.join(os.path.abspath(folder), "first.png")
    command = [binary, "--headless", "--seed", "7", "--data-dir", os.path.join(folder, "data"), "--script", "-"]
    if draw:
        command.insert(2, "--draw")
    start = time.monotonic()
    process = subprocess.Popen(command, env=ENVIRONMENT, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, text=True)
    process.stdin.write(f"shot {shot}\nquit\n")
    process.stdin.close()
    while not os.path.exists(shot) and process.poll() is None:
        time.sleep(0.002)
    seconds = time.monotonic() - start
    process.wait()
    if not os.path.exists(shot):
        raise RuntimeError(f"no first frame was saved (status {process.returncode})")
    return seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("folder")
    parser.add_argument("runs", type=int)
    parser.add_argument("--ceiling", type=float, default=1.0)
    args = parser.parse_args()
    failed = False
    for draw in (False, True):
        try:
            times = [first_frame_seconds(args.binary, args.folder, draw) for _ in range(args.runs)]
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        median = statistics.median(times)
        print(f"first frame {'drawn' if draw else 'headless'}: median {median:.3f} s over {args.runs} starts "
              f"(fastest {min(times):.3f} s, slowest {max(times):.3f} s)")
        if median > args.ceiling:
            print(f"the median is above {args.ceiling} s", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
