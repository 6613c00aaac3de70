#!/usr/bin/env python3
"""Fails when a source includes a layer below its own, or SDL, GL or curl outside engine/platform."""
import pathlib
import re
import sys

LAYERS = ["engine", "core", "defs", "meta", "battle", "ui", "tools", "app"]
PLATFORM_ONLY = re.compile(r'#include\s*[<"](SDL2?/|SDL[_.]|GLES|EGL/|GL/|curl/)')
INCLUDE = re.compile(r'#include\s*"([a-z_]+)/')

root = pathlib.Path(__file__).resolve().parent.parent
errors = []
for top in ("src", "tests"):
    for path in sorted((root / top).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(root / top)
        layer = rel.parts[0]
        if layer not in LAYERS:
            continue
        rank = LAYERS.index(layer)
        for number, line in enumerate(path.read_text().splitlines(), 1):
            where = f"{path.relative_to(root)}:{number}"
            if PLATFORM_ONLY.search(line) and rel.parts[:2] != ("engine", "platform"):
                errors.append(f"{where}: platform header outside engine/platform: {line.strip()}")
            match = INCLUDE.search(line)
            if match and match.group(1) in LAYERS and LAYERS.index(match.group(1)) > rank:
                errors.append(f"{where}: {layer} may not include {match.group(1)}: {line.strip()}")

for error in errors:
    print(error, file=sys.stderr)
sys.exit(1 if errors else 0)
