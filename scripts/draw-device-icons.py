#!/usr/bin/env python3
"""Draws the device list's icons (data/skin/common/device_ico/*.png) from shapes in code.

Run by hand after changing a shape; the images it writes are committed:
    python3 scripts/draw-device-icons.py
Each device kind has one glyph, drawn in four looks: normal (a grey glyph), selected (a white glyph on the
accent colour), and both again with the synchro badge at the bottom right. The canvas, the shapes and the
palette are those of draw-skin.py.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(skin)
Canvas, box, circle, ring, stroke = skin.Canvas, skin.box, skin.circle, skin.ring, skin.stroke

OUT = os.path.join(skin.ROOT, "data", "skin", "common", "device_ico")
SIZE = 48
GLYPH = 0xA9AEB8
GLYPH_SELECTED = 0xFFFFFF
BADGE = 0x3CC85A


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def both(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def cut(shape, *holes):
    return lambda x, y: max([shape(x, y)] + [-h(x, y) for h in holes])


def arc(cx, cy, radius, width, start, end, steps=24):
    """A stroke along a circle from angle start to end (degrees, 0 = right, 90 = down)."""
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return stroke(points, width)


# ---- the glyphs: each returns the shapes drawn in the glyph's colour


def keyboard():
    keys = []
    for row, (y, x0, count) in enumerate(((18.0, 10.0, 8), (23.5, 12.0, 7), (29.0, 10.0, 8))):
        for k in range(count):
            x = x0 + k * 3.6 + (0.0 if row != 1 else 0.2)
            keys.append(box(x, y, x + 2.4, y + 2.4, 0.5))
    keys.append(box(17.0, 33.0, 31.0, 35.0, 0.8))  # the space bar
    return [ring(box(5.0, 13.0, 43.0, 39.0, 3.5), 2.0)] + keys


def mouse():
    body = box(14.0, 6.0, 34.0, 42.0, 10.0)
    return [ring(body, 2.0), box(23.0, 7.0, 25.0, 20.0, 0.0), box(21.5, 11.0, 26.5, 18.0, 2.5),
            box(14.0, 20.0, 34.0, 22.0, 0.0)]


def hard_pad():
    # A rigid plate, solid, with a mouse lying on it.
    plate = box(4.0, 14.0, 44.0, 36.0, 3.0)
    mouse_on_it = box(27.0, 17.0, 39.0, 33.0, 6.0)
    buttons = union(box(32.3, 17.0, 33.7, 23.5, 0.0), box(27.0, 22.8, 39.0, 24.2, 0.0))
    return [cut(plate, ring(mouse_on_it, 1.6), both(buttons, mouse_on_it))]


def soft_pad():
    # A cloth pad rolled up at its right end.
    cloth = ring(box(4.0, 16.0, 34.0, 36.0, 2.0), 2.0)
    roll = union(ring(circle(37.0, 26.0, 8.0), 2.0), ring(circle(37.0, 26.0, 3.5), 2.0))
    return [cut(cloth, circle(37.0, 26.0, 9.0)), roll]


def headset():
    band = arc(24.0, 26.0, 16.0, 2.5, 180.0, 360.0)
    cups = [box(5.0, 24.0, 14.0, 38.0, 3.5), box(34.0, 24.0, 43.0, 38.0, 3.5)]
    return [band] + cups


def hub():
    # The plug symbol: a stem with three branches, ending in a dot, a ring and a square.
    stem = stroke([(24.0, 10.0), (24.0, 36.0)], 2.4)
    tip = stroke([(19.5, 13.0), (24.0, 6.5), (28.5, 13.0)], 2.4)
    left = stroke([(24.0, 30.0), (13.0, 24.0), (13.0, 19.0)], 2.2)
    right = stroke([(24.0, 25.0), (35.0, 20.0), (35.0, 16.0)], 2.2)
    return [stem, tip, left, right, circle(24.0, 39.0, 4.0), ring(circle(13.0, 16.0, 3.2), 2.0),
            box(32.0, 10.5, 38.0, 16.5, 0.5)]


def unknown():
    hook = arc(24.0, 18.5, 6.5, 3.0, 190.0, 400.0)
    neck = stroke([(24.0 + 6.5 * math.cos(math.radians(400.0)), 18.5 + 6.5 * math.sin(math.radians(400.0))),
                   (24.0, 27.0), (24.0, 29.5)], 3.0)
    return [ring(circle(24.0, 24.0, 19.0), 2.0), hook, neck, circle(24.0, 35.0, 2.0)]


GLYPHS = (
    ("kb_device", keyboard),
    ("ms_device", mouse),
    ("hard_mp_device", hard_pad),
    ("soft_mp_device", soft_pad),
    ("hd_device", headset),
    ("hub_device", hub),
    ("unknow_device", unknown),
)


def sync_badge(c, selected):
    # Two arrows chasing each other on a green disc, cut free of the glyph by a ring of the background.
    cx, cy = 38.0, 38.0
    c.fill(circle(cx, cy, 9.5), skin.ACCENT if selected else skin.PAGE)
    c.fill(circle(cx, cy, 8.0), BADGE)
    c.fill(arc(cx, cy, 4.2, 1.6, 200.0, 330.0), 0xFFFFFF)
    c.fill(arc(cx, cy, 4.2, 1.6, 20.0, 150.0), 0xFFFFFF)
    c.fill(stroke([(cx + 1.6, cy - 6.6), (cx + 3.8, cy - 4.2), (cx + 1.2, cy - 2.4)], 1.5), 0xFFFFFF)
    c.fill(stroke([(cx - 1.6, cy + 6.6), (cx - 3.8, cy + 4.2), (cx - 1.2, cy + 2.4)], 1.5), 0xFFFFFF)


def icon(glyph, selected, synchro):
    c = Canvas(SIZE, SIZE)
    if selected:
        c.fill(box(0.0, 0.0, SIZE, SIZE, 8.0), skin.ACCENT)
    for shape in glyph():
        c.fill(shape, GLYPH_SELECTED if selected else GLYPH)
    if synchro:
        sync_badge(c, selected)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    skin.OUT = OUT
    for stem, glyph in GLYPHS:
        for suffix, selected, synchro in (("normal", False, False), ("selected", True, False),
                                          ("synchro_normal", False, True), ("synchro_selected", True, True)):
            icon(glyph, selected, synchro).save("%s_%s.png" % (stem, suffix))


if __name__ == "__main__":
    main()
