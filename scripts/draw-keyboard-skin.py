#!/usr/bin/env python3
"""Draws the keyboard page's picture (data/skin/keyboard/*.png) and writes its key buttons into the page
layout (data/skin/XML/DeviceXml/keyboarddevice.xml, between the "key buttons" marks), from one key plan.

Run by hand after changing the plan or a colour; the images and the layout it writes are committed:
    python3 scripts/draw-keyboard-skin.py
Canvas and shapes are those of draw-skin.py. Every key index 0-125 has a button named "key_" n whose user
data names its light zone "light_" n; indexes the picture has no key for get a hidden button.
"""
import importlib.util
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("draw_skin", os.path.join(HERE, "draw-skin.py"))
skin = importlib.util.module_from_spec(_found)
_found.loader.exec_module(skin)
Canvas, box = skin.Canvas, skin.box

OUT = os.path.join(skin.ROOT, "data", "skin", "keyboard")
LAYOUT = os.path.join(skin.ROOT, "data", "skin", "XML", "DeviceXml", "keyboarddevice.xml")
UNIT = 16
GAP = 2
MARGIN = 8
KEY_COUNT = 126
BODY = 0x16181C
BODY_EDGE = 0x3A3E47
CAP = 0x2A2D34
CAP_EDGE = 0x3F434C
CAP_TOP = 0x32363E


def run(first, x, y, count, w=1.0):
    """count keys of width w from index first, side by side from x."""
    return [(first + i, x + i * w, y, w, 1.0) for i in range(count)]


def plan():
    """(key index, x, y, width, height) in key units."""
    keys = [(0, 1.25, 0, 1, 1)]
    keys += run(1, 3.25, 0, 4) + run(5, 7.75, 0, 4) + run(9, 12.25, 0, 4)
    keys += run(13, 16.5, 0, 3) + run(16, 19.75, 0, 2)
    r1, r2, r3, r4, r5 = 1.25, 2.25, 3.25, 4.25, 5.25
    keys += run(21, 1.25, r1, 13) + [(34, 14.25, r1, 2, 1)] + run(35, 16.5, r1, 3) + run(38, 19.75, r1, 4)
    keys += [(42, 1.25, r2, 1.5, 1)] + run(43, 2.75, r2, 12) + [(55, 14.75, r2, 1.5, 1)]
    keys += run(56, 16.5, r2, 3) + run(59, 19.75, r2, 3)
    keys += [(63, 1.25, r3, 1.75, 1)] + run(64, 3.0, r3, 11) + [(75, 14.0, r3, 2.25, 1)] + run(76, 19.75, r3, 3)
    keys += [(84, 1.25, r4, 2.25, 1)] + run(85, 3.5, r4, 10) + [(95, 13.5, r4, 2.75, 1)]
    keys += [(96, 17.5, r4, 1, 1)] + run(97, 19.75, r4, 3)
    keys += run(105, 1.25, r5, 3, 1.25) + [(108, 5.0, r5, 6.25, 1), (109, 11.25, r5, 1, 1), (125, 12.25, r5, 1, 1)]
    keys += run(110, 13.25, r5, 3) + run(113, 16.5, r5, 3)
    keys += [(116, 19.75, r5, 2, 1), (117, 21.75, r5, 1, 1), (118, 22.75, r4, 1, 2), (119, 22.75, r2, 1, 2)]
    keys += [(120 + i, 0, r1 + i, 1, 1) for i in range(5)]
    # The keys of the wider layouts, in a strip under the board.
    extras = [62, 79, 80, 81, 82, 83, 100, 101, 102, 103]
    keys += [(k, 1.25 + i, 6.5, 1, 1) for i, k in enumerate(extras)]
    return keys


def pixels(x, y, w, h):
    """A key's rectangle on the picture: left, top, right, bottom."""
    left = MARGIN + round(x * UNIT)
    top = MARGIN + round(y * UNIT)
    return left, top, MARGIN + round((x + w) * UNIT) - GAP, MARGIN + round((y + h) * UNIT) - GAP


def fill_within(canvas, rect, sdf, rgb, alpha=1.0):
    """Canvas.fill limited to a rectangle (the whole picture is large)."""
    left, top, right, bottom = rect
    r, g, b = ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0
    for py in range(max(0, top - 1), min(canvas.h, bottom + 1)):
        for px in range(max(0, left - 1), min(canvas.w, right + 1)):
            cover = min(1.0, max(0.0, 0.5 - sdf(px + 0.5, py + 0.5))) * alpha
            if cover <= 0.0:
                continue
            p = canvas.px[py * canvas.w + px]
            keep = 1.0 - cover
            p[0], p[1], p[2] = r * cover + p[0] * keep, g * cover + p[1] * keep, b * cover + p[2] * keep
            p[3] = cover + p[3] * keep


def picture_size(keys):
    right = max(pixels(*k[1:])[2] for k in keys) + MARGIN + GAP
    bottom = max(pixels(*k[1:])[3] for k in keys) + MARGIN + GAP
    return right, bottom


def draw_body(keys):
    w, h = picture_size(keys)
    c = Canvas(w, h)
    board_bottom = MARGIN + round(6.25 * UNIT) + 2
    c.fill(box(0, 0, w, board_bottom, 8), BODY_EDGE)
    c.fill(box(1, 1, w - 1, board_bottom - 1, 7), BODY)
    for _, x, y, kw, kh in keys:
        rect = pixels(x, y, kw, kh)
        left, top, right, bottom = rect
        fill_within(c, rect, box(left, top, right, bottom, 3), CAP_EDGE)
        fill_within(c, rect, box(left + 1, top + 1, right - 1, bottom - 2, 2.5), CAP)
        fill_within(c, rect, box(left + 3, top + 2, right - 3, bottom - 4, 2), CAP_TOP)
    c.save("keyboard_body.png", OUT)
    return w, h


def draw_states():
    """Nine-part images stretched over any key: hot, pushed, the per-key light and the key-set mark."""
    size = 16
    hot = Canvas(size, size)
    hot.fill(box(0, 0, size, size, 3), 0xFFFFFF, 0.18)
    hot.save("key_hot.png", OUT)
    pushed = Canvas(size, size)
    pushed.fill(box(0, 0, size, size, 3), skin.ACCENT, 0.45)
    pushed.save("key_pushed.png", OUT)
    light = Canvas(size, size)
    light.fill(skin.ring(box(0.5, 0.5, size - 0.5, size - 0.5, 3), 2.0), 0xFFFFFF)
    light.fill(box(3, 3, size - 3, size - 3, 2), 0xFFFFFF, 0.35)
    light.save("key_light.png", OUT)
    mark = Canvas(6, 6)
    mark.fill(skin.circle(3, 3, 2.5), 0xF0A030)
    mark.save("keyset_mark.png", OUT)


def button(index, rect):
    name = f"key_{index}"
    light = f"light_{index}"
    if rect is None:
        return f'        <DeviceKeyButton name="{name}" userdata="{light}" float="true" pos="0,0,0,0" visible="false"/>'
    left, top, right, bottom = rect
    return (f'        <DeviceKeyButton name="{name}" userdata="{light}" float="true" pos="{left},{top},{right},{bottom}"'
            f' hotimage="file=\'keyboard/key_hot.png\' corner=\'4,4,4,4\'"'
            f' pushedimage="file=\'keyboard/key_pushed.png\' corner=\'4,4,4,4\'"'
            f' lightimage="file=\'keyboard/key_light.png\' corner=\'4,4,4,4\'"'
            f' keysetimage="file=\'keyboard/keyset_mark.png\' dest=\'{right - left - 8},2,{right - left - 2},8\'"/>')


def write_buttons(keys, size):
    where = {k[0]: pixels(*k[1:]) for k in keys}
    lines = [button(i, where.get(i)) for i in range(KEY_COUNT)]
    with open(LAYOUT, encoding="utf-8") as f:
        text = f.read()
    block = "<!-- key buttons -->\n" + "\n".join(lines) + "\n        <!-- /key buttons -->"
    text, found = re.subn(r"<!-- key buttons -->.*?<!-- /key buttons -->", lambda _: block, text, flags=re.S)
    if found != 1:
        raise SystemExit("keyboarddevice.xml: no key buttons marks")
    text = re.sub(r"keyboard_body\.png' dest='[^']*'", f"keyboard_body.png' dest='0,0,{size[0]},{size[1]}'", text)
    with open(LAYOUT, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    keys = plan()
    indexes = [k[0] for k in keys]
    assert len(indexes) == len(set(indexes)), "a key index drawn twice"
    os.makedirs(OUT, exist_ok=True)
    size = draw_body(keys)
    print("picture", size, "keys", len(keys))
    draw_states()
    write_buttons(keys, size)


if __name__ == "__main__":
    main()
