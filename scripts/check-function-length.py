#!/usr/bin/env python3
"""Fails when a function defined in src/ is 80 lines or longer, counted from the first line of
its signature to its closing brace. Functions are found by their layout, which the pinned
.clang-format makes regular: a definition at the start of a line (or a member of a class
defined inside a header, indented by four) whose body opens at the end of its signature and
closes with a brace at the same indentation. Lambdas are counted as part of their function.

Usage: check-function-length.py [SOURCE_ROOT] [LIMIT]   (default: this repository, 80)
"""
import pathlib
import re
import sys

NOT_FUNCTIONS = re.compile(r"^\s*(}|namespace|struct|class|enum|union|extern|#|//|template\s*<[^>]*>\s*(struct|class))")


def long_functions(path, limit):
    lines = path.read_text(encoding="utf-8", errors="replace").split("\n")
    found = []
    i = 0
    while i < len(lines):
        line = lines[i]
        indent = len(line) - len(line.lstrip())
        if indent not in (0, 4) or not line.strip() or NOT_FUNCTIONS.match(line):
            i += 1
            continue
        # The signature: this line and its continuation lines, up to a "{" or a ";".
        last = i
        while last < len(lines) and last - i < 12 and not lines[last].rstrip().endswith(("{", ";", "}")):
            last += 1
        head = " ".join(l.strip() for l in lines[i:last + 1])
        opens_body = last < len(lines) and lines[last].rstrip().endswith("{")
        if (not opens_body or "(" not in head
                or re.match(r"^(if|for|while|switch|else|do|try|catch|return)\b", head)
                or "=" in head.split("(")[0]):
            i += 1
            continue
        end = last + 1
        closing = " " * indent + "}"
        while end < len(lines) and not lines[end].startswith(closing):
            end += 1
        length = end - i + 1
        if length >= limit:
            found.append((length, i + 1, head[:70]))
        i = end + 1
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    faults = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            for length, line, head in long_functions(path, limit):
                faults.append(f"{path.relative_to(root)}:{line}: {length} lines: {head}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} functions of {limit} lines or more", file=sys.stderr)
        return 1
    print(f"every function in src/ is under {limit} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
