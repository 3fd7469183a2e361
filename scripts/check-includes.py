#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer above its own.

Layers, bottom up: base; ui, hid; profile; devices/light; controls, macro, panels; devices (with audio); app.
Layers on one rung do not include each other, except devices with its audio folder. Within devices, the
base (files directly under devices/) never includes a kind's folder (devices/mouse, devices/keyboard, ...),
and a kind's folder never includes another kind's. Code under app/ reaches a device only through the device
base: it never casts to a device class.
"""
import os
import re
import sys

RANK = {
    "base": 0,
    "ui": 1, "hid": 1,
    "profile": 2,
    "devices/light": 3,
    "controls": 4, "macro": 4, "panels": 4,
    "devices": 5, "devices/audio": 5,
    "app": 6,
}
SIBLINGS_ALLOWED = {("devices", "devices/audio")}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
DEVICE_CAST = re.compile(r'dynamic_cast\s*<\s*(const\s+)?CTavrin')
SHARED_DEVICE_FOLDERS = ("light", "audio")


def device_kind_folder(rel):
    """The kind folder under devices/ a path lies in, or "" for the device base and its shared folders."""
    parts = rel.replace("\\", "/").split("/")
    if len(parts) >= 3 and parts[0] == "devices" and parts[1] not in SHARED_DEVICE_FOLDERS:
        return parts[1]
    return ""


def layer_of(rel):
    parts = rel.replace("\\", "/").split("/")
    if len(parts) >= 3 and parts[0] == "devices" and parts[1] in ("light", "audio"):
        return "devices/" + parts[1]
    return parts[0] if len(parts) >= 2 else None


def allowed(src, dst):
    if src == dst or (src, dst) in SIBLINGS_ALLOWED:
        return True
    return RANK[dst] < RANK[src]


def main():
    src_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    bad = []
    for root, _, files in os.walk(src_root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src_root)
            own = layer_of(rel)
            if own not in RANK:
                bad.append(f"{rel}: folder is in no layer")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if not os.path.exists(os.path.join(src_root, target)):
                        target = os.path.relpath(os.path.join(os.path.dirname(rel), target))
                    other = layer_of(target)
                    if other in RANK and not allowed(own, other):
                        bad.append(f"{rel}:{number}: {own} includes {other} ({m.group(1)})")
                        continue
                    if own == "devices" and other == "devices":
                        mine, theirs = device_kind_folder(rel), device_kind_folder(target)
                        if theirs and theirs != mine:
                            where = f"devices/{mine}" if mine else "the device base"
                            bad.append(f"{rel}:{number}: {where} includes devices/{theirs} ({m.group(1)})")
            if own == "app":
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        if DEVICE_CAST.search(line):
                            bad.append(f"{rel}:{number}: app casts to a device class")
    for line in bad:
        print(line)
    print(f"include layers: {len(bad)} wrong")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
