#!/usr/bin/env python3
"""Writes scenes/Sandbox.json (under assets/, or the folder given): a street corner to look at the engine's pieces
together. A character rig cycles through the enemy's four animation states by a burning
barrel between a few buildings; the HUD has a joystick, a click counter with a sound, a
drag field, a fill bar, a translucent image and a Cyrillic label; the city hums.

The app tests (tests/app) read this file to work out where the HUD elements should
appear and in which colours; they find them by name, so renaming one, or making the
button, the greeting panel, the fill bar's track or the blue square translucent,
means updating them too."""
from asset_output import write_json
from rig import humanoid


def solid(name, position, scale, color, rotation=None, mesh="box"):
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}
    if rotation:
        o["rotation"] = rotation
    return o


def building(name, x, z, width, depth, height, color, window="#f3d98b"):
    """A block with rows of windows on the street side (+Z), two in three lit, and a roof ledge."""
    windows = []
    floors = int(height // 3.2)
    columns = max(1, int(width // 2.4))
    for f in range(floors):
        for c in range(columns):
            wx = (c + 0.5) * width / columns - width / 2
            windows.append(solid(f"{name}Window{f}_{c}", [wx, 1.8 + f * 3.2 - height / 2, depth / 2 + 0.03],
                                 [0.9, 1.3, 0.05], window if (f + c) % 3 else "#34404c"))
            if (f + c) % 3:
                windows[-1]["components"][0]["unlit"] = True
    return {"name": name, "position": [x, height / 2, z], "children": [
        solid(f"{name}Body", [0, 0, 0], [width, height, depth], color),
        solid(f"{name}Ledge", [0, height / 2 + 0.15, 0], [width + 0.4, 0.3, depth + 0.4], "#5b5350"),
    ] + windows}


def rect(name, amin, amax, size, pos, comps, children=(), pivot=(0.5, 0.5)):
    o = {"id": name, "name": name,
         "components": [{"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
                         "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}] + comps}
    if children:
        o["children"] = list(children)
    return o


def fill(name, comps, children=()):
    """An element filling its parent (no RectTransform)."""
    o = {"id": name, "name": name, "components": comps}
    if children:
        o["children"] = list(children)
    return o


def image(color, raycast=False, **extra):
    return dict({"type": "Image", "color": color, "raycastTarget": raycast}, **extra)


def text(value, size, color="#ffffff", align="middle-center"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def hud():
    return rect("HUD", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas"}], [
        # Bottom left: the joystick.
        rect("Joystick", (0, 0), (0, 0), (300, 300), (230, 230),
             [image("#ffffff40", raycast=True), {"type": "Joystick", "handle": "@JoystickHandle", "deadZone": 0.1}],
             [rect("JoystickHandle", (0.5, 0.5), (0.5, 0.5), (120, 120), (0, 0), [image("#ffffffc0")])]),
        # Bottom right: the button and its counter.
        rect("ClickButton", (1, 0), (1, 0), (360, 140), (-60, 60),
             [image("#e67e22ff", raycast=True), {"type": "Button"},
              {"type": "AudioSource", "clip": "sounds/click.wav", "playOnAwake": False, "volume": 1.0},
              {"type": "SandboxClicker", "button": "@ClickButton", "label": "@ClicksLabel",
               "clickSound": "@ClickButton"}],
             [fill("ClickButtonLabel", [text("Click me", 52)])],
             pivot=(1, 0)),
        rect("ClicksPanel", (1, 0), (1, 0), (360, 80), (-60, 215), [image("#000000a0")],
             [fill("ClicksLabel", [text("Clicks: 0", 46)])], pivot=(1, 0)),
        # Right: the drag field.
        rect("TouchArea", (1, 0.5), (1, 0.5), (520, 300), (-60, 0),
             [image("#ffffff26", raycast=True), {"type": "FixedTouchField"},
              {"type": "SandboxDragLabel", "field": "@TouchArea", "label": "@DragLabel"}],
             [rect("TouchHint", (0.5, 1), (0.5, 1), (500, 50), (0, -14), [text("drag here", 34, "#e8e8e8")],
                   pivot=(0.5, 1)),
              rect("DragLabel", (0.5, 0.5), (0.5, 0.5), (500, 80), (0, -10), [text("Drag: 0 px", 50)])],
             pivot=(1, 0.5)),
        # Top left: a fill bar at 65 % over its dark track.
        rect("FillBar", (0, 1), (0, 1), (520, 48), (40, -40), [image("#1e1e1eff")],
             [fill("FillBarFill", [image("#2ecc71ff", imageType="filled", fillMethod="horizontal",
                                         fillOrigin=0, fillAmount=0.65)])],
             pivot=(0, 1)),
        rect("FillBarCaption", (0, 1), (0, 1), (520, 50), (40, -94), [text("Energy", 38, align="middle-left")],
             pivot=(0, 1)),
        # Top centre: the Cyrillic label on an opaque panel.
        rect("GreetingPanel", (0.5, 1), (0.5, 1), (720, 100), (0, -30), [image("#1b2838ff")],
             [fill("Greeting", [text("Привет, город!", 64)])], pivot=(0.5, 1)),
        # Top right: a half-transparent square over an opaque one and over the scene.
        rect("AlphaBase", (1, 1), (1, 1), (240, 240), (-40, -40), [image("#2060ffff")], pivot=(1, 1)),
        rect("AlphaOverlay", (1, 1), (1, 1), (220, 220), (-150, -150), [image("#ff000080")], pivot=(1, 1)),
    ])


def rig():
    return {
        "id": "Rig", "name": "Rig", "position": [0, 0.06, 0], "rotation": [0, 60, 0],
        "components": [
            {"type": "Animator", "controller": "animation/Enemy.json"},
            {"type": "SandboxAnimatorCycle", "interval": 2.5, "fade": 0.25,
             "states": ["EnemyIdle", "EnemyRunning", "EnemyAttack", "EnemyDeath"]},
        ],
        "children": [humanoid("Rig", "#b03a2e", trousers="#2b3a55")],
    }


def barrel_fire():
    return {"name": "BurningBarrel", "position": [1.7, 0.06, 0.3], "children": [
        solid("Barrel", [0, 0.45, 0], [0.6, 0.45, 0.6], "#4a4f55", mesh="cylinder"),
        solid("BarrelRim", [0, 0.9, 0], [0.64, 0.03, 0.64], "#2a2d31", mesh="cylinder"),
        {"name": "Fire", "position": [0, 0.95, 0],
         "components": [{"type": "ParticleSystem", "loop": True, "duration": 2.0, "emissionRate": 60,
                         "startLifetime": 0.9, "startSpeed": 1.6, "startSize": 0.45, "endSize": 0.1,
                         "startColor": "#ffb030ff", "endColor": "#ff300000", "gravityModifier": -0.1,
                         "shape": "cone", "shapeAngle": 12, "shapeRadius": 0.22, "blend": "additive",
                         "maxParticles": 200}]},
        {"name": "Smoke", "position": [0, 1.6, 0],
         "components": [{"type": "ParticleSystem", "loop": True, "duration": 3.0, "emissionRate": 8,
                         "startLifetime": 3.0, "startSpeed": 0.9, "startSize": 0.4, "endSize": 1.6,
                         "startColor": "#50505080", "endColor": "#80808000", "shape": "cone",
                         "shapeAngle": 10, "shapeRadius": 0.1, "blend": "alpha", "maxParticles": 60}]},
    ]}


def scene():
    objects = [
        solid("Ground", [0, -0.05, 0], [160, 0.1, 160], "#56633f"),
        solid("Street", [0, 0.005, 4.5], [160, 0.02, 7], "#3a3b3f"),
        solid("StreetLine", [0, 0.02, 4.5], [160, 0.01, 0.15], "#e6d36a"),
        solid("Sidewalk", [0, 0.03, -0.5], [160, 0.06, 4], "#9a968e"),
        solid("Kerb", [0, 0.06, 1.5], [160, 0.12, 0.2], "#b8b4ac"),
        building("BuildingA", -9, -7, 8, 6, 12.8, "#9a6b55"),
        building("BuildingB", -0.5, -11, 8, 6, 6.4, "#6f7a86"),
        building("BuildingC", 8, -7, 7, 6, 12.8, "#a89a7e"),
        building("BuildingD", 17, -9, 8, 8, 16, "#7b6e66"),
        building("BuildingE", -19, -10, 8, 7, 22.4, "#5f6b73"),
        building("BuildingF", 15, -24, 10, 8, 19.2, "#857a8c"),
        solid("Crate", [-2.0, 0.41, -0.9], [0.7, 0.7, 0.7], "#a0783c", rotation=[0, 25, 0]),
        solid("CrateSmall", [-1.9, 0.985, -0.95], [0.45, 0.45, 0.45], "#b58a48", rotation=[0, -10, 0]),
        solid("Lamppost", [-4.2, 2, 1.1], [0.16, 2, 0.16], "#2a2a2a", mesh="cylinder"),
        solid("LampHead", [-4.2, 4.1, 1.1], [0.5, 0.25, 0.5], "#fff2b0", mesh="sphere"),
        barrel_fire(),
        rig(),
        {"name": "Sun", "rotation": [40, 150, 0], "components": [{"type": "Light", "intensity": 1.05,
                                                                   "color": "#fff1dc"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [1.3, 2.0, 5.8], "rotation": [6, 193, 0],
         "components": [{"type": "Camera", "fieldOfView": 50}, {"type": "AudioListener"}]},
        {"name": "Ambience", "components": [
            {"type": "AudioSource", "clip": "sounds/ambient_city.wav", "loop": True, "playOnAwake": True,
             "volume": 0.6}]},
        hud(),
    ]
    return {
        "name": "Sandbox",
        "settings": {"render": {"clearColor": "#8fb4d9", "ambientColor": [0.45, 0.47, 0.52],
                                "fogColor": "#a9bfd4", "fogStart": 25, "fogEnd": 110}},
        "objects": objects,
    }


def main():
    write_json("scenes/Sandbox.json", scene(), ensure_ascii=False)


if __name__ == "__main__":
    main()
