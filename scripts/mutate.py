#!/usr/bin/env python3
"""Deliberate small faults, one at a time, to see whether the tests notice them.

    scripts/mutate.py [options] MUTANTS

Copies the checkout (its tracked files and the untracked ones git does not ignore, so work not
yet committed is included) into a work folder, builds it there, runs the tests once as they
are, and then for each mutant of the list: changes the one place, builds incrementally, runs
the tests, and puts the place back. A mutant is killed when a test that passed unchanged now
fails (a timeout counts) or when the build's own run of the program fails (it builds the
example jobs and the catalogue), survives when every test still passes, and is set aside when
it does not compile. The report names the tests that killed each mutant; a parameterised test is named
without the `# GetParam() = ...` that ctest shows after it, and its parameter given apart.

This is a tool for looking at the tests, not a test stage: it gates nothing and its figures are
only a guide. The work folder keeps its build, so a second run with --work is incremental.

The list holds one block per mutant:

    [id]
    file: src/base/SafeFileWriter.cpp
    find: const bool synced = calls_.syncFile(fd_) == 0;
    replace: const bool synced = true;
    tests: SafeFileWriter|StaleTemporaries       (optional: ctest -R; default every test)
    occurrence: 2                                (optional: which match, when it is not unique)

`find` must occur in the file exactly once unless `occurrence` is given. Lines starting with #
are comments. Leading and trailing blanks of the values are dropped.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

PARAM_MARK = "  # GetParam() = "
# "  12 - Suite.Name  # GetParam() = 4 (Failed)" in ctest's list of failed tests.
FAILED_LINE = re.compile(r"^\s*\d+ - (.*) \(([^()]*)\)\s*$")
# A compiler's or linker's error, as against a failing build step that runs the program.
COMPILER_ERROR = re.compile(r":\d+(:\d+)?: (fatal )?error:|undefined reference|collect2: error")


@dataclass
class Mutant:
    ident: str
    file: str = ""
    find: str = ""
    replace: str = ""
    tests: str = ""
    occurrence: int = 0  # 0: the only one
    line: int = 0  # where the list defines it, for messages


@dataclass
class Outcome:
    mutant: Mutant
    verdict: str  # killed, survived, does not build, not applied
    killers: list = field(default_factory=list)  # (name, parameter or "", status)
    detail: str = ""
    seconds: float = 0.0


def read_mutants(path):
    mutants = []
    current = None
    keys = {"file", "find", "replace", "tests", "occurrence"}
    with open(path, encoding="utf-8") as stream:
        for number, raw in enumerate(stream, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            header = re.fullmatch(r"\s*\[([^\]]+)\]\s*", text)
            if header:
                current = Mutant(header.group(1).strip(), line=number)
                mutants.append(current)
                continue
            key, sep, value = text.partition(":")
            key = key.strip()
            if current is None or not sep or key not in keys:
                raise SystemExit(f"{path}:{number}: expected [id] or one of {sorted(keys)}")
            value = value.strip()
            if key == "occurrence":
                if not value.isdigit() or int(value) < 1:
                    raise SystemExit(f"{path}:{number}: occurrence is a count from 1")
                current.occurrence = int(value)
            else:
                setattr(current, key, value)
    seen = set()
    for m in mutants:
        if not (m.file and m.find) or m.find == m.replace:
            raise SystemExit(f"{path}:{m.line}: [{m.ident}] needs file, find and a replace that differs")
        if m.ident in seen:
            raise SystemExit(f"{path}:{m.line}: [{m.ident}] is listed twice")
        seen.add(m.ident)
    return mutants


def checkout_files(source):
    listed = subprocess.run(
        ["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout
    return [name for name in listed.decode().split("\0") if name]


def sync_tree(source, tree):
    """Copies every file that differs, so that an unchanged file keeps its time and the build
    stays incremental."""
    for name in checkout_files(source):
        origin = os.path.join(source, name)
        if not os.path.isfile(origin) or os.path.islink(origin):
            continue
        target = os.path.join(tree, name)
        with open(origin, "rb") as stream:
            data = stream.read()
        if os.path.isfile(target):
            with open(target, "rb") as stream:
                if stream.read() == data:
                    continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(origin, target)


def run(command, log, timeout=None):
    with open(log, "w", encoding="utf-8") as out:
        try:
            return subprocess.run(command, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            return -1


def build(args, build_dir, log):
    command = ["cmake", "--build", build_dir, "-j", str(args.jobs)]
    for target in args.target:
        command += ["--target", target]
    return run(command, log) == 0


def failed_tests(ctest_output):
    """The failed tests of ctest's summary: (name, parameter, status)."""
    failures = []
    in_list = False
    for line in ctest_output.splitlines():
        if line.startswith("The following tests FAILED:"):
            in_list = True
            continue
        if not in_list:
            continue
        match = FAILED_LINE.match(line)
        if not match:
            if line.strip():
                in_list = False
            continue
        name, _, parameter = match.group(1).partition(PARAM_MARK)
        failures.append((name.strip(), parameter.strip(), match.group(2)))
    return failures


def run_tests(args, build_dir, regex, log):
    command = ["ctest", "--test-dir", build_dir, "--output-on-failure", "-j", str(args.test_jobs),
               "--timeout", str(args.timeout)]
    if regex:
        command += ["-R", regex]
    run(command, log)
    with open(log, encoding="utf-8", errors="replace") as stream:
        output = stream.read()
    ran = re.search(r"tests passed, (\d+) tests? failed out of (\d+)", output)
    return failed_tests(output), int(ran.group(2)) if ran else 0


def apply(tree, mutant):
    path = os.path.join(tree, mutant.file)
    if not os.path.isfile(path):
        return None, f"no file {mutant.file}"
    with open(path, encoding="utf-8") as stream:
        original = stream.read()
    starts = [m.start() for m in re.finditer(re.escape(mutant.find), original)]
    wanted = mutant.occurrence or 1
    if not starts:
        return None, "the text to find is not in the file (the code moved?)"
    if mutant.occurrence == 0 and len(starts) > 1:
        return None, f"the text occurs {len(starts)} times: give an occurrence"
    if wanted > len(starts):
        return None, f"the text occurs only {len(starts)} times"
    at = starts[wanted - 1]
    changed = original[:at] + mutant.replace + original[at + len(mutant.find):]
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(changed)
    return original, ""


def restore(tree, mutant, original):
    # Written after the mutant's objects were built, so newer than them: the next build
    # compiles the file again.
    with open(os.path.join(tree, mutant.file), "w", encoding="utf-8") as stream:
        stream.write(original)


def try_mutant(args, tree, build_dir, mutant, baseline_failures, logs):
    started = time.monotonic()
    original, problem = apply(tree, mutant)
    if original is None:
        return Outcome(mutant, "not applied", detail=problem)
    try:
        build_log = os.path.join(logs, mutant.ident + ".build.log")
        if not build(args, build_dir, build_log):
            seconds = time.monotonic() - started
            with open(build_log, encoding="utf-8", errors="replace") as stream:
                compiled = not COMPILER_ERROR.search(stream.read())
            if compiled:
                # The build runs the program itself (the examples, the catalogue): the mutant
                # made it refuse the shipped files.
                return Outcome(mutant, "killed", [("the build's own run of the program", "",
                                                   "build step")], seconds=seconds)
            return Outcome(mutant, "does not build", seconds=seconds)
        failures, count = run_tests(args, build_dir, mutant.tests,
                                    os.path.join(logs, mutant.ident + ".test.log"))
    finally:
        restore(tree, mutant, original)
    killers = [f for f in failures if f[0] not in baseline_failures]
    seconds = time.monotonic() - started
    if count == 0:
        return Outcome(mutant, "not applied", detail=f"no test matches '{mutant.tests}'",
                       seconds=seconds)
    return Outcome(mutant, "killed" if killers else "survived", killers, seconds=seconds,
                   detail=f"{count} tests run")


def report(outcomes, out):
    width = max((len(o.mutant.ident) for o in outcomes), default=0)
    for o in outcomes:
        m = o.mutant
        out.write(f"{o.verdict.upper():15} {m.ident:{width}}  {m.file}: "
                  f"'{m.find}' -> '{m.replace}'  ({o.seconds:.0f} s)\n")
        if o.detail and o.verdict != "killed":
            out.write(f"{'':15} {'':{width}}  {o.detail}\n")
        for name, parameter, status in o.killers[:6]:
            shown = f" [{parameter[:60]}]" if parameter else ""
            out.write(f"{'':15} {'':{width}}  by {name}{shown} ({status})\n")
        if len(o.killers) > 6:
            out.write(f"{'':15} {'':{width}}  and {len(o.killers) - 6} more\n")
    counted = [o for o in outcomes if o.verdict in ("killed", "survived")]
    killed = sum(o.verdict == "killed" for o in counted)
    out.write(f"\n{killed} killed, {len(counted) - killed} survived")
    others = len(outcomes) - len(counted)
    if others:
        out.write(f", {others} set aside (not applied or not built)")
    if counted:
        out.write(f": {100 * killed / len(counted):.0f} % killed")
    out.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mutants", help="the list of mutants")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))), help="the checkout (default: this script's)")
    parser.add_argument("--work", help="work folder, kept for a later incremental run "
                        "(default: a new temporary folder, removed at the end)")
    parser.add_argument("--jobs", type=int, default=3, help="build jobs (default 3)")
    parser.add_argument("--test-jobs", type=int, default=4, help="ctest jobs (default 4)")
    parser.add_argument("--timeout", type=int, default=120, help="seconds a test may take")
    parser.add_argument("--cmake-arg", action="append", default=[],
                        help="a configure argument, e.g. -DZAL_CORE_ONLY=ON (repeatable)")
    parser.add_argument("--target", action="append", default=[],
                        help="build only this target (repeatable; default all)")
    parser.add_argument("--only", action="append", default=[], help="only this mutant id")
    args = parser.parse_args()

    mutants = read_mutants(args.mutants)
    if args.only:
        unknown = set(args.only) - {m.ident for m in mutants}
        if unknown:
            raise SystemExit(f"no mutant {', '.join(sorted(unknown))} in {args.mutants}")
        mutants = [m for m in mutants if m.ident in args.only]
    work = args.work or tempfile.mkdtemp(prefix="zal-mutants-")
    tree = os.path.join(work, "tree")
    build_dir = os.path.join(work, "build")
    logs = os.path.join(work, "logs")
    os.makedirs(tree, exist_ok=True)
    os.makedirs(logs, exist_ok=True)
    try:
        sync_tree(args.source, tree)
        if not os.path.isfile(os.path.join(build_dir, "CMakeCache.txt")):
            configure = ["cmake", "-S", tree, "-B", build_dir,
                         "-DCMAKE_BUILD_TYPE=RelWithDebInfo"] + args.cmake_arg
            if run(configure, os.path.join(logs, "configure.log")) != 0:
                raise SystemExit(f"configuring failed: see {logs}/configure.log")
        print(f"building the unchanged copy in {work} ...", flush=True)
        if not build(args, build_dir, os.path.join(logs, "unchanged.build.log")):
            raise SystemExit(f"the unchanged copy does not build: see {logs}/unchanged.build.log")
        regexes = sorted({m.tests for m in mutants})
        baseline = set()
        for n, regex in enumerate(regexes):
            failures, _ = run_tests(args, build_dir, regex,
                                    os.path.join(logs, f"unchanged.test{n}.log"))
            baseline.update(name for name, _, _ in failures)
        if baseline:
            print("failing already, not counted as kills: " + ", ".join(sorted(baseline)))
        outcomes = []
        for n, mutant in enumerate(mutants, 1):
            print(f"[{n}/{len(mutants)}] {mutant.ident} ...", flush=True)
            outcomes.append(try_mutant(args, tree, build_dir, mutant, baseline, logs))
        # Leave the copy built as it was, for the next run.
        build(args, build_dir, os.path.join(logs, "restored.build.log"))
        print()
        report(outcomes, sys.stdout)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
