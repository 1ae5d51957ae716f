#!/usr/bin/env python3
"""Writes scenes/CaptureTest.json (under assets/, or the folder given): three hoods, a
stand-in player that walks into the first hood's zone after a second, the capture HUD and
the roulette-pause holder. Its enemies are the EnemyDummy template of make_templates.py."""
from asset_output import write_json
from layers import OBSTACLE, PLAYER, ZONE


def particle(name, playing):
    return {"name": name, "position": [0, 1, 0],
            "components": [{"type": "ParticleSystem", "playOnAwake": playing, "loop": playing}]}


def hood(name, position, pool):
    spawns = [{"name": f"{name}Spawn{i}", "position": p}
              for i, p in enumerate([[-3, 0, -3], [3, 0, -3], [0, 0, 3]])]
    return {
        "id": name, "name": name, "position": position, "layer": ZONE,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [10, 4, 10]},
            {"type": "HoodBehaviour", "spawnPointParent": f"@{name}Spawns", "behaviour": "EnemyDummy",
             "startEnemiesCount": 2, "enemiesCount": pool, "HoodCatchDuration": 10,
             "onHoodNotCatchedEffect": f"@{name}Free", "onHoodCatchedEffect": f"@{name}Taken"},
            {"type": "HoodCatchStart"},
            {"type": "Waypoint"},
        ],
        "children": [
            {"id": f"{name}Spawns", "name": "SpawnPoints", "children": spawns},
            dict(particle("NotCatchedEffect", True), id=f"{name}Free"),
            dict(particle("CatchedEffect", False), id=f"{name}Taken"),
        ],
    }


def ui(name, anchor_min, anchor_max, size, pos, extra):
    return {"id": name, "name": name,
            "components": [{"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
                            "pivot": [0.5, 0.5], "sizeDelta": size, "anchoredPosition": pos}] + extra}


def scene():
    hud = {
        "name": "HUD",
        "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [
            ui("HoodCount", [0.5, 1], [0.5, 1], [300, 80], [0, -60],
               [{"type": "Text", "text": "0/3", "fontSize": 56, "color": "#ffffff"}]),
            ui("ProgressBg", [0.5, 1], [0.5, 1], [620, 40], [0, -140],
               [{"type": "Image", "color": [0, 0, 0, 0.6]}]),
            ui("ProgressBar", [0.5, 1], [0.5, 1], [600, 28], [0, -140],
               [{"type": "Image", "color": "#e0b030", "imageType": "filled"}]),
            ui("ProgressPercent", [0.5, 1], [0.5, 1], [200, 50], [0, -190],
               [{"type": "Text", "text": "0%", "fontSize": 40, "color": "#ffffff"}]),
        ],
    }
    return {
        "name": "CaptureTest",
        "settings": {"physics": {"gravity": [0, -9.81, 0]}},
        "objects": [
            {"name": "Ground", "position": [0, -0.5, 0], "layer": OBSTACLE,
             "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 30, -40], "rotation": [35, 0, 0],
             "components": [{"type": "Camera"}]},
            {"name": "Player", "tag": "Player", "layer": PLAYER, "position": [0, 1, -25],
             "components": [
                 {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
                 {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                 {"type": "PlayerMovement"},
                 {"type": "DelayedMover", "delay": 1, "destination": [-15, 1, 0]},
             ]},
            {"id": "Hoods", "name": "Hoods",
             "components": [
                 {"type": "HoodsController", "_hoodUIController": "@Hoods"},
                 {"type": "HoodUIController", "hoodCountText": "@HoodCount",
                  "currentHoodCatchPercents": "@ProgressPercent", "currentHoodCatchSliderBg": "@ProgressBg",
                  "currentHoodCatchSlider": "@ProgressBar"},
             ],
             "children": [hood("Docks", [-15, 0, 0], 5), hood("Market", [15, 0, 0], 5),
                          hood("Heights", [0, 0, 20], 5)]},
            {"name": "Economy", "components": [{"type": "CatchedHoodsPayout"}, {"type": "TimeEvents"}]},
            hud,
        ],
    }


def main():
    write_json("scenes/CaptureTest.json", scene(), indent=2)


if __name__ == "__main__":
    main()
