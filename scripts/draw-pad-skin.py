#!/usr/bin/env python3
"""Draws the mouse pad page's picture (data/skin/mousepad/*.png) and writes its light buttons into the page
layout (data/skin/XML/DeviceXml/mousepaddevice.xml, between the "zone buttons" marks).

Run by hand after changing the plan or a colour; the images and the layout it writes are committed:
    python3 scripts/draw-pad-skin.py
Canvas and shapes are those of draw-skin.py. Zone 0 is the logo at the front edge; zones 1-14 run round the
pad's light strip from the front left corner, up the left side, along the back and down the right side, so
zones n and 15 - n face each other across the pad.
"""
import importlib.util
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_found)
_found.loader.exec_module(skin)
Canvas, box = skin.Canvas, skin.box

OUT = os.path.join(skin.ROOT, "data", "skin", "mousepad")
LAYOUT = os.path.join(skin.ROOT, "data", "skin", "XML", "DeviceXml", "mousepaddevice.xml")
WIDTH, HEIGHT = 396, 300
PAD = (10, 10, 386, 290)
STRIP = 12
GAP = 3
SIDE_ZONES = 3
BACK_ZONES = 8
LOGO = (168, 246, 228, 270)
MAT = 0x202329
MAT_EDGE = 0x3A3E47
STRIP_DARK = 0x2C3038
LOGO_FACE = 0x30343C


def split(start, end, count):
    """count spans of equal length from start to end, GAP apart."""
    step = (end - start + GAP) / count
    return [(round(start + i * step), round(start + (i + 1) * step) - GAP) for i in range(count)]


def zones():
    """{zone: (left, top, right, bottom)} of zones 1-14 and the logo zone 0."""
    left, top, right, bottom = PAD
    inner_top, inner_bottom = top + STRIP + GAP, bottom - STRIP - GAP
    sides = split(inner_top, inner_bottom, SIDE_ZONES)
    back = split(left, right, BACK_ZONES)
    where = {0: LOGO}
    for i, (y0, y1) in enumerate(reversed(sides)):
        where[1 + i] = (left, y0, left + STRIP, y1)
        where[14 - i] = (right - STRIP, y0, right, y1)
    for i, (x0, x1) in enumerate(back):
        where[1 + SIDE_ZONES + i] = (x0, top, x1, top + STRIP)
    return where


def draw_body(where):
    c = Canvas(WIDTH, HEIGHT)
    left, top, right, bottom = PAD
    c.fill(box(left, top, right, bottom, 14), MAT_EDGE)
    c.fill(box(left + 1, top + 1, right - 1, bottom - 1, 13), MAT)
    for zone, (x0, y0, x1, y1) in where.items():
        face = LOGO_FACE if zone == 0 else STRIP_DARK
        c.fill(box(x0, y0, x1, y1, 4), face)
    c.save("pad_body.png", OUT)


def draw_lights():
    """Nine-part images stretched over any zone: the strip's light and the logo's."""
    size = 16
    light = Canvas(size, size)
    light.fill(box(0, 0, size, size, 4), 0xFFFFFF, 0.85)
    light.fill(box(3, 3, size - 3, size - 3, 2), 0xFFFFFF)
    light.save("zone_light.png", OUT)
    logo = Canvas(size, size)
    logo.fill(skin.ring(box(0.5, 0.5, size - 0.5, size - 0.5, 5), 2.0), 0xFFFFFF)
    logo.fill(box(4, 4, size - 4, size - 4, 2), 0xFFFFFF, 0.6)
    logo.save("logo_light.png", OUT)


def button(zone, rect):
    left, top, right, bottom = rect
    image = "logo_light.png" if zone == 0 else "zone_light.png"
    return (f'        <DeviceKeyButton name="light_{zone}" float="true" pos="{left},{top},{right},{bottom}"'
            f' mouse="false" lightimage="file=\'mousepad/{image}\' corner=\'6,6,6,6\'"/>')


def write_buttons(where):
    lines = [button(z, where[z]) for z in sorted(where)]
    with open(LAYOUT, encoding="utf-8") as f:
        text = f.read()
    block = "<!-- zone buttons -->\n" + "\n".join(lines) + "\n        <!-- /zone buttons -->"
    text, found = re.subn(r"<!-- zone buttons -->.*?<!-- /zone buttons -->", lambda _: block, text, flags=re.S)
    if found != 1:
        raise SystemExit("mousepaddevice.xml: no zone buttons marks")
    with open(LAYOUT, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    where = zones()
    assert sorted(where) == list(range(15)), "every zone 0-14 once"
    os.makedirs(OUT, exist_ok=True)
    draw_body(where)
    draw_lights()
    write_buttons(where)
    print("zones", len(where))


if __name__ == "__main__":
    main()
