#!/usr/bin/env python3
"""Writes scenes/Arena.json (under assets/, or the folder given): a flat, open arena
where one hood sends a crowd of full enemies at a stand-in target that never dies. The
crowd benchmark sets the number of enemies; the file's own count (1000) is the largest
crowd measured."""
import math

from asset_output import write_json
from fight_scene import fight_scene
from layers import DEFAULT, ENEMY, PLAYER, ZONE

ENEMIES = 1000
# Rings of spawn points around the target, all within an enemy's sight (25 m), so that
# every enemy chases from its first frame.
RINGS = [(8.0, 24), (12.0, 36), (16.0, 48), (20.0, 60)]


def spawn_points():
    points = []
    for radius, count in RINGS:
        for i in range(count):
            a = 2 * math.pi * i / count
            points.append([round(radius * math.sin(a), 3), 0, round(radius * math.cos(a), 3)])
    return [{"name": f"Spawn{i}", "position": p} for i, p in enumerate(points)]


def scene():
    ground = {"name": "Ground", "position": [0, -0.5, 0], "layer": DEFAULT,
              "components": [{"type": "BoxCollider", "size": [80, 1, 80]},
                             {"type": "MeshRenderer", "mesh": "box", "color": "#6a7a5a"}],
              "scale": [1, 1, 1]}
    arena = {
        "id": "Arena", "name": "Arena", "layer": ZONE,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [60, 4, 60]},
            {"type": "HoodBehaviour", "spawnPointParent": "@ArenaSpawns", "behaviour": "Enemy",
             "startEnemiesCount": ENEMIES, "enemiesCount": ENEMIES, "HoodCatchDuration": 1000000,
             "onHoodNotCatchedEffect": None, "onHoodCatchedEffect": None},
            {"type": "HoodCatchStart"},
            {"type": "Waypoint"},
        ],
        "children": [{"id": "ArenaSpawns", "name": "SpawnPoints", "children": spawn_points()}],
    }
    # Enemies hit it, but its hit points outlast any run.
    target = {
        "name": "Target", "tag": "Player", "layer": PLAYER, "position": [0, 0, 0],
        "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "PlayerMovement"},
            {"type": "Health", "startHealth": 2000000000},
        ],
    }
    return fight_scene("Arena", ground, target, arena, [0, 40, -40])

def main():
    write_json("scenes/Arena.json", scene())


if __name__ == "__main__":
    main()
