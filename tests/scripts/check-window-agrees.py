#!/usr/bin/env python3
"""Compares what the Placement Check window showed with what `zal advise` prints for the job.

The window's text is the file the program writes under ZAL_SHOWN_TEXT: the findings table's
cells row by row and the labels. Every row must be the candidate of the same place in
`zal advise --json` (its joints below, and its findings as "rule: text" lines, or "no warning"),
the string's findings must be advise's ("severity rule: text"), and the recommended range must
be the one of advise's "Recommended:" line.

usage: check-window-agrees.py SHOWN.json ADVISE.json ADVISE.txt
Prints every difference and exits 1 when there is one.
"""

import json
import sys


def findings_cell(findings):
    lines = [f"{f['rule']}: {f['text']}" for f in findings]
    return "\n".join(lines) if lines else "no warning"


def differences(shown, advice, advice_text):
    if shown.get("window") != "placementCheck":
        yield f"the text is of the window {shown.get('window')!r}, not the Placement Check"
        return
    rows = shown["table"]
    candidates = advice["candidates"]
    if len(rows) != len(candidates):
        yield f"the window lists {len(rows)} positions, advise {len(candidates)}"
    for row, candidate in zip(rows, candidates):
        if row[0] != str(candidate["jointsBelow"]):
            yield f"a row of {row[0]} joints below where advise has {candidate['jointsBelow']}"
        elif row[4] != findings_cell(candidate["findings"]):
            yield (f"{row[0]} joints below: the window shows {row[4]!r}, advise "
                   f"{findings_cell(candidate['findings'])!r}")
    labels = shown["labels"]
    string = "\n".join(f"{f['severity']} {f['rule']}: {f['text']}"
                       for f in advice["stringFindings"])
    if labels["stringFindings"] != string:
        yield f"the string's findings: the window {labels['stringFindings']!r}, advise {string!r}"
    recommended = [line for line in advice_text.splitlines() if line.startswith("Recommended: ")]
    if len(recommended) != 1:
        yield f"advise printed {len(recommended)} Recommended lines"
    elif not labels["recommended"].startswith(recommended[0]):
        yield f"the window's {labels['recommended']!r} is not advise's {recommended[0]!r}"


def main():
    shown_file, advice_file, text_file = sys.argv[1:4]
    with open(shown_file, encoding="utf-8") as f:
        shown = json.load(f)
    with open(advice_file, encoding="utf-8") as f:
        advice = json.load(f)
    with open(text_file, encoding="utf-8") as f:
        advice_text = f.read()
    found = list(differences(shown, advice, advice_text))
    for difference in found:
        print(difference)
    if not found:
        print(f"the window's {len(shown['table'])} positions, the string's findings and the "
              "recommended range are advise's")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
