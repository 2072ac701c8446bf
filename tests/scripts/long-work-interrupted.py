#!/usr/bin/env python3
"""`zal study` with a long survey and `zal envelope` on a large grid, on a terminal: a progress
line on the error stream, and Ctrl-C (SIGINT) stops the work cleanly: exit status 130, one
line saying so, the old outputs unchanged and no temporary file left beside them. Without a
terminal there is no progress line at all.

usage: long-work-interrupted.py ZAL INSTALL_DIR HORIZONTAL.da
"""
import math
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("study-interrupted: " + message)
    sys.exit(1)


def write_survey(path, stations):
    with open(path, "w") as out:
        out.write("MD (ft),Inc (deg),Azi (deg)\n")
        for i in range(stations):
            md = 10000.0 * i / (stations - 1)
            out.write("%.3f,%.4f,45\n" % (md, 30 + 20 * math.sin(i / 1000.0)))


def read_until(fd, text, seconds):
    seen = b""
    end = time.monotonic() + seconds
    while text not in seen and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                seen += os.read(fd, 4096)
            except OSError:  # the program closed the terminal
                break
    return seen


def interrupt(command, env, shows):
    """Runs the command on a terminal, presses Ctrl-C once it shows `shows`; answers its exit
    status and the lines it wrote."""
    master, slave = pty.openpty()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=slave)
    os.close(slave)
    shown = read_until(master, shows, 60)
    if shows not in shown:
        program.kill()
        fail("%s: no progress line on the terminal: %r" % (command[1], shown))
    program.send_signal(signal.SIGINT)
    try:
        status = program.wait(timeout=60)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("%s: still running 60 s after Ctrl-C" % command[1])
    shown += read_until(master, b"\n", 5)
    os.close(master)
    lines = [line for line in shown.decode("latin-1").replace("\r", "\n").split("\n")
             if line.strip()]
    return status, lines


def expect_interrupted(name, status, lines, ending):
    if status != 130:
        fail("%s: exit status %d after Ctrl-C, output %r" % (name, status, lines))
    prefix = "zal %s: interrupted: " % name
    if not lines or not lines[-1].startswith(prefix) or not lines[-1].endswith(ending):
        fail("%s: last line after Ctrl-C: %r" % (name, lines[-1:]))


def main():
    zal, install, job = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, ZAL_SETTINGS=os.path.join(folder, "none.ini"))
        env.pop("DISPLAY", None)
        survey = os.path.join(folder, "long.csv")
        write_survey(survey, 100000)
        target = os.path.join(folder, "study.pdf")
        old = b"%PDF-1.4 an older study\n%%EOF\n"
        with open(target, "wb") as out:
            out.write(old)
        study = [zal, "study", "--install", install, job, "--survey", survey, "--pdf", target]
        status, lines = interrupt(study, env, b"zal study: the drag study...")
        expect_interrupted("study", status, lines, "left unchanged")
        if open(target, "rb").read() != old:
            fail("study: the old PDF was changed")

        csv = os.path.join(folder, "grid.csv")
        with open(csv, "wb") as out:
            out.write(b"old grid\n")
        envelope = [zal, "envelope", "--install", install, job, "--wob", "0:99800:200",
                    "--mud", "8:20.45:0.025", "--csv", csv]
        status, lines = interrupt(envelope, env, b" cells")
        expect_interrupted("envelope", status, lines, "nothing was written")
        if open(csv, "rb").read() != b"old grid\n":
            fail("envelope: the old CSV was changed")
        left = sorted(set(os.listdir(folder)) - {"long.csv", "study.pdf", "grid.csv"})
        if left:
            fail("files left beside the targets: %s" % left)

        # Not on a terminal: the same study (on a shorter survey) prints no progress, and
        # writes the PDF.
        write_survey(survey, 2000)
        done = subprocess.run(study, env=env, capture_output=True, timeout=300)
        if done.returncode not in (0, 1) or done.stderr:
            fail("study without a terminal: status %d, %r" % (done.returncode, done.stderr))
        if open(target, "rb").read(5) != b"%PDF-" or open(target, "rb").read() == old:
            fail("study without a terminal: the study was not written")


main()
