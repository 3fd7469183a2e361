#!/usr/bin/env python3
"""Draws the shoot editor's gun pictures (data/skin/shoot/gun_0.png to gun_3.png), one per gun page, with
the shapes and palette of draw-skin.py. Run by hand after changing a shape; the images it writes are
committed:
    python3 scripts/draw-shoot-skin.py
"""
import os
import runpy
from types import SimpleNamespace

HERE = os.path.dirname(os.path.abspath(__file__))
skin = SimpleNamespace(**runpy.run_path(os.path.join(HERE, "draw-skin.py"), run_name="draw_skin"))

OUT = os.path.join(os.path.dirname(HERE), "data", "skin", "shoot")

W, H = 150, 60
BODY = 0x8A909C
DARK = 0x5A5F69
ACCENT = 0x3C6FD1


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


# Each gun: barrel length, body length, grip position, stock or not, magazine shape.
GUNS = [
    dict(barrel=(96, 140), body=(30, 100), grip=44, stock=True, mag=(64, 80, 46), curved=True),   # rifle
    dict(barrel=(90, 128), body=(40, 94), grip=52, stock=False, mag=(58, 70, 50), curved=False),  # carbine
    dict(barrel=(104, 146), body=(20, 106), grip=38, stock=True, mag=(70, 84, 40), curved=False),  # marksman
    dict(barrel=(80, 112), body=(46, 84), grip=56, stock=False, mag=(64, 74, 54), curved=False),   # compact
]


def gun(name, g):
    c = skin.Canvas(W, H)
    b0, b1 = g["body"]
    shapes = [
        skin.box(g["barrel"][0], 20, g["barrel"][1], 25, 1.5),  # barrel
        skin.box(b0, 16, b1, 30, 3),  # receiver
        skin.stroke([(g["grip"], 28), (g["grip"] - 6, 48)], 7),  # grip
    ]
    if g["stock"]:
        shapes.append(skin.stroke([(b0 + 2, 22), (4, 26), (4, 36), (b0 + 2, 30)], 5))
    c.fill(union(*shapes), BODY)
    m0, m1, depth = g["mag"]
    if g["curved"]:
        c.fill(skin.stroke([((m0 + m1) / 2, 30), ((m0 + m1) / 2 + 4, 40), ((m0 + m1) / 2 + 10, depth + 4)], 9), DARK)
    else:
        c.fill(skin.box(m0, 28, m1, depth, 2), DARK)
    c.fill(skin.box(b0 + 6, 13, b0 + 26, 17, 1.5), DARK)  # sight rail
    c.fill(skin.circle(g["barrel"][1] - 2, 22.5, 2.2), ACCENT)  # muzzle mark
    c.save(name, OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, g in enumerate(GUNS):
        gun("gun_%d.png" % n, g)


if __name__ == "__main__":
    main()
