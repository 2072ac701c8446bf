#!/usr/bin/env python3
"""Checks the floors of the sources: a folder includes only folders on floors below it (and
itself), the core and the drawing include no Qt header, the drawing and persist include nothing
of the job (app/) or of the command line (cli/), no headers include each other round a circle,
and no units of two folders do (a unit is a header and its source). Units of one folder may
reach each other through their sources: the wizard sheet holds its pages, and each page
reaches its sheet. Prints each fault; exit status 1
when there is one.

Usage: check-layers.py [SOURCE_ROOT]   (the folder holding src/; default: this repository)
"""
import pathlib
import re
import sys

# Ground floor first. Folders on one floor may not include each other.
FLOORS = [
    ["base"],
    ["model"],
    ["data", "persist"],
    ["analysis"],
    ["wellpath"],
    ["blow"],
    ["advice"],
    ["app"],
    ["drawing"],
    ["study"],
    ["platform"],
    ["ui"],
    ["cli"],
    ["main.cpp"],
]
CORE = {"base", "model", "data", "persist", "analysis", "wellpath", "blow", "advice", "app", "drawing",
        "study"}
NOT_THE_JOB = {"drawing": {"app", "cli"}, "persist": {"app", "cli"}}

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)', re.M)
RANK = {folder: rank for rank, floor in enumerate(FLOORS) for folder in floor}


def folder_of(relative):
    parts = relative.split("/")
    return parts[0] if len(parts) > 1 else relative


def unit_of(relative):
    return re.sub(r"\.(h|cpp)$", "", relative)


def check(root):
    src = root / "src"
    faults = []
    units, headers = {}, {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        folder = folder_of(relative)
        text = path.read_text(encoding="utf-8", errors="replace")
        if folder not in RANK:
            faults.append(f"{relative}: folder {folder} has no floor")
            continue
        if folder in CORE and QT_INCLUDE.search(text):
            faults.append(f"{relative}: includes Qt, but {folder} is plain C++")
        unit = unit_of(relative)
        for included in LOCAL_INCLUDE.findall(text):
            target = folder_of(included)
            if not (src / included).exists() or target not in RANK:
                continue
            if target in NOT_THE_JOB.get(folder, ()):
                faults.append(f"{relative}: includes {included}; {folder} knows no {target}/")
            elif target != folder and RANK[target] >= RANK[folder]:
                faults.append(f"{relative}: includes {included} from floor {target}, not below {folder}")
            other = unit_of(included)
            if other != unit and target != folder:
                units.setdefault(unit, set()).add(other)
            if path.suffix == ".h" and included.endswith(".h"):
                headers.setdefault(relative, set()).add(included)
    faults += circles(units) + circles(headers)
    return faults


def circles(graph):
    """One fault per include circle between units, found by a depth-first walk."""
    faults, state, stack = [], {}, []

    def walk(unit):
        state[unit] = "open"
        stack.append(unit)
        for other in sorted(graph.get(unit, ())):
            if state.get(other) == "open":
                circle = stack[stack.index(other):] + [other]
                faults.append("include circle: " + " -> ".join(circle))
            elif other not in state:
                walk(other)
        stack.pop()
        state[unit] = "done"

    for unit in sorted(graph):
        if unit not in state:
            walk(unit)
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    faults = check(root)
    cmake = (root / "src" / "CMakeLists.txt").read_text()
    if re.search(r"Qt[0-9]?::|find_package\(Qt", cmake):
        faults.append("src/CMakeLists.txt builds the core and the drawing, but mentions Qt")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print("the floors are kept: no Qt in the core or the drawing, no include upwards or in a circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
