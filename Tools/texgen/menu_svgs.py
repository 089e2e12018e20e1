#!/usr/bin/env python3
"""Writes the level-menu pictures as SVG files into Assets/textures/but/:
level00..level15 (512x256 postcards of each job), attach0..attach4 (the
sandbox toys, 128x128) and attachsel (the pad's highlight behind a toy).

The .svg files are the committed sources; this script keeps the repeated
parts (the truck, its crane, the frame, the line-font badge) consistent.
Run:  python3 Tools/texgen/menu_svgs.py   (from the repository root)
"""

import math
import os

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "..", "..", "Assets", "textures", "but")

INK = "#222"
YELLOW = "#FFC20E"
YELLOW_LT = "#FFD54F"
YELLOW_DK = "#F5B800"
OCHRE = "#C98F00"
STEEL_DK = "#5A6068"
STEEL = "#8A9199"
STEEL_LT = "#C9CED3"
ORANGE = "#F26B1D"
WHITE = "#FFFFFF"
CREAM = "#FFF3B0"
GREEN = "#2E9E44"
GREEN_LT = "#5BD16F"
GRASS = "#7CC24A"
GRASS_DK = "#4E9A2E"
RED = "#C8322B"
RED_LT = "#EE5A36"
BRICK = "#B5542F"
WOOD = "#C68A4A"
WOOD_DK = "#8E5B2A"
TARMAC = "#6B6F75"
TARMAC_DK = "#4A4E54"
SAND = "#E8C57A"
SAND_DK = "#C99A4A"
WATER = "#4FA3E0"
BLUE = "#3C7DD9"
CONCRETE = "#B8B4A8"
CONCRETE_DK = "#8F8B80"

W, H = 512, 256

# The game's line font (digits and capitals), straight segments on a -2..2 grid, y up.
FONT = {
    "0": "-1 2 1 2;1 2 2 -2;2 -2 -2 -2;-2 -2 -1 2",
    "1": "0 2 0 -2",
    "2": "-2 2 2 0;2 0 -2 0;-2 0 -2 -2;-2 -2 2 -2",
    "3": "-2 2 0 2;0 2 0 0;0 0 2 0;2 0 2 -2;2 -2 -2 -2",
    "4": "-2 2 -2 0;-2 0 2 0;2 0 2 -2",
    "5": "2 2 -2 2;-2 2 -2 0;-2 0 2 0;2 0 -2 -2",
    "6": "0 2 -2 -2;-2 -2 2 -2;2 -2 1 0;1 0 -1 0",
    "7": "-2 2 2 2;2 2 0 -2",
    "8": "-2 0 -2 -2;-2 -2 2 -2;2 -2 2 0;2 0 -1 0;-1 0 -1 2;-1 2 1 2;1 2 1 0",
    "9": "0 -2 2 2;2 2 -2 2;-2 2 -1 0;-1 0 1 0",
    "A": "-2 -2 0 2;0 2 2 -2;2 -2 1 0;1 0 -1 0",
    "E": "1 2 -2 2;-2 2 -2 0;-2 0 0 0;-2 0 -2 -2;-2 -2 2 -2",
    "L": "-2 2 -2 -2;-2 -2 2 -2",
    "P": "-2 -2 -2 2;-2 2 2 2;2 2 2 1;2 1 -2 0",
    "R": "-2 -2 -2 2;-2 2 2 0;2 0 -2 0;-2 0 2 -2",
    "T": "-2 2 2 2;0 2 0 -2",
    "V": "-2 2 0 -2;0 -2 2 2",
}


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def text_path(word, cx, cy, h, adv=1.4):
    """Stroke path of word in the line font, centred on (cx, cy), glyph height h."""
    s = h / 4.0
    step = (4 + adv) * s
    x0 = cx - (len(word) - 1) * step / 2
    d = []
    for i, ch in enumerate(word):
        if ch == " ":
            continue
        ox = x0 + i * step
        for seg in FONT[ch].split(";"):
            x1, y1, x2, y2 = [float(v) for v in seg.split()]
            d.append("M%s %sL%s %s" % (f(ox + x1 * s), f(cy - y1 * s), f(ox + x2 * s), f(cy - y2 * s)))
    return "".join(d)


def line_text(word, cx, cy, h, color=INK, width=3.0, halo=None):
    d = text_path(word, cx, cy, h)
    out = ""
    if halo:
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (
            d, halo, f(width + 4))
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (
        d, color, f(width))
    return out


# ---------------------------------------------------------------------------
# Primitives: every shape has the dark outline of the game's look.

def rect(x, y, w, h, fill, rx=0, sw=3, stroke=INK, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, stroke, f(sw), extra)


def poly(pts, fill, sw=3, stroke=INK, extra=""):
    p = " ".join("%s,%s" % (f(a), f(b)) for a, b in pts)
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (
        p, fill, stroke, f(sw), extra)


def path(d, fill="none", sw=3, stroke=INK, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        d, fill, stroke, f(sw), extra)


def circle(cx, cy, r, fill, sw=3, stroke=INK, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(cx), f(cy), f(r), fill, stroke, f(sw), extra)


def ellipse(cx, cy, rx, ry, fill, sw=3, stroke=INK, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, stroke, f(sw), extra)


def line(x1, y1, x2, y2, color=INK, sw=3):
    return '<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(x1), f(y1), f(x2), f(y2), color, f(sw))


def beam(pts, color, width, outline=3):
    """A thick bar along pts: dark stroke under a coloured one."""
    d = "M" + "L".join("%s %s" % (f(a), f(b)) for a, b in pts)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, f(width + 2 * outline), d, color, f(width)))


def group(body, tx=0, ty=0, s=1.0, flip=False, rot=0):
    t = "translate(%s %s)" % (f(tx), f(ty))
    if rot:
        t += " rotate(%s)" % f(rot)
    if s != 1.0 or flip:
        t += " scale(%s %s)" % (f(-s if flip else s), f(s))
    return '<g transform="%s">%s</g>' % (t, body)


def wheel(cx, cy, r):
    return (circle(cx, cy, r, INK, 0) + circle(cx, cy, r * 0.78, "none", 2, STEEL_DK)
            + circle(cx, cy, r * 0.42, STEEL_LT, 2.5))


def striped_pole(x, y_top, y_bot, w=8, colors=(RED, WHITE)):
    out = rect(x - w / 2, y_top, w, y_bot - y_top, colors[1], 2, 2.5)
    n = int((y_bot - y_top) / 12)
    for i in range(0, n, 2):
        out += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
            f(x - w / 2 + 1.2), f(y_top + i * 12 + 1.2), f(w - 2.4), f(min(12, y_bot - y_top - i * 12 - 2.4)), colors[0])
    out += rect(x - w / 2, y_top, w, y_bot - y_top, "none", 2, 2.5)
    return out


def crate(x, y, s, fill=WOOD, dark=WOOD_DK):
    return (rect(x, y, s, s, fill, 2, 2.5) + rect(x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, "none", 1, 1.6, dark)
            + line(x + s * 0.15, y + s * 0.85, x + s * 0.85, y + s * 0.15, dark, 2))


def container(x, y, w, h, fill, dark):
    out = rect(x, y, w, h, fill, 2, 2.5)
    n = int(w / 8)
    for i in range(1, n):
        out += line(x + i * w / n, y + 4, x + i * w / n, y + h - 4, dark, 1.6)
    return out


# ---------------------------------------------------------------------------
# Tools at the end of the crane; drawn with the attachment point at (0, 0), hanging down.

def tool(kind, open_=0.0):
    if kind == "none":
        # Just the boom's end pin.
        return circle(0, 0, 5, STEEL_LT, 2.5)
    if kind == "hook":
        return (rect(-5, -2, 10, 14, STEEL, 2, 2.5) + path("M0 12 V22 A8 8 0 1 1 -8 30", "none", 6)
                + path("M0 12 V22 A8 8 0 1 1 -8 30", "none", 2.5, STEEL_LT))
    if kind == "claw4":
        # Four curved fingers round a hub: two in front, two behind.
        out = path("M-4 14 Q-14 26 -8 40", "none", 7) + path("M4 14 Q14 26 8 40", "none", 7)
        out += path("M-4 14 Q-14 26 -8 40", "none", 3, STEEL_DK) + path("M4 14 Q14 26 8 40", "none", 3, STEEL_DK)
        a = 6 + 8 * open_
        for sx in (-1, 1):
            d = "M%s 14 Q%s 28 %s 44 L%s 40" % (f(sx * 6), f(sx * (a + 14)), f(sx * (a + 2)), f(sx * (a - 2)))
            out += path(d, "none", 8) + path(d, "none", 4, YELLOW)
        out += rect(-9, -2, 18, 18, STEEL, 3, 2.5) + circle(0, 7, 3, STEEL_LT, 1.5)
        return out
    if kind == "hooked":
        a = 4 + 8 * open_
        out = ""
        for sx in (-1, 1):
            d = "M%s 14 L%s 36 Q%s 46 %s 40" % (f(sx * 5), f(sx * (a + 8)), f(sx * (a + 6)), f(sx * (a - 2)))
            out += path(d, "none", 8) + path(d, "none", 4, STEEL_LT)
        out += rect(-8, -2, 16, 17, YELLOW, 3, 2.5) + circle(0, 7, 3, STEEL_LT, 1.5)
        return out
    if kind == "jaw":
        a = 6 * open_
        out = ""
        for sx in (-1, 1):
            d = "M%s 12 L%s 30 Q%s 42 %s 44 L%s 44 L%s 14 Z" % (
                f(sx * 4), f(sx * (22 + a)), f(sx * (22 + a)), f(sx * (12 + a)), f(sx * (2 + a)), f(sx * 2))
            out += path(d, YELLOW, 3)
        out += rect(-26, 4, 52, 10, STEEL, 3, 2.5) + rect(-6, -2, 12, 8, STEEL_DK, 2, 2.5)
        return out
    if kind == "clamp":
        a = 8 * open_
        out = rect(-24 - a, 4, 48 + 2 * a, 8, STEEL, 2, 2.5)
        for sx in (-1, 1):
            out += rect(sx * (20 + a) - 4, 10, 8, 30, YELLOW, 2, 2.5)
            out += rect(sx * (20 + a) - (1 if sx > 0 else -1) * 4 - 2, 22, 4, 18, "#444", 1, 1.5)
        out += rect(-5, -2, 10, 8, STEEL_DK, 2, 2.5)
        return out
    raise ValueError(kind)


# ---------------------------------------------------------------------------
# The loader truck, side-on, facing right; local frame as the tutorial's picture:
# 160 long, wheels touching y = 82.  crane: None (folded) or a list of joints
# after the turret top (102, 16); tool hangs at the last one.

def truck(crane=None, tool_kind="claw4", tool_open=0.5, payload=""):
    out = []
    sw = 3
    if crane is None:
        out.append(rect(96, 14, 12, 32, YELLOW, 2, sw))
        out.append(beam([(100, 40), (76, 23)], STEEL_LT, 4))
        out.append(beam([(104, 19), (28, 24)], YELLOW, 6))
        out.append(path("M28 26 V36 M28 36 A4 4 0 1 0 32 40", "none", 2.5))
    else:
        out.append(rect(94, 10, 16, 36, YELLOW, 2, sw))
        pts = [(102, 16)] + crane
        # a hydraulic ram under the first boom
        bx, by = pts[1]
        out.append(beam([(100, 38), (102 + (bx - 102) * 0.45, 16 + (by - 16) * 0.45)], STEEL_LT, 4))
        out.append(beam(pts, YELLOW, 8))
        for (jx, jy) in pts[1:-1]:
            out.append(circle(jx, jy, 4, STEEL_LT, 2))
        tx, ty = pts[-1]
        out.append(group(tool(tool_kind, tool_open) + payload, tx, ty))
    out.append(rect(6, 42, 104, 14, YELLOW, 3, sw))
    out.append(line(32, 45, 32, 53, OCHRE, 2) + line(58, 45, 58, 53, OCHRE, 2) + line(84, 45, 84, 53, OCHRE, 2))
    out.append(rect(4, 54, 152, 8, STEEL_DK, 2, sw))
    out.append(path("M126 15 A6 6 0 0 1 138 15 Z", ORANGE, sw))
    out.append(path("M112 58 V22 Q112 16 118 16 H136 L148 36 H154 Q158 36 158 40 V58 Z", YELLOW, sw))
    out.append(path("M118 22 H134 L143 36 H118 Z", "#CFE0EC", 2.5))
    out.append(line(121, 26, 126, 26, WHITE, 2))
    out.append(rect(152, 41, 5, 6, CREAM, 1, 2))
    out.append(rect(6, 45, 4, 6, ORANGE, 1, 2))
    out.append(rect(146, 53, 13, 10, YELLOW, 2, sw))
    for cx in (28, 54, 132):
        out.append(wheel(cx, 68, 14))
    return "".join(out)


def dump_truck(bed_angle=0, load=True):
    """Dump truck facing right, wheels touching y = 82."""
    out = []
    bed = rect(0, 0, 100, 34, ORANGE, 4, 3) + line(6, 8, 94, 8, "#C4531A", 2) + line(6, 20, 94, 20, "#C4531A", 2)
    if load:
        bed = (poly([(6, 2), (22, -14), (40, -8), (56, -20), (78, -10), (94, 2)], "#9AA0A6", 3)
               + poly([(30, -2), (40, -12), (50, -4)], "#C7CCD1", 2) + bed)
    out.append(group(bed, 8, 22, 1.0, False, -bed_angle) if bed_angle else group(bed, 8, 22))
    out.append(rect(4, 56, 160, 8, STEEL_DK, 2, 3))
    out.append(path("M118 58 V20 Q118 14 124 14 H146 L160 36 H166 Q170 36 170 40 V58 Z", YELLOW, 3))
    out.append(path("M124 20 H144 L154 36 H124 Z", "#CFE0EC", 2.5))
    for cx in (30, 62, 142):
        out.append(wheel(cx, 68, 15))
    return "".join(out)


# ---------------------------------------------------------------------------
# The postcard: frame, sky, level badge.

def defs_common(sky_top, sky_bot):
    return ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            '<clipPath id="card"><rect x="6" y="6" width="500" height="244" rx="16"/></clipPath>'
            % (sky_top, sky_bot))


def postcard(nr, body, sky=("#8EC9F0", "#FFF1C4"), extra_defs="", comment=""):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)]
    if comment:
        out.append("  <!-- %s -->" % comment)
    out.append("  <defs>%s%s</defs>" % (defs_common(*sky), extra_defs))
    out.append('  <g clip-path="url(#card)">')
    out.append('    <rect x="0" y="0" width="512" height="256" fill="url(#sky)"/>')
    out.append("    " + body)
    # warm haze over the far distance, as in the game's world
    out.append('    <rect x="0" y="0" width="512" height="256" fill="#FFD54F" opacity="0.06"/>')
    out.append("  </g>")
    out.append('  <rect x="5" y="5" width="502" height="246" rx="17" fill="none" stroke="%s" stroke-width="6"/>' % INK)
    out.append('  <rect x="10" y="10" width="492" height="236" rx="13" fill="none" stroke="#fff" stroke-width="1.5" opacity="0.5"/>')
    # level number plate, counted from 1 as a player counts
    num = "%d" % (nr + 1)
    pw = 26 + 17 * len(num)
    out.append("  " + rect(16, 16, pw, 34, YELLOW, 7, 3.5)
               + line_text(num, 16 + pw / 2, 33, 18, INK, 3.5))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def ground(y, fill, top=None):
    out = rect(-10, y, 532, 270 - y, fill, 0, 3)
    if top:
        out += '<rect x="-10" y="%s" width="532" height="6" fill="%s"/>' % (f(y + 1.5), top)
    return out


def hills(y, color, pts):
    d = "M-10 %s " % f(y) + " ".join("Q%s %s %s %s" % (f(a), f(b), f(c), f(e)) for a, b, c, e in pts) + " L522 %s Z" % f(y)
    return path(d, color, 3)


def cloud(x, y, s=1.0):
    return group(path("M0 20 Q0 8 12 8 Q16 -4 30 0 Q40 -6 48 6 Q60 6 60 20 Z", WHITE, 2.5, INK, ' opacity="0.95"'), x, y, s)


def sun(x, y, r=18):
    return circle(x, y, r, "#FFE27A", 3) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFF6C8", 0)


def arrow(d, color=ORANGE):
    return (path(d, "none", 10, INK) + path(d, "none", 5, color, ' stroke-dasharray="0"'))


def arrow_head(x, y, ang, color=ORANGE, s=10):
    a = math.radians(ang)
    pts = [(x + s * math.cos(a), y + s * math.sin(a)),
           (x + s * math.cos(a + 2.5), y + s * math.sin(a + 2.5)),
           (x + s * math.cos(a - 2.5), y + s * math.sin(a - 2.5))]
    return poly(pts, color, 3)


# ---------------------------------------------------------------------------
# The sixteen jobs.

def level00():
    # Parallel parking between two marker poles.
    b = [cloud(300, 30), cloud(420, 50, 0.7)]
    b.append(ground(160, TARMAC))
    b.append(rect(-10, 150, 532, 14, CONCRETE, 0, 3))  # kerb
    for x in range(20, 512, 60):
        b.append('<rect x="%d" y="214" width="34" height="6" fill="#fff"/>' % x)
    b.append(line(130, 168, 130, 206, WHITE, 4) + line(420, 168, 420, 206, WHITE, 4))
    b.append(striped_pole(130, 120, 196, 10) + striped_pole(420, 120, 196, 10))
    b.append(group(truck(), 196, 116, 1.0))
    # the manoeuvre: back in on a swinging curve
    b.append(path("M490 240 Q470 206 440 200", "none", 9, INK) + path("M490 240 Q470 206 440 200", "none", 4, ORANGE,
                                                                       ' stroke-dasharray="10 7"'))
    b.append(arrow_head(436, 199, 190))
    # parking sign
    b.append(rect(88, 76, 6, 80, STEEL, 2, 2.5) + rect(70, 52, 42, 42, BLUE, 6, 3) + line_text("P", 91, 73, 24, WHITE, 4))
    return postcard(0, "".join(b), comment="parkinglot: park the truck between the marker poles")


def level01():
    # Basketball court: the crane drops the ball through the hoop.
    b = [cloud(200, 24, 0.8)]
    b.append(ground(170, "#D98A3D") + '<rect x="-10" y="170" width="532" height="6" fill="#E9A458"/>')
    b.append(path("M150 250 Q300 180 470 250", "none", 3, WHITE) + line(-10, 200, 522, 200, WHITE, 3))
    # hoop on the right
    b.append(rect(440, 60, 10, 150, STEEL_DK, 2, 3))
    b.append(rect(396, 40, 60, 48, WHITE, 3, 3) + rect(410, 56, 26, 22, "none", 1, 2.5, RED))
    b.append(line(420, 86, 380, 86, RED, 5))
    b.append(path("M382 88 L388 110 L398 88 L404 110 L414 88 M386 100 L410 100", "none", 2, "#eee"))
    # the truck with the ball in the four-finger grapple over the hoop
    ball = circle(0, 52, 14, ORANGE, 3) + path("M-14 52 H14 M0 38 V66 M-10 42 Q0 52 -10 62 M10 42 Q0 52 10 62", "none", 2)
    b.append(group(truck([(200, -34), (284, -6)], "claw4", 0.2, ball), 70, 104, 1.0))
    b.append(path("M352 50 Q372 58 384 80", "none", 3, INK, ' stroke-dasharray="5 6"'))
    return postcard(1, "".join(b), comment="court: drop the ball through the basketball hoop")


def level02():
    # Locked hangar: the crane forces the gate open.
    b = [cloud(420, 20, 0.8)]
    b.append(ground(196, GRASS) + rect(-10, 196, 532, 60, TARMAC, 0, 3))
    # hangar, cut open to show the truck inside
    b.append(path("M40 200 V90 Q190 20 340 90 V200 Z", STEEL_LT, 3))
    b.append(path("M58 200 V98 Q190 40 322 98 V200 Z", "#4A5058", 3))
    for x in range(80, 320, 22):
        b.append(line(x, 70 if abs(x - 190) < 80 else 90, x, 200, "#555C64", 2))
    b.append(group(truck([(150, -20), (186, 20)], "hooked", 0.5), 120, 118, 0.95))
    # the gate: shutter with hazard stripes and a padlock, bulging outwards
    b.append(rect(336, 86, 18, 114, STEEL_DK, 2, 3))
    b.append(path("M354 96 Q384 150 354 200 Z", "#7A828B", 3))
    for y in range(104, 200, 12):
        b.append(line(356, y, 356 + 22 * math.sin(math.pi * (y - 96) / 104), y, INK, 1.6))
    b.append(rect(356, 176, 60, 24, YELLOW, 0, 3))
    for x in range(358, 416, 12):
        b.append(line(x, 198, x + 10, 178, INK, 4))
    b.append(rect(356, 176, 60, 24, "none", 0, 3))
    b.append(path("M388 128 V118 A10 10 0 0 1 408 118 V128", "none", 5) + rect(382, 126, 32, 26, RED, 4, 3)
             + circle(398, 137, 3, INK, 0) + line(398, 137, 398, 145, INK, 2.5))
    b.append(path("M360 72 L372 60 M366 80 L384 74 M362 64 L362 50", "none", 3, ORANGE))
    return postcard(2, "".join(b), comment="lockdown: force open the locked hangar gate")


def level03():
    # See-saw up to a loading platform, with a weight on the low end and balls on the trailer.
    b = [cloud(330, 24), sun(460, 46)]
    b.append(ground(206, GRASS, GRASS_DK))
    b.append(rect(330, 128, 190, 82, CONCRETE, 0, 3))
    for x in range(346, 520, 40):
        b.append(line(x, 130, x, 206, CONCRETE_DK, 2))
    # trailer on the platform with balls
    b.append(rect(380, 96, 110, 16, STEEL, 2, 3) + wheel(400, 118, 10) + wheel(424, 118, 10)
             + line(380, 104, 360, 104, INK, 4))
    for x, c in ((400, RED_LT), (428, BLUE), (456, GREEN_LT)):
        b.append(circle(x, 84, 11, c, 3) + circle(x - 4, 80, 3, WHITE, 0))
    # see-saw: pivot, plank rising to the platform
    b.append(poly([(200, 206), (240, 206), (220, 172)], STEEL_DK, 3))
    b.append(group(rect(-110, -7, 224, 14, WOOD, 3, 3) + line(-60, -4, -60, 4, WOOD_DK, 2)
                   + line(0, -4, 0, 4, WOOD_DK, 2) + line(60, -4, 60, 4, WOOD_DK, 2), 220, 170, 1.0, False, -15))
    # heavy weight on the low end
    b.append(rect(118, 158, 40, 36, STEEL_DK, 3, 3) + rect(130, 148, 16, 12, STEEL, 2, 3)
             + line_text("5T", 138, 177, 12, YELLOW, 3))
    b.append(group(truck(), 0, 150, 0.6))
    return postcard(3, "".join(b), comment="seesaw: use the weight to hold the see-saw down and load the trailer")




def level04():
    # Train: load the wagon, push it into the tunnel.
    b = [cloud(120, 20, 0.8)]
    b.append(hills(200, GRASS_DK, [(380, 30, 522, 60)]))
    b.append(ground(200, "#9C8B6E"))
    # tunnel portal on the right
    b.append(path("M420 200 V130 A44 44 0 0 1 508 130 V200 Z", "#2B2B2B", 3))
    b.append(path("M410 200 V126 A54 54 0 0 1 518 126 V200", "none", 10, INK) + path("M410 200 V126 A54 54 0 0 1 518 126 V200", "none", 6, BRICK))
    # rails
    b.append(rect(-10, 214, 532, 6, STEEL, 0, 2))
    for x in range(0, 512, 22):
        b.append(rect(x, 220, 12, 6, WOOD_DK, 1, 1.5))
    # wagon with crates
    b.append(rect(250, 176, 150, 18, "#8A3B2A", 2, 3) + wheel(276, 204, 11) + wheel(374, 204, 11))
    b.append(crate(262, 146, 30) + crate(298, 146, 30) + crate(280, 116, 30))
    b.append(group(truck([(130, -40), (190, 0)], "claw4", 0.1, crate(-14, 34, 28)), 14, 118, 0.95))
    b.append(path("M410 166 L440 166", "none", 9, INK) + path("M410 166 L440 166", "none", 4, ORANGE))
    b.append(arrow_head(446, 166, 0))
    return postcard(4, "".join(b), comment="trainlot: load the train and push it into the tunnel")


def level05():
    # Bridge repair: a section is missing over the river.
    b = [cloud(260, 18), cloud(60, 40, 0.6)]
    b.append(rect(-10, 190, 532, 70, WATER, 0, 3))
    for x in range(10, 512, 46):
        b.append(path("M%d 214 q8 -6 16 0 t16 0" % x, "none", 2.5, WHITE))
    b.append(path("M-10 150 H150 L176 260 H-10 Z", GRASS, 3) + path("M522 150 H380 L350 260 H522 Z", GRASS, 3))
    # deck with a gap in the middle; piers
    b.append(rect(140, 140, 100, 14, CONCRETE, 1, 3) + rect(300, 140, 90, 14, CONCRETE, 1, 3))
    b.append(rect(226, 154, 16, 60, CONCRETE_DK, 1, 3) + rect(300, 154, 16, 60, CONCRETE_DK, 1, 3))
    for x in range(146, 240, 14):
        b.append(line(x, 140, x, 124, STEEL_DK, 2))
    for x in range(306, 390, 14):
        b.append(line(x, 140, x, 124, STEEL_DK, 2))
    b.append(line(140, 124, 240, 124, STEEL_DK, 3) + line(300, 124, 390, 124, STEEL_DK, 3))
    # the missing segment hanging from the crane
    seg = rect(-28, 42, 56, 12, YELLOW, 1, 3) + line(-20, 44, -20, 52, OCHRE, 2) + line(20, 44, 20, 52, OCHRE, 2)
    b.append(group(truck([(150, -50), (190, -8)], "clamp", 0.0, seg), 0, 66, 0.95))
    b.append(path("M270 150 V176", "none", 3, ORANGE, ' stroke-dasharray="4 5"'))
    return postcard(5, "".join(b), comment="bridge: replace the missing bridge sections, then cross")


def level06():
    # Stack the containers in the containment area with truck and trailer.
    b = [cloud(200, 22, 0.8), sun(250, 60, 16)]
    b.append(ground(196, TARMAC))
    b.append(path("M300 200 L500 200 L510 240 L290 240 Z", "none", 4, YELLOW, ' stroke-dasharray="12 8"'))
    # stacked containers
    b.append(container(320, 146, 80, 40, "#2F7FC1", "#1F5A8A") + container(404, 146, 80, 40, RED, "#8E231E"))
    b.append(container(356, 100, 80, 40, GREEN, "#1F6B2E"))
    # fence posts
    for x in (296, 506):
        b.append(rect(x - 3, 120, 6, 80, STEEL, 1, 2))
    # truck reversing with trailer and a container
    b.append(group(rect(-120, 40, 116, 14, STEEL, 2, 3) + wheel(-96, 64, 12) + wheel(-70, 64, 12)
                   + container(-116, 8, 100, 30, "#F2A541", "#B57420") + truck(), 150, 128, 0.82, True))
    b.append(arrow_head(276, 238, 0) + path("M230 238 L270 238", "none", 9, INK) + path("M230 238 L270 238", "none", 4, ORANGE))
    return postcard(6, "".join(b), comment="stackem: stack the containers in the containment area")


def level07():
    # Rebuild the temple; the boom jacks up the pediment.
    b = [sun(440, 40, 20), cloud(180, 24, 0.7)]
    b.append(ground(206, "#D9C38A", "#C7AE70"))
    b.append(hills(206, "#B8C98A", [(100, 150, 240, 190)]))
    marble, shade = "#F4EEDD", "#D9CFB5"
    b.append(rect(280, 190, 210, 16, marble, 1, 3) + rect(270, 200, 230, 10, shade, 1, 3))
    for x in (296, 346, 396):
        b.append(rect(x, 110, 22, 80, marble, 1, 3) + line(x + 7, 114, x + 7, 186, shade, 2)
                 + line(x + 15, 114, x + 15, 186, shade, 2) + rect(x - 4, 104, 30, 8, shade, 1, 2.5))
    # one column lies fallen
    b.append(group(rect(0, 0, 80, 20, marble, 1, 3) + line(4, 7, 76, 7, shade, 2) + line(4, 13, 76, 13, shade, 2),
                   412, 186, 1.0, False, 0))
    # the pediment tilted, lifted by the boom's end
    b.append(group(poly([(-86, 0), (86, 0), (0, -34)], marble, 3) + poly([(-60, -6), (60, -6), (0, -26)], shade, 2),
                   350, 96, 1.0, False, -6))
    b.append(group(truck([(170, -18), (192, -2)], "none"), 90, 108, 0.9))
    return postcard(7, "".join(b), comment="temple: rebuild the temple, jack the pediment with the boom")


def barrel(x, y, s=1.0):
    return group(rect(-12, -16, 24, 32, YELLOW, 3, 3) + line(-12, -6, 12, -6, INK, 2) + line(-12, 6, 12, 6, INK, 2)
                 + circle(0, 0, 5, INK, 0) + path("M0 0 L-4 -6 M0 0 L7 0 M0 0 L-4 6", "none", 2, YELLOW), x, y, s)


def level08():
    # Hazardous waste behind a sabotaged bridge.
    b = [cloud(90, 18, 0.7)]
    b.append(rect(-10, 196, 532, 70, "#5C8A5A", 0, 3))
    b.append(path("M-10 160 H170 L190 260 H-10 Z", GRASS, 3) + path("M522 160 H350 L330 260 H522 Z", GRASS, 3))
    # bridge with a broken plank
    b.append(rect(160, 152, 70, 10, WOOD, 1, 3) + rect(290, 152, 70, 10, WOOD, 1, 3))
    b.append(group(rect(0, 0, 50, 10, WOOD, 1, 3), 236, 176, 1.0, False, 28))
    # bunker with a trefoil sign
    b.append(path("M384 160 V110 Q440 80 496 110 V160 Z", CONCRETE, 3) + path("M420 160 V128 H460 V160 Z", "#333", 3))
    b.append(circle(440, 106, 10, YELLOW, 2.5) + circle(440, 106, 2.5, INK, 0)
             + path("M440 106 L436 98 M440 106 L448 106 M440 106 L436 114", "none", 3, INK))
    for x in (360, 372):
        b.append(barrel(x, 140, 0.7))
    # barrels waiting on the near side, one in the grapple
    b.append(barrel(24, 142) + barrel(50, 142) + barrel(37, 112))
    # protest placard
    b.append(rect(318, 112, 4, 48, WOOD_DK, 1, 2) + rect(296, 94, 48, 26, WHITE, 2, 2.5)
             + path("M304 100 L336 114 M336 100 L304 114", "none", 3, RED))
    b.append(group(truck([(154, -40), (170, -2)], "claw4", 0.4, barrel(0, 56, 0.9)), 66, 100, 0.72))
    return postcard(8, "".join(b), comment="hazard: repair the bridge, store the hazardous waste")


def level09():
    # Luxor: open the tomb and put the queen back with her pharaoh.
    b = [sun(430, 40, 22)]
    b.append(poly([(250, 200), (330, 90), (410, 200)], "#E3B860", 3) + poly([(330, 90), (410, 200), (350, 200)], "#C99A4A", 0))
    b.append(ground(196, SAND, SAND_DK))
    # tomb: stone block with the seal slab beside it
    b.append(rect(60, 120, 150, 80, "#D8B46A", 2, 3) + rect(110, 140, 50, 60, "#2B2118", 2, 3))
    for y in (140, 160, 180):
        b.append(line(60, y, 108, y, "#B48C45", 2) + line(162, y, 210, y, "#B48C45", 2))
    b.append(group(rect(0, 0, 54, 64, "#BFA063", 2, 3) + circle(27, 26, 8, "none", 2.5, "#8A6A30"), 210, 166, 1.0, False, 62))
    # sarcophagus in the grapple, gold and blue
    sarc = (path("M-30 40 Q-34 52 -24 58 H24 Q34 52 30 40 Z", "#E9B62E", 3) + path("M-20 44 H20 M-20 50 H20", "none", 2, BLUE)
            + circle(-22, 48, 5, "#E9B62E", 2))
    b.append(group(truck([(200, -60), (290, -20)], "jaw", 0.3, sarc), 410, 124, 0.8, True))
    # palm tree
    b.append(rect(470, 120, 8, 80, WOOD_DK, 2, 2.5) + path("M474 120 Q450 106 436 122 M474 120 Q496 104 510 120 M474 120 Q466 98 448 96 M474 120 Q486 98 504 98", "none", 7, INK)
             + path("M474 120 Q450 106 436 122 M474 120 Q496 104 510 120 M474 120 Q466 98 448 96 M474 120 Q486 98 504 98", "none", 4, GRASS))
    return postcard(9, "".join(b), sky=("#9BD0F0", "#FFE6B0"), comment="luxor: open the tomb and rebury the queen")


def level10():
    # Babel: all crates in one tower.
    b = [cloud(40, 30, 0.7), cloud(370, 20, 0.9)]
    b.append(ground(206, GRASS, GRASS_DK))
    b.append(path("M300 206 L340 60 L380 206 Z", "#D2C7B0", 2, INK, ' opacity="0.35"'))
    for i in range(4):
        b.append(crate(320 - (i % 2) * 2, 172 - i * 34, 34))
    b.append(crate(410, 178, 28) + crate(440, 178, 28) + crate(425, 150, 28) + crate(470, 184, 22))
    b.append(group(truck([(150, -56), (216, -40)], "clamp", 0.2, crate(-14, 40, 28)), 20, 122, 0.85))
    b.append(path("M226 58 Q280 40 304 30", "none", 3, INK, ' stroke-dasharray="5 6"'))
    return postcard(10, "".join(b), comment="babel: stack all the crates into one tower")


def level11():
    # Factory: sort the red and green products into two containers.
    b = []
    b.append(rect(250, 40, 250, 150, BRICK, 0, 3) + rect(470, 10, 22, 60, BRICK, 0, 3))
    for x in range(270, 460, 46):
        b.append(rect(x, 70, 30, 34, "#CFE0EC", 2, 2.5))
    b.append(path("M250 40 L300 16 L350 40 L400 16 L450 40 L500 16 L500 40", "#9A4426", 3))
    b.append(circle(484, 8, 8, "#ddd", 0, INK, ' opacity="0.8"') + circle(492, -4, 10, "#eee", 0, INK, ' opacity="0.7"'))
    b.append(ground(206, CONCRETE))
    # conveyor running left out of the factory door
    b.append(rect(236, 118, 22, 70, "#333", 1, 3))
    b.append(rect(170, 130, 200, 14, "#444", 7, 3))
    for x in range(180, 370, 20):
        b.append(circle(x, 137, 4, STEEL_LT, 1.5))
    b.append(rect(190, 144, 8, 62, STEEL_DK, 1, 2.5) + rect(340, 144, 8, 62, STEEL_DK, 1, 2.5))
    for x, c in ((190, RED), (226, GREEN_LT), (270, GREEN_LT), (306, RED)):
        b.append(rect(x, 112, 22, 18, c, 2, 2.5))
    # two bins: red and green
    b.append(rect(30, 170, 60, 36, RED, 2, 3) + rect(100, 170, 60, 36, GREEN, 2, 3))
    b.append(rect(38, 160, 16, 14, RED, 2, 2.5) + rect(116, 160, 16, 14, GREEN_LT, 2, 2.5))
    b.append(group(truck([(110, -50), (170, -20)], "claw4", 0.2, rect(-10, 36, 20, 16, GREEN_LT, 2, 2.5)), 498, 150, 0.66, True))
    return postcard(11, "".join(b), sky=("#A9C7DE", "#F3E6C8"), comment="factory: sort green from red products")


def level12():
    # A secret base in the Nevada desert gets a concrete wall.
    b = ['<rect x="0" y="0" width="512" height="256" fill="#1B2A4A" opacity="0.35"/>']
    for x, y in ((60, 30), (150, 60), (250, 24), (330, 50), (470, 80), (200, 90)):
        b.append(circle(x, y, 1.6, WHITE, 0))
    # the saucer
    b.append(ellipse(400, 46, 46, 12, STEEL_LT, 3) + ellipse(400, 38, 18, 12, "#9FE6C8", 3) + ellipse(400, 46, 46, 12, "none", 3)
             + path("M380 58 L360 110 H440 L420 58 Z", "#E8FF9A", 0, INK, ' opacity="0.35"'))
    for x in (372, 400, 428):
        b.append(circle(x, 50, 3, YELLOW, 1.5))
    b.append(ground(200, "#D9A86A", "#C48E50"))
    # base: low bunker with a dish
    b.append(rect(330, 140, 160, 60, CONCRETE, 2, 3) + rect(390, 166, 40, 34, "#333", 1, 3))
    b.append(rect(470, 110, 6, 30, STEEL, 1, 2) + path("M456 112 Q473 92 490 112 Z", STEEL_LT, 2.5))
    # wall segments: two standing, one in the clamp
    b.append(rect(230, 150, 36, 50, CONCRETE, 1, 3) + rect(270, 150, 36, 50, CONCRETE, 1, 3))
    b.append(group(truck([(120, -40), (164, -6)], "clamp", 0.0, rect(-20, 18, 40, 48, CONCRETE, 1, 3)), 20, 118, 0.88))
    # cactus
    b.append(path("M196 200 V160 M196 178 H184 V168 M196 172 H208 V162", "none", 11, INK)
             + path("M196 200 V160 M196 178 H184 V168 M196 172 H208 V162", "none", 6, GRASS_DK))
    return postcard(12, "".join(b), sky=("#3C4F7A", "#F2B27A"), comment="ufo: wall in the secret base")


def level13():
    # Move the house to the hill top, piece by piece.
    b = [cloud(260, 14, 0.7), sun(150, 40, 16)]
    b.append(path("M200 210 Q330 60 520 70 V260 H200 Z", GRASS, 3))
    b.append(ground(210, GRASS, GRASS_DK))
    # the rebuilt house on the hill, with the view
    b.append(rect(410, 44, 70, 40, "#F4EEDD", 1, 3) + poly([(402, 46), (445, 16), (488, 46)], BRICK, 3)
             + rect(436, 60, 16, 24, WOOD_DK, 1, 2.5) + rect(416, 54, 14, 12, "#CFE0EC", 1, 2.5) + rect(460, 54, 14, 12, "#CFE0EC", 1, 2.5))
    b.append(rect(492, 30, 3, 44, INK, 0, 0) + poly([(495, 30), (510, 36), (495, 42)], ORANGE, 2))
    # a roof panel travelling on the truck
    roof = poly([(-36, 54), (36, 54), (0, 30)], BRICK, 3)
    b.append(group(truck([(120, -36), (160, -14)], "clamp", 0.3, roof), 231, 98, 0.7, False, -30))
    # leftover walls at the old plot
    b.append(rect(40, 170, 40, 40, "#F4EEDD", 1, 3) + rect(84, 180, 40, 30, "#F4EEDD", 1, 3) + rect(54, 184, 12, 16, "#CFE0EC", 1, 2))
    b.append(path("M110 160 Q150 70 380 52", "none", 9, INK) + path("M110 160 Q150 70 380 52", "none", 4, ORANGE, ' stroke-dasharray="10 7"'))
    b.append(arrow_head(388, 52, -5))
    return postcard(13, "".join(b), comment="hearth: move the house to the hill top")


def level14():
    # The tower crane gets new ball bearings.
    b = [cloud(60, 26, 0.7), cloud(300, 40, 0.6)]
    b.append(ground(210, "#A89878", "#8C7E62"))
    # lattice mast
    mx = 360
    b.append(rect(mx, 50, 24, 160, "none", 0, 3, INK))
    b.append(rect(mx, 50, 24, 160, YELLOW, 0, 3, INK, ' fill-opacity="0.35"'))
    for y in range(50, 210, 20):
        b.append(line(mx, y, mx + 24, y + 20, INK, 2) + line(mx, y + 20, mx + 24, y, OCHRE, 2))
    # slewing ring where the bearings go, and jib
    b.append(rect(mx - 6, 40, 36, 12, STEEL_DK, 2, 3))
    b.append(rect(120, 26, 380, 12, YELLOW, 1, 3))
    for x in range(128, 496, 18):
        b.append(line(x, 28, x + 9, 36, OCHRE, 1.6))
    b.append(rect(440, 38, 40, 26, CONCRETE_DK, 2, 3) + poly([(mx, 26), (mx + 12, 4), (mx + 24, 26)], YELLOW, 3))
    b.append(path("M%d 6 L140 28 M%d 6 L480 28" % (mx + 12, mx + 12), "none", 2))
    b.append(rect(mx + 24, 52, 22, 18, "#CFE0EC", 2, 2.5))
    # bearing ring lifted by the truck
    ring = circle(0, 50, 15, STEEL_LT, 3) + circle(0, 50, 7, "none", 3)
    for a in range(0, 360, 60):
        ring += circle(11 * math.cos(math.radians(a)), 50 + 11 * math.sin(math.radians(a)), 2.4, WHITE, 1.2)
    b.append(group(truck([(150, -48), (204, -40)], "hook", 0.0, ring), 60, 124, 0.86))
    b.append(path("M240 84 Q300 70 348 52", "none", 3, INK, ' stroke-dasharray="5 6"'))
    return postcard(14, "".join(b), comment="towercrane: install new ball bearings in the tower crane")


def level15():
    # Quarry: load granite on the dump truck and bring it up the ramp to the top.
    b = [cloud(380, 16, 0.8)]
    rock, rock_dk = "#B7A99A", "#8F8273"
    # quarry walls: the rim top left, a ramp down to the pit floor
    b.append(path("M-10 84 H110 L330 206 H522 V260 H-10 Z", rock, 3))
    b.append(path("M-10 84 H110 L330 206", "none", 14, "#9C8F80") + path("M-10 84 H110 L330 206", "none", 3, INK))
    b.append(path("M-10 120 H60 M20 160 H150 M60 200 H230 M90 236 H300", "none", 3, rock_dk))
    b.append(rect(330, 206, 200, 60, "#A0937F", 0, 3))
    b.append(striped_pole(30, 44, 86, 6, (ORANGE, WHITE)))
    # the loaded dump truck climbing the ramp
    b.append(group(dump_truck(0, True), 295, 128, 0.62, True, 29))
    # granite blocks on the pit floor and the loader truck
    granite = "#E7B9C9"
    b.append(rect(450, 176, 30, 30, granite, 2, 3) + rect(484, 182, 24, 24, granite, 2, 3) + rect(462, 152, 24, 24, granite, 2, 3))
    for x, y in ((458, 186), (470, 196), (492, 192), (470, 160)):
        b.append(circle(x, y, 1.6, "#7A5A66", 0))
    b.append(group(truck([(140, -44), (182, -22)], "jaw", 0.1, rect(-12, 40, 24, 20, granite, 2, 3)), 300, 150, 0.7))
    b.append(path("M330 120 Q250 80 160 44", "none", 9, INK)
             + path("M330 120 Q250 80 160 44", "none", 4, ORANGE, ' stroke-dasharray="10 7"'))
    b.append(arrow_head(152, 41, 200))
    return postcard(15, "".join(b), comment="dump: load the granite on the dump truck and bring it up")


# ---------------------------------------------------------------------------
# Sandbox toys: one card per attachment, the tool hanging from a boom tip.

ATTACH = [
    ("none", "attach0: no grapple, the bare boom"),
    ("claw4", "attach1: four-finger grapple"),
    ("hooked", "attach2: hooked grapple"),
    ("jaw", "attach3: broad two-jaw grapple"),
    ("clamp", "attach4: clamp"),
]


def attach_card(idx):
    kind, comment = ATTACH[idx]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
           "  <!-- %s -->" % comment,
           '  <defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#FFF8D6"/><stop offset="1" stop-color="#F3D77A"/></linearGradient>'
           '<clipPath id="c"><rect x="6" y="6" width="116" height="116" rx="14"/></clipPath></defs>',
           '  ' + rect(6, 6, 116, 116, "url(#bg)", 14, 0)]
    body = []
    # sand at the bottom of the card
    body.append(path("M0 104 Q32 96 64 102 T128 100 V128 H0 Z", SAND, 3))
    # boom coming in from the top left
    body.append(beam([(-10, 14), (64, 26)], YELLOW, 10))
    body.append(circle(64, 26, 5, STEEL_LT, 2.5))
    scale = 1.55 if kind != "none" else 1.0
    t = tool(kind, 0.6)
    body.append(group(t, 64, 30 if kind != "none" else 26, scale))
    if kind == "none":
        # nothing hangs here: a dashed ghost of a grapple says "empty"
        body.append(path("M50 44 Q46 70 56 86 M78 44 Q82 70 72 86", "none", 3, STEEL, ' stroke-dasharray="5 5"'))
        body.append(circle(64, 80, 16, "none", 3, RED_LT) + line(53, 91, 75, 69, RED_LT, 3))
    out.append('  <g clip-path="url(#c)">%s</g>' % "".join(body))
    out.append('  ' + rect(6, 6, 116, 116, "none", 14, 5))
    # number plate: which toy, counted from 1
    out.append('  ' + rect(12, 96, 26, 22, YELLOW, 5, 3) + line_text("%d" % (idx + 1), 25, 107, 11, INK, 3))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def attach_sel():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
           "  <!-- attachsel: the game pad's choice glows behind its card -->",
           '  <rect x="1" y="1" width="126" height="126" rx="20" fill="#FFC20E" opacity="0.35"/>',
           '  <rect x="4" y="4" width="120" height="120" rx="18" fill="#FFC20E" opacity="0.55"/>',
           '  <rect x="7" y="7" width="114" height="114" rx="16" fill="%s" stroke="%s" stroke-width="3"/>' % (ORANGE, INK),
           '  <rect x="11" y="11" width="106" height="106" rx="13" fill="none" stroke="#FFE27A" stroke-width="3"/>',
           "</svg>"]
    return "\n".join(out) + "\n"


def sandbox_backdrop():
    """Behind the five toy cards: a sandpit in a wooden frame, toys in the corners."""
    b = [cloud(40, 14, 0.6), cloud(400, 10, 0.7), sun(250, 30, 14)]
    b.append(ground(176, GRASS, GRASS_DK))
    b.append(rect(-10, 196, 532, 70, SAND, 0, 3))
    b.append(rect(-10, 188, 532, 12, WOOD, 0, 3) + line(-10, 194, 522, 194, WOOD_DK, 1.5))
    for x in (60, 140, 230, 330, 420):
        b.append(circle(x, 226, 2, SAND_DK, 0) + circle(x + 30, 238, 1.6, SAND_DK, 0))
    # bucket and spade, a sand castle with a flag
    b.append(path("M20 206 L26 240 H50 L56 206 Z", RED_LT, 3) + path("M22 208 Q38 190 54 208", "none", 2.5))
    b.append(line(470, 200, 490, 236, WOOD_DK, 4) + path("M486 230 L498 252 L508 238 Z", BLUE, 2.5))
    b.append(path("M420 244 V226 H428 V220 H436 V226 H448 V220 H456 V226 H464 V244 Z", SAND_DK, 2.5)
             + line(442, 226, 442, 210, INK, 2) + poly([(442, 210), (452, 214), (442, 218)], ORANGE, 2))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           "  <!-- menusandbox: the sandpit behind the toy cards -->",
           "  <defs>%s</defs>" % defs_common("#8EC9F0", "#FFF1C4"),
           '  <g clip-path="url(#card)">',
           '    <rect x="0" y="0" width="512" height="256" fill="url(#sky)"/>',
           "    " + "".join(b),
           "  </g>",
           '  <rect x="5" y="5" width="502" height="246" rx="17" fill="none" stroke="%s" stroke-width="6"/>' % INK,
           "</svg>"]
    return "\n".join(out) + "\n"


def main():
    levels = [level00, level01, level02, level03, level04, level05, level06, level07,
              level08, level09, level10, level11, level12, level13, level14, level15]
    for i, fn in enumerate(levels):
        with open(os.path.join(OUT_DIR, "level%02d.svg" % i), "w") as fh:
            fh.write(fn())
    for i in range(len(ATTACH)):
        with open(os.path.join(OUT_DIR, "attach%d.svg" % i), "w") as fh:
            fh.write(attach_card(i))
    with open(os.path.join(OUT_DIR, "attachsel.svg"), "w") as fh:
        fh.write(attach_sel())
    with open(os.path.join(OUT_DIR, "menusandbox.svg"), "w") as fh:
        fh.write(sandbox_backdrop())


if __name__ == "__main__":
    main()
