"""The frame shared by the fight scenes: a hood of enemies under a registry, a stand-in
target, a camera, a sun and the economy the hood reports to."""


def fight_scene(name, ground, target, arena, camera_position, extra=()):
    return {
        "name": name,
        "settings": {"physics": {"gravity": [0, -9.81, 0]},
                     "navigation": {"agentRadius": 0.35, "agentHeight": 1.8, "agentMaxClimb": 0.4}},
        "objects": [
            ground, *extra,
            {"name": "Main Camera", "tag": "MainCamera", "position": camera_position, "rotation": [45, 0, 0],
             "components": [{"type": "Camera"}]},
            {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
            target,
            {"name": "Hoods", "components": [{"type": "HoodsController"}], "children": [arena]},
            {"name": "Economy", "components": [{"type": "CatchedHoodsPayout"}, {"type": "TimeEvents"}]},
        ],
    }
