#!/usr/bin/env python3
"""Path-data helper for the menu/tutorial SVGs (the .svg files are the sources;
this only prints numbers to paste into them).

  paths.py text WORD SCALE CX CY   -> stroke path of WORD in the game's line font,
                                      centred on (CX, CY) in SVG pixels
  paths.py gear TEETH R_OUT R_ROOT CX CY
  paths.py arc CX CY R A0 A1       -> arc from angle A0 to A1 (deg, clockwise on screen)
"""
import math
import sys

# The game's line font: straight segments on a -2..2 grid, y up.
FONT = {
    "A": "-2 -2 0 2; 0 2 2 -2; 2 -2 1 0; 1 0 -1 0",
    "B": "-2 0 1 0; 1 0 0 2; 0 2 -2 2; -2 2 -2 -2; -2 -2 2 -2; 2 -2 1 0",
    "C": "2 2 0 2; 0 2 -2 1; -2 1 -2 -1; -2 -1 0 -2; 0 -2 2 -2",
    "D": "-2 2 -2 -2; -2 -2 1 -2; 1 -2 2 -1; 2 -1 2 1; 2 1 1 2; 1 2 -2 2",
    "E": "1 2 -2 2; -2 2 -2 0; -2 0 0 0; -2 0 -2 -2; -2 -2 2 -2",
    "G": "2 2 -2 1; -2 1 -2 -2; -2 -2 2 -2; 2 -2 2 0; 2 0 0 0",
    "I": "-1 2 1 2; 0 2 0 -2; 1 -2 -1 -2",
    "K": "-2 2 -2 -2; -2 0 0 2; -2 0 2 -2",
    "L": "-2 2 -2 -2; -2 -2 2 -2",
    "M": "-2 -2 -2 2; -2 2 0 0; 0 0 2 2; 2 2 2 -2",
    "N": "-2 -2 -2 2; -2 2 2 -2; 2 -2 2 2",
    "O": "-1 2 1 2; 1 2 2 1; 2 1 2 -1; 2 -1 1 -2; 1 -2 -1 -2; -1 -2 -2 -1; -2 -1 -2 1; -2 1 -1 2",
    "P": "-2 -2 -2 2; -2 2 2 2; 2 2 2 1; 2 1 -2 0",
    "R": "-2 -2 -2 2; -2 2 2 0; 2 0 -2 0; -2 0 2 -2",
    "S": "2 2 -2 0; -2 0 2 0; 2 0 2 -2; 2 -2 -2 -2",
    "T": "-2 2 2 2; 0 2 0 -2",
    "U": "-2 2 -2 -2; -2 -2 2 -2; 2 -2 2 2",
    "V": "-2 2 0 -2; 0 -2 2 2",
    "W": "-2 2 -1 -2; -1 -2 0 0; 0 0 1 -2; 1 -2 2 2",
    "X": "-2 2 2 -2; 2 2 -2 -2",
    "Z": "-2 2 2 2; 2 2 -2 -2; -2 -2 2 -2",
    "+": "-2 0 2 0; 0 2 0 -2",
    "-": "-2 0 2 0",
}
ADVANCE = 5.5  # glyph is 4 wide; 1.5 units of air between letters


def fmt(v):
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def text(word, scale, cx, cy):
    n = len(word)
    x0 = -(n - 1) * ADVANCE / 2
    out = []
    for i, ch in enumerate(word):
        if ch == " ":
            continue
        ox = x0 + i * ADVANCE
        segs = [tuple(float(t) for t in s.split()) for s in FONT[ch].split(";")]
        # chain touching segments into polylines so round joins look clean
        cur = None
        for (a, b, c, d) in segs:
            p = (cx + (ox + a) * scale, cy - b * scale)
            q = (cx + (ox + c) * scale, cy - d * scale)
            if cur is None or cur != p:
                out.append("M%s %s" % (fmt(p[0]), fmt(p[1])))
            out.append("L%s %s" % (fmt(q[0]), fmt(q[1])))
            cur = q
    return " ".join(out)


def gear(teeth, ro, rr, cx, cy):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        # root, flank up, tip, flank down: tip narrower than base
        for da, r in ((-0.5, rr), (-0.28, ro), (0.28, ro), (0.5, rr)):
            t = a + da * step * 0.9
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"


def arc(cx, cy, r, a0, a1):
    def p(a):
        t = math.radians(a)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = p(a0)
    x1, y1 = p(a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%s %s A%s %s 0 %d %d %s %s" % (fmt(x0), fmt(y0), fmt(r), fmt(r),
                                            large, sweep, fmt(x1), fmt(y1))


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "text":
        print(text(args[0], *map(float, args[1:4])))
    elif cmd == "gear":
        print(gear(int(args[0]), *map(float, args[1:5])))
    elif cmd == "arc":
        print(arc(*map(float, args[:5])))
