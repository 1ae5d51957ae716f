#!/usr/bin/env python3
"""Writes scenes/FightTest.json (under assets/, or the folder given): one hood whose
enemies spawn behind a see-through fence and must walk around it to reach a stand-in
target that fights back."""
from asset_output import write_json
from fight_scene import fight_scene
from layers import DEFAULT, ENEMY, FENCE, PLAYER, ZONE


def box(name, position, size, layer, color):
    return {"name": name, "position": position, "layer": layer,
            "components": [{"type": "BoxCollider", "size": size},
                           {"type": "MeshRenderer", "mesh": "box", "color": color}],
            "scale": [1, 1, 1]}


def scene():
    fence = box("Fence", [0, 1, -4], [20, 2, 0.3], FENCE, "#8899aa")
    ground = {"name": "Ground", "position": [0, -0.5, 0], "layer": DEFAULT,
              "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]}
    spawns = [{"name": f"Spawn{i}", "position": [x, 0, -10]} for i, x in enumerate([-3, 0, 3])]
    arena = {
        "id": "Arena", "name": "Arena", "layer": ZONE,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [40, 4, 40]},
            {"type": "HoodBehaviour", "spawnPointParent": "@ArenaSpawns", "behaviour": "Enemy",
             "startEnemiesCount": 2, "enemiesCount": 4, "HoodCatchDuration": 600,
             "onHoodNotCatchedEffect": None, "onHoodCatchedEffect": None},
            {"type": "HoodCatchStart"},
            {"type": "Waypoint"},
        ],
        "children": [{"id": "ArenaSpawns", "name": "SpawnPoints", "children": spawns}],
    }
    target = {
        "name": "Target", "tag": "Player", "layer": PLAYER, "position": [0, 0, 25],
        "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "PlayerMovement"},
            {"type": "Health", "startHealth": 1000},
            {"type": "TargetDummy", "reach": 2.2, "damage": 25, "strikeInterval": 1, "enemyMask": [ENEMY]},
            {"type": "DelayedMover", "delay": 1, "destination": [0, 0, 2]},
        ],
    }
    return fight_scene("FightTest", ground, target, arena, [0, 22, -22], extra=[fence])


def main():
    write_json("scenes/FightTest.json", scene())


if __name__ == "__main__":
    main()
