"""A small RGBA canvas for the texture generators: rectangles, discs, noise and
gradients drawn into a byte array, written as PNG with the standard library alone so
the textures regenerate byte for byte on any machine with Python."""
import random

from asset_output import png_from_rows


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(rgb, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in rgb)


class Canvas:
    def __init__(self, size, color=(255, 255, 255), alpha=255):
        self.size = size
        self.px = bytearray(bytes((*color, alpha)) * (size * size))

    def get(self, x, y):
        i = ((y % self.size) * self.size + (x % self.size)) * 4
        return tuple(self.px[i:i + 3])

    def put(self, x, y, rgb, alpha=255):
        i = ((y % self.size) * self.size + (x % self.size)) * 4
        self.px[i:i + 4] = bytes((*rgb, alpha))

    def rect(self, x0, y0, x1, y1, rgb, alpha=255):
        """Fills [x0, x1) x [y0, y1), wrapping round the edges so tiles stay seamless."""
        run = bytes((*rgb, alpha))
        for y in range(y0, y1):
            row = (y % self.size) * self.size
            if 0 <= x0 and x1 <= self.size:
                self.px[(row + x0) * 4:(row + x1) * 4] = run * (x1 - x0)
            else:
                for x in range(x0, x1):
                    i = (row + x % self.size) * 4
                    self.px[i:i + 4] = run

    def frame(self, x0, y0, x1, y1, width, rgb):
        self.rect(x0, y0, x1, y0 + width, rgb)
        self.rect(x0, y1 - width, x1, y1, rgb)
        self.rect(x0, y0, x0 + width, y1, rgb)
        self.rect(x1 - width, y0, x1, y1, rgb)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            self.rect(x0, y, x1, y + 1, mix(top, bottom, t))

    def disc(self, cx, cy, radius, rgb):
        r2 = radius * radius
        for y in range(int(cy - radius), int(cy + radius) + 1):
            for x in range(int(cx - radius), int(cx + radius) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r2:
                    self.put(x, y, rgb)

    def paint(self, test, rgb):
        """Colours every pixel whose centre passes test(x, y) (coordinates 0..1)."""
        n = self.size
        for y in range(n):
            for x in range(n):
                if test((x + 0.5) / n, (y + 0.5) / n):
                    self.put(x, y, rgb)

    def noise(self, seed, amount, x0=0, y0=0, x1=None, y1=None):
        """Brightens or darkens each pixel by up to `amount` (grain of plaster, asphalt)."""
        rng = random.Random(seed)
        x1 = self.size if x1 is None else x1
        y1 = self.size if y1 is None else y1
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = ((y % self.size) * self.size + x % self.size) * 4
                d = rng.randint(-amount, amount)
                for c in range(3):
                    self.px[i + c] = max(0, min(255, self.px[i + c] + d))

    def blotches(self, seed, count, radius, rgb, strength):
        """Soft stains blended toward `rgb` (weathering, oil on the road)."""
        rng = random.Random(seed)
        n = self.size
        for _ in range(count):
            cx, cy, r = rng.uniform(0, n), rng.uniform(0, n), rng.uniform(radius * 0.5, radius)
            for y in range(int(cy - r), int(cy + r) + 1):
                for x in range(int(cx - r), int(cx + r) + 1):
                    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 / r
                    if d < 1:
                        self.put(x, y, mix(self.get(x, y), rgb, strength * (1 - d)))

    def write_png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.size * 4:(y + 1) * self.size * 4])
                       for y in range(self.size))
        path.write_bytes(png_from_rows(self.size, self.size, raw))
