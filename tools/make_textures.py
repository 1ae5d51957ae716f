#!/usr/bin/env python3
"""Writes the game's generated pictures under textures/ (in assets/, or the folder given):
the house advertisement's picture, the roulette's wheel disc and pointer, and the coin
of the money label. Plain Python (zlib), so the files come out the same on every run."""
import math
import random

from asset_output import output_root, png



def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def coverage(distance_inside):
    """Anti-aliased edge: 1 a pixel inside the edge, 0 a pixel outside."""
    return max(0.0, min(1.0, distance_inside + 0.5))


def disc(size):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        return (255, 255, 255, round(255 * coverage(r - 1 - d)))
    return png(size, size, pixel)


def pointer(size):
    """A triangle pointing down, its tip at the bottom centre."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        half = (size - py) / 2  # the triangle narrows toward the bottom
        inside = min(half - abs(px - size / 2), py - 2, size - 2 - py)
        return (255, 255, 255, round(255 * coverage(inside)))
    return png(size, size, pixel)


def coin(size):
    r = size / 2
    gold, rim, shine = (240, 184, 40), (170, 110, 20), (255, 232, 140)

    def pixel(x, y):
        dx, dy = x + 0.5 - r, y + 0.5 - r
        d = math.hypot(dx, dy)
        if d > r - 5:
            color = rim
        elif d > r - 9:
            color = shine
        else:
            color = mix(gold, shine, max(0.0, (-dx - dy) / (2 * r)))
        return color + (round(255 * coverage(r - 1 - d)),)
    return png(size, size, pixel)


def house_ad(width, height):
    """Dusk over the city: a low sun, a skyline with lit windows and the yellow marker of a
    hood still to take."""
    rng = random.Random(11)
    top, bottom, sun = (29, 43, 69), (217, 119, 74), (255, 214, 120)
    skyline = []
    x = 0
    while x < width:
        w = rng.randint(34, 70)
        skyline.append((x, x + w, rng.randint(int(height * 0.25), int(height * 0.62))))
        x += w + rng.randint(0, 6)
    lit = {(i, wx, wy) for i in range(len(skyline)) for wx in range(0, 70, 14) for wy in range(0, height, 20)
           if rng.random() < 0.35}
    ground = int(height * 0.86)

    def building_at(px):
        for i, (a, b, h) in enumerate(skyline):
            if a <= px < b:
                return i, a, h
        return None

    def pixel(px, py):
        if py >= ground:
            middle = (ground + height) // 2
            dash = abs(py - middle) <= 2 and (px // 40) % 2 == 0
            return (230, 200, 60, 255) if dash else (34, 36, 40, 255)
        color = mix(top, bottom, py / ground)
        d = math.hypot(px - width * 0.7, py - ground * 0.72)
        if d < 46:
            color = sun
        elif d < 90:
            color = mix(sun, color, (d - 46) / 44)
        b = building_at(px)
        if b is not None and py >= ground - b[2]:
            i, a, _ = b
            wx, wy = (px - a) - (px - a) % 14, (py - (ground - b[2])) - (py - (ground - b[2])) % 20
            window = (px - a) % 14 >= 6 and (py - (ground - b[2])) % 20 >= 8
            color = (243, 217, 139) if window and (i, wx, wy) in lit else (24, 29, 36)
        # The marker: a yellow drop over the tallest tower.
        mx, my = width * 0.28, height * 0.2
        if math.hypot(px - mx, py - my) < 22 or (my < py < my + 46 and abs(px - mx) < (my + 46 - py) * 0.5):
            color = (255, 210, 0)
        return color + (255,)
    return png(width, height, pixel)


def main():
    root = output_root() / "textures"
    root.mkdir(parents=True, exist_ok=True)
    for name, data in [("house_ad.png", house_ad(640, 360)), ("wheel_disc.png", disc(256)),
                       ("roulette_pointer.png", pointer(64)), ("coin.png", coin(64))]:
        (root / name).write_bytes(data)


if __name__ == "__main__":
    main()
