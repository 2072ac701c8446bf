#!/usr/bin/env python3
"""Prints the packages that one apt transaction installed, one a line, from apt's history log:
the newest transaction after byte OFFSET of the log whose command line contains TEXT.
Usage: apt-transaction-installs.py HISTORY.log OFFSET TEXT"""
import re
import sys


def main():
    log, offset, text = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(log, "rb") as file:
        # A log rotated meanwhile starts afresh.
        file.seek(0, 2)
        file.seek(offset if offset <= file.tell() else 0)
        entries = file.read().decode("utf-8", "replace").split("\n\n")
    installed = None
    for entry in entries:
        fields = dict(
            line.split(": ", 1) for line in entry.strip().splitlines() if ": " in line)
        if text in fields.get("Commandline", ""):
            installed = fields.get("Install", "")
    if installed is None:
        sys.exit(f"apt-transaction-installs: no transaction of {text!r} in {log}")
    # "name:arch (version[, automatic]), ..."
    for name in re.findall(r"(?:^|\), )([^ :]+):[^ ]+ \(", installed):
        print(name)


if __name__ == "__main__":
    main()
