#!/usr/bin/env python3
"""Draws the main window's backgrounds and the skin chooser's pictures from code.

Run by hand after changing a background; the images it writes are committed:
    python3 scripts/draw-skin-chooser.py
Writes data/skin/common/background.png (what the main window shows at start and after a reset), the set's
backgrounds data/skin/skin/bg_N.png and their thumbnails data/skin/skin/thumb_N.png (rounded, with a thin
frame), and the frame the chooser draws over a hot thumbnail. Backgrounds are small and stretched by the
window: each is a smooth field of light over a dark base, so enlarging it shows no steps. The canvas and
the shapes are those of draw-skin.py.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(skin)
Canvas, box, ring = skin.Canvas, skin.box, skin.ring

COMMON = os.path.join(skin.ROOT, "data", "skin", "common")
SET = os.path.join(skin.ROOT, "data", "skin", "skin")
BG_W, BG_H = 500, 320
THUMB_W, THUMB_H = 84, 54


def rgb(value):
    return ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def glow(u, v, cx, cy, radius):
    """1 at (cx, cy), falling smoothly to 0 at `radius` (in the unit square's coordinates)."""
    d = math.hypot((u - cx) * 1.6, v - cy) / radius
    return 0.0 if d >= 1.0 else (1.0 - d * d) ** 2


def bands(u, v, angle, period, sharpness):
    """Soft diagonal stripes between 0 and 1."""
    s = u * math.cos(angle) * 1.6 + v * math.sin(angle)
    return (0.5 + 0.5 * math.cos(2 * math.pi * s / period)) ** sharpness


# Each background: a base, a second colour along the diagonal, and lights of (colour, place, size, strength).
BACKGROUNDS = {
    "default": dict(base=0x15171B, far=0x1C2028, lights=[(0x2A3A5C, 0.85, 0.05, 0.9, 0.55)], stripes=None),
    "bg_1": dict(base=0x0E1526, far=0x16223D, lights=[(0x2F5AB0, 0.15, 0.9, 0.8, 0.7),
                                                     (0x3C6FD1, 0.95, 0.1, 0.6, 0.35)], stripes=None),
    "bg_2": dict(base=0x1A0E12, far=0x2A1218, lights=[(0x9C2B34, 0.8, 0.85, 0.8, 0.6),
                                                     (0x5C1A24, 0.1, 0.1, 0.7, 0.5)], stripes=None),
    "bg_3": dict(base=0x0C1A17, far=0x10261F, lights=[(0x1F7A62, 0.3, 0.2, 0.7, 0.55)],
                 stripes=(0x1F7A62, 0.9, 0.35, 6, 0.18)),
    "bg_4": dict(base=0x160F22, far=0x231537, lights=[(0x6A3CC4, 0.75, 0.3, 0.8, 0.6),
                                                     (0xC43C8E, 0.2, 0.95, 0.6, 0.35)], stripes=None),
    "bg_5": dict(base=0x161719, far=0x202226, lights=[(0x4A4F59, 0.5, 0.5, 0.9, 0.4)],
                 stripes=(0x6C7380, 0.6, 0.08, 2, 0.22)),
    "bg_6": dict(base=0x1C130A, far=0x2B1C0C, lights=[(0xC4782A, 0.9, 0.9, 0.7, 0.55),
                                                     (0x7A4A1A, 0.05, 0.3, 0.6, 0.4)], stripes=None),
}


def colour_at(look, u, v):
    c = mix(rgb(look["base"]), rgb(look["far"]), (u + v) / 2.0)
    for light, cx, cy, radius, strength in look["lights"]:
        c = mix(c, rgb(light), glow(u, v, cx, cy, radius) * strength)
    if look["stripes"]:
        light, angle, period, sharpness, strength = look["stripes"]
        c = mix(c, rgb(light), bands(u, v, angle, period, sharpness) * strength)
    return c


def paint(look, w, h):
    canvas = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            r, g, b = colour_at(look, (x + 0.5) / w, (y + 0.5) / h)
            canvas.px[y * w + x] = [r, g, b, 1.0]
    return canvas


def thumbnail(look):
    """The background at thumbnail size, cut to a rounded face inside a thin light frame."""
    picture = paint(look, THUMB_W, THUMB_H)
    face = box(1, 1, THUMB_W - 1, THUMB_H - 1, 4)
    for y in range(THUMB_H):
        for x in range(THUMB_W):
            cover = min(1.0, max(0.0, 0.5 - face(x + 0.5, y + 0.5)))
            picture.px[y * THUMB_W + x] = [channel * cover for channel in picture.px[y * THUMB_W + x]]
    picture.fill(ring(box(0, 0, THUMB_W, THUMB_H, 5), 1.0), 0x4A4F59)
    return picture


def hot_frame():
    c = Canvas(THUMB_W, THUMB_H)
    c.fill(ring(box(0, 0, THUMB_W, THUMB_H, 5), 2.0), 0x5283E0)
    return c


def main():
    os.makedirs(COMMON, exist_ok=True)
    os.makedirs(SET, exist_ok=True)
    paint(BACKGROUNDS["default"], BG_W, BG_H).save("background.png", COMMON)
    for name, look in BACKGROUNDS.items():
        if name == "default":
            continue
        paint(look, BG_W, BG_H).save(name + ".png", SET)
        thumbnail(look).save(name.replace("bg_", "thumb_") + ".png", SET)
    thumbnail(BACKGROUNDS["default"]).save("thumb_default.png", SET)
    hot_frame().save("thumb_hot.png", SET)


if __name__ == "__main__":
    main()
