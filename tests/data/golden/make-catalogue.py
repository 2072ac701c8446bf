#!/usr/bin/env python3
"""Writes TK.zjar and TK-without-strokes.zjar from catalogue/jars.csv, packing each field of
the catalogue layout on its own: for TK9 then TK5, a 32-bit count and per jar its name
(one-byte length, then the bytes) and eight little-endian doubles (outside diameter, length,
up load 1 and 2, down load 1 and 2, pump open area, aux load); TK5 jars store their missing
down loads as 0. TK.zjar then holds the free strokes: the tag "ZAL free strokes 1" (one-byte
length, then the bytes) and per jar, in the same order, two doubles (up, down).
TK-without-strokes.zjar stops after the families: the original form.
Run it in this folder; the committed files are what the tests compare with.
"""
import csv
import pathlib
import struct

source = pathlib.Path(__file__).resolve().parents[3] / "catalogue" / "jars.csv"
rows = [r for r in csv.reader(l for l in source.read_text().splitlines()
                              if l.strip() and not l.startswith("#"))][1:]
families = b""
strokes = b""
for family in ("TK9", "TK5"):
    jars = [r for r in rows if r[0] == family]
    families += struct.pack("<I", len(jars))
    for r in jars:
        name = r[1].encode("latin-1")
        families += bytes([len(name)]) + name
        families += struct.pack("<8d", *(float(v) if v else 0.0 for v in r[2:10]))
        strokes += struct.pack("<2d", *(float(v) if v else 0.0 for v in r[10:12]))
tag = b"ZAL free strokes 1"
pathlib.Path("TK-without-strokes.zjar").write_bytes(families)
pathlib.Path("TK.zjar").write_bytes(families + bytes([len(tag)]) + tag + strokes)
