#!/usr/bin/env python3
"""Draws the example library's picture, a small lakeside evening, as lakeside.xpm.

The picture is plain text (XPM) so that it can live in the source tree; the example writer
turns it into a BMP when it builds the example library. Run this script again only to change
the picture:  python3 draw_lakeside.py > lakeside.xpm
"""

import math

W, H = 120, 80
HORIZON = 50  # first row of the lake


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def sky(x, y):
    # Evening sky: deep blue at the top, warm near the horizon.
    t = y / (HORIZON - 1)
    if t < 0.6:
        return lerp((44, 62, 120), (120, 110, 170), t / 0.6)
    return lerp((120, 110, 170), (250, 180, 120), (t - 0.6) / 0.4)


SUN = (84, 40, 7.5)


def ridge(x, base, amp, waves):
    return base - amp * sum(math.sin(x * f + p) * w for f, p, w in waves)


def far_hills(x):
    return ridge(x, 40, 6, [(0.045, 0.5, 0.7), (0.11, 2.0, 0.3)])


def near_hills(x):
    return ridge(x, 46, 4, [(0.07, 3.1, 0.6), (0.16, 0.7, 0.4)])


def tree_at(x, y):
    # Two small pines on the left shore.
    for cx, top, base in ((14, 30, 49), (22, 35, 49)):
        half = (y - top) * 0.28
        if top <= y <= base - 3 and abs(x - cx) <= half:
            return (34, 70, 52)
        if base - 3 < y <= base and abs(x - cx) <= 0.6:
            return (70, 50, 40)
    return None


def land(x, y):
    c = tree_at(x, y)
    if c:
        return c
    if y >= near_hills(x):
        return (58, 96, 72)
    if y >= far_hills(x):
        return (96, 104, 150)
    return None


def scene(x, y):
    if y < HORIZON:
        c = land(x, y)
        if c:
            return c
        sx, sy, r = SUN
        if math.hypot(x - sx, y - sy) <= r:
            return (255, 224, 140)
        return sky(x, y)
    # Lake: a darkened, rippled mirror of what lies above the horizon.
    mirror = 2 * HORIZON - 1 - y
    ripple = round(math.sin(y * 1.3) * 1.5 * (y - HORIZON) / (H - HORIZON))
    mx = min(max(x + ripple, 0), W - 1)
    c = land(mx, mirror) if mirror >= 0 else None
    if c is None:
        sx, sy, r = SUN
        if mirror >= 0 and abs(mx - sx) <= r * 0.8 and (y % 3) != 0:
            c = (240, 200, 130)
        else:
            c = sky(mx, max(mirror, 0))
    depth = (y - HORIZON) / (H - HORIZON)
    return lerp(c, (30, 50, 90), 0.35 + 0.4 * depth)


BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
STEP = 10


def quantize(c, x, y):
    # A coarse palette with ordered dithering: smooth gradients, a short colour table.
    d = (BAYER[y % 4][x % 4] + 0.5) / 16 * STEP
    return tuple(min(255, int((v + d) // STEP) * STEP) for v in c)


def main():
    pixels = [[quantize(scene(x, y), x, y) for x in range(W)] for y in range(H)]
    colours = sorted({c for row in pixels for c in row})
    chars = "".join(chr(i) for i in range(35, 127) if chr(i) not in '"\\')
    pairs = [a + b for a in chars for b in chars]
    code = {c: pairs[i] for i, c in enumerate(colours)}
    out = ["/* XPM */", "static const char *lakeside[] = {",
           f'"{W} {H} {len(colours)} 2",']
    out += [f'"{code[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}",' for c in colours]
    out += ['"' + "".join(code[c] for c in row) + '",' for row in pixels]
    out[-1] = out[-1].rstrip(",")
    out.append("};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
