#!/usr/bin/env python3
"""Generates the program's artwork and sounds into resources/.

Everything here is drawn or synthesised by this script: the pictures with ImageMagick's
`convert` (Debian package imagemagick), the waves with Python's standard library. The output
is deterministic, so running the script again changes no committed file.

    scripts/make-resources.py            writes resources/icons, bitmaps, waves
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import wave

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "resources")

# Colours shared by the pictures.
SKY_TOP = "#1d3f6e"
SKY_LOW = "#6f9cc9"
STEEL = "#c8ccd2"
STEEL_DARK = "#5b6068"
EARTH = "#8a6a45"
EARTH_DARK = "#5e452b"
MUD = "#3b2a1a"
JAR = "#e8b400"
RED = "#c83c32"

PNG_OPTIONS = ["-strip", "-define", "png:exclude-chunks=date,time", "-define",
               "png:compression-level=9"]


def convert(args, out_path, png_format="PNG24"):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    subprocess.run(["convert"] + args + PNG_OPTIONS + [f"{png_format}:{out_path}"], check=True)


def derrick(x, base, height, colour=STEEL):
    """Draw commands for a lattice derrick standing on the ground line `base`."""
    half = height * 0.28
    top = base - height
    cmds = [f"stroke {colour}", "stroke-width 2", "fill none",
            f"line {x - half},{base} {x - 4},{top}",
            f"line {x + half},{base} {x + 4},{top}"]
    steps = 6
    for i in range(steps):
        y0 = base - height * i / steps
        y1 = base - height * (i + 1) / steps
        w0 = half - (half - 4) * i / steps
        w1 = half - (half - 4) * (i + 1) / steps
        cmds.append(f"line {x - w0:.1f},{y0:.1f} {x + w1:.1f},{y1:.1f}")
        cmds.append(f"line {x + w0:.1f},{y0:.1f} {x - w1:.1f},{y1:.1f}")
        cmds.append(f"line {x - w1:.1f},{y1:.1f} {x + w1:.1f},{y1:.1f}")
    cmds += ["stroke-width 1", f"fill {colour}",
             f"rectangle {x - half - 6},{base - 4} {x + half + 6},{base}",
             f"rectangle {x - 7},{top - 5} {x + 7},{top}"]
    return cmds


def draw_args(cmds):
    # One -draw keeps its stroke and fill settings from command to command.
    return ["-draw", "\n".join(cmds)]


def make_icon():
    size = 128
    cmds = [
        "stroke none", f"fill {SKY_TOP}", "roundrectangle 4,4 123,123 22,22",
        f"fill {EARTH}", "rectangle 4,86 123,110",
        f"fill {EARTH_DARK}", "roundrectangle 4,100 123,123 22,22",
        f"fill {EARTH_DARK}", "rectangle 4,100 123,112",
    ]
    cmds += derrick(64, 86, 66, "#e6e9ee")
    cmds += [
        "stroke none", f"fill {MUD}", "rectangle 58,86 70,123",
        f"fill {STEEL}", "rectangle 61,60 67,120",
        f"fill {JAR}", "stroke #7a5f00", "stroke-width 1", "rectangle 57,92 71,108",
        "stroke none", f"fill {RED}",
        "polygon 76,95 86,100 76,105",
        "polygon 52,95 42,100 52,105",
    ]
    base = os.path.join(OUT, "icons", "128-128.png")
    # The icon keeps its transparent corners.
    convert(["-size", f"{size}x{size}", "xc:none"] + draw_args(cmds), base, "PNG32")
    for small in (16, 32, 48):
        convert([base, "-filter", "Lanczos", "-resize", f"{small}x{small}"],
                os.path.join(OUT, "icons", f"128-{small}.png"), "PNG32")


def make_watermark():
    # Beside the introduction page: tall, like the wizard's own watermark pictures.
    w, h = 164, 360
    ground = 150
    cmds = ["stroke none", f"fill {EARTH}", f"rectangle 0,{ground} {w},{h}"]
    # Strata.
    for i, colour in enumerate(("#9b7a52", "#7d5f3d", "#a88a5f", "#6f5335", "#8c6d47")):
        y = ground + 22 + i * 40
        cmds += [f"fill {colour}",
                 f"polygon 0,{y} {w},{y - 10} {w},{y + 18} 0,{y + 26}"]
    cmds += derrick(82, ground, 110, "#e6e9ee")
    # The hole and the string in it, with the jar marked.
    cmds += [f"fill {MUD}", f"rectangle 74,{ground} 90,{h - 18}",
             f"fill {STEEL}", f"rectangle 79,{ground - 96} 85,{h - 30}",
             f"fill {STEEL_DARK}", f"rectangle 76,{h - 90} 88,{h - 30}",
             f"fill {JAR}", "stroke #7a5f00", f"rectangle 75,{h - 150} 89,{h - 118}",
             "stroke none", f"fill {RED}",
             f"polygon 96,{h - 140} 108,{h - 134} 96,{h - 128}",
             f"polygon 68,{h - 140} 56,{h - 134} 68,{h - 128}",
             "fill #d9d9d9", f"polygon 72,{h - 30} 92,{h - 30} 82,{h - 18}"]
    convert(["-size", f"{w}x{h}", f"gradient:{SKY_TOP}-{SKY_LOW}"] + draw_args(cmds),
            os.path.join(OUT, "bitmaps", "106.png"))


def make_header():
    # The header strip of the wizard pages; the program extends it to the wizard's width on
    # the left with its first column's colour.
    w, h = 260, 64
    cmds = []
    cmds += derrick(226, 58, 50, "#e6e9ee")
    cmds += ["stroke none", f"fill {EARTH}", "rectangle 150,58 260,64",
             f"fill {JAR}", "rectangle 223,58 229,64"]
    convert(["-size", f"{h}x{w}", f"gradient:{SKY_LOW}-#ffffff", "-rotate", "90"]
            + draw_args(cmds), os.path.join(OUT, "bitmaps", "103.png"))


def quad(p0, p1, p2, steps=16):
    """Points of a quadratic Bezier curve, without its first point."""
    pts = []
    for i in range(1, steps + 1):
        t = i / steps
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        pts.append((x, y))
    return pts


def hole_picture(points, extra=()):
    w, h = 150, 190
    surface = 34
    cmds = ["stroke none", f"fill {EARTH}", f"rectangle 0,{surface} {w},{h}"]
    for i, colour in enumerate(("#9b7a52", "#7d5f3d", "#a88a5f", "#6f5335")):
        y = surface + 30 + i * 40
        cmds += [f"fill {colour}", f"polygon 0,{y} {w},{y - 8} {w},{y + 16} 0,{y + 24}"]
    cmds += derrick(30, surface, 30, "#e6e9ee")
    line = "polyline " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    cmds += ["fill none", "stroke-linejoin round", f"stroke {MUD}", "stroke-width 11", line,
             f"stroke {STEEL}", "stroke-width 3", line]
    cmds += list(extra)
    return ["-size", f"{w}x{h}", f"gradient:{SKY_TOP}-{SKY_LOW}"] + draw_args(cmds)


def make_hole_pictures():
    bitmaps = os.path.join(OUT, "bitmaps")
    # 166: vertical well.
    convert(hole_picture([(30, 34), (30, 180)],
                         ["stroke none", f"fill {JAR}", "rectangle 27,120 33,138"]),
            os.path.join(bitmaps, "166.png"))
    # 165: directional well, kicked off and held at an angle.
    convert(hole_picture([(30, 34), (30, 74)] + quad((30, 74), (30, 100), (50, 118))
                         + [(122, 178)],
                         ["stroke none", f"fill {JAR}", "polygon 66,128 76,136 72,141 62,133"]),
            os.path.join(bitmaps, "165.png"))
    # 163: horizontal well, built up to a lateral.
    convert(hole_picture([(30, 34), (30, 90)] + quad((30, 90), (30, 150), (90, 150))
                         + [(146, 150)],
                         ["stroke none", f"fill {JAR}", "rectangle 102,147 120,153"]),
            os.path.join(bitmaps, "163.png"))
    # 164: dog leg, a sharp bend in the hole, marked.
    convert(hole_picture([(30, 34), (30, 96), (64, 124), (64, 180)],
                         ["fill none", f"stroke {RED}", "stroke-width 2",
                          "ellipse 47,110 24,24 0,360"]),
            os.path.join(bitmaps, "164.png"))


def write_wave(path, samples, rate=22050):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000))
                                 for s in samples))


def tone(freq, seconds, rate=22050, volume=0.45):
    """A bell-like tone: a few harmonics under a fast attack and an exponential decay."""
    n = int(seconds * rate)
    out = []
    for i in range(n):
        t = i / rate
        envelope = min(1.0, t / 0.008) * math.exp(-4.0 * t / seconds)
        value = (math.sin(2 * math.pi * freq * t)
                 + 0.35 * math.sin(2 * math.pi * 2 * freq * t)
                 + 0.12 * math.sin(2 * math.pi * 3 * freq * t))
        out.append(volume * envelope * value / 1.47)
    return out


def mix(parts, rate=22050):
    """Overlays (start seconds, samples) pairs."""
    length = max(int(start * rate) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, s in parts:
        offset = int(start * rate)
        for i, v in enumerate(s):
            out[offset + i] += v
    return out


def make_waves():
    waves = os.path.join(OUT, "waves")
    # 157: the start sound, a short rising chime.
    write_wave(os.path.join(waves, "157.wav"),
               mix([(0.0, tone(523.25, 0.5)), (0.12, tone(659.25, 0.5)),
                    (0.24, tone(783.99, 0.7))]))
    # 170: the about box, a little tune.
    notes = [(392.00, 0.0), (523.25, 0.18), (659.25, 0.36), (587.33, 0.54), (523.25, 0.72),
             (659.25, 0.90), (783.99, 1.08), (1046.50, 1.30)]
    write_wave(os.path.join(waves, "170.wav"),
               mix([(start, tone(f, 0.55, volume=0.35)) for f, start in notes]))


def main():
    if shutil.which("convert") is None:
        sys.exit("make-resources: ImageMagick's convert is needed (apt-get install imagemagick)")
    make_icon()
    make_watermark()
    make_header()
    make_hole_pictures()
    make_waves()


if __name__ == "__main__":
    main()
