#!/usr/bin/env python3
"""Writes the game's generated pictures under textures/ (in assets/, or the folder given)
and the materials that use the city's ones (materials/*.json).

The interface pictures: the house advertisement's picture, the roulette's wheel disc and
pointer, and the coin of the money label.

The city's textures are all 256 x 256 so the renderer can keep them in one texture array
and draw the city in a handful of calls. A material's "tileSize" is the patch of wall or
ground, in metres, that one repeat of its texture covers; the façades are drawn two bays
(6 m) wide and two storeys (6.4 m) high, ground floors one bay pair wide and 4 m high.
Colours are baked in where they make the style (brick, glass); plaster, paving and the gang
patterns are light so a tint colours them.

Plain Python (zlib), so the files come out the same on every run.
Usage: make_textures.py [OUTPUT_FOLDER]   (default: the repository's assets/)"""
import math
import random

from asset_output import output_root, png, write_json
from canvas import Canvas, hex_rgb, mix, shade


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


N = 256
BAY, STOREY = N // 2, N // 2  # one bay of one storey in a façade tile

LIT = [hex_rgb("#ffe6a6"), hex_rgb("#ffd98a"), hex_rgb("#fff0c8")]
GLASS_TOP, GLASS_BOTTOM = hex_rgb("#8fb0c8"), hex_rgb("#34495c")


def glass(c, x0, y0, x1, y1, lit, variant=0):
    """A pane: warm and flat when the room is lit, a dark sky reflection otherwise."""
    if lit:
        c.vgradient(x0, y0, x1, y1, LIT[variant % 3], shade(LIT[variant % 3], 0.82))
    else:
        c.vgradient(x0, y0, x1, y1, GLASS_TOP, GLASS_BOTTOM)
        # A diagonal glint so dark windows read as glass, not holes.
        for i in range(0, min(x1 - x0, y1 - y0) // 2):
            c.put(x0 + i + (x1 - x0) // 3, y0 + i + 2, mix(GLASS_TOP, (255, 255, 255), 0.35))


def window(c, x, y, w, h, frame, sill, lit, variant=0, bars=True):
    c.rect(x - 3, y - 3, x + w + 3, y + h + 3, shade(frame, 0.7))   # reveal shadow
    c.rect(x, y, x + w, y + h, frame)
    glass(c, x + 4, y + 4, x + w - 4, y + h - 4, lit, variant)
    if bars:
        c.rect(x + w // 2 - 2, y + 4, x + w // 2 + 2, y + h - 4, frame)
        c.rect(x + 4, y + h // 3 - 2, x + w - 4, y + h // 3 + 2, frame)
    c.rect(x - 6, y + h + 3, x + w + 6, y + h + 9, sill)              # sill
    c.rect(x - 6, y + h + 9, x + w + 6, y + h + 11, shade(sill, 0.55))


def storey_ledge(c, y, rgb):
    """The string course between storeys: a light band with its shadow below."""
    c.rect(0, y, N, y + 6, rgb)
    c.rect(0, y + 6, N, y + 9, shade(rgb, 0.6))


def bricks(c, seed, base, mortar, brick_w=21, brick_h=8):
    c.rect(0, 0, N, N, mortar)
    rng = random.Random(seed)
    for row in range(N // brick_h):
        offset = (brick_w // 2) * (row % 2)
        for col in range(-1, N // brick_w + 1):
            x = col * brick_w + offset
            tone = shade(base, rng.uniform(0.82, 1.12))
            c.rect(x + 1, row * brick_h + 1, x + brick_w - 1, row * brick_h + brick_h - 1, tone)
    c.noise(seed + 1, 6)


def facade_brick(seed=11, base="#9a4b36", mortar="#c9bba8", frame="#eeeae2", sill="#d8d0c0"):
    c = Canvas(N)
    bricks(c, seed, hex_rgb(base), hex_rgb(mortar))
    lit = [(0, 0), (1, 1)]
    for f in range(2):
        for b in range(2):
            window(c, b * BAY + 34, f * STOREY + 26, 60, 76, hex_rgb(frame), hex_rgb(sill), (b, f) in lit, f + b)
            # A soldier course of bricks over each window.
            c.rect(b * BAY + 30, f * STOREY + 16, b * BAY + 98, f * STOREY + 23, shade(hex_rgb(base), 0.8))
    storey_ledge(c, 0, hex_rgb(sill))
    return c


def facade_stock(seed=12):
    """Yellow stock brick with round-headed windows and dark green frames."""
    c = Canvas(N)
    bricks(c, seed, hex_rgb("#c7a86a"), hex_rgb("#e3d8c2"), 19, 7)
    frame, sill = hex_rgb("#2f4a3a"), hex_rgb("#e8e0d0")
    for f in range(2):
        for b in range(2):
            x, y, w, h = b * BAY + 36, f * STOREY + 30, 56, 72
            lit = (b + f) % 2 == 1
            window(c, x, y, w, h, frame, sill, lit, b, bars=True)
            # Arch: a half disc of frame over the opening, glass inside it.
            c.disc(x + w / 2, y + 2, w / 2 + 3, shade(frame, 0.7))
            c.disc(x + w / 2, y + 2, w / 2, frame)
            c.disc(x + w / 2, y + 2, w / 2 - 4, LIT[b] if lit else GLASS_TOP)
            c.rect(x, y + 2, x + w, y + 8, frame)
    storey_ledge(c, 0, hex_rgb("#ddd3bf"))
    return c


def facade_plaster(seed=13):
    """Light render (tinted per building) with painted shutters."""
    c = Canvas(N, hex_rgb("#f1ece2"))
    c.noise(seed, 7)
    c.blotches(seed + 1, 10, 30, hex_rgb("#d8cfc0"), 0.35)
    frame, sill, shutter = hex_rgb("#fbfaf6"), hex_rgb("#d9d2c4"), hex_rgb("#4f6b52")
    for f in range(2):
        for b in range(2):
            x, y = b * BAY + 42, f * STOREY + 28
            lit = (b, f) in [(1, 0)]
            for sx in (x - 22, x + 46):
                c.rect(sx, y, sx + 18, y + 74, shutter)
                for k in range(6, 72, 7):
                    c.rect(sx + 2, y + k, sx + 16, y + k + 2, shade(shutter, 0.7))
            window(c, x, y, 44, 74, frame, sill, lit, f)
    storey_ledge(c, 0, hex_rgb("#e4ddd0"))
    return c


def facade_concrete(seed=14):
    """Prefabricated panels with ribbon windows."""
    c = Canvas(N, hex_rgb("#b9b7b1"))
    c.noise(seed, 9)
    c.blotches(seed + 1, 14, 24, hex_rgb("#8f8d88"), 0.3)
    for f in range(2):
        y = f * STOREY
        c.rect(0, y, N, y + 3, hex_rgb("#8b8983"))           # panel joint
        c.rect(0, y + 34, N, y + 98, hex_rgb("#6b6f73"))      # window ribbon
        for b in range(4):
            x = b * 64
            glass(c, x + 4, y + 38, x + 60, y + 94, (b + f * 2) % 3 == 0, b)
            c.rect(x, y + 34, x + 4, y + 98, hex_rgb("#d0d2d4"))
        c.rect(0, y + 98, N, y + 104, hex_rgb("#d6d4ce"))
    for x in (0, 128):
        c.rect(x, 0, x + 2, N, hex_rgb("#8b8983"))
    return c


def facade_glass(seed=15):
    """An office curtain wall: blue glass between aluminium mullions."""
    c = Canvas(N)
    c.vgradient(0, 0, N, N, hex_rgb("#7fa3c4"), hex_rgb("#2c4a66"))
    c.noise(seed, 4)
    mullion = hex_rgb("#cfd6dc")
    for f in range(2):
        y = f * STOREY
        c.rect(0, y, N, y + 18, hex_rgb("#3d5468"))           # spandrel
        c.rect(0, y + 18, N, y + 21, mullion)
        c.rect(0, y + 125, N, y + 128, mullion)
        for b in range(4):
            if (b * 3 + f) % 5 == 1:
                c.vgradient(b * 64 + 3, y + 22, b * 64 + 61, y + 124, LIT[b % 3], shade(LIT[b % 3], 0.85))
    for b in range(4):
        c.rect(b * 64, 0, b * 64 + 3, N, mullion)
    return c


def shop_front(seed=21, sign="#b23a2e", awning=True):
    """Ground floor, 6 m x 4 m: a door in the left bay, a shop window in the right,
    a sign band above, a stone plinth below."""
    c = Canvas(N, hex_rgb("#7e776e"))
    c.noise(seed, 6)
    stone = hex_rgb("#a59d90")
    c.rect(0, 0, N, 40, hex_rgb(sign))                        # sign band
    c.rect(0, 40, N, 46, shade(hex_rgb(sign), 0.6))
    for k in range(12, N, 36):                                # lettering hint
        c.rect(k, 14, k + 22, 26, hex_rgb("#f3e6c4"))
    c.rect(0, 226, N, N, stone)                              # plinth
    # Door: panelled, with a fanlight.
    c.rect(36, 70, 100, 232, hex_rgb("#3b2a20"))
    c.rect(42, 76, 94, 232, hex_rgb("#5a3e2c"))
    glass(c, 48, 82, 88, 120, True)
    c.rect(48, 132, 88, 176, shade(hex_rgb("#5a3e2c"), 0.8))
    c.rect(48, 184, 88, 224, shade(hex_rgb("#5a3e2c"), 0.8))
    c.disc(86, 160, 3, hex_rgb("#d9c27a"))
    # Shop window with goods.
    c.rect(128, 62, 244, 226, hex_rgb("#2b2b2b"))
    glass(c, 134, 68, 238, 220, True, 1)
    for k, col in enumerate(["#c0503a", "#3a7ac0", "#e0c040", "#50a050"]):
        c.rect(142 + k * 24, 170, 160 + k * 24, 216, hex_rgb(col))
    if awning:
        for k in range(0, N, 32):
            c.rect(k, 46, k + 16, 58, hex_rgb("#e8e2d6"))
            c.rect(k + 16, 46, k + 32, 58, hex_rgb(sign))
    return c


def shop_garage(seed=22):
    """Ground floor of a warehouse: a roller door and a small side door."""
    c = Canvas(N, hex_rgb("#6d6a64"))
    c.noise(seed, 8)
    c.rect(0, 0, N, 24, hex_rgb("#4b4a47"))
    c.rect(20, 40, 176, 232, hex_rgb("#3a3a3a"))
    for y in range(44, 232, 8):
        c.rect(24, y, 172, y + 6, hex_rgb("#8d9195"))
        c.rect(24, y + 6, 172, y + 8, hex_rgb("#61656a"))
    c.rect(196, 96, 240, 232, hex_rgb("#2f4f6f"))
    c.disc(232, 166, 3, hex_rgb("#c8c8c8"))
    # Hazard stripes on the door's sill.
    for x in range(20, 176, 16):
        c.rect(x, 232, x + 8, 244, hex_rgb("#e0b020"))
        c.rect(x + 8, 232, x + 16, 244, hex_rgb("#202020"))
    c.rect(0, 244, N, N, hex_rgb("#8c877e"))
    return c


def shop_lobby(seed=23):
    """Ground floor of an office: a glazed lobby with double doors."""
    c = Canvas(N, hex_rgb("#5b6670"))
    c.rect(0, 0, N, 30, hex_rgb("#2e3a44"))
    c.rect(8, 36, 248, 240, hex_rgb("#cfd6dc"))
    for x0 in (12, 72, 132, 192):
        glass(c, x0, 40, x0 + 52, 236, x0 in (72, 132), 2)
    c.rect(126, 120, 130, 236, hex_rgb("#cfd6dc"))
    c.rect(116, 170, 120, 200, hex_rgb("#e8e8e8"))
    c.rect(136, 170, 140, 200, hex_rgb("#e8e8e8"))
    c.rect(0, 240, N, N, hex_rgb("#9aa0a6"))
    return c


def trim(seed=31):
    """Stone of cornices, roof edges and plinths; light so a tint colours it."""
    c = Canvas(N, hex_rgb("#e6e1d8"))
    c.noise(seed, 10)
    for y in (0, 128):
        c.rect(0, y, N, y + 4, hex_rgb("#b9b2a6"))
    for x in range(0, N, 64):
        c.rect(x, 0, x + 2, N, hex_rgb("#c7c0b4"))
    return c


def roof(seed=32):
    c = Canvas(N, hex_rgb("#5d5a57"))
    c.noise(seed, 22)
    c.blotches(seed + 1, 8, 40, hex_rgb("#4a4745"), 0.4)
    return c


def asphalt(seed=41, size=N):
    c = Canvas(size, hex_rgb("#4a4c50"))
    c.noise(seed, 14)
    c.blotches(seed + 1, 6, 36, hex_rgb("#3c3e42"), 0.5)
    c.blotches(seed + 2, 4, 24, hex_rgb("#56585c"), 0.4)
    return c


def road(along_x, seed=42):
    """12 m of carriageway across, 6 m along: white edge lines and a dashed centre line."""
    c = asphalt(seed)
    white, yellow = hex_rgb("#e8e6de"), hex_rgb("#e9c443")
    px = N / 12.0  # pixels per metre across
    lines = [(0.5, 0.12, white), (11.38, 0.12, white)]
    for at, width, rgb in lines:
        a, b = round(at * px), round((at + width) * px) + 1
        if along_x:
            c.rect(0, a, N, b, rgb)
        else:
            c.rect(a, 0, b, N, rgb)
    a, b = round(5.9 * px), round(6.1 * px) + 1
    if along_x:
        c.rect(0, a, N // 2, b, yellow)
    else:
        c.rect(a, 0, b, N // 2, yellow)
    c.noise(seed + 3, 5)
    return c


def crossing(along_x, seed=43):
    """A zebra crossing 12 m across the carriageway: bars parallel to the traffic."""
    c = asphalt(seed)
    white = hex_rgb("#ebe9e2")
    bar = N // 24  # half a metre across
    for k in range(1, 23, 2):
        if along_x:
            c.rect(8, k * bar, N - 8, (k + 1) * bar, white)
        else:
            c.rect(k * bar, 8, (k + 1) * bar, N - 8, white)
    c.noise(seed + 1, 6)
    return c


def pavement(seed=51):
    """Concrete slabs, four to a 2.4 m tile, light so a tint warms or cools them."""
    c = Canvas(N, hex_rgb("#d4d0c8"))
    c.noise(seed, 8)
    rng = random.Random(seed)
    for j in range(4):
        for i in range(4):
            tone = shade(hex_rgb("#d4d0c8"), rng.uniform(0.92, 1.05))
            c.rect(i * 64 + 2, j * 64 + 2, i * 64 + 62, j * 64 + 62, tone)
    c.noise(seed + 1, 6)
    for k in range(0, N, 64):
        c.rect(k, 0, k + 2, N, hex_rgb("#9c988f"))
        c.rect(0, k, N, k + 2, hex_rgb("#9c988f"))
    return c


def kerb(seed=52):
    c = Canvas(N, hex_rgb("#bdbab3"))
    c.noise(seed, 16)
    for x in range(0, N, 128):
        c.rect(x, 0, x + 3, N, hex_rgb("#7f7c76"))
    return c


def plaza(seed=53):
    """Cobbles in a running bond, light so each hood tints its square."""
    c = Canvas(N, hex_rgb("#8f877c"))
    rng = random.Random(seed)
    w, h = 32, 21
    for row in range(N // h + 1):
        offset = (w // 2) * (row % 2)
        for col in range(-1, N // w + 1):
            x, y = col * w + offset, row * h
            c.rect(x + 2, y + 2, x + w - 1, y + h - 1, shade(hex_rgb("#ddd6ca"), rng.uniform(0.85, 1.08)))
    c.noise(seed + 1, 8)
    return c


def grass(seed=54):
    c = Canvas(N, hex_rgb("#5f8a3e"))
    c.noise(seed, 20)
    c.blotches(seed + 1, 12, 30, hex_rgb("#4d7632"), 0.5)
    c.blotches(seed + 2, 8, 20, hex_rgb("#7a9c4c"), 0.4)
    return c


def leaves(seed=55):
    c = Canvas(N, hex_rgb("#dfe8d0"))
    rng = random.Random(seed)
    for _ in range(900):
        c.disc(rng.uniform(0, N), rng.uniform(0, N), rng.uniform(3, 7),
               shade(hex_rgb("#e4efd6"), rng.uniform(0.55, 1.0)))
    return c


def wood(seed=56):
    c = Canvas(N, hex_rgb("#a0703f"))
    rng = random.Random(seed)
    for y in range(N):
        tone = shade(hex_rgb("#a0703f"), 0.85 + 0.2 * ((y * 7 + rng.randint(0, 9)) % 23) / 23)
        c.rect(0, y, N, y + 1, tone)
    for y in range(0, N, 32):
        c.rect(0, y, N, y + 3, hex_rgb("#5a3e22"))
    c.noise(seed + 1, 6)
    return c


# The gangs' and the player's patterns: two tones of grey that a tint colours, so owners
# differ in shape as well as colour. Coordinates 0..1 across one flag.
def _stripes(x, y):
    return int(x * 6) % 2 == 0


def _bands(x, y):
    return int(y * 5) % 2 == 0


def _checks(x, y):
    return (int(x * 4) + int(y * 4)) % 2 == 0


def _dots(x, y):
    fx, fy = (x * 4) % 1 - 0.5, (y * 4) % 1 - 0.5
    return fx * fx + fy * fy < 0.09


def _diagonal(x, y):
    return int((x + y) * 5) % 2 == 0


def _chevrons(x, y):
    return int((y + abs(x - 0.5)) * 5) % 2 == 0


def _cross(x, y):
    return abs(x - 0.38) < 0.09 or abs(y - 0.5) < 0.09


def _diamonds(x, y):
    fx, fy = (x * 3) % 1 - 0.5, (y * 3) % 1 - 0.5
    return abs(fx) + abs(fy) < 0.32


def _rings(x, y):
    d = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
    return int(d * 10) % 2 == 0


def _star_polygon():
    points = []
    for k in range(10):
        r = 0.42 if k % 2 == 0 else 0.17
        a = math.pi * k / 5
        points.append((0.5 + r * math.sin(a), 0.52 - r * math.cos(a)))
    return points


STAR = _star_polygon()


def inside_polygon(polygon, x, y):
    inside = False
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def _star(x, y):
    """A five-pointed star on a plain field: the player's crew."""
    return inside_polygon(STAR, x, y)


PATTERNS = {"stripes": _stripes, "bands": _bands, "checks": _checks, "dots": _dots, "diagonal": _diagonal,
            "chevrons": _chevrons, "cross": _cross, "diamonds": _diamonds, "rings": _rings, "star": _star}


def pattern(test):
    c = Canvas(N, hex_rgb("#ffffff"))
    c.paint(test, hex_rgb("#5a5a5a"))
    c.frame(0, 0, N, N, 8, hex_rgb("#3a3a3a"))
    return c


TEXTURES = {
    "facade_brick": (facade_brick, [6, 6.4]),
    "facade_redbrick": (lambda: facade_brick(16, "#7d3a2c", "#b9ab98", "#f2efe6", "#cfc7b8"), [6, 6.4]),
    "facade_stock": (facade_stock, [6, 6.4]),
    "facade_plaster": (facade_plaster, [6, 6.4]),
    "facade_concrete": (facade_concrete, [6, 6.4]),
    "facade_glass": (facade_glass, [6, 6.4]),
    "shop_front": (shop_front, [6, 4]),
    "shop_front_blue": (lambda: shop_front(24, "#2e5fa0"), [6, 4]),
    "shop_garage": (shop_garage, [6, 4]),
    "shop_lobby": (shop_lobby, [6, 4]),
    "trim": (trim, [3, 3]),
    "roof": (roof, [6, 6]),
    "asphalt": (asphalt, [6, 6]),
    "road_x": (lambda: road(True), [6, 12]),
    "road_z": (lambda: road(False), [12, 6]),
    "crossing_x": (lambda: crossing(True), [4, 12]),
    "crossing_z": (lambda: crossing(False), [12, 4]),
    "pavement": (pavement, [2.4, 2.4]),
    "kerb": (kerb, [1, 1]),
    "plaza": (plaza, [4, 4]),
    "grass": (grass, [4, 4]),
    "leaves": (leaves, None),
    "wood": (wood, [1, 1]),
}
for _name, _test in PATTERNS.items():
    TEXTURES["pattern_" + _name] = ((lambda t=_test: pattern(t)), None)


ARROWHEAD = [(0.5, 0.04), (0.92, 0.94), (0.5, 0.72), (0.08, 0.94)]
ARROWHEAD_INNER = [(0.5, 0.17), (0.8, 0.84), (0.5, 0.63), (0.2, 0.84)]


def map_arrow(size=64):
    """The player's marker on the map: an arrowhead pointing up (north), white inside a dark
    rim so that it reads on any hood's colour; the marker's colour tints the inside."""
    c = Canvas(size, (0, 0, 0), alpha=0)
    c.paint(lambda x, y: inside_polygon(ARROWHEAD, x, y), hex_rgb("#101418"))
    c.paint(lambda x, y: inside_polygon(ARROWHEAD_INNER, x, y), hex_rgb("#ffffff"))
    return c


def main():
    textures = output_root() / "textures"
    textures.mkdir(parents=True, exist_ok=True)
    for name, data in [("house_ad.png", house_ad(640, 360)), ("wheel_disc.png", disc(256)),
                       ("roulette_pointer.png", pointer(64)), ("coin.png", coin(64))]:
        (textures / name).write_bytes(data)
    map_arrow().write_png(textures / "map_arrow.png")
    for name, (make, tile) in TEXTURES.items():
        make().write_png(textures / f"{name}.png")
        material = {"color": "#ffffff", "texture": f"textures/{name}.png"}
        if tile:
            material["tileSize"] = tile
        write_json(f"materials/{name}.json", material, indent=None)


if __name__ == "__main__":
    main()
