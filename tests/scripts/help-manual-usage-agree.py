#!/usr/bin/env python3
"""`zal --help`, the manual page, each command's own usage line and the README's command list
name the same commands with the same synopses, and the manual page describes every option the
help lists.

usage: help-manual-usage-agree.py ZAL ZAL_MANUAL_PAGE README.md
"""
import re
import subprocess
import sys


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def unroff(text):
    return text.replace("\\-", "-").replace("\\(lq", '"').replace("\\(rq", '"')


def own_usage(zal, words):
    # Two stray arguments and an unknown option: every command refuses them with its usage.
    status, _, err = run(zal, *words.split(), "--no-such-option", "x", "y")
    match = re.search(r"\(usage: (.*)\)$", err.strip())
    if status != 2 or not match:
        return None
    return match.group(1)


def readme_usages(readme):
    text = open(readme, encoding="utf-8").read()
    section = text.split("## The command line", 1)[1].split("\n## ", 1)[0]
    # A line may carry the command's summary after two spaces or more.
    return [re.split(r"\s{2,}", line.strip())[0] for line in section.splitlines()
            if re.match(r"^    zal [a-z]", line)]


def main():
    zal, tool, readme = sys.argv[1:4]
    faults = []
    status, page, _ = run(tool)
    if status != 0:
        faults.append("zal_manual_page failed")
    status, help_text, _ = run(zal, "--help")
    if status != 0:
        faults.append("zal --help failed")
    sections = [unroff(s) for s in re.findall(r'^\.SS "(.*)"$', page, re.M)]
    if not sections:
        faults.append("the manual page has no command sections")
    help_lines = [line.strip() for line in help_text.splitlines()]
    for usage in sections:
        words = re.match(r"zal ([a-z-]+(?: [a-z]+)?)", usage).group(1)
        if not any(line == usage or line.startswith(usage + "  ") for line in help_lines):
            faults.append(f"zal --help does not list: {usage}")
        own = own_usage(zal, words)
        if own != usage:
            faults.append(f"zal {words} gives its usage as {own!r}, the manual page as {usage!r}")
    listed = readme_usages(readme)
    if listed != sections:
        faults.append("README's command list differs from the manual page:\n  README: " +
                      "\n          ".join(listed) + "\n  page:   " + "\n          ".join(sections))
    described = set(re.findall(r"^\.B[IR]? ((?:\\-)+[a-z](?:[a-z]|\\-)*)", page, re.M))
    described = {unroff(option) for option in described}
    for option in sorted(set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*|-o)\b", help_text))):
        if option not in described and option != "--help":
            faults.append(f"the manual page does not describe {option}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"--help, the manual page, the README and the {len(sections)} commands' usages agree")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
