#!/usr/bin/env python3
"""Writes the shop's and the outreach panel's pictures under textures/ (in assets/, or the
folder given): the weapon and ally icons, the tutorial arrow and the cross-promotion
posters. Shapes are signed distances painted in order with a one-pixel soft edge, in plain
Python (zlib), so the files come out the same on every run."""
import math

from asset_output import output_root, png



def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


# Signed distances in pixels: negative inside.
def capsule(ax, ay, bx, by, r0, r1=None):
    r1 = r0 if r1 is None else r1

    def d(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - (r0 + (r1 - r0) * t)
    return d


def box(cx, cy, hw, hh, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def d(x, y):
        lx, ly = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
        qx, qy = abs(lx) - hw, abs(ly) - hh
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return d


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def triangle(points):
    def d(x, y):
        inside, edge = True, []
        for i in range(3):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % 3]
            ex, ey = bx - ax, by - ay
            length = math.hypot(ex, ey)
            side = ((x - ax) * ey - (y - ay) * ex) / length
            edge.append(side)
        return max(edge)  # points in clockwise screen order: every side negative inside
    return d


def cut(shape, keep):
    """The part of `shape` inside `keep`."""
    return lambda x, y: max(shape(x, y), keep(x, y))


def picture(size, layers, background=(0, 0, 0, 0)):
    """`layers`: (shape, colour) painted in order; `colour` may be a function of (x, y)."""
    w, h = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        r, g, b, a = [c / 255 for c in background]
        for shape, colour in layers:
            cover = max(0.0, min(1.0, 0.5 - shape(px, py)))
            if cover == 0:
                continue
            cr, cg, cb = colour(px, py) if callable(colour) else rgb(colour)
            out_a = cover + a * (1 - cover)
            r = (cr / 255 * cover + r * a * (1 - cover)) / out_a
            g = (cg / 255 * cover + g * a * (1 - cover)) / out_a
            b = (cb / 255 * cover + b * a * (1 - cover)) / out_a
            a = out_a
        return tuple(round(v * 255) for v in (r, g, b, a))
    return png(w, h, pixel)


def outlined(shape, width=4):
    return lambda x, y: shape(x, y) - width


ICON = (128, 128)


def pipe_icon():
    shaft = capsule(26, 102, 102, 26, 9)
    return picture(ICON, [(outlined(shaft), "#1c1f24"), (shaft, "#8c9399"),
                          (capsule(28, 100, 100, 28, 3), "#b9c0c6"),
                          (capsule(22, 106, 34, 94, 12), "#5d646b"), (capsule(94, 34, 106, 22, 12), "#5d646b")])


def bat_icon():
    bat = capsule(28, 104, 100, 30, 5, 14)
    return picture(ICON, [(outlined(bat), "#1c1f24"), (bat, "#8b5a2b"), (capsule(36, 96, 96, 36, 2, 6), "#b07a45"),
                          (capsule(24, 108, 40, 92, 7), "#2b2b2b")])


def sledgehammer_icon():
    handle = capsule(30, 108, 86, 44, 6)
    head = box(88, 40, 30, 15, math.pi / 4)
    return picture(ICON, [(outlined(handle), "#1c1f24"), (outlined(head), "#1c1f24"), (handle, "#6b4a2f"),
                          (capsule(32, 104, 80, 50, 2), "#8f6a48"), (head, "#50555c"),
                          (box(88, 40, 26, 4, math.pi / 4), "#6e747c")])


def ally_icon():
    shoulders = cut(ellipse(64, 118, 46, 36), box(64, 100, 60, 18))
    head = ellipse(64, 54, 22, 25)
    cap = cut(ellipse(64, 46, 25, 22), box(64, 34, 30, 14))
    brim = box(72, 47, 22, 4)
    return picture(ICON, [(outlined(shoulders), "#1c1f24"), (outlined(head), "#1c1f24"), (shoulders, "#f2c12e"),
                          (head, "#d9a37a"), (cap, "#d02a2a"), (brim, "#a51f1f")])


def arrow():
    """White, pointing down, with a dark rim so it reads on any background."""
    shaft = box(64, 40, 14, 32)
    tip = triangle([(64, 120), (20, 70), (108, 70)])
    return picture(ICON, [(outlined(shaft, 5), "#1c1f24"), (outlined(tip, 5), "#1c1f24"),
                          (shaft, "#ffffff"), (tip, "#ffffff")])


def poster(top, bottom, motif):
    """A cross-promotion picture: a vertical gradient and a motif of the promoted game."""
    size = (320, 200)

    def gradient(x, y):
        t = y / size[1]
        return tuple(round(a + (b - a) * t) for a, b in zip(rgb(top), rgb(bottom)))
    full = box(160, 100, 160, 100)
    return picture(size, [(full, gradient)] + motif)


POSTERS = {
    # A woodcutter's tree on a hill.
    "promo_lumbry": ("#7fc3e8", "#2f7a3b", [(ellipse(160, 230, 240, 70), "#3f9a3a"), (box(160, 120, 10, 40), "#6b4a2f"),
                                            (triangle([(160, 30), (110, 110), (210, 110)]), "#1f5f2a")]),
    # A long-legged bird on the savannah, under a low sun.
    "promo_ostrill": ("#f6c36b", "#c96a2b", [(ellipse(250, 60, 30, 30), "#fff1c9"),
                                             (ellipse(150, 110, 40, 26), "#3b2a22"),
                                             (capsule(176, 98, 196, 50, 5), "#d9a37a"),
                                             (ellipse(198, 46, 10, 9), "#d9a37a"),
                                             (capsule(140, 130, 134, 180, 4), "#d9a37a"),
                                             (capsule(160, 130, 166, 180, 4), "#d9a37a")]),
    # A stone tower at night.
    "promo_tamsel": ("#1b2140", "#4b3f72", [(ellipse(70, 50, 18, 18), "#f4f1d0"), (box(180, 130, 36, 70), "#6f7780"),
                                            (box(180, 52, 44, 10), "#5f6b73"), (box(180, 120, 8, 14), "#f2c12e")]),
}


def main():
    root = output_root() / "textures" / "shop"
    root.mkdir(parents=True, exist_ok=True)
    pictures = {"pipe": pipe_icon(), "bat": bat_icon(), "sledgehammer": sledgehammer_icon(), "ally": ally_icon(),
                "arrow": arrow()}
    for name, (top, bottom, motif) in POSTERS.items():
        pictures[name] = poster(top, bottom, motif)
    for name, data in pictures.items():
        (root / f"{name}.png").write_bytes(data)


if __name__ == "__main__":
    main()
