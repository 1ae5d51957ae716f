#!/usr/bin/env python3
"""Writes the templates under templates/ (in assets/, or the folder given): the enemy
(three body models), one enemy per hood dressed in its gang's colour and pattern, the
ally (three body models in the player's crew colours and pattern), the test enemy that
only has hit points, and the melee weapons."""
from asset_output import write_objects_json
from gangs import GANGS, PLAYER as PLAYER_CREW, pattern_material, template_name
from layers import ALLY, ENEMY, OBSTACLE, PLAYER
from rig import humanoid


def body_model(name, look):
    return {
        "id": name, "name": name,
        "components": [
            {"type": "Animator", "controller": "animation/Enemy.json"},
            {"type": "EnemyAttackEvents"},
            {"type": "EnemyDeadEvents"},
        ],
        "children": [humanoid(name, **look)],
    }


# Three builds and faces per crew; a gang's colour and pattern go on every shirt.
BODIES = [
    dict(bulk=1.0, skin="#d9a37a", trousers="#2d2f3a", hair="#2b1d14"),
    dict(bulk=0.9, skin="#8d5a3b", trousers="#3b3f46", hair="#111111"),
    dict(bulk=1.15, skin="#f0c8a0", trousers="#24364a", hair="#6b4a2a"),
]


def mesh_ids(node):
    """Every object with a MeshRenderer below a rig node, by id (its unique name)."""
    out = [node["name"]] if any(c["type"] == "MeshRenderer" for c in node.get("components", [])) else []
    for child in node.get("children", []):
        out += mesh_ids(child)
    return out


def fighter(name, layer, models, foes, hp, sight, attack, movement, spark="HitSpark"):
    """A computer-controlled fighter: sight and blows aimed at the `foes` layers, hit points,
    hit feedback, one of three body models and the `movement` component that steers it."""
    renderers = [f"@{mesh}" for m in models for mesh in mesh_ids(m)]
    return {"name": name, "objects": [{
        "id": name, "name": name, "layer": layer,
        "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
            {"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "acceleration": 20, "angularSpeed": 360},
            dict({"type": "FieldOfView"}, **sight, targetMask=foes, obstructionMask=[OBSTACLE]),
            {"type": "Health", "startHealth": hp},
            {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1},
            {"type": "DamageEffects", "hitClips": [f"sounds/hit{i}.wav" for i in (1, 2, 3)],
             "hitParticles": [f"@{spark}"], "skinMeshRenderer": renderers, "blinkIntensity": 0.8,
             "blinkDuration": 0.1},
            dict({"type": "Bots_Attack"}, **attack, layerMask=foes, attackRadius=[0.8, 1.2, 1.7],
                 attackEffects=[f"@{spark}"]),
            movement,
            {"type": "EnemyBehaviour",
             "components": [f"@{name}#NavMeshAgent", f"@{name}#FieldOfView", f"@{name}#Bots_Attack"]},
            {"type": "EnemyAnimator"},
            {"type": "EnemyModel", "models": [f"@{m['id']}" for m in models]},
            {"type": "BlobShadow", "radius": 0.45},
        ],
        "children": [
            {"id": spark, "name": "HitSpark", "position": [0, 1.2, 0.6],
             "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.2,
                             "burstCount": 12, "emissionRate": 0, "startLifetime": 0.3, "startSpeed": 3,
                             "startSize": 0.12, "startColor": "#ffd27a", "endColor": "#ff600000"}]},
        ] + models,
    }]}


def enemy(name="Enemy", shirts=("#7a1f1f", "#1f4f7a", "#3c6b2a"), pattern=None):
    models = [body_model(f"Model{'ABC'[i]}", dict(BODIES[i], shirt=shirts[i], shirt_material=pattern))
              for i in range(3)]
    return fighter(name, ENEMY, models, [ALLY, PLAYER], 50, {"radius": 25, "angle": 270},
                   {"minDamage": 5, "maxDamage": 10, "attackTimeDelay": 1.5},
                   {"type": "EnemyMovement", "movementSpeed": 3.5, "stoppingDistance": 1.6, "losePlayerTime": 4})


# Allies wear the crew's yellow and star over white trousers, with a red cap no gang
# wears, so a player tells friend from foe at a glance even in a brawl.
ALLY_SHIRT, ALLY_TROUSERS, ALLY_CAP = PLAYER_CREW[0], "#e8e8e8", "#d02a2a"


def with_cap(rig, prefix):
    """Puts a cap on the rig's head bone."""
    for child in rig.get("children", []):
        if child["name"] == "Head":
            child["children"].append({"name": f"{prefix}CapMesh", "position": [0, 0.24, 0.02],
                                      "scale": [0.27, 0.1, 0.29],
                                      "components": [{"type": "MeshRenderer", "mesh": "sphere",
                                                      "color": ALLY_CAP}]})
        else:
            with_cap(child, prefix)
    return rig


def ally_model(name, bulk, skin):
    model = body_model(name, dict(shirt=ALLY_SHIRT, skin=skin, trousers=ALLY_TROUSERS, bulk=bulk,
                                  shirt_material=pattern_material(PLAYER_CREW[1])))
    model["children"] = [with_cap(child, name) for child in model["children"]]
    return model


def ally():
    models = [ally_model("AllyModelA", 1.0, "#d9a37a"), ally_model("AllyModelB", 0.9, "#8d5a3b"),
              ally_model("AllyModelC", 1.15, "#f0c8a0")]
    # A little faster than the player, so that a walking player is never left alone.
    return fighter("Ally", ALLY, models, [ENEMY], 80, {"radius": 18, "angle": 300},
                   {"minDamage": 6, "maxDamage": 11, "attackTimeDelay": 1.3},
                   {"type": "AlliasMovement", "movementSpeed": 5.5, "stoppingDistance": 1.6, "offset": 1.5,
                    "catchUpDistance": 40, "unreachableTime": 5}, spark="AllyHitSpark")


def enemy_dummy():
    return {"name": "EnemyDummy", "objects": [
        {"name": "EnemyDummy", "layer": ENEMY, "components": [{"type": "Health", "startHealth": 50}]}]}


def weapon(name, damage_bonus, cost, tilt, length, thickness, grip_offset, color, head=None):
    """A melee weapon the player carries: picked up in the city, or bought. `head` is an
    optional (size, colour) block at the far end of the shaft."""
    children = [{"name": name + "Mesh", "position": [0, 0, grip_offset], "rotation": [90, 0, 0],
                 "scale": [thickness, length, thickness],
                 "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": color}]}]
    if head:
        size, head_color = head
        children.append({"name": name + "HeadMesh", "position": [0, 0, grip_offset + length], "scale": size,
                         "components": [{"type": "MeshRenderer", "mesh": "box", "color": head_color}]})
    return {"name": name, "objects": [{
        "name": name,
        "components": [{"type": "WeaponBehaviour", "damageBonus": damage_bonus, "inHandPosition": [0, -0.24, 0],
                        "inHandRotation": [tilt, 0, 0],
                        "WeaponIcon": f"textures/shop/{name.lower()}.png", "WeaponCost": cost}],
        "children": children}]}


# Prices: the cheapest weapon is within reach once the first hood's reward is in, the
# dearest after three or so captures' income.
def main():
    templates = {
        "Enemy": enemy(),
        **{template_name(hood): enemy(template_name(hood), [colour] * 3, pattern_material(pattern))
           for hood, (colour, pattern) in GANGS.items()},
        "Ally": ally(),
        "EnemyDummy": enemy_dummy(),
        "Bat": weapon("Bat", 10, 200, -20.0, 0.36, 0.09, 0.3, "#8b5a2b"),
        "Pipe": weapon("Pipe", 6, 120, -10.0, 0.32, 0.06, 0.26, "#8c9399"),
        "Sledgehammer": weapon("Sledgehammer", 16, 320, -15.0, 0.4, 0.05, 0.3, "#6b4a2f",
                               head=([0.26, 0.13, 0.13], "#50555c")),
    }
    for name, doc in templates.items():
        write_objects_json(f"templates/{name}.json", doc)


if __name__ == "__main__":
    main()
