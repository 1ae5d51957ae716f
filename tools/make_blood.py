#!/usr/bin/env python3
"""Writes the blood splatters that flash over the screen when the player is hit
(assets/sprites/blood*.png). Each is a 16:9 picture, stretched over the whole screen:
drops, smears and a dark rim along the edges and in the corners, and nothing in the
middle, so the fight stays readable through the flash. Seeded, so the files come out
the same byte for byte on every run.

Usage: make_blood.py [ASSET_FOLDER]   (default: the repository's assets/)"""
import math
import random

from asset_output import output_root, png

W, H = 384, 216
CLEAR = 0.68       # the middle of the picture, as a fraction of the way to the edges, stays empty
COUNT = 3


def edge_weight(x, y):
    """0 in the clear middle, rising to 1 at the edges (in the picture's own shape)."""
    dx, dy = (x - W / 2) / (W / 2), (y - H / 2) / (H / 2)
    r = math.hypot(dx, dy)
    return max(0.0, min(1.0, (r - CLEAR) / (1 - CLEAR)))


def splatter(seed):
    rng = random.Random(seed)
    alpha = [0.0] * (W * H)
    tone = [0.0] * (W * H)

    def blob(cx, cy, radius, strength):
        phase = rng.uniform(0, 2 * math.pi)
        for y in range(max(0, int(cy - radius - 2)), min(H, int(cy + radius + 3))):
            for x in range(max(0, int(cx - radius - 2)), min(W, int(cx + radius + 3))):
                d = math.hypot(x - cx, y - cy)
                # A ragged rim: the radius wobbles with the angle.
                a = math.atan2(y - cy, x - cx)
                edge = radius * (1 + 0.12 * math.sin(5 * a + phase) + 0.06 * math.sin(11 * a + 2 * phase))
                if d < edge:
                    i = y * W + x
                    alpha[i] = max(alpha[i], strength * min(1.0, (edge - d) / 2.5))
                    tone[i] = max(tone[i], 1 - d / max(edge, 1))

    # Big splashes, each hugging an edge or a corner, with a spray of drops around it.
    for _ in range(rng.randint(3, 5)):
        side = rng.random()
        if side < 0.5:
            cx = rng.choice([rng.uniform(-10, 40), rng.uniform(W - 40, W + 10)])
            cy = rng.uniform(0, H)
        else:
            cx = rng.uniform(0, W)
            cy = rng.choice([rng.uniform(-10, 25), rng.uniform(H - 25, H + 10)])
        blob(cx, cy, rng.uniform(18, 42), rng.uniform(0.8, 0.95))
        for _ in range(rng.randint(10, 22)):
            angle, dist = rng.uniform(0, 2 * math.pi), rng.uniform(20, 80)
            blob(cx + math.cos(angle) * dist, cy + math.sin(angle) * dist * 0.7, rng.uniform(1.5, 6),
                 rng.uniform(0.7, 0.9))

    rgba = bytearray(W * H * 4)
    for y in range(H):
        for x in range(W):
            i = y * W + x
            w = edge_weight(x, y)
            # The rim: a soft darkening that makes the edges of the view throb red.
            a = max(alpha[i], 0.45 * w * w) * w
            if a <= 0:
                continue
            shade = 0.55 + 0.45 * tone[i]
            rgba[i * 4:i * 4 + 4] = bytes((round(150 * shade), round(8 * shade), round(12 * shade), round(255 * a)))
    return rgba


def main():
    out = output_root() / "sprites"
    out.mkdir(parents=True, exist_ok=True)
    for n in range(1, COUNT + 1):
        rgba = splatter(n * 7919)
        (out / f"blood{n}.png").write_bytes(png(W, H, lambda x, y: rgba[(y * W + x) * 4:(y * W + x) * 4 + 4]))


if __name__ == "__main__":
    main()
