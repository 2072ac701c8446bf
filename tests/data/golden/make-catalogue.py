#!/usr/bin/env python3
"""Writes TK.zjar from catalogue/jars.csv, packing each field of the catalogue layout on its
own: for TK9 then TK5, a 32-bit count and per jar its name (one-byte length, then the
bytes) and eight little-endian doubles (outside diameter, length, up load 1 and 2, down
load 1 and 2, pump open area, aux load); TK5 jars store their missing down loads as 0.
Run it in this folder; the committed TK.zjar is what the tests compare with.
"""
import csv
import pathlib
import struct

source = pathlib.Path(__file__).resolve().parents[3] / "catalogue" / "jars.csv"
rows = [r for r in csv.reader(l for l in source.read_text().splitlines()
                              if l.strip() and not l.startswith("#"))][1:]
out = b""
for family in ("TK9", "TK5"):
    jars = [r for r in rows if r[0] == family]
    out += struct.pack("<I", len(jars))
    for r in jars:
        name = r[1].encode("latin-1")
        out += bytes([len(name)]) + name
        out += struct.pack("<8d", *(float(v) if v else 0.0 for v in r[2:10]))
pathlib.Path("TK.zjar").write_bytes(out)
