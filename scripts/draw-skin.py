#!/usr/bin/env python3
"""Draws the skin's control images (data/skin/controls/*.png, and the DPI sliders' data/skin/Control/*.png,
spelt as the mouse page names them) from shapes in code.

Run by hand after changing a colour or a shape; the images it writes are committed:
    python3 scripts/draw-skin.py
Only the standard library is used: shapes are signed distance functions, anti-aliased by their
distance to the pixel centre, composed "over" onto a transparent canvas and written as RGBA PNG.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "skin", "controls")
OUT_DPI = os.path.join(ROOT, "data", "skin", "Control")

# The panels' palette (also used by the layouts): page, control face, border, accent.
PAGE = 0x1F2228
FACE = 0x2A2D34
FACE_HOT = 0x343842
FACE_PUSHED = 0x24272D
FACE_OFF = 0x23262B
BORDER = 0x4A4F59
BORDER_HOT = 0x6C7380
BORDER_OFF = 0x30333A
ACCENT = 0x3C6FD1
ACCENT_HOT = 0x5283E0
ACCENT_PUSHED = 0x2F5AB0
ACCENT_OFF = 0x2B3850
MARK = 0xE8EAEE
MARK_OFF = 0x5A5F69
TRACK = 0x3A3E47


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied r, g, b, a in 0..1

    def fill(self, sdf, rgb, alpha=1.0):
        r, g, b = ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0
        for y in range(self.h):
            for x in range(self.w):
                cover = min(1.0, max(0.0, 0.5 - sdf(x + 0.5, y + 0.5))) * alpha
                if cover <= 0.0:
                    continue
                p = self.px[y * self.w + x]
                keep = 1.0 - cover
                p[0] = r * cover + p[0] * keep
                p[1] = g * cover + p[1] * keep
                p[2] = b * cover + p[2] * keep
                p[3] = cover + p[3] * keep

    def save(self, name, folder=OUT):
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                row += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png)


# ---- shapes (distances in pixels; negative inside)


def box(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0

    def sdf(x, y):
        qx = abs(x - cx) - hx + radius
        qy = abs(y - cy) - hy + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return sdf


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(shape, width):
    return lambda x, y: abs(shape(x, y) + width / 2.0) - width / 2.0


def stroke(points, width):
    """A polyline of the given width with round ends."""

    def sdf(x, y):
        best = 1e9
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best - width / 2.0

    return sdf


def framed(w, h, radius, face, border, border_width=1.0):
    """A face with a border inside the image's edge: the look of a button, an edit or a combo box."""
    c = Canvas(w, h)
    outer = box(0, 0, w, h, radius)
    c.fill(outer, border)
    c.fill(box(border_width, border_width, w - border_width, h - border_width, radius - border_width), face)
    return c


# ---- the images


def buttons():
    # Secondary buttons: a face with a border. Nine-part images, corner='5,5,5,5'.
    for state, face, border in (("normal", FACE, BORDER), ("hot", FACE_HOT, BORDER_HOT),
                                ("pushed", FACE_PUSHED, ACCENT), ("disabled", FACE_OFF, BORDER_OFF)):
        framed(16, 28, 4, face, border).save("button_%s.png" % state)
    # Primary buttons: the accent colour.
    for state, face in (("normal", ACCENT), ("hot", ACCENT_HOT), ("pushed", ACCENT_PUSHED),
                        ("disabled", ACCENT_OFF)):
        c = Canvas(16, 28)
        c.fill(box(0, 0, 16, 28, 4), face)
        c.save("button_primary_%s.png" % state)


def combos():
    # 40 x 28; the right 28 pixels (the drop arrow) are kept whole: corner='5,5,28,5'.
    looks = (("normal", FACE, BORDER, MARK), ("hot", FACE_HOT, BORDER_HOT, MARK),
             ("pushed", FACE_PUSHED, ACCENT, MARK), ("disabled", FACE_OFF, BORDER_OFF, MARK_OFF))
    for state, face, border, arrow in looks:
        c = framed(40, 28, 4, face, border)
        c.fill(box(40 - 27, 6, 40 - 26, 22, 0), border)  # the arrow's separator
        c.fill(stroke([(22.5, 12.0), (26.5, 16.0), (30.5, 12.0)], 1.6), arrow)
        c.save("combo_%s.png" % state)


def edits():
    for state, face, border in (("normal", PAGE, BORDER), ("hot", PAGE, BORDER_HOT), ("focused", PAGE, ACCENT),
                                ("disabled", FACE_OFF, BORDER_OFF)):
        framed(16, 28, 3, 0x181A1F if state != "disabled" else face, border).save("edit_%s.png" % state)


def tabs():
    # 16 x 34, corner='5,5,5,5', rounded at the top: a raised face for the selected tab with the accent line under it.
    for state, face, line in (("normal", FACE, None), ("hot", FACE_HOT, None), ("selected", 0x30343C, ACCENT),
                              ("selectedhot", 0x383C45, ACCENT_HOT), ("disabled", FACE_OFF, None)):
        c = Canvas(16, 34)
        c.fill(lambda x, y: min(box(0, 0, 16, 34, 4)(x, y), box(0, 17, 16, 34, 0)(x, y)), face)
        if line is not None:
            c.fill(box(0, 31, 16, 34, 0), line)
        c.save("tab_%s.png" % state)


def checks():
    # 16 x 16 boxes drawn at the left of an option (dest='0,6,16,22' in a 28 high option). A selected option
    # that is disabled draws its selected image faded.
    looks = (("off", PAGE, BORDER, None), ("off_hot", PAGE, BORDER_HOT, None),
             ("off_disabled", FACE_OFF, BORDER_OFF, None), ("on", ACCENT, ACCENT, MARK),
             ("on_hot", ACCENT_HOT, ACCENT_HOT, MARK))
    for state, face, border, mark in looks:
        c = framed(16, 16, 3, face, border)
        if mark is not None:
            c.fill(stroke([(4.0, 8.2), (7.0, 11.2), (12.2, 5.2)], 1.8), mark)
        c.save("check_%s.png" % state)


def radios():
    # Options of a group drawn as rounds, 16 x 16, like the check boxes.
    looks = (("off", BORDER, PAGE, None), ("off_hot", BORDER_HOT, PAGE, None),
             ("off_disabled", BORDER_OFF, FACE_OFF, None), ("on", ACCENT, PAGE, ACCENT),
             ("on_hot", ACCENT_HOT, PAGE, ACCENT_HOT))
    for state, edge, face, dot in looks:
        c = Canvas(16, 16)
        c.fill(circle(8, 8, 7.5), edge)
        c.fill(circle(8, 8, 6.2), face)
        if dot is not None:
            c.fill(circle(8, 8, 3.8), dot)
        c.save("radio_%s.png" % state)


def sliders():
    # The track: a 4 pixel bar across the middle of a 28 high slider, corner='4,0,4,0'.
    c = Canvas(16, 28)
    c.fill(box(0, 12, 16, 16, 2), TRACK)
    c.save("slider_track.png")
    # The part up to the value: cut from the left of a long bar, so only its left end is rounded.
    c = Canvas(240, 28)
    c.fill(box(0, 12, 240, 16, 2), ACCENT)
    c.save("slider_fill.png")
    # The thumb, 16 x 16.
    for state, face, edge in (("normal", MARK, ACCENT), ("hot", 0xFFFFFF, ACCENT_HOT),
                              ("pushed", ACCENT, MARK)):
        c = Canvas(16, 16)
        c.fill(circle(8, 8, 7.5), edge)
        c.fill(circle(8, 8, 5.5), face)
        c.save("slider_thumb_%s.png" % state)


def dpi_sliders():
    # The mouse page's DPI stages: one fill for every stage, drawn like slider_fill.png so it lies on the
    # common track; the thumb of the active stage in the accent colour, the others' in grey.
    c = Canvas(240, 28)
    c.fill(box(0, 12, 240, 16, 2), ACCENT)
    c.save("SliderBar_BK1.png", OUT_DPI)
    for name, edge, face in (("SliderBar1_Thumb.png", MARK, ACCENT), ("SliderBar2_Thumb.png", BORDER_HOT, MARK_OFF)):
        c = Canvas(16, 16)
        c.fill(circle(8, 8, 7.5), edge)
        c.fill(circle(8, 8, 5.0), face)
        c.save(name, OUT_DPI)


def swatches():
    # Drawn over a colour button on hover and press: a light frame, corner='4,4,4,4'.
    for state, colour, width in (("hot", 0xFFFFFF, 2.0), ("pushed", ACCENT, 2.0)):
        c = Canvas(20, 20)
        c.fill(ring(box(0, 0, 20, 20, 4), width), colour)
        c.save("swatch_%s.png" % state)
    # Laid over a colour button that is disabled: the page colour, most of the way opaque.
    c = Canvas(20, 20)
    c.fill(box(0, 0, 20, 20, 4), PAGE, 0.75)
    c.save("swatch_disabled.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(OUT_DPI, exist_ok=True)
    buttons()
    combos()
    edits()
    tabs()
    checks()
    radios()
    sliders()
    dpi_sliders()
    swatches()


if __name__ == "__main__":
    main()
