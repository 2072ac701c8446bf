#!/usr/bin/env python3
"""Reads CTest's JUnit report and prints one line for each failed test: "silent" when the test
printed nothing (the program never ran), "harness" when the test reported that it passed and
only Wine's own loader failed as the process ended (glibc's "Inconsistency detected by
ld.so"), both faults of the harness, not of the program; else "printed". Then a tab, the
test's name, a tab and a regular expression for `ctest -R` that matches that test alone.
Usage: silent-failures.py REPORT.xml"""
import re
import sys
import xml.etree.ElementTree as ET


def main():
    root = ET.parse(sys.argv[1]).getroot()
    for case in root.iter("testcase"):
        if case.get("status") not in ("fail", "failed") and case.find("failure") is None:
            continue
        output = "".join((node.text or "") for node in case.iter("system-out"))
        if not output.strip():
            kind = "silent"
        elif ("[  PASSED  ]" in output and "[  FAILED  ]" not in output
              and "Inconsistency detected by ld.so" in output):
            kind = "harness"
        else:
            kind = "printed"
        name = case.get("name")
        print(f"{kind}\t{name}\t^{re.escape(name)}$")


if __name__ == "__main__":
    main()
