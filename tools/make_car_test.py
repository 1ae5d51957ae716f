#!/usr/bin/env python3
"""Writes assets/scenes/CarTest.json: a flat lot with the city's car parked in reach of a
stand-in player, the driving panel and the boarding buttons from the city's HUD, the camera
rig that switches to the car, and one hood zone beside the lot."""
from asset_output import write_json
from layers import PLAYER, ZONE
from make_play import car, car_buttons, camera_switch, image, player_car_components, rect

CAR_AT = (3.5, 4.0)  # 5.3 m from the player's start: in reach
HOOD_AT = (-30.0, 0.0)


def player():
    return {
        "id": "Player", "name": "Player", "tag": "Player", "layer": PLAYER, "position": [0, 0.05, 0],
        "components": [
            {"type": "Rigidbody", "mass": 70, "freezeRotation": True},
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
            {"type": "PlayerMovement", "speed": 5, "playerJoystick": "@Joystick"},
            {"type": "PlayerUIController", "playerUIObjects": ["@Joystick"]},
            {"type": "PlayerBehaviour", "components": ["@Player#PlayerMovement"]},
            *player_car_components(),
        ],
    }


def hood():
    return {
        "id": "Hoods", "name": "Hoods", "components": [{"type": "HoodsController"}],
        "children": [{
            "id": "Lot", "name": "Lot", "position": [HOOD_AT[0], 0, HOOD_AT[1]], "layer": ZONE,
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [10, 4, 10]},
                {"type": "HoodBehaviour", "spawnPointParent": "@LotSpawns", "behaviour": "EnemyDummy",
                 "startEnemiesCount": 1, "enemiesCount": 5, "HoodCatchDuration": 60},
                {"type": "HoodCatchStart"},
            ],
            "children": [{"id": "LotSpawns", "name": "SpawnPoints",
                          "children": [{"name": "Spawn0", "position": [3, 0, 3]}]}],
        }],
    }


def hud():
    return rect("HUD", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas"}], [
        rect("SafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}], [
            rect("Joystick", (0, 0), (0, 0), (320, 320), (230, 230),
                 [image("#ffffff30", raycast=True), {"type": "Joystick", "deadZone": 0.1}]),
            *car_buttons(),
        ])])


def scene():
    return {
        "name": "CarTest",
        "settings": {"physics": {"gravity": [0, -9.81, 0], "queriesHitTriggers": False}},
        "objects": [
            {"name": "Ground", "position": [0, -0.5, 0], "scale": [400, 1, 400],
             "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "box", "color": "#3b3d40"}]},
            {"name": "Installer", "components": [{"type": "PlayerComponentsInstaller", "playerMovement": "@Player",
                                                  "carControls": "@Player#PlayerUI_CarControls"}]},
            {"name": "Economy", "components": [{"type": "CatchedHoodsPayout"}]},
            player(),
            car(*CAR_AT),
            hood(),
            {"id": "MainCamera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -6],
             "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "AudioListener"}]},
            {"id": "CameraRig", "name": "CameraRig",
             "components": [{"type": "CameraRig", "follow": "@Player", "lookAt": "@Player", "camera": "@MainCamera"},
                            dict(camera_switch(), playerCameraTarget=None)]},
            hud(),
        ],
    }


def main():
    write_json("scenes/CarTest.json", scene())


if __name__ == "__main__":
    main()
