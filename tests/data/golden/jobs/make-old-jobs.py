#!/usr/bin/env python3
"""Writes the job files of the older versions, field by field from the file layout.

Each value is packed here on its own (little-endian 32-bit integers and 64-bit doubles, texts
with a one-byte length before them), independent of the program's writer, so that the reader
is checked against bytes it did not produce. Run it in this folder; the .da files it writes
are committed, and the tests read those.
"""
import struct


def text(s):
    b = s.encode("latin-1")
    assert len(b) < 0xFF
    return bytes([len(b)]) + b


def i32(v):
    return struct.pack("<i", v)


def f64(v):
    return struct.pack("<d", v)


def connection(name, min_od, max_od):
    return text(name) + f64(min_od) + f64(max_od)


def section(kind, quantity, label, record, conn):
    return i32(kind) + i32(quantity) + text(label) + record + conn


def pipe(name, od, weight_per_foot, connection_od):
    return text(name) + f64(od) + f64(weight_per_foot) + f64(connection_od)


def gauge(variant, fields, connection_od):
    assert len(fields) == 5  # name, gauge diameter, bore, length (in), weight (lb)
    return i32(variant) + b"".join(text(f) for f in fields) + f64(connection_od)


def bit(variant, fields, connection_od):
    assert len(fields) == 4  # name, hole size, length (in), weight (lb)
    return i32(variant) + b"".join(text(f) for f in fields) + f64(connection_od)


def params(rig_texts, date):
    # hole drag, maximum overpull, mud weight, differential pressure, weight on bit
    out = f64(5000.0) + f64(400000.0) + f64(10.5) + f64(250.0) + f64(25000.0)
    assert len(rig_texts) == 11
    out += b"".join(text(t) for t in rig_texts)
    out += i32(date)
    # inclination, measured depth, vertical depth, build rate, dog leg angle
    out += f64(12.5) + f64(9000.0) + f64(8500.0) + f64(0.0) + f64(4.0)
    # The older versions end the parameters here: no hole type, dog leg flag or depth.
    return out


def job(tag, rig_name):
    string = i32(4)
    string += section(1, 150, "Drill Pipe", pipe("4 1/2\" - 16.60 lb/ft", 4.5, 16.6, 6.25),
                      connection("NC 46", 6.0, 6.5))
    string += section(3, 18, "Drill Collar", pipe("6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5),
                      connection("NC 46", 6.0, 6.5))
    string += section(4, 1, "Stabilizer",
                      gauge(2, ["8 1/2\" Gauge", "8.5", "2.8125", "60", "1200"], 6.5),
                      connection("NC 46", 6.0, 6.5))
    string += section(50, 1, "Drilling Bit", bit(1, ["8 1/2\" Hole", "8.5", "12", "150"], 6.0),
                      connection("4 1/2 Reg", 5.5, 6.0))
    rig = ["Prairie Energy", "J. Doe", "555-0100", "555-0101", rig_name, "LSD 4-12",
           "Well 12-34", "R. Roe", "555-0200", "555-0201", "TK9-0042"]
    lock_loads = i32(1) + f64(61234.5) + f64(30250.25)
    return text(tag) + string + params(rig, 1700000000) + lock_loads


for tag, name, rig in (("ZAL V1.1", "v1.1.da", "Rig 7"), ("ZAL V1.2 V001", "v1.2.da", "Rig 8")):
    with open(name, "wb") as f:
        f.write(job(tag, rig))
