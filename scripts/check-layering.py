#!/usr/bin/env python3
"""Fails when a source file under src/ includes a header of a folder above its own.

The folders are stacked below. A file may include headers of its own folder and of
any folder on a lower line, never of a folder on its own line or above it, so folders
sharing a line stay independent of each other. A folder missing from the stack fails
too, so a new folder has to be given its place. Where a lower folder must call a
higher one, it declares a small interface that the higher one implements.

Usage: check-layering.py [source root]   (default: the repository's src/)
"""

import os
import re
import sys

# Top to bottom.
LAYERS = [
    ["app"],
    ["screens"],
    ["anim"],
    ["game"],
    ["sprites", "widgets"],
    ["imaging"],
    ["persistence", "music"],
    ["game/ids"],
    ["base"],
]

RANK = {folder: len(LAYERS) - i for i, line in enumerate(LAYERS) for folder in line}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")
# Not C++ sources of the game: the resource scripts and what the build generates.
OUTSIDE = ("resources",)


def folder_of(path):
    """The longest folder of the stack that holds path (relative to src/), or None."""
    parts = path.split("/")[:-1]
    while parts:
        candidate = "/".join(parts)
        if candidate in RANK:
            return candidate
        parts.pop()
    return None


def check(root):
    faults = []
    for directory, folders, files in os.walk(root):
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(directory, name)
            relative = os.path.relpath(full, root).replace(os.sep, "/")
            if relative.startswith(OUTSIDE):
                continue
            source = folder_of(relative)
            if source is None:
                faults.append(f"src/{relative}: its folder has no place in the layer stack")
                continue
            with open(full, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue  # same-folder or generated headers
                    header = match.group(1)
                    target = folder_of(header)
                    if target is None:
                        faults.append(f"src/{relative}:{number}: {header} is in no folder of the stack")
                    elif target != source and RANK[target] >= RANK[source]:
                        where = "beside" if RANK[target] == RANK[source] else "above"
                        faults.append(f"src/{relative}:{number}: {source} may not include "
                                      f"{header} ({target} is {where} {source})")
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering: {len(faults)} include(s) against the direction "
              "app -> screens -> anim -> game -> sprites, widgets -> imaging -> "
              "persistence, music -> game/ids -> base")
        return 1
    print("layering: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
