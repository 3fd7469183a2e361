#!/usr/bin/env python3
"""Draws the headset page's picture (data/skin/headset/*.png) and writes its light buttons into the page
layout (data/skin/XML/DeviceXml/hs9170device.xml, between the "light buttons" marks), from one zone plan.

Run by hand after changing the plan or a colour; the images and the layout it writes are committed:
    python3 scripts/draw-headset-skin.py
Canvas and shapes are those of draw-skin.py. The headset has 13 light zones: a ring of six on the left ear
cup (0-5), one on the headband (6) and a ring of six on the right ear cup (7-12); zone n gets the button
"light_" n.
"""
import importlib.util
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_found)
_found.loader.exec_module(skin)
Canvas, box, circle, stroke, ring = skin.Canvas, skin.box, skin.circle, skin.stroke, skin.ring

OUT = os.path.join(skin.ROOT, "data", "skin", "headset")
LAYOUT = os.path.join(skin.ROOT, "data", "skin", "XML", "DeviceXml", "hs9170device.xml")
WIDTH, HEIGHT = 340, 340
# Where the picture lies in the page's light panel (its dest there); buttons are placed in panel units.
LEFT, TOP = 30, 20
ZONE = 16
ZONE_COUNT = 13
BODY = 0x2A2D34
BODY_EDGE = 0x4A4F59
CUSHION = 0x1B1D22
BAND = 0x32363E
CUP_Y = 216
CUP_LEFT_X, CUP_RIGHT_X = 80, 260
CUP_HALF_W, CUP_HALF_H = 52, 72
RING_RADIUS = 32


def zone_centres():
    """Picture coordinates of each zone's centre, in zone order."""
    centres = []
    for cx in (CUP_LEFT_X,):
        centres += [(cx + RING_RADIUS * math.sin(math.pi * k / 3), CUP_Y - RING_RADIUS * math.cos(math.pi * k / 3))
                    for k in range(6)]
    centres.append((WIDTH / 2, 32))
    centres += [(CUP_RIGHT_X + RING_RADIUS * math.sin(math.pi * k / 3),
                 CUP_Y - RING_RADIUS * math.cos(math.pi * k / 3)) for k in range(6)]
    return centres


def band_points():
    """The headband as a half ellipse over both cups."""
    cx, cy, rx, ry = WIDTH / 2, CUP_Y - 40, (CUP_RIGHT_X - CUP_LEFT_X) / 2, CUP_Y - 74
    return [(cx - rx * math.cos(math.pi * i / 24), cy - ry * math.sin(math.pi * i / 24)) for i in range(25)]


def draw_body():
    c = Canvas(WIDTH, HEIGHT)
    band = band_points()
    c.fill(stroke(band, 22), BODY_EDGE)
    c.fill(stroke(band, 18), BAND)
    for cx in (CUP_LEFT_X, CUP_RIGHT_X):
        c.fill(box(cx - CUP_HALF_W, CUP_Y - CUP_HALF_H, cx + CUP_HALF_W, CUP_Y + CUP_HALF_H, 44), BODY_EDGE)
        c.fill(box(cx - CUP_HALF_W + 2, CUP_Y - CUP_HALF_H + 2, cx + CUP_HALF_W - 2, CUP_Y + CUP_HALF_H - 2, 42),
               BODY)
        c.fill(ring(circle(cx, CUP_Y, RING_RADIUS + 11), 4), CUSHION)
        c.fill(circle(cx, CUP_Y, RING_RADIUS - 12), CUSHION)
    # The microphone boom from the left cup.
    c.fill(stroke([(CUP_LEFT_X - 30, CUP_Y + 56), (CUP_LEFT_X - 44, CUP_Y + 96), (CUP_LEFT_X + 20, CUP_Y + 118)],
                  8), BODY_EDGE)
    c.fill(circle(CUP_LEFT_X + 24, CUP_Y + 118, 8), BAND)
    for x, y in zone_centres():
        c.fill(circle(x, y, ZONE / 2 - 1), CUSHION)
    c.save("headset_body.png", OUT)


def draw_zone_light():
    """The light of one zone, white so that the zone's colour tints it."""
    c = Canvas(ZONE, ZONE)
    c.fill(circle(ZONE / 2, ZONE / 2, ZONE / 2 - 0.5), 0xFFFFFF, 0.35)
    c.fill(circle(ZONE / 2, ZONE / 2, ZONE / 2 - 3), 0xFFFFFF)
    c.save("zone_light.png", OUT)


def button(index, centre):
    x, y = centre
    left, top = LEFT + round(x - ZONE / 2), TOP + round(y - ZONE / 2)
    return (f'        <DeviceKeyButton name="light_{index}" float="true" pos="{left},{top},{left + ZONE},{top + ZONE}"'
            f' mouse="false" lightimage="headset/zone_light.png"/>')


def write_buttons():
    lines = [button(i, c) for i, c in enumerate(zone_centres())]
    assert len(lines) == ZONE_COUNT
    with open(LAYOUT, encoding="utf-8") as f:
        text = f.read()
    block = "<!-- light buttons -->\n" + "\n".join(lines) + "\n        <!-- /light buttons -->"
    text, found = re.subn(r"<!-- light buttons -->.*?<!-- /light buttons -->", lambda _: block, text, flags=re.S)
    if found != 1:
        raise SystemExit("hs9170device.xml: no light buttons marks")
    dest = f"{LEFT},{TOP},{LEFT + WIDTH},{TOP + HEIGHT}"
    text = re.sub(r"headset_body\.png' dest='[^']*'", f"headset_body.png' dest='{dest}'", text)
    with open(LAYOUT, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    draw_body()
    draw_zone_light()
    write_buttons()


if __name__ == "__main__":
    main()
