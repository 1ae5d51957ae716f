#!/usr/bin/env python3
"""Writes the templates under templates/ (in assets/, or the folder given): the enemy
(three body models), the test enemy that only has hit points, and the melee weapons."""
from asset_output import write_json
from layers import ALLY, ENEMY, OBSTACLE, PLAYER
from rig import humanoid


def body_model(name, shirt, bulk):
    return {
        "id": name, "name": name,
        "components": [
            {"type": "Animator", "controller": "animation/Enemy.json"},
            {"type": "EnemyAttackEvents"},
            {"type": "EnemyDeadEvents"},
        ],
        "children": [humanoid(name, shirt, bulk=bulk)],
    }


def mesh_ids(node):
    """Every object with a MeshRenderer below a rig node, by id (its unique name)."""
    out = [node["name"]] if any(c["type"] == "MeshRenderer" for c in node.get("components", [])) else []
    for child in node.get("children", []):
        out += mesh_ids(child)
    return out


def enemy():
    models = [body_model("ModelA", "#7a1f1f", 1.0), body_model("ModelB", "#1f4f7a", 0.9),
              body_model("ModelC", "#3c6b2a", 1.15)]
    renderers = [f"@{name}" for m in models for name in mesh_ids(m)]
    return {"name": "Enemy", "objects": [{
        "id": "Enemy", "name": "Enemy", "layer": ENEMY,
        "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
            {"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "acceleration": 20, "angularSpeed": 360},
            {"type": "FieldOfView", "radius": 25, "angle": 270, "targetMask": [ALLY, PLAYER],
             "obstructionMask": [OBSTACLE]},
            {"type": "Health", "startHealth": 50},
            {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1},
            {"type": "DamageEffects", "hitClips": [f"sounds/hit{i}.wav" for i in (1, 2, 3)],
             "hitParticles": ["@HitSpark"], "skinMeshRenderer": renderers, "blinkIntensity": 0.8,
             "blinkDuration": 0.1},
            {"type": "Bots_Attack", "minDamage": 5, "maxDamage": 10, "attackTimeDelay": 1.5,
             "layerMask": [ALLY, PLAYER], "attackRadius": [0.8, 1.2, 1.7], "attackEffects": ["@HitSpark"]},
            {"type": "EnemyMovement", "movementSpeed": 3.5, "stoppingDistance": 1.6, "losePlayerTime": 4},
            {"type": "EnemyBehaviour",
             "components": ["@Enemy#NavMeshAgent", "@Enemy#FieldOfView", "@Enemy#Bots_Attack"]},
            {"type": "EnemyAnimator"},
            {"type": "EnemyModel", "models": ["@ModelA", "@ModelB", "@ModelC"]},
        ],
        "children": [
            {"id": "HitSpark", "name": "HitSpark", "position": [0, 1.2, 0.6],
             "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.2,
                             "burstCount": 12, "emissionRate": 0, "startLifetime": 0.3, "startSpeed": 3,
                             "startSize": 0.12, "startColor": "#ffd27a", "endColor": "#ff600000"}]},
        ] + models,
    }]}


def enemy_dummy():
    return {"name": "EnemyDummy", "objects": [
        {"name": "EnemyDummy", "layer": ENEMY, "components": [{"type": "Health", "startHealth": 50}]}]}


def weapon(name, damage_bonus, cost, tilt, length, thickness, grip_offset, color):
    """A melee weapon the player carries: picked up in the city, or bought."""
    return {"name": name, "objects": [{
        "name": name,
        "components": [{"type": "WeaponBehaviour", "damageBonus": damage_bonus, "inHandPosition": [0, -0.24, 0],
                        "inHandRotation": [tilt, 0, 0], "WeaponIcon": None, "WeaponCost": cost}],
        "children": [{"name": name + "Mesh", "position": [0, 0, grip_offset], "rotation": [90, 0, 0],
                      "scale": [thickness, length, thickness],
                      "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": color}]}]}]}


def main():
    templates = {
        "Enemy": enemy(),
        "EnemyDummy": enemy_dummy(),
        "Bat": weapon("Bat", 10, 25, -20.0, 0.36, 0.09, 0.3, "#8b5a2b"),
        "Pipe": weapon("Pipe", 6, 15, -10.0, 0.32, 0.06, 0.26, "#8c9399"),
    }
    for name, doc in templates.items():
        write_json(f"templates/{name}.json", doc)


if __name__ == "__main__":
    main()
