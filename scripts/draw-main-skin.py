#!/usr/bin/env python3
"""Draws the main window's images (data/skin/main/*.png) from shapes in code.

Run by hand after changing a shape; the images it writes are committed:
    python3 scripts/draw-main-skin.py
The title bar's buttons are 40 x 48 pictures, one per state: a grey glyph (normal), a white glyph on a
raised face (hot), the accent glyph on a darker face (pushed); the close button turns red. The canvas, the
shapes and the palette are those of draw-skin.py.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(skin)
Canvas, box, circle, ring, stroke = skin.Canvas, skin.box, skin.circle, skin.ring, skin.stroke

OUT = os.path.join(skin.ROOT, "data", "skin", "main")
TITLE = 0x181A1F
GLYPH = 0x8A8F99
GLYPH_HOT = 0xFFFFFF
CLOSE_HOT = 0xD9433F
CLOSE_PUSHED = 0xB0332F
W, H = 40, 48
CX, CY = 20.0, 24.0


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: max([shape(x, y)] + [-h(x, y) for h in holes])


def arc(cx, cy, radius, width, start, end, steps=32):
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return stroke(points, width)


# ---- glyphs of the title bar, centred on (CX, CY), about 16 pixels across


def close_glyph():
    return [stroke([(CX - 5.5, CY - 5.5), (CX + 5.5, CY + 5.5)], 1.6),
            stroke([(CX + 5.5, CY - 5.5), (CX - 5.5, CY + 5.5)], 1.6)]


def min_glyph():
    return [box(CX - 6.5, CY - 0.8, CX + 6.5, CY + 0.8, 0.5)]


def max_glyph():
    return [ring(box(CX - 6.0, CY - 6.0, CX + 6.0, CY + 6.0, 1.5), 1.5)]


def restore_glyph():
    back = ring(box(CX - 3.5, CY - 7.0, CX + 7.0, CY + 3.5, 1.5), 1.5)
    front = box(CX - 7.0, CY - 3.5, CX + 3.5, CY + 7.0, 1.5)
    return [cut(back, front), ring(front, 1.5)]


def gear_glyph():
    teeth = []
    for k in range(8):
        a = math.radians(k * 45.0 + 22.5)
        teeth.append(stroke([(CX + 5.0 * math.cos(a), CY + 5.0 * math.sin(a)),
                             (CX + 7.6 * math.cos(a), CY + 7.6 * math.sin(a))], 2.6))
    return [cut(union(circle(CX, CY, 6.0), *teeth), circle(CX, CY, 2.6))]


def skin_glyph():
    # A shirt: the symbol of changing the window's look.
    outline = [(CX - 3.0, CY - 7.0), (CX - 8.0, CY - 4.5), (CX - 6.0, CY), (CX - 4.0, CY - 1.0),
               (CX - 4.0, CY + 7.0), (CX + 4.0, CY + 7.0), (CX + 4.0, CY - 1.0), (CX + 6.0, CY),
               (CX + 8.0, CY - 4.5), (CX + 3.0, CY - 7.0)]
    collar = arc(CX, CY - 7.0, 3.0, 1.5, 0.0, 180.0)
    return [stroke(outline, 1.5), collar]


def gamemode_glyph():
    pad = ring(box(CX - 8.5, CY - 5.0, CX + 8.5, CY + 5.5, 4.5), 1.5)
    cross = union(box(CX - 5.6, CY - 0.6, CX - 1.6, CY + 0.8, 0.3), box(CX - 4.3, CY - 2.0, CX - 2.9, CY + 2.2, 0.3))
    return [pad, cross, circle(CX + 3.2, CY - 0.8, 1.1), circle(CX + 5.2, CY + 1.4, 1.1)]


def cloud_glyph():
    body = union(circle(CX - 3.5, CY + 1.5, 4.0), circle(CX + 1.0, CY - 1.5, 5.0), circle(CX + 5.0, CY + 2.0, 3.5),
                 box(CX - 3.5, CY + 1.0, CX + 5.0, CY + 5.5, 0.0))
    return [ring(body, 1.5)]


def smarteyes_glyph():
    upper = arc(CX, CY + 7.0, 10.5, 1.5, 222.0, 318.0)
    lower = arc(CX, CY - 7.0, 10.5, 1.5, 42.0, 138.0)
    return [upper, lower, ring(circle(CX, CY, 3.2), 1.5), circle(CX, CY, 1.2)]


TITLE_BUTTONS = (
    ("closebtn", close_glyph),
    ("maxbtn", max_glyph),
    ("restorebtn", restore_glyph),
    ("minbtn", min_glyph),
    ("skinbtn", skin_glyph),
    ("gamemodebtn", gamemode_glyph),
    ("cloudbtn", cloud_glyph),
    ("smarteyesbtn", smarteyes_glyph),
    ("setbtn", gear_glyph),
)


def title_button(name, glyph, state):
    c = Canvas(W, H)
    closing = name == "closebtn"
    colour = GLYPH
    if state == "hot":
        c.fill(box(0, 0, W, H, 0) if closing else box(4, 8, W - 4, H - 8, 6), CLOSE_HOT if closing else skin.FACE_HOT)
        colour = GLYPH_HOT
    elif state == "pushed":
        c.fill(box(0, 0, W, H, 0) if closing else box(4, 8, W - 4, H - 8, 6),
               CLOSE_PUSHED if closing else skin.FACE_PUSHED)
        colour = GLYPH_HOT if closing else skin.ACCENT_HOT
    for shape in glyph():
        c.fill(shape, colour)
    c.save("%s_%s.png" % (name, state))


def update_badge():
    # Laid over the settings button while a newer version is waiting.
    c = Canvas(W, H)
    c.fill(circle(28.0, 15.0, 4.0), TITLE)
    c.fill(circle(28.0, 15.0, 3.0), CLOSE_HOT)
    c.save("setbtn_badge.png")


def logo():
    # The program's mark: a mouse on the accent colour, lit at the wheel.
    c = Canvas(28, 28)
    c.fill(box(0, 0, 28, 28, 7), skin.ACCENT)
    c.fill(box(1, 1, 27, 14, 6), skin.ACCENT_HOT, 0.45)
    c.fill(ring(box(8.5, 5.0, 19.5, 23.0, 5.5), 1.6), 0xFFFFFF)
    c.fill(box(13.2, 5.5, 14.8, 11.5, 0.6), 0xFFFFFF)
    c.fill(box(8.5, 12.2, 19.5, 13.6, 0.0), 0xFFFFFF)
    c.save("logo.png")


def light_status():
    # The host light switch: a pill with a bulb, text to its right. 112 x 28, drawn whole (no stretching).
    for state, face, border, bulb in (("normal", skin.FACE, skin.BORDER, 0xF2C14E),
                                      ("hot", skin.FACE_HOT, skin.BORDER_HOT, 0xFFD466),
                                      ("pushed", skin.FACE_PUSHED, skin.ACCENT, 0xF2C14E)):
        c = skin.framed(112, 28, 14, face, border)
        c.fill(circle(18.0, 12.0, 5.0), bulb)
        c.fill(box(15.5, 16.0, 20.5, 20.5, 1.0), bulb)
        c.fill(box(16.0, 21.5, 20.0, 22.8, 0.6), bulb)
        c.save("light_status_%s.png" % state)


def arrows():
    # Previous and next device: chevrons on a 24 x 56 face.
    for name, pts in (("prev", [(14.5, 22.0), (9.5, 28.0), (14.5, 34.0)]),
                      ("next", [(9.5, 22.0), (14.5, 28.0), (9.5, 34.0)])):
        for state, face, colour in (("normal", None, GLYPH), ("hot", skin.FACE_HOT, GLYPH_HOT),
                                    ("pushed", skin.FACE_PUSHED, skin.ACCENT_HOT),
                                    ("disabled", None, skin.MARK_OFF)):
            c = Canvas(24, 56)
            if face is not None:
                c.fill(box(0, 4, 24, 52, 5), face)
            c.fill(stroke(pts, 2.0), colour)
            c.save("device_%s_%s.png" % (name, state))


def no_device():
    # The picture of the empty view: a mouse whose cable ends in a loose plug, 220 x 150.
    c = Canvas(220, 150)
    dim, faint = 0x5A5F69, 0x30333A
    c.fill(circle(110.0, 78.0, 70.0), faint, 0.35)
    body = box(58.0, 36.0, 110.0, 124.0, 26.0)
    c.fill(body, 0x23262B)
    c.fill(ring(body, 3.0), dim)
    c.fill(box(82.5, 37.0, 85.5, 62.0, 1.0), dim)
    c.fill(box(58.0, 64.0, 110.0, 67.0, 0.0), dim)
    c.fill(box(80.0, 46.0, 88.0, 58.0, 4.0), skin.ACCENT)
    cable = [(84.0, 36.0), (84.0, 24.0), (96.0, 14.0), (128.0, 14.0), (146.0, 30.0), (146.0, 58.0)]
    c.fill(stroke(cable, 3.0), dim)
    c.fill(box(138.0, 58.0, 154.0, 84.0, 3.0), dim)
    c.fill(box(141.0, 84.0, 151.0, 96.0, 1.0), 0x4A4F59)
    c.fill(box(143.5, 88.0, 145.5, 91.0, 0.0), faint)
    c.fill(box(146.5, 88.0, 148.5, 91.0, 0.0), faint)
    # The gap between the plug and where it belongs, dashed.
    for y in (104.0, 112.0, 120.0):
        c.fill(box(145.0, y, 147.0, y + 4.0, 1.0), skin.ACCENT, 0.8)
    c.fill(box(132.0, 128.0, 160.0, 134.0, 3.0), 0x4A4F59)
    c.save("no_device.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    skin.OUT = OUT
    for name, glyph in TITLE_BUTTONS:
        for state in ("normal", "hot", "pushed"):
            title_button(name, glyph, state)
    update_badge()
    logo()
    light_status()
    arrows()
    no_device()


if __name__ == "__main__":
    main()
