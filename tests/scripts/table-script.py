#!/usr/bin/env python3
"""Checks scripts/make-tables.py against the program.

The script writes its tables into a temporary installation. The program's tests of the shipped
tables then read that installation instead of install/: every table the program loads must be
there under its file name, in load order, with the record names the add-size dialogs compose
(ShippedTables.LoadCompletelyWithValidNamedRecords), and inserting the entries one by one,
last first, must give the same bytes, so the script sorts and formats as the program's
insertions do (ItemDatabaseTest.ShippedTablesAreWhatTheInsertionsWrite). Last, the script's
tables must be the shipped ones, byte for byte, and no others.

usage: table-script.py SOURCE_DIR ZAL_CORE_TESTS
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

CHECKS = [
    "ShippedTables.LoadCompletelyWithValidNamedRecords",
    "ItemDatabaseTest.ShippedTablesAreWhatTheInsertionsWrite",
]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source = pathlib.Path(sys.argv[1])
    core_tests = sys.argv[2]
    shipped = source / "install" / "Data"
    with tempfile.TemporaryDirectory(prefix="zal-table-script-") as folder:
        data = pathlib.Path(folder) / "Data"
        subprocess.run([sys.executable, str(source / "scripts" / "make-tables.py"), "--out",
                        str(data)], check=True)

        run = subprocess.run([core_tests, "--gtest_filter=" + ":".join(CHECKS)],
                             env=dict(os.environ, ZAL_CHECKED_INSTALL=folder),
                             capture_output=True, text=True)
        passed = re.search(r"\[  PASSED  \] (\d+) tests?\.", run.stdout)
        if run.returncode != 0 or passed is None or int(passed.group(1)) != len(CHECKS):
            sys.stdout.write(run.stdout + run.stderr)
            sys.exit("the script's tables are not what the program reads and writes")

        written = sorted(p.name for p in data.iterdir())
        expected = sorted(p.name for p in shipped.glob("*.ztab"))
        if written != expected:
            sys.exit("the script writes %s; install/Data holds %s" % (written, expected))
        stale = [name for name in written
                 if (data / name).read_bytes() != (shipped / name).read_bytes()]
        if stale:
            sys.exit("install/Data differs from the script's output in %s; run "
                     "scripts/make-tables.py" % ", ".join(stale))
    print("the table script writes the %d shipped tables as the program reads and inserts them"
          % len(written))


if __name__ == "__main__":
    main()
