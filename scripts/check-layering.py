#!/usr/bin/env python3
"""Fails when a source file includes or links against what its folder may not use.

The folders of src/ are stacked below. A file may include headers of its own folder and
of any folder on a lower line, never of a folder on its own line or above it, so folders
sharing a line stay independent of each other. A folder missing from the stack fails
too, so a new folder has to be given its place. Where a lower folder must call a higher
one, it declares a small interface that the higher one implements.

Every include form counts: quoted, angled and relative ("../app/Globals.h"). An include
is found the way the compiler finds it (beside the file, then in the include folders of
the file's part of the tree); one found nowhere is placed by its first folder name, and
one naming no folder of the tree is a system or generated header.

The folders outside src/ (tools, tests, bench, fuzz) have their rules in OUTSIDE.

Linking has to run downward too: a lower folder may not declare an object (an extern
variable, a function, a class's static member) that only a higher folder defines, and
nothing outside src/ may define again what src/ declares. The only exceptions are the
link seams in SEAMS, each defined by every program with the reason given.

Usage: check-layering.py [repository root]   (default: this script's repository)
"""

import os
import re
import sys

# The folders of src/, top to bottom.
LAYERS = [
    ["app"],
    ["screens"],
    ["anim"],
    ["game"],
    ["sprites", "widgets"],
    ["imaging"],
    ["persistence", "music"],
    ["game/ids"],  # the game's own facts that the lower folders need: ids, counts, sizes
    ["base"],
]
LAYER_LINE = ("app -> screens -> anim -> game -> sprites, widgets -> imaging -> "
              "persistence, music -> game/ids -> base")

# Not C++ sources of the game: the resource scripts.
NOT_LAYERED = ("resources",)

# The files of game that build with nothing but the C++ standard library, so host tools
# compile them as the game does. They may include only standard headers and each other.
PLATFORM_FREE = [
    "src/game/PageTable.h", "src/game/PageTable.cpp", "src/game/PageCounts.cpp",
    "src/game/PieceGeometry.h", "src/game/ScreenLayout.h", "src/game/ScreenLayout.cpp",
    "src/game/SleepyLayout.h", "src/game/FreshStartLayout.h", "src/game/FreshStartLayout.cpp",
    "src/game/GrownUpsLayout.h", "src/game/GrownUpsLayout.cpp",
    "src/game/ids/",
]

# What each folder outside src/ may include besides its own files (the longest folder
# that holds a file rules it): the host tools build without the platform, so only the
# platform-free files; the native fuzz targets and blit yardstick only the readers and
# kernels they compile; the unit tests and the benchmarks link the whole game. "src/" is the whole game; "src:<folder>" is that folder
# of the stack and every folder below it.
OUTSIDE = {
    "tools/gen": ("the platform-free files of game", PLATFORM_FREE),
    "tools": ("the platform-free files of game", PLATFORM_FREE),
    "tests/support": ("all of the game", ["src/"]),
    "tests/e2e": ("nothing of the game", []),
    "tests": ("all of the game, tests/support and the imaging fixtures, no other test folder",
              ["src/", "tests/support/", "tests/imaging/ImagingFixtures.h"]),
    "bench/native": ("only the blit kernels and bench's own helpers",
                     ["src/imaging/BlitRows.h", "src/imaging/CKeySpans.h", "bench/"]),
    "bench/idle": ("nothing of the game", []),
    "bench": ("all of the game and the MIDI fixtures of tests/music",
              ["src/", "tests/music/MidiFixtures.h", "tests/music/TempoMapReference.h"]),
    "fuzz": ("game, the folders below it and the MIDI fixtures of tests/music",
             ["src:game", "tests/music/MidiFixtures.h"]),
}

# Folders whose subfolders stay apart: a unit-test folder uses no other one's files.
APART = ("tests",)

# Objects a low folder declares and every program defines for itself: name -> (the
# folders that define it, why).
SEAMS = {
    "logEnabled": (["src/app/entry", "tests/support", "bench", "fuzz"],
                   "each program says whether it logs (the game's two exes differ only in it)"),
}

SOURCE_SUFFIXES = (".h", ".cpp")
AREAS = ("src", "tools", "tests", "bench", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

RANK = {folder: len(LAYERS) - i for i, line in enumerate(LAYERS) for folder in line}


def longest_folder(path, folders):
    """The longest of folders that holds path, or None."""
    parts = path.split("/")[:-1]
    while parts:
        candidate = "/".join(parts)
        if candidate in folders:
            return candidate
        parts.pop()
    return None


def layer_of(path):
    """The folder of the stack that holds path (relative to src/), or None."""
    return longest_folder(path, RANK)


def rule_of(relative):
    """The OUTSIDE folder that rules a repository path outside src/."""
    return longest_folder(relative, OUTSIDE)


def include_roots(relative):
    """The folders the compiler searches for a file's includes, after its own folder."""
    area = relative.split("/")[0]
    if area == "tests":
        return ["tests", "src"]
    if area == "tools":
        return ["/".join(relative.split("/")[:2]), "src"]
    if area == "fuzz":
        return ["fuzz", "fuzz/shim", "src"]
    if area == "bench":
        return ["bench", "src"]
    return ["src"]


def resolve(root, relative, form, name):
    """The repository path an include names, or None for a system or generated header."""
    here = os.path.dirname(relative)
    candidates = [] if form == "<" else [here]
    candidates += include_roots(relative)
    for folder in candidates:
        path = os.path.normpath(os.path.join(folder, name)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, path)):
            return path
    if name.startswith(("./", "../")):
        return os.path.normpath(os.path.join(here, name)).replace(os.sep, "/")
    first = name.split("/")[0]
    if "/" in name and (layer_of("/".join(name.split("/")[:-1]) + "/x") or first in RANK):
        return "src/" + name
    if first in AREAS and "/" in name:
        return name
    if form == '"' and "/" in name:
        return "src/" + name  # a folder of the game that is not in the stack
    return None


def allowed_outside(rule, relative, target):
    own = rule + "/"
    if rule in APART:
        own = "/".join(relative.split("/")[:len(rule.split("/")) + 1]) + "/"
    if target.startswith(own) and rule_of(target) == rule:
        return True
    for entry in OUTSIDE[rule][1]:
        if entry.startswith("src:"):
            floor = RANK[entry[4:]]
            layer = layer_of(target[4:]) if target.startswith("src/") else None
            if layer is not None and RANK[layer] <= floor:
                return True
        elif target == entry or (entry.endswith("/") and target.startswith(entry)):
            return True
    return False


def platform_free(path):
    return any(path == entry or (entry.endswith("/") and path.startswith(entry))
               for entry in PLATFORM_FREE)


def is_standard_header(name):
    return "/" not in name and "." not in name


def sources(root):
    for area in AREAS:
        for directory, folders, files in os.walk(os.path.join(root, area)):
            folders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def check_includes(root, relative, lines):
    faults = []
    in_src = relative.startswith("src/")
    source = layer_of(relative[4:]) if in_src else None
    rule = None if in_src else rule_of(relative)
    if in_src and source is None:
        return [f"{relative}: its folder has no place in the layer stack"]
    if not in_src and rule is None:
        return [f"{relative}: its folder has no rule of what it may include"]
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        form, name = match.groups()
        where = f"{relative}:{number}"
        if platform_free(relative) and not is_standard_header(name):
            target = resolve(root, relative, form, name)
            if target is None or not platform_free(target):
                faults.append(f"{where}: {name} is not platform-free, and {relative} is "
                              "compiled by the host tools")
                continue
        target = resolve(root, relative, form, name)
        if target is None:
            continue
        if in_src:
            if not target.startswith("src/"):
                faults.append(f"{where}: the game may not include {target}")
                continue
            layer = layer_of(target[4:])
            if layer is None:
                faults.append(f"{where}: {name} is in no folder of the stack")
            elif layer != source and RANK[layer] >= RANK[source]:
                side = "beside" if RANK[layer] == RANK[source] else "above"
                faults.append(f"{where}: {source} may not include {name} "
                              f"({layer} is {side} {source})")
        elif not allowed_outside(rule, relative, target):
            faults.append(f"{where}: {rule} may not include {target} "
                          f"({rule} may use {OUTSIDE[rule][0]})")
    return faults


# --- Declarations and definitions -------------------------------------------------

COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
NAME = r"[A-Za-z_]\w*"


def code_of(text):
    """The text without comments, literals and preprocessor lines; line ends kept."""
    def blank(match):
        kept = match.group(0)
        if kept.startswith(('"', "'")):
            return '""'
        return "\n" * kept.count("\n")
    text = COMMENTS.sub(blank, text)
    return re.sub(r"^[ \t]*#[^\n]*", "", text, flags=re.M)


def top_level(code):
    """(statement, line, ends_with_brace, is_internal, class_name) for each statement at
    namespace scope or directly in a class body; bodies of functions are skipped."""
    out = []
    stack = []  # "ns", "anon", ("class", name), "body"
    start = 0
    line = 1
    start_line = 1
    i = 0
    while i < len(code):
        c = code[i]
        if c == "\n":
            line += 1
        if c in ";{}":
            raw = code[start:i]
            chunk = raw.strip()
            chunk_line = start_line + raw[:len(raw) - len(raw.lstrip())].count("\n")
            in_body = "body" in stack
            internal = "anon" in stack
            klass = next((s[1] for s in reversed(stack) if isinstance(s, tuple)), None)
            if c == "{":
                if in_body:
                    stack.append("body")
                elif re.match(r"^(inline\s+)?namespace\s*$", chunk):
                    stack.append("anon")
                elif re.match(rf"^(inline\s+)?namespace\s+{NAME}(::{NAME})*\s*$", chunk) or chunk == 'extern ""':
                    stack.append("ns")
                else:
                    found = re.match(rf"^(template\s*<.*>\s*)?(class|struct|union)\s+({NAME})\b[^=(]*$", chunk, re.S)
                    if found:
                        out.append((chunk, chunk_line, True, internal, klass))
                        stack.append(("class", found.group(3)))
                    elif re.match(r"^(enum|typedef|using)\b", chunk) or "=" in chunk.split("(")[0]:
                        stack.append("body")  # an initializer or an enumeration
                        out.append((chunk, chunk_line, True, internal, klass))
                    else:
                        out.append((chunk, chunk_line, True, internal, klass))
                        stack.append("body")
            elif c == "}":
                if stack:
                    stack.pop()
            elif not in_body:
                out.append((chunk, chunk_line, False, internal, klass))
            start = i + 1
            start_line = line
        i += 1
    return out


ACCESS = re.compile(r"^((public|private|protected)\s*:\s*)+")
DECL_SKIP = re.compile(r"^(typedef|using|friend|template|static_assert|return|enum|class|struct|"
                       r"public|private|protected|namespace)\b")


def declared_name(statement):
    """The name a statement declares or defines: (name, kind) with kind "object" or
    "function", or None. Names may be qualified."""
    text = re.sub(r"^(public|private|protected)\s*:\s*", "", statement)
    text = re.sub(r"\s+", " ", text).strip()
    if not text or DECL_SKIP.match(text) or text.startswith("operator"):
        return None
    text = re.sub(r"\b(override|final|noexcept|const)\s*$", "", text).strip()
    head = text.split("=")[0].strip() if "(" not in text.split("=")[0] or text.find("=") < text.find("(") else text
    paren = head.find("(")
    if paren > 0:
        before = head[:paren].strip()
        found = re.search(rf"((?:{NAME}::)*~?{NAME})$", before)
        if not found or " " not in before and "::" not in before:
            return None  # a call or a macro, not a declaration
        name = found.group(1)
        if name in ("if", "while", "for", "switch", "sizeof", "decltype", "alignas"):
            return None
        return name, "function"
    found = re.search(rf"((?:{NAME}::)*{NAME})\s*(\[[^\]]*\])*\s*$", head)
    if not found or " " not in head.strip():
        return None
    return found.group(1), "object"


def scan_links(root):
    """Every declaration made in a header and every definition made in a source file."""
    declarations = []  # (name, kind, path, line, extern)
    classes = {}       # class name -> header path
    definitions = []   # (name, kind, path, line)
    for relative, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as text:
            code = code_of(text.read())
        header = relative.endswith(".h")
        for statement, number, braced, internal, klass in top_level(code):
            label = ACCESS.match(statement)
            if label:
                number += label.group(0).count("\n")
                statement = statement[label.end():]
            if header:
                found = re.match(rf"^(template\s*<.*>\s*)?(class|struct)\s+({NAME})\b[^;]*$", statement, re.S)
                if braced and found and klass is None:
                    classes.setdefault(found.group(3), relative)
            member = klass is not None and re.match(r"^static\b", statement)
            if internal or (not member and re.match(r"^(static|constexpr|inline)\b", statement)):
                continue
            named = declared_name(statement)
            if named is None:
                continue
            name, kind = named
            extern = statement.startswith("extern")
            if header and klass is None and not braced and (extern or kind == "function"):
                declarations.append((name, kind, relative, number))
            elif header and member and not braced:
                declarations.append((f"{klass}::{name}", kind, relative, number))
            elif not header and klass is None and not extern and (braced or kind == "object"):
                definitions.append((name, kind, relative, number))
    return declarations, classes, definitions


def owner(relative):
    """The layer rank of a path in src/ (None outside src/)."""
    if not relative.startswith("src/"):
        return None
    layer = layer_of(relative[4:])
    return RANK.get(layer)


def check_links(root):
    declarations, classes, definitions = scan_links(root)
    defined = {}
    for name, kind, path, number in definitions:
        defined.setdefault(name, []).append((path, number))
    declared = {}
    for name, kind, path, number in declarations:
        if owner(path) is not None:
            declared.setdefault(name, []).append((path, number))
    faults = []

    def seam(name, path):
        bare = name.split("::")[-1]
        return bare in SEAMS and any(path.startswith(folder + "/") for folder in SEAMS[bare][0])

    # A declaration in src/ whose every definition lies in a higher folder.
    for name, headers in sorted(declared.items()):
        places = [(path, number) for path, number in defined.get(name, [])
                  if owner(path) is not None and not seam(name, path)]
        for header, line in headers:
            below = owner(header)
            if places and all(owner(path) > below for path, _ in places):
                path, number = places[0]
                faults.append(f"{header}:{line}: {layer_of(header[4:])} declares {name}, which "
                              f"only {path}:{number} defines ({layer_of(path[4:])} is above "
                              f"{layer_of(header[4:])}: a lower folder may not link upward)")
    # A member defined above the folder of its class.
    for name, kind, path, number in definitions:
        if "::" not in name or name in declared or owner(path) is None:
            continue
        klass = name.split("::")[-2]
        header = classes.get(klass)
        if header and owner(header) is not None and owner(path) > owner(header):
            faults.append(f"{path}:{number}: {layer_of(path[4:])} defines {name}, a member of "
                          f"{klass} of {header} ({layer_of(header[4:])} is below "
                          f"{layer_of(path[4:])} and may not link upward)")
    # Outside src/, a program links the game's own definitions and defines none again.
    for name, kind, path, number in definitions:
        if owner(path) is not None or seam(name, path):
            continue
        klass = name.split("::")[-2] if "::" in name else None
        if name in declared or (klass and classes.get(klass, "").startswith("src/")):
            header = declared[name][0][0] if name in declared else classes[klass]
            faults.append(f"{path}:{number}: defines {name} again, which {header} declares for "
                          "the game (outside src/ a program links the game's own definition)")
    return faults


def check(root):
    faults = []
    for relative, full in sources(root):
        if relative.startswith("src/") and relative[4:].startswith(NOT_LAYERED):
            continue
        with open(full, encoding="utf-8", errors="replace") as text:
            faults += check_includes(root, relative, text.read().splitlines())
    faults += check_links(root)
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering: {len(faults)} fault(s) against the direction {LAYER_LINE}")
        return 1
    print("layering: every include and every link runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
