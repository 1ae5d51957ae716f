#!/usr/bin/env python3
"""Writes the character templates under assets/templates: the enemy (three body models)
and the test enemy that only has hit points."""
import json
import pathlib

from rig import humanoid

DEFAULT, OBSTACLE, FENCE, ENEMY, ALLY, PLAYER, ZONE = 0, 3, 4, 6, 7, 8, 9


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


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "templates"
    root.mkdir(parents=True, exist_ok=True)
    for name, doc in {"Enemy": enemy(), "EnemyDummy": enemy_dummy()}.items():
        (root / f"{name}.json").write_text(json.dumps(doc, indent=1) + "\n")


if __name__ == "__main__":
    main()
