#!/usr/bin/env python3
"""Draws the macro panel's record and stop marks (data/skin/macro/*.png) with the shapes and palette of
draw-skin.py. Run by hand after changing a colour or a shape; the images it writes are committed:
    python3 scripts/draw-macro-skin.py
"""
import os
import runpy
from types import SimpleNamespace

HERE = os.path.dirname(os.path.abspath(__file__))
# The shapes and the PNG writer of the controls' images, without drawing those.
skin = SimpleNamespace(**runpy.run_path(os.path.join(HERE, "draw-skin.py"), run_name="draw_skin"))

OUT = os.path.join(os.path.dirname(HERE), "data", "skin", "macro")

RECORD = 0xE0443C
RECORD_HOT = 0xF2625A
RECORD_OFF = 0x6A3A38
STOP = 0xE8EAEE
STOP_HOT = 0xFFFFFF

SIZE = 16


def record(name, colour):
    c = skin.Canvas(SIZE, SIZE)
    c.fill(skin.circle(8, 8, 6), colour)
    c.save(name, OUT)


def stop(name, colour):
    c = skin.Canvas(SIZE, SIZE)
    c.fill(skin.ring(skin.circle(8, 8, 7), 1.5), RECORD)
    c.fill(skin.box(5, 5, 11, 11, 1), colour)
    c.save(name, OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    record("record.png", RECORD)
    record("record_hot.png", RECORD_HOT)
    record("record_disabled.png", RECORD_OFF)
    stop("stop.png", STOP)
    stop("stop_hot.png", STOP_HOT)


if __name__ == "__main__":
    main()
