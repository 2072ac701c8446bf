#!/usr/bin/env python3
"""Writes the shipped component tables into install/Data.

Each table is written the way the program writes it: the names as the add-size dialogs
compose them, the numbers in the table's line format, the lines sorted by the key the
program's insertions sort by, "\n" line breaks. Run it after changing the sizes below.
`make-tables.py --out DIR` writes the tables into DIR instead (a test compares them with the
program).
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "install" / "Data"


def inch_fraction(inches):
    """Whole inches and the fraction rounded to the nearest 1/32 in, reduced: 6.5 -> 6 1/2"."""
    whole = int(inches)
    n = int(((inches - whole) + 1.0 / 64.0) * 32.0)
    power = 0
    for k in range(6):
        if n % (1 << k) != 0:
            power = k - 1
            break
    numerator = n // (1 << power)
    denominator = 32 // (1 << power)
    if 1 <= numerator <= 31:
        return '%i %i/%i"' % (whole, numerator, denominator)
    if numerator == 0:
        return '%i"' % whole
    return '%i"' % (whole + 1)


PIPE_HEADER = "Name,OD (in),Weight (lb/ft)"
GAUGE_HEADER = "Name,Gauge (in),ID (in),Length (in),Weight (lb)"
TOOL_FT_HEADER = "Name,OD (in),ID (in),Length (ft),Weight (lb)"
MOTOR_HEADER = "Name,OD (in),ID (in),Length (in),Weight (lb)"
BIT_HEADER = "Name,Hole (in),Length (in),Weight (lb)"
CONNECTION_HEADER = "Name,Min OD (in),Max OD (in)"

# OD (in), nominal weight (lb/ft).
DRILL_PIPE = [
    (2.375, 4.85), (2.375, 6.65), (2.875, 6.85), (2.875, 10.40), (3.5, 9.50), (3.5, 13.30),
    (3.5, 15.50), (4.0, 11.85), (4.0, 14.00), (4.0, 15.70), (4.5, 13.75), (4.5, 16.60),
    (4.5, 20.00), (5.0, 16.25), (5.0, 19.50), (5.0, 25.60), (5.5, 19.20), (5.5, 21.90),
    (5.5, 24.70), (5.875, 23.40), (5.875, 26.30), (6.625, 25.20), (6.625, 27.70),
]
HEAVY_WEIGHT = [
    (3.5, 25.30), (4.0, 29.70), (4.5, 41.00), (5.0, 49.30), (5.5, 57.00), (6.625, 70.50),
]
DRILL_COLLAR = [
    (3.125, 22), (3.5, 27), (4.125, 35), (4.75, 50), (4.75, 47), (5.0, 53), (6.0, 83),
    (6.0, 75), (6.25, 91), (6.25, 83), (6.5, 99), (6.5, 91), (6.75, 108), (6.75, 100),
    (7.0, 117), (7.0, 110), (7.25, 119), (7.75, 139), (8.0, 150), (8.0, 147), (8.25, 160),
    (9.0, 195), (9.5, 217), (9.75, 229), (10.0, 243), (11.0, 299),
]
MONEL_COLLAR = [
    (3.5, 27), (4.75, 48), (6.25, 84), (6.5, 93), (6.75, 102), (7.0, 111), (8.0, 151),
    (9.5, 219), (11.0, 302),
]

# Gauge (in), ID (in), length (in), weight (lb).
STABILIZER = [
    (6.0, 2.0, 66, 375), (6.125, 2.25, 66, 390), (8.5, 2.8125, 78, 850),
    (8.75, 2.8125, 78, 880), (9.875, 2.8125, 84, 1175), (12.125, 3.0, 92, 1850),
    (12.25, 3.0, 92, 1900), (17.5, 3.0, 103, 3600),
]
ROLLER_REAMER = [
    (6.0, 2.0, 72, 475), (6.125, 2.0, 72, 490), (8.5, 2.5, 90, 1200), (8.75, 2.5, 90, 1250),
    (9.875, 2.8125, 95, 1500), (10.625, 2.8125, 99, 1900), (12.25, 3.0, 103, 2400),
    (17.5, 3.0, 117, 4400),
]
TAPER_REAMER = [
    (6.0, 2.0, 54, 325), (6.125, 2.25, 54, 340), (8.5, 2.5, 66, 650), (8.75, 2.5, 66, 680),
    (9.875, 2.8125, 72, 900), (10.625, 2.8125, 75, 1050), (12.25, 3.0, 78, 1300),
    (17.5, 3.0, 90, 2500),
]
# The sleeve OD stands in the gauge column.
KEYSEAT_WIPER = [
    (5.25, 2.0, 66, 375), (5.5, 2.25, 66, 400), (7.25, 2.5, 75, 700),
    (7.75, 2.8125, 75, 780), (8.5, 2.8125, 81, 1050), (9.25, 3.0, 84, 1500),
    (10.75, 3.0, 96, 2600), (11.25, 3.0, 96, 2800),
]
BIT_BULL = [
    (6.0, 2.0, 54, 300), (6.125, 2.0, 54, 310), (8.5, 2.5, 66, 675), (8.75, 2.5, 66, 700),
    (9.875, 2.8125, 72, 1000), (10.625, 2.8125, 75, 1200), (12.25, 3.0, 78, 1500),
    (17.5, 3.0, 90, 3050),
]

# OD (in), ID (in), length (ft), weight (lb).
SHOCK_TOOL = [
    (4.75, 2.0, 12, 650), (6.5, 2.25, 14, 1450), (6.75, 2.5, 14, 1550),
    (8.0, 2.8125, 15, 2400), (9.5, 3.0, 16, 3800), (9.625, 3.0, 16, 3900),
]
# A motor has no open bore; the ID is a small bore equivalent, as the records need one > 0.
# OD (in), ID (in), length (in), weight (lb).
MUD_MOTOR = [
    (4.75, 1.5, 300, 1400), (5.0, 1.5, 312, 1600), (6.5, 2.0, 324, 2900),
    (6.75, 2.0, 336, 3200), (7.0, 2.0, 348, 3600), (7.75, 2.25, 360, 4400),
    (8.0, 2.5, 360, 4800), (9.625, 2.5, 384, 7000),
]
MOTOR_BUDDY = [
    (4.75, 2.0, 3.0, 160), (6.75, 2.5, 3.5, 350), (8.0, 2.8125, 3.5, 520),
    (9.625, 3.0, 4.0, 800),
]
# Name, OD (in), ID (in), length (ft), weight (lb).
USER_ITEM = [
    ("Float Sub 4 3/4", 4.75, 2.0, 3.0, 150), ("Float Sub 6 1/2", 6.5, 2.25, 3.0, 300),
    ("Circulating Sub 6 3/4", 6.75, 2.5, 2.5, 250), ("Pony Collar 6 1/2", 6.5, 2.25, 10.0, 950),
    ("Crossover Sub 8", 8.0, 2.8125, 3.0, 450),
]

# Hole (in), length (in), weight (lb).
BIT = [
    (6.0, 9.5, 38), (6.125, 9.5, 40), (6.5, 10.5, 48), (7.875, 11.5, 70), (8.5, 12.5, 88),
    (8.75, 12.5, 95), (9.875, 13.5, 130), (10.625, 14.5, 160), (12.25, 16.0, 220),
    (14.75, 19.0, 350), (17.5, 21.5, 550), (26.0, 28.0, 1300),
]

# Thread name, min OD (in), max OD (in): the collar and sub ODs each is cut on.
CONNECTION = [
    ("NC23", 3.0, 3.25), ("NC26", 3.375, 3.75), ("NC31", 4.0, 4.5), ("NC35", 4.5, 5.0),
    ("NC38", 4.75, 5.5), ("NC40", 5.25, 5.75), ("NC44", 5.75, 6.25), ("NC46", 6.0, 6.75),
    ("NC50", 6.5, 7.25), ("5 1/2 FH", 7.0, 8.0), ("NC56", 7.5, 8.0), ("6 5/8 FH", 8.0, 9.25),
    ("NC61", 8.5, 9.25), ("NC70", 9.5, 10.5), ("NC77", 10.75, 11.25), ("2 3/8 REG", 3.0, 3.5),
    ("2 7/8 REG", 3.5, 4.125), ("3 1/2 REG", 4.125, 5.0), ("4 1/2 REG", 5.5, 6.75),
    ("5 1/2 REG", 6.75, 7.5), ("6 5/8 REG", 7.5, 8.5), ("7 5/8 REG", 8.75, 10.0),
    ("8 5/8 REG", 10.0, 11.0),
]


def pipe_lines(sizes):
    return [("%s - %.2f lb/ft,%.3f,%.2f" % (inch_fraction(od), w, od, w)) for od, w in sizes]


def tool_lines(sizes, suffix):
    return [("%s,%.3f,%.3f,%.2f,%.0f" % (inch_fraction(d) + suffix, d, i, l, w))
            for d, i, l, w in sizes]


def user_lines(items):
    return [("%s,%.3f,%.3f,%.2f,%.0f" % item) for item in items]


def bit_lines(sizes):
    return [("%s,%.3f,%.2f,%.0f" % (inch_fraction(h) + " Hole", h, l, w)) for h, l, w in sizes]


def connection_lines(items):
    return [("%s,%.3f,%.2f" % item) for item in items]


def numeric_key(line):
    return tuple(float(field) for field in line.split(",")[1:])


def connection_key(line):
    name, low, high = line.split(",")
    return (name.encode("latin-1"), float(low), float(high))


def write_table(file_name, header, lines, key=numeric_key):
    lines = sorted(lines, key=key)
    keys = [key(line) for line in lines]
    if len(set(keys)) != len(keys):
        sys.exit("%s: two entries have the same key" % file_name)
    text = header + "\n" + "".join(line + "\n" for line in lines)
    (DATA / file_name).write_bytes(text.encode("latin-1"))


def main():
    global DATA
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        DATA = pathlib.Path(sys.argv[2])
    elif len(sys.argv) != 1:
        sys.exit("usage: make-tables.py [--out DIR]")
    DATA.mkdir(parents=True, exist_ok=True)
    write_table("ds.ztab", PIPE_HEADER, pipe_lines(DRILL_PIPE))
    write_table("hw.ztab", PIPE_HEADER, pipe_lines(HEAVY_WEIGHT))
    write_table("dc.ztab", PIPE_HEADER, pipe_lines(DRILL_COLLAR))
    write_table("mdc.ztab", PIPE_HEADER, pipe_lines(MONEL_COLLAR))
    write_table("stab.ztab", GAUGE_HEADER, tool_lines(STABILIZER, " Gauge"))
    write_table("rream.ztab", GAUGE_HEADER, tool_lines(ROLLER_REAMER, " Gauge"))
    write_table("tbream.ztab", GAUGE_HEADER, tool_lines(TAPER_REAMER, " Gauge"))
    write_table("wipe.ztab", GAUGE_HEADER, tool_lines(KEYSEAT_WIPER, " Gauge"))
    write_table("bull.ztab", GAUGE_HEADER, tool_lines(BIT_BULL, " Gauge"))
    write_table("shock.ztab", TOOL_FT_HEADER, tool_lines(SHOCK_TOOL, ""))
    write_table("mud.ztab", MOTOR_HEADER, tool_lines(MUD_MOTOR, ""))
    write_table("budd.ztab", TOOL_FT_HEADER, tool_lines(MOTOR_BUDDY, ""))
    write_table("user.ztab", TOOL_FT_HEADER, user_lines(USER_ITEM))
    write_table("bit.ztab", BIT_HEADER, bit_lines(BIT))
    write_table("conn.ztab", CONNECTION_HEADER, connection_lines(CONNECTION), connection_key)


if __name__ == "__main__":
    main()
