#!/usr/bin/env python3
"""Draws the settings window's images (data/skin/setwnd/*.png) with the shapes and palette of draw-skin.py.

Run by hand after changing a colour or a shape; the images it writes are committed:
    python3 scripts/draw-setwnd-skin.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(found)
found.loader.exec_module(skin)

OUT = os.path.join(skin.ROOT, "data", "skin", "setwnd")
GOOD = 0x3FB96B
WAIT = 0xE0A53C


def arc(cx, cy, radius, width, start, sweep):
    """A ring segment from `start` degrees clockwise over `sweep` degrees, with round ends."""

    def sdf(x, y):
        band = abs(math.hypot(x - cx, y - cy) - radius) - width / 2.0
        angle = (math.degrees(math.atan2(y - cy, x - cx)) - start) % 360.0
        if angle <= sweep:
            return band
        ends = []
        for a in (start, start + sweep):
            ex = cx + radius * math.cos(math.radians(a))
            ey = cy + radius * math.sin(math.radians(a))
            ends.append(math.hypot(x - ex, y - ey) - width / 2.0)
        return min(ends)

    return sdf


def status_ring():
    # The checking mark: a faint track with a bright three-quarter arc.
    c = skin.Canvas(24, 24)
    c.fill(skin.ring(skin.circle(12, 12, 10), 3), skin.TRACK)
    c.fill(arc(12, 12, 8.5, 3, -90, 270), skin.ACCENT_HOT)
    c.save("status_ring.png", OUT)


def status_image():
    # The finished check: a filled disc with a tick.
    c = skin.Canvas(24, 24)
    c.fill(skin.circle(12, 12, 11), skin.ACCENT)
    c.fill(skin.stroke([(6.5, 12.5), (10.5, 16.5), (17.5, 8)], 2.4), skin.MARK)
    c.save("status_image.png", OUT)


def row_marks():
    c = skin.Canvas(18, 18)
    c.fill(skin.circle(9, 9, 8.5), GOOD)
    c.fill(skin.stroke([(5, 9.5), (8, 12.5), (13.5, 6)], 2), skin.MARK)
    c.save("row_done.png", OUT)
    c = skin.Canvas(18, 18)
    c.fill(skin.ring(skin.circle(9, 9, 8), 2), skin.TRACK)
    c.fill(arc(9, 9, 7, 2, -90, 200), WAIT)
    c.save("row_progress.png", OUT)


def row_hot():
    # The pointer's row: a slightly lighter face, stretched by its corners.
    skin.framed(8, 8, 2, 0x2A2F38, 0x343A45).save("row_hot.png", OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    row_hot()
    status_ring()
    status_image()
    row_marks()


if __name__ == "__main__":
    main()
