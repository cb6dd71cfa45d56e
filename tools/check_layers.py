#!/usr/bin/env python3
"""Checks that every quoted include names a file of its own folder's target or of one that target uses.

A folder with a CMakeLists.txt that defines targets is a layer; its files belong to it and to no layer below it that
has a list of its own. What a layer may include follows from the targets it links, through USES, LINKS and
target_link_libraries, transitively. Prints each include that goes elsewhere and exits with 1 if there was one.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CHECKED = ["src", "standins", "sample", "tools"]
INCLUDE_ROOTS = [ROOT / "src", ROOT, ROOT / "tools", ROOT / "sample" / "generators" / "players"]

COMMAND = re.compile(r"\b(zorn_library|zorn_native_library|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)")
KEYWORDS = {"USES", "LINKS", "NEEDS", "PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_targets():
    """Returns the folder of each target and the targets each one links, by target name."""
    folder_of, links = {}, {}
    for lists in ROOT.glob("*/**/CMakeLists.txt"):
        if lists.relative_to(ROOT).parts[0] not in CHECKED:
            continue
        text = re.sub(r"#.*", "", lists.read_text())
        for command, arguments in COMMAND.findall(text):
            words = arguments.split()
            if not words:
                continue
            name, rest = words[0], words[1:]
            if command == "zorn_library":
                name = "zorn_" + name
            if command != "target_link_libraries":
                folder_of[name] = lists.parent
            # What follows NEEDS is built first but not linked, so it gives nothing to include.
            used, prefix, linked = [], "", True
            for word in rest:
                if word in KEYWORDS:
                    prefix = "zorn_" if word == "USES" and command.startswith("zorn_") else ""
                    linked = word != "NEEDS"
                elif linked and not word.endswith(".cpp"):
                    used.append(prefix + word)
            links.setdefault(name, set()).update(used)
    return folder_of, links


def layers():
    """Returns, for each layer folder, the folders it may include from (itself among them)."""
    folder_of, links = read_targets()
    reach = {}
    for target, folder in folder_of.items():
        seen, todo = set(), [target]
        while todo:
            current = todo.pop()
            if current in seen or current not in folder_of:
                continue
            seen.add(current)
            todo.extend(links.get(current, ()))
        reach.setdefault(folder, set()).update(folder_of[t] for t in seen)
    return reach


def owner(path, reach):
    """The layer folder that holds `path`: the nearest one above it."""
    for folder in path.parents:
        if folder in reach:
            return folder
    return None


def main():
    reach = layers()
    faults = 0
    for top in CHECKED:
        for source in sorted((ROOT / top).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            home = owner(source, reach)
            if home is None:
                continue
            for name in INCLUDE.findall(source.read_text(errors="replace")):
                candidates = [source.parent / name] + [base / name for base in INCLUDE_ROOTS]
                found = next((c.resolve() for c in candidates if c.is_file()), None)
                if found is None:
                    continue
                there = owner(found, reach)
                if there is not None and there not in reach[home]:
                    print(f"{source.relative_to(ROOT)}: includes \"{name}\" of {there.relative_to(ROOT)}, "
                          f"which {home.relative_to(ROOT)} does not use")
                    faults += 1
    if faults:
        print(f"{faults} include(s) reach a layer that their own does not use", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
