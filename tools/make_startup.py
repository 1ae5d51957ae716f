#!/usr/bin/env python3
"""Writes scenes/Startup.json (under assets/, or the folder given): the scene the game
starts in. It sets up the advertisements (AdInit, which loads "Play" two seconds later),
their consent question in the player's language, and shows a loading screen meanwhile:
the game's name over a dusk skyline and a bar that fills over those two seconds."""
from asset_output import write_json
from ui_elements import image, rect, said, service_language, text

LOADING_SECONDS = 2.0  # AdInit waits this long before it loads "Play"


def skyline():
    """Block silhouettes along the bottom edge, with a few lit windows."""
    blocks = []
    heights = [260, 380, 300, 520, 340, 440, 280, 600, 360, 300, 480, 320, 400, 260]
    width = 1920 / len(heights)
    for i, h in enumerate(heights):
        x = -960 + width * i
        windows = [rect(f"Window{i}_{j}", (0, 0), (0, 0), (18, 24), (26 + 40 * (j % 3), 60 + 70 * (j // 3)),
                        [image("#f3d98b90")], pivot=(0, 0))
                   for j in range(int(h / 110) * 3) if (i * 7 + j * 5) % 4 == 0]
        blocks.append(rect(f"Block{i}", (0.5, 0), (0.5, 0), (width - 6, h), (x, 0),
                           [image("#1a2027")], windows, pivot=(0, 0)))
    return blocks


def loading_screen():
    return rect("LoadingScreen", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas"}], [
        rect("Sky", (0, 0), (1, 1), (0, 0), (0, 0), [image("#2b3440")]),
        rect("Dusk", (0, 0), (1, 0.55), (0, 0), (0, 0), [image("#6b4a3c60")], pivot=(0.5, 0)),
        *skyline(),
        rect("Title", (0.5, 0.5), (0.5, 0.5), (1200, 260), (0, 190), [text("TURF", 230)]),
        rect("Tagline", (0.5, 0.5), (0.5, 0.5), (1400, 80), (0, 40),
             said("startup.tagline", 52, "#ffd200")),
        rect("ProgressBg", (0.5, 0.5), (0.5, 0.5), (900, 40), (0, -110), [image("#000000a0")]),
        rect("ProgressBar", (0.5, 0.5), (0.5, 0.5), (880, 24), (0, -110),
             [image("#f0b030ff", imageType="filled", fillMethod="horizontal", fillAmount=0.0),
              {"type": "LoadingProgress", "bar": "@ProgressBar", "duration": LOADING_SECONDS}]),
        rect("LoadingLabel", (0.5, 0.5), (0.5, 0.5), (800, 60), (0, -175), said("startup.loading", 38)),
    ])


def scene():
    return {
        "name": "Startup",
        "objects": [
            service_language(),
            {"name": "AdInit", "components": [{"type": "AdInit"}]},
            loading_screen(),
        ],
    }


def main():
    write_json("scenes/Startup.json", scene())


if __name__ == "__main__":
    main()
