#!/usr/bin/env python3
"""Writes the HUD pictures as SVG files into Assets/textures/hud/.

The .svg files are the committed sources; this script only exists so the
lettering (the game's own straight-segment line font) and the repeated parts
(bolts, hazard stripes, plates) stay consistent when a picture is touched up.
Run:  python3 Tools/texgen/hud_svgs.py   (from the repository root)
"""

import math
import os

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "..", "..", "Assets", "textures", "hud")

# Palette.
YELLOW = "#FFC20E"
YELLOW_DK = "#F5B800"
BLACK = "#222"
INK = "#161616"
STEEL_DK = "#5A6068"
STEEL = "#8A9199"
STEEL_LT = "#C9CED3"
ORANGE = "#F26B1D"
WHITE = "#FFFFFF"
GREEN = "#2E9E44"
RED = "#C8322B"

# ---------------------------------------------------------------------------
# Line font: straight segments on a -2..2 grid, y up.
GLYPHS = {
    "A": [(-2, -2, 0, 2), (0, 2, 2, -2), (2, -2, 1, 0), (1, 0, -1, 0)],
    "B": [(-2, 0, 1, 0), (1, 0, 0, 2), (0, 2, -2, 2), (-2, 2, -2, -2),
          (-2, -2, 2, -2), (2, -2, 1, 0)],
    "C": [(2, 2, 0, 2), (0, 2, -2, 1), (-2, 1, -2, -1), (-2, -1, 0, -2),
          (0, -2, 2, -2)],
    "D": [(-2, 2, -2, -2), (-2, -2, 1, -2), (1, -2, 2, -1), (2, -1, 2, 1),
          (2, 1, 1, 2), (1, 2, -2, 2)],
    "E": [(1, 2, -2, 2), (-2, 2, -2, 0), (-2, 0, 0, 0), (0, 0, -2, 0),
          (-2, 0, -2, -2), (-2, -2, 2, -2)],
    "F": [(1, 2, -2, 2), (-2, 2, -2, 0), (-2, 0, 0, 0), (0, 0, -2, 0),
          (-2, 0, -2, -2)],
    "G": [(2, 2, -2, 1), (-2, 1, -2, -2), (-2, -2, 2, -2), (2, -2, 2, 0),
          (2, 0, 0, 0)],
    "H": [(-2, 2, -2, -2), (-2, 0, 2, 0), (2, 2, 2, -2)],
    "I": [(-1, 2, 1, 2), (0, 2, 0, -2), (1, -2, -1, -2)],
    "J": [(2, 2, 2, -1), (2, -1, 1, -2), (1, -2, -1, -2), (-1, -2, -2, -1)],
    "K": [(-2, 2, -2, -2), (-2, 0, 0, 2), (-2, 0, 2, -2)],
    "L": [(-2, 2, -2, -2), (-2, -2, 2, -2)],
    "M": [(-2, -2, -2, 2), (-2, 2, 0, 0), (0, 0, 2, 2), (2, 2, 2, -2)],
    "N": [(-2, -2, -2, 2), (-2, 2, 2, -2), (2, -2, 2, 2)],
    "O": [(-1, 2, 1, 2), (1, 2, 2, 1), (2, 1, 2, -1), (2, -1, 1, -2),
          (1, -2, -1, -2), (-1, -2, -2, -1), (-2, -1, -2, 1), (-2, 1, -1, 2)],
    "P": [(-2, -2, -2, 2), (-2, 2, 2, 2), (2, 2, 2, 1), (2, 1, -2, 0)],
    "Q": [(1, -1, 2, -2), (2, -2, 2, 2), (2, 2, -2, 2), (-2, 2, -2, -2),
          (-2, -2, 2, -2)],
    "R": [(-2, -2, -2, 2), (-2, 2, 2, 0), (2, 0, -2, 0), (-2, 0, 2, -2)],
    "S": [(2, 2, -2, 0), (-2, 0, 2, 0), (2, 0, 2, -2), (2, -2, -2, -2)],
    "T": [(-2, 2, 2, 2), (0, 2, 0, -2)],
    "U": [(-2, 2, -2, -2), (-2, -2, 2, -2), (2, -2, 2, 2)],
    "V": [(-2, 2, 0, -2), (0, -2, 2, 2)],
    "W": [(-2, 2, -1, -2), (-1, -2, 0, 0), (0, 0, 1, -2), (1, -2, 2, 2)],
    "X": [(-2, 2, 2, -2), (2, 2, -2, -2)],
    "Y": [(-2, 2, 0, 0), (0, 0, 2, 2), (2, 2, -2, -2)],
    "Z": [(-2, 2, 2, 2), (2, 2, -2, -2), (-2, -2, 2, -2)],
}
SPACE_UNITS = 2.6


def f(v):
    """Compact number formatting for path data."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def glyph_extent(ch):
    xs = [c for s in GLYPHS[ch] for c in (s[0], s[2])]
    return min(xs), max(xs)


def word_layout(word):
    """Letter width in grid units, number of letter gaps, number of spaces."""
    units, gaps, spaces = 0.0, 0, 0
    for i, ch in enumerate(word):
        if ch == " ":
            spaces += 1
            continue
        lo, hi = glyph_extent(ch)
        units += hi - lo
        if i + 1 < len(word) and word[i + 1] != " ":
            gaps += 1
    return units, gaps, spaces


def word_path(word, cx, cy, height, max_width, gap=1.5, min_gap_px=0.0, space_px=None):
    """Path data for a word centred on (cx, cy).

    Letters keep the full height and get narrower when the word is long, so
    every label fills its plate the same way; the gap between letters never
    drops below min_gap_px so thick strokes do not run together.  Coordinates
    are baked in pixels so the stroke width stays uniform.
    """
    sy = height / 4.0
    if space_px is None:
        space_px = SPACE_UNITS * sy
    units, gaps, spaces = word_layout(word)
    sx = sy
    gap_px = gap * sx
    if units * sx + gaps * gap_px + spaces * space_px > max_width:
        sx = (max_width - spaces * space_px) / (units + gaps * gap)
        gap_px = gap * sx
        if gap_px < min_gap_px:
            gap_px = min_gap_px
            sx = (max_width - spaces * space_px - gaps * gap_px) / units
    total = units * sx + gaps * gap_px + spaces * space_px
    x = cx - total / 2.0
    parts = []
    for i, ch in enumerate(word):
        if ch == " ":
            x += space_px
            continue
        lo, hi = glyph_extent(ch)
        ox = x - lo * sx
        last = None
        for (x1, y1, x2, y2) in GLYPHS[ch]:
            p1 = (ox + x1 * sx, cy - y1 * sy)
            p2 = (ox + x2 * sx, cy - y2 * sy)
            if last is None or abs(last[0] - p1[0]) > 1e-6 or abs(last[1] - p1[1]) > 1e-6:
                parts.append("M%s %s" % (f(p1[0]), f(p1[1])))
            parts.append("L%s %s" % (f(p2[0]), f(p2[1])))
            last = p2
        x += (hi - lo) * sx
        if i + 1 < len(word) and word[i + 1] != " ":
            x += gap_px
    return "".join(parts)


def stroke_path(d, color, width, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, color, f(width), extra))


# ---------------------------------------------------------------------------
# Shared parts.

def svg_doc(w, h, body, defs="", comment=""):
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    if comment:
        out.append("<!-- %s -->" % comment)
    out.append('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
               'viewBox="0 0 %d %d">' % (w, h, w, h))
    if defs:
        out.append("<defs>")
        out.append(defs)
        out.append("</defs>")
    out.append(body)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for (o, c, a) in [(t + (None,))[:3] for t in stops])
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), s))


def bolt_defs():
    return lin_grad("boltg", [(0, "#E4E7EA"), (0.55, STEEL), (1, STEEL_DK)], 0, 0, 1, 1)


def bolt(cx, cy, r, angle=30.0):
    """Hex-head bolt: washer, hex head, a glint."""
    pts = []
    for k in range(6):
        a = math.radians(angle + 60 * k)
        pts.append("%s,%s" % (f(cx + 0.72 * r * math.cos(a)), f(cy + 0.72 * r * math.sin(a))))
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<polygon points="%s" fill="url(#boltg)" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.7"/>'
            % (f(cx), f(cy), f(r), STEEL_DK, BLACK, " ".join(pts), BLACK,
               f(cx - 0.22 * r), f(cy - 0.22 * r), f(0.16 * r), WHITE))


def rivet(cx, cy, r):
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#boltg)" stroke="%s" stroke-width="1"/>'
            % (f(cx), f(cy), f(r), INK))


def hazard_stripes(x, y, w, h, period, clip_id=None, phase=0.0):
    """Yellow band with black diagonal stripes (45 degrees, leaning right)."""
    clip = (' clip-path="url(#%s)"' % clip_id) if clip_id else ""
    out = ['<g%s>' % clip,
           '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
           % (f(x), f(y), f(w), f(h), YELLOW)]
    half = period / 2.0
    k = x - h - period + phase
    while k < x + w + period:
        out.append('<polygon points="%s,%s %s,%s %s,%s %s,%s" fill="%s"/>'
                   % (f(k), f(y + h), f(k + half), f(y + h),
                      f(k + half + h), f(y), f(k + h), f(y), BLACK))
        k += period
    out.append("</g>")
    return "".join(out)


def rounded_rect(x, y, w, h, r):
    """Path data for a rounded rectangle (used for clip rings)."""
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r),
               f(y + h - r), f(r), f(r), f(x + w - r), f(y + h),
               f(x + r), f(r), f(r), f(x), f(y + h - r),
               f(y + r), f(r), f(r), f(x + r), f(y)))


# ---------------------------------------------------------------------------
# Pictures.

def steel_plate(w, h, greyed=False):
    """The lever plate shared by the slot and the blank panel."""
    if greyed:
        grad = lin_grad("plateg", [(0, "#B4B8BC"), (1, "#8E9398")], 0, 0, 1, 1)
    else:
        grad = lin_grad("plateg", [(0, "#DDE1E4"), (0.5, STEEL_LT), (1, STEEL)], 0, 0, 1, 1)
    body = ('<rect x="5" y="5" width="%d" height="%d" rx="16" fill="url(#plateg)" stroke="%s" stroke-width="3"/>'
            '<rect x="10" y="10" width="%d" height="%d" rx="12" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="1.5"/>'
            % (w - 10, h - 10, BLACK, w - 20, h - 20, WHITE))
    bolts = "".join(bolt(x, y, 8) for (x, y) in ((22, 22), (w - 22, 22), (22, h - 22), (w - 22, h - 22)))
    return grad, body + bolts


def slider_background():
    w, h = 128, 224
    grad, plate = steel_plate(w, h)
    defs = grad + bolt_defs() + lin_grad("slotg", [(0, "#0E0E0E"), (0.35, "#1E1F21"), (1, "#34373B")], 0, 0, 1, 0)
    # Slot spans past the knob travel (14%..86%) so the knob never sits on metal.
    sx, sw = 51, 26
    y0, y1 = 20, 204
    body = plate
    body += ('<rect x="%d" y="%d" width="%d" height="%d" rx="13" fill="url(#slotg)" stroke="%s" stroke-width="3"/>'
             % (sx, y0, sw, y1 - y0, BLACK))
    # Light lip on the right edge, shadow on the left: reads as a groove.
    body += ('<path d="M%s %sV%s" stroke="%s" stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>'
             % (f(sx + sw + 3), f(y0 + 12), f(y1 - 12), WHITE))
    # Scale ticks; the centre one is longer so neutral is easy to find.
    ticks = ""
    for i in range(9):
        y = 32 + i * (192 - 32) / 8.0
        ln = 12 if i == 4 else 6
        op = 0.9 if i == 4 else 0.5
        ticks += ('<path d="M%s %sH%sM%s %sH%s" stroke="%s" stroke-opacity="%s" stroke-width="2.5" stroke-linecap="round"/>'
                  % (f(sx - 6 - ln), f(y), f(sx - 6), f(sx + sw + 6), f(y), f(sx + sw + 6 + ln), STEEL_DK, f(op), ))
    body += ticks
    return svg_doc(w, h, body, defs, "Lever slot plate; the knob is drawn on top and rides in the groove.")


def slider_empty():
    w, h = 128, 224
    grad, plate = steel_plate(w, h, greyed=True)
    defs = grad + bolt_defs() + lin_grad("coverg", [(0, "#A9AEB3"), (1, "#868B91")], 0, 0, 1, 1)
    body = '<g opacity="0.85">' + plate
    # Blanking cover screwed over where the slot would be.
    body += ('<rect x="40" y="30" width="48" height="164" rx="10" fill="url(#coverg)" stroke="%s" stroke-width="3"/>'
             % STEEL_DK)
    body += ('<path d="M46 40V184" stroke="%s" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round"/>' % WHITE)
    body += ('<circle cx="64" cy="44" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
             '<circle cx="64" cy="180" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
             '<path d="M61 44H67M61 180H67" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>'
             % (STEEL_LT, STEEL_DK, STEEL_LT, STEEL_DK, STEEL_DK))
    body += '</g>'
    return svg_doc(w, h, body, defs, "Blanked lever plate: this control is not fitted.")


def slider_knob():
    w = h = 128
    defs = (lin_grad("knobg", [(0, "#FFE27A"), (0.45, YELLOW), (1, "#D99A00")], 0, 0, 0.6, 1)
            + lin_grad("ringg", [(0, "#3A3A3A"), (1, "#0E0E0E")], 0, 0, 0, 1)
            + lin_grad("glossg", [(0, WHITE, 0.95), (1, WHITE, 0.0)], 0, 0, 0, 1))
    c = 64
    body = ('<circle cx="%d" cy="%d" r="51" fill="url(#ringg)" stroke="%s" stroke-width="3"/>' % (c, c, INK))
    body += ('<circle cx="%d" cy="%d" r="40" fill="url(#knobg)" stroke="%s" stroke-width="2.5"/>' % (c, c, INK))
    # Grip notches around the black ring.
    for k in range(16):
        a = math.radians(k * 22.5)
        body += ('<path d="M%s %sL%s %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                 % (f(c + 44 * math.cos(a)), f(c + 44 * math.sin(a)),
                    f(c + 48 * math.cos(a)), f(c + 48 * math.sin(a)), "#4A4D52"))
    body += ('<ellipse cx="56" cy="45" rx="24" ry="14" fill="url(#glossg)" transform="rotate(-25 56 45)"/>'
             '<circle cx="84" cy="84" r="4" fill="%s" fill-opacity="0.5"/>' % WHITE)
    return svg_doc(w, h, body, defs, "Ball knob of the crane lever.")


def slider_handle():
    w, h = 256, 144
    defs = (lin_grad("rubg", [(0, "#4A4D52"), (0.4, "#2A2B2E"), (1, "#111")], 0, 0, 0, 1)
            + lin_grad("capg", [(0, "#FFE27A"), (0.5, YELLOW), (1, "#D99A00")], 0, 0, 0, 1)
            + lin_grad("shaftg", [(0, STEEL_DK), (0.35, "#E4E7EA"), (1, STEEL_DK)], 0, 0, 1, 0))
    # Shaft below the grip.
    body = ('<rect x="110" y="70" width="36" height="66" rx="6" fill="url(#shaftg)" stroke="%s" stroke-width="3"/>' % BLACK)
    body += ('<rect x="100" y="118" width="56" height="20" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (STEEL_DK, BLACK))
    # Rubber grip bar.
    body += ('<rect x="36" y="22" width="184" height="60" rx="26" fill="url(#rubg)" stroke="%s" stroke-width="3"/>' % INK)
    for k in range(11):
        x = 58 + k * 14
        body += ('<path d="M%d 30V74" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (x, "#0D0D0D"))
        body += ('<path d="M%d 32V72" stroke="%s" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>' % (x + 3, "#8A8F96"))
    body += ('<path d="M60 30H196" stroke="%s" stroke-opacity="0.25" stroke-width="4" stroke-linecap="round"/>' % WHITE)
    # Yellow end caps.
    for x in (10, 206):
        body += ('<rect x="%d" y="16" width="40" height="72" rx="16" fill="url(#capg)" stroke="%s" stroke-width="3"/>' % (x, BLACK))
        body += ('<path d="M%d 26V78" stroke="%s" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>' % (x + 10, WHITE))
    return svg_doc(w, h, body, defs, "T-bar grip handle.")


def text_plate(word, active=True):
    w, h = 256, 64
    defs = lin_grad("plateg", [(0, "#2E2F31"), (1, "#1A1A1A")], 0, 0, 0, 1)
    border = YELLOW_DK if active else STEEL_DK
    body = ('<rect x="2" y="2" width="252" height="60" rx="12" fill="url(#plateg)" stroke="%s" stroke-width="2"/>'
            '<rect x="6.5" y="6.5" width="243" height="51" rx="8" fill="none" stroke="%s" stroke-width="2"/>'
            % (INK, border))
    if word:
        d = word_path(word, 128, 32, 30, 222, gap=1.5, min_gap_px=8, space_px=20)
        body += stroke_path(d, YELLOW, 5)
        comment = "Label plate: %s." % word
    else:
        comment = "Label plate left blank for a control that is not in use."
    return svg_doc(w, h, body, defs, comment)


def accelerator_panel():
    w, h = 128, 200
    defs = (bolt_defs()
            + lin_grad("panelg", [(0, "#4A4F56"), (1, "#2C3035")], 0, 0, 1, 1)
            + lin_grad("trackg", [(0, "#0E0E0E"), (1, "#2E3135")], 0, 0, 1, 0))
    body = ('<rect x="4" y="4" width="120" height="192" rx="14" fill="url(#panelg)" stroke="%s" stroke-width="3"/>' % INK)
    # Floor ribs: dark groove with a light lip, left and right of the track.
    for k in range(14):
        y = 22 + k * 12
        for (xa, xb) in ((16, 44), (84, 112)):
            body += ('<path d="M%d %dH%d" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                     '<path d="M%d %dH%d" stroke="%s" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>'
                     % (xa, y, xb, "#1A1C1F", xa, y + 3, xb, STEEL))
    # Guide track covering the pedal travel (15%..85%).
    body += ('<rect x="53" y="24" width="22" height="152" rx="11" fill="url(#trackg)" stroke="%s" stroke-width="3"/>' % INK)
    body += ('<path d="M78 34V166" stroke="%s" stroke-opacity="0.5" stroke-width="1.5" stroke-linecap="round"/>' % STEEL_LT)
    # + at the top (more throttle), - at the bottom.
    body += ('<path d="M64 7.5V18.5M58.5 13H69.5" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % YELLOW)
    body += ('<path d="M58.5 187H69.5" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % YELLOW)
    body += rivet(14, 14, 4) + rivet(114, 14, 4) + rivet(14, 186, 4) + rivet(114, 186, 4)
    return svg_doc(w, h, body, defs, "Pedal floor panel with its guide track.")


def accelerator_handle():
    w, h = 208, 80
    defs = (lin_grad("trimg", [(0, "#FFE27A"), (0.5, YELLOW), (1, "#D99A00")], 0, 0, 0, 1)
            + lin_grad("padg", [(0, "#3E4147"), (1, "#1C1D20")], 0, 0, 0, 1))
    body = ('<rect x="3" y="5" width="202" height="70" rx="16" fill="url(#trimg)" stroke="%s" stroke-width="3"/>' % BLACK)
    body += ('<rect x="13" y="13" width="182" height="54" rx="10" fill="url(#padg)" stroke="%s" stroke-width="2.5"/>' % INK)
    # Anti-slip ribs across the pad.
    for k in range(5):
        y = 22 + k * 9
        body += ('<rect x="24" y="%s" width="160" height="5" rx="2.5" fill="%s" stroke="%s" stroke-width="1"/>'
                 % (f(y - 2.5), "#55595F", "#0E0E0E"))
        body += ('<path d="M28 %sH180" stroke="%s" stroke-opacity="0.3" stroke-width="1" stroke-linecap="round"/>'
                 % (f(y - 1.5), WHITE))
    body += ('<path d="M22 10H186" stroke="%s" stroke-opacity="0.55" stroke-width="2" stroke-linecap="round"/>' % WHITE)
    return svg_doc(w, h, body, defs, "Accelerator pedal pad, seen from above.")


def steering_wheel():
    w = h = 256
    c = 128.0
    defs = (lin_grad("rimg", [(0, "#4A4D52"), (0.5, "#26282B"), (1, "#111")], 0, 0, 0, 1)
            + lin_grad("spokeg", [(0, "#767C84"), (1, "#3E4348")], 0, 0, 0, 1)
            + lin_grad("hubg", [(0, "#44484E"), (1, "#18191B")], 0, 0, 0, 1)
            + lin_grad("embg", [(0, "#FFE27A"), (1, YELLOW_DK)], 0, 0, 0, 1))
    R = 108.0  # rim centre line
    body = ""
    # Spokes at 3, 6 and 9 o'clock (T layout, like a truck wheel).
    for ang in (0, 90, 180):
        body += ('<g transform="rotate(%d %s %s)">'
                 '<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#spokeg)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                 '</g>' % (ang, f(c), f(c),
                           f(c + 20), f(c - 15), f(c + R), f(c - 11),
                           f(c + R), f(c + 11), f(c + 20), f(c + 15), INK))
    # Rim: dark outline, rubber, a soft top highlight.
    body += ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="30"/>' % (f(c), f(c), f(R), INK))
    body += ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="url(#rimg)" stroke-width="24"/>' % (f(c), f(c), f(R)))
    # Finger grips on the inner edge.
    for k in range(36):
        a = math.radians(k * 10)
        body += ('<path d="M%s %sL%s %s" stroke="%s" stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>'
                 % (f(c + (R - 10) * math.cos(a)), f(c + (R - 10) * math.sin(a)),
                    f(c + (R - 5) * math.cos(a)), f(c + (R - 5) * math.sin(a)), "#050505"))
    # Highlight arc along the upper-left.
    a0, a1 = math.radians(200), math.radians(250)
    body += ('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="4" stroke-linecap="round"/>'
             % (f(c + (R + 5) * math.cos(a0)), f(c + (R + 5) * math.sin(a0)), f(R + 5), f(R + 5),
                f(c + (R + 5) * math.cos(a1)), f(c + (R + 5) * math.sin(a1)), WHITE))
    # Yellow marker at 12 o'clock so the turn angle is always visible.
    m0, m1 = math.radians(-90 - 11), math.radians(-90 + 11)
    body += ('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="butt"/>'
             % (f(c + R * math.cos(m0)), f(c + R * math.sin(m0)), f(R), f(R),
                f(c + R * math.cos(m1)), f(c + R * math.sin(m1)), INK))
    m0, m1 = math.radians(-90 - 10), math.radians(-90 + 10)
    body += ('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="24" stroke-linecap="butt"/>'
             % (f(c + R * math.cos(m0)), f(c + R * math.sin(m0)), f(R), f(R),
                f(c + R * math.cos(m1)), f(c + R * math.sin(m1)), YELLOW))
    # Hub with a small hexagonal emblem.
    body += ('<circle cx="%s" cy="%s" r="34" fill="url(#hubg)" stroke="%s" stroke-width="3"/>' % (f(c), f(c), INK))
    body += ('<circle cx="%s" cy="%s" r="28" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="2"/>' % (f(c), f(c), STEEL_DK))
    pts = " ".join("%s,%s" % (f(c + 17 * math.cos(math.radians(30 + 60 * k))),
                              f(c + 17 * math.sin(math.radians(30 + 60 * k)))) for k in range(6))
    body += ('<polygon points="%s" fill="url(#embg)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (pts, INK))
    body += stroke_path(word_path("J", c, c + 0.5, 14, 14), BLACK, 3.4)
    return svg_doc(w, h, body, defs, "Truck steering wheel; the yellow mark shows the turn.")


def cyclicplate():
    w = h = 256
    c = 128
    defs = (bolt_defs()
            + lin_grad("plateg", [(0, "#DDE1E4"), (0.5, STEEL_LT), (1, STEEL)], 0, 0, 1, 1)
            + lin_grad("bootg", [(0, "#3A3D42"), (1, "#111")], 0, 0, 1, 1))
    body = ('<rect x="5" y="5" width="246" height="246" rx="22" fill="url(#plateg)" stroke="%s" stroke-width="3"/>'
            '<rect x="11" y="11" width="234" height="234" rx="17" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="1.5"/>'
            % (BLACK, WHITE))
    # Engraved crosshair and travel ring: dark groove plus light lip.
    guide = "M%d 36V220M36 %dH220" % (c, c)
    body += ('<path d="%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (guide, STEEL_DK))
    body += ('<path d="M%d 36V220M36 %dH220" stroke="%s" stroke-opacity="0.6" stroke-width="1.2" stroke-linecap="round" transform="translate(1.5 1.5)"/>' % (c, c, WHITE))
    body += ('<circle cx="%d" cy="%d" r="88" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="10 8"/>' % (c, c, STEEL_DK))
    # Yellow end marks on the four axes.
    body += ('<path d="M%d 28V40M%d 216V228M28 %dH40M216 %dH228" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
             % (c, c, c, c, YELLOW_DK))
    # Rubber boot: stacked bellows rings.
    body += '<circle cx="%d" cy="%d" r="50" fill="url(#bootg)" stroke="%s" stroke-width="3"/>' % (c, c, INK)
    for r, col in ((42, "#2C2F33"), (34, "#1A1C1F"), (26, "#2C2F33"), (18, "#15161A")):
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="1.5"/>' % (c, c, r, col, "#0A0A0A")
    body += ('<path d="M%d %dA46 46 0 0 1 %d %d" fill="none" stroke="%s" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>'
             % (c - 46 + 8, c - 18, c - 10, c - 45, WHITE))
    body += '<circle cx="%d" cy="%d" r="9" fill="%s" stroke="%s" stroke-width="1.5"/>' % (c, c, "#050505", "#2C2F33")
    body += "".join(bolt(x, y, 9) for (x, y) in ((26, 26), (230, 26), (26, 230), (230, 230)))
    return svg_doc(w, h, body, defs, "Base plate of the cyclic stick with its guide lines.")


def cyclicstick():
    w = h = 128
    c = 64
    defs = (lin_grad("gripg", [(0, "#4A4D52"), (1, "#141517")], 0, 0, 1, 1)
            + lin_grad("btng", [(0, "#FF9A5C"), (1, "#C94F0E")], 0, 0, 0, 1)
            + lin_grad("glossg", [(0, WHITE, 0.7), (1, WHITE, 0.0)], 0, 0, 0, 1))
    body = ('<circle cx="%d" cy="%d" r="52" fill="%s" stroke="%s" stroke-width="3"/>' % (c, c, YELLOW, INK))
    body += ('<circle cx="%d" cy="%d" r="44" fill="url(#gripg)" stroke="%s" stroke-width="2.5"/>' % (c, c, INK))
    # Finger grooves radiating out of the top.
    for k in range(12):
        a = math.radians(k * 30 + 15)
        body += ('<path d="M%s %sL%s %s" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                 % (f(c + 27 * math.cos(a)), f(c + 27 * math.sin(a)),
                    f(c + 39 * math.cos(a)), f(c + 39 * math.sin(a)), "#0A0A0A"))
    body += ('<circle cx="%d" cy="%d" r="19" fill="url(#btng)" stroke="%s" stroke-width="3"/>' % (c, c, INK))
    body += ('<ellipse cx="%d" cy="%d" rx="11" ry="6" fill="url(#glossg)"/>' % (c - 3, c - 8))
    body += ('<path d="M30 40A40 40 0 0 1 52 24" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>' % WHITE)
    return svg_doc(w, h, body, defs, "Cyclic stick grip seen from above, thumb button in the middle.")


def gauge(cx, cy, r, frac, ticks, label_fn=None, red_from=None):
    """Round dial: bezel, face, ticks over a 240 degree sweep, needle."""
    out = ('<circle cx="%s" cy="%s" r="%s" fill="url(#bezelg)" stroke="%s" stroke-width="3"/>'
           '<circle cx="%s" cy="%s" r="%s" fill="#111" stroke="%s" stroke-width="1.5"/>'
           % (f(cx), f(cy), f(r), INK, f(cx), f(cy), f(r - 6), "#000"))
    start, sweep = 150.0, 240.0
    if red_from is not None:
        a0 = math.radians(start + sweep * red_from)
        a1 = math.radians(start + sweep)
        rr = r - 12
        out += ('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="4"/>'
                % (f(cx + rr * math.cos(a0)), f(cy + rr * math.sin(a0)), f(rr), f(rr),
                   f(cx + rr * math.cos(a1)), f(cy + rr * math.sin(a1)), ORANGE))
    for i in range(ticks + 1):
        a = math.radians(start + sweep * i / ticks)
        r0 = r - 16
        out += ('<path d="M%s %sL%s %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)),
                   f(cx + (r - 10) * math.cos(a)), f(cy + (r - 10) * math.sin(a)), STEEL_LT))
    a = math.radians(start + sweep * frac)
    out += ('<path d="M%s %sL%s %s" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (f(cx - 6 * math.cos(a)), f(cy - 6 * math.sin(a)),
               f(cx + (r - 14) * math.cos(a)), f(cy + (r - 14) * math.sin(a)), ORANGE))
    out += '<circle cx="%s" cy="%s" r="4" fill="%s" stroke="%s" stroke-width="1"/>' % (f(cx), f(cy), STEEL_LT, INK)
    return out


def dashboard():
    w, h = 640, 256
    defs = (bolt_defs()
            + lin_grad("dashg", [(0, "#3A3E44"), (1, "#202225")], 0, 0, 0, 1)
            + lin_grad("bezelg", [(0, "#B9BEC4"), (1, STEEL_DK)], 0, 0, 0, 1)
            + '<clipPath id="topband"><rect x="0" y="0" width="640" height="22"/></clipPath>')
    # Full opaque rectangle: it sits behind text and controls.
    body = '<rect x="0" y="0" width="640" height="256" fill="url(#dashg)"/>'
    body += hazard_stripes(0, 0, 640, 22, 32, "topband")
    body += '<path d="M0 23.5H640" stroke="%s" stroke-width="3"/>' % INK
    body += '<path d="M0 26.5H640" stroke="%s" stroke-opacity="0.18" stroke-width="1.5"/>' % WHITE
    # Calm recessed middle so the help text stays readable.
    body += ('<rect x="150" y="40" width="340" height="180" rx="14" fill="#000" fill-opacity="0.18"/>'
             '<path d="M164 220.5H476" stroke="%s" stroke-opacity="0.12" stroke-width="1.5" stroke-linecap="round"/>' % WHITE)
    # Speed dial left, fuel dial right.
    body += gauge(76, 126, 58, 0.3, 8, red_from=0.8)
    body += gauge(564, 112, 44, 0.7, 4)
    # Fuel dial: small E/F marks.
    body += stroke_path(word_path("E", 538, 145, 9, 9), STEEL_LT, 1.8)
    body += stroke_path(word_path("F", 590, 145, 9, 9), STEEL_LT, 1.8)
    # Warning lights under the fuel dial, mostly off; one amber lit.
    cols = [("#4A2A18", None), (ORANGE, "lit"), ("#2A3A22", None), ("#4A3E10", None)]
    for i, (col, lit) in enumerate(cols):
        x = 528 + i * 24
        body += ('<circle cx="%d" cy="190" r="8" fill="%s" stroke="%s" stroke-width="2"/>' % (x, col, INK))
        if lit:
            body += '<circle cx="%d" cy="187.5" r="3" fill="%s" fill-opacity="0.7"/>' % (x - 1, WHITE)
    # A row of small switches under the speed dial.
    for i in range(3):
        x = 46 + i * 30
        body += ('<rect x="%d" y="200" width="20" height="26" rx="4" fill="#15161A" stroke="%s" stroke-width="1.5"/>'
                 '<rect x="%d" y="203" width="14" height="10" rx="2" fill="%s"/>' % (x, STEEL_DK, x + 3, STEEL))
    # Rivets along the edges.
    for x in range(16, 640, 52):
        body += rivet(x + 2, 246, 3.5)
    for y in (44, 140):
        body += rivet(10, y, 3.5) + rivet(630, y, 3.5)
    body += '<rect x="1.5" y="1.5" width="637" height="253" fill="none" stroke="%s" stroke-width="3"/>' % INK
    return svg_doc(w, h, body, defs, "Dashboard strip behind the driving controls and help text.")


def button_pause():
    w = h = 56
    defs = lin_grad("discg", [(0, "#FFE27A"), (0.5, YELLOW), (1, "#D99A00")], 0, 0, 0, 1)
    body = ('<circle cx="28" cy="28" r="25.5" fill="url(#discg)" stroke="%s" stroke-width="2.5"/>' % BLACK)
    body += ('<rect x="18" y="16" width="7" height="24" rx="2" fill="%s"/>'
             '<rect x="31" y="16" width="7" height="24" rx="2" fill="%s"/>' % (BLACK, BLACK))
    body += '<path d="M14 18A17 17 0 0 1 24 10" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>' % WHITE
    return svg_doc(w, h, body, defs, "Pause button.")


def result_card(colour, colour_dk, colour_lt, icon, line1, line2, comment):
    w = h = 512
    ring = rounded_rect(8, 8, 496, 496, 56) + rounded_rect(44, 44, 424, 424, 28)
    defs = ('<clipPath id="ring"><path d="%s" clip-rule="evenodd"/></clipPath>' % ring
            + lin_grad("cardg", [(0, colour_lt), (0.45, colour), (1, colour_dk)], 0, 0, 0, 1))
    body = hazard_stripes(0, 0, 512, 512, 56, "ring")
    body += ('<path d="%s" fill="none" stroke="%s" stroke-width="4"/>' % (rounded_rect(8, 8, 496, 496, 56), BLACK))
    body += ('<rect x="44" y="44" width="424" height="424" rx="28" fill="url(#cardg)" stroke="%s" stroke-width="4"/>' % BLACK)
    body += ('<rect x="58" y="58" width="396" height="396" rx="18" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="3"/>' % WHITE)
    body += icon
    # Two lines of lettering: dark outline underneath, white on top.
    for word, cy in ((line1, 338), (line2, 410)):
        d = word_path(word, 256, cy, 54, 330, gap=1.6)
        body += stroke_path(d, colour_dk, 18)
        body += stroke_path(d, WHITE, 11)
    return svg_doc(w, h, body, defs, comment)


def jobdone():
    tick = "M170 188L230 246L344 122"
    icon = (stroke_path(tick, "#1B5E29", 52) + stroke_path(tick, WHITE, 36))
    return result_card(GREEN, "#1F7A32", "#43B85A", icon, "JOB", "DONE", "Level won card.")


def gameover():
    cross = "M190 118L322 250M322 118L190 250"
    icon = (stroke_path(cross, "#7E1C18", 50) + stroke_path(cross, WHITE, 34))
    return result_card(RED, "#9A231E", "#E0524A", icon, "GAME", "OVER", "Level lost card.")


def sixaxis():
    w, h = 512, 256
    defs = (lin_grad("padg", [(0, "#50555C"), (1, "#2A2D31")], 0, 0, 0, 1)
            + lin_grad("shg", [(0, STEEL_LT), (1, STEEL)], 0, 0, 0, 1)
            + lin_grad("stickg", [(0, "#4A4D52"), (1, "#141517")], 0, 0, 0, 1))
    # Shoulder buttons peek out behind the body.
    body = ""
    for x in (88, 334):
        body += ('<rect x="%d" y="18" width="90" height="34" rx="12" fill="url(#shg)" stroke="%s" stroke-width="3"/>' % (x, INK))
        body += ('<rect x="%d" y="8" width="70" height="22" rx="9" fill="%s" stroke="%s" stroke-width="3"/>' % (x + 10, STEEL_DK, INK))
    # Body with two grips.
    shape = ("M150 40H362C420 40 452 60 468 104L496 192C506 226 486 246 458 246"
             "C436 246 420 232 404 208L384 180H128L108 208C92 232 76 246 54 246"
             "C26 246 6 226 16 192L44 104C60 60 92 40 150 40Z")
    body += '<path d="%s" fill="url(#padg)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (shape, INK)
    body += ('<path d="M150 48H362C408 48 436 64 452 98" fill="none" stroke="%s" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>' % WHITE)
    # D-pad.
    dx, dy = 128, 108
    body += '<circle cx="%d" cy="%d" r="44" fill="#23262A" stroke="%s" stroke-width="2"/>' % (dx, dy, "#16181B")
    body += ('<path d="M%d %dh20v-20h20v20h20v20h-20v20h-20v-20h-20z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
             % (dx - 30, dy - 10, STEEL_LT, INK))
    body += '<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (dx, dy, STEEL)
    # Face buttons.
    bx, by = 384, 108
    body += '<circle cx="%d" cy="%d" r="46" fill="#23262A" stroke="%s" stroke-width="2"/>' % (bx, by, "#16181B")
    for (ox, oy, col) in ((0, -24, YELLOW), (24, 0, ORANGE), (0, 24, STEEL_LT), (-24, 0, WHITE)):
        body += ('<circle cx="%d" cy="%d" r="12" fill="%s" stroke="%s" stroke-width="3"/>' % (bx + ox, by + oy, col, INK))
    # Small centre buttons.
    body += ('<rect x="212" y="98" width="26" height="10" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
             '<rect x="274" y="98" width="26" height="10" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
             % (STEEL, INK, STEEL, INK))
    body += ('<circle cx="256" cy="72" r="10" fill="%s" stroke="%s" stroke-width="2.5"/>' % (YELLOW, INK))
    # Twin sticks.
    for sx in (190, 322):
        body += '<circle cx="%d" cy="160" r="30" fill="#1A1C1F" stroke="%s" stroke-width="3"/>' % (sx, INK)
        body += '<circle cx="%d" cy="160" r="21" fill="url(#stickg)" stroke="%s" stroke-width="2.5"/>' % (sx, INK)
        body += '<circle cx="%d" cy="160" r="13" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="2"/>' % (sx, STEEL)
        body += '<path d="M%d 148A13 13 0 0 1 %d 151" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="2" stroke-linecap="round"/>' % (sx - 6, sx + 6, WHITE)
    return svg_doc(w, h, body, defs, "Game pad, shown with the game pad help.")


LABELS = {
    "text_rotate": "ROTATE",
    "text_elevate": "ELEVATE",
    "text_bend": "BEND",
    "text_extend": "EXTEND",
    "text_grapple": "GRAPPLE",
    "text_bucket": "BUCKET",
    "text_left": "LEFT",
    "text_right": "RIGHT",
    "text_collective": "COLLECTIVE",
    "text_antitorque": "ANTI TORQUE",
}


def main():
    pictures = {
        "slider_background": slider_background,
        "slider_empty": slider_empty,
        "slider_knob": slider_knob,
        "slider_handle": slider_handle,
        "text_empty": lambda: text_plate(None, active=False),
        "accelerator_panel": accelerator_panel,
        "accelerator_handle": accelerator_handle,
        "steering_wheel": steering_wheel,
        "cyclicplate": cyclicplate,
        "cyclicstick": cyclicstick,
        "dashboard": dashboard,
        "button_pause": button_pause,
        "jobdone": jobdone,
        "gameover": gameover,
        "sixaxis": sixaxis,
    }
    for name, word in LABELS.items():
        pictures[name] = (lambda wd: (lambda: text_plate(wd)))(word)
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, fn in sorted(pictures.items()):
        with open(os.path.join(OUT_DIR, name + ".svg"), "w") as fh:
            fh.write(fn())
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(OUT_DIR)))


if __name__ == "__main__":
    main()
