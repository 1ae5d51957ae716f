#!/usr/bin/env python3
"""Writes scenes/Play.json (under assets/, or the folder given): the city. Nine districts on a 3 x 3 grid, each a hood
with a plaza (its capture zone), buildings around it, spawn points and effects; streets
between the districts; the player with the camera rig; the HUD."""
import random

from asset_output import write_json
from layers import ALLY, DEFAULT, ENEMY, OBSTACLE, PLAYER, ZONE
from rig import humanoid
DISTRICT = 50.0   # side of one district, metres
STREET = 12.0     # width of the streets between districts
PITCH = DISTRICT + STREET
HOODS = ["Docks", "Market", "Heights", "Foundry", "Old Town", "Riverside", "Railyard", "Gardens", "Harbor"]
# (startEnemiesCount, enemiesCount, HoodCatchDuration): a new player needs one to three minutes.
TUNING = (2, 8, 120)


def solid(name, position, scale, color, layer=OBSTACLE, collider=True):
    comps = [{"type": "MeshRenderer", "mesh": "box", "color": color}]
    if collider:
        comps.insert(0, {"type": "BoxCollider"})
    return {"name": name, "position": position, "scale": scale, "layer": layer, "components": comps}


def particles(name, position, playing, color, rate, speed, size, lifetime, loop=True, burst=0):
    return {"name": name, "position": position,
            "components": [{"type": "ParticleSystem", "playOnAwake": playing, "loop": loop,
                            "emissionRate": rate, "burstCount": burst, "startSpeed": speed, "startSize": size,
                            "startLifetime": lifetime, "startColor": color, "endColor": color[:7] + "00",
                            "duration": 1.0 if not loop else 5.0}]}


def buildings(cx, cz, rng, prefix):
    """Corners and side blocks around a 26 m plaza, leaving walkways into it."""
    out = []
    palette = ["#8a7f74", "#6f7780", "#9a8c7a", "#7b6e66", "#5f6b73", "#a39b8b"]
    n = 0
    for sx in (-1, 1):
        for sz in (-1, 1):
            h = rng.uniform(10, 28)
            out.append(solid(f"{prefix}Block{n}", [cx + sx * 19.5, h / 2, cz + sz * 19.5], [11, h, 11],
                             rng.choice(palette)))
            n += 1
    for axis in ("x", "z"):
        for side in (-1, 1):
            for along in (-1, 1):
                h = rng.uniform(6, 16)
                if axis == "x":
                    pos, scale = [cx + side * 19.5, h / 2, cz + along * 8], [11, h, 6]
                else:
                    pos, scale = [cx + along * 8, h / 2, cz + side * 19.5], [6, h, 11]
                out.append(solid(f"{prefix}Block{n}", pos, scale, rng.choice(palette)))
                n += 1
    return out


def hood(name, cx, cz):
    start, pool, duration = TUNING
    sid = name.replace(" ", "")
    spawns = [{"name": f"Spawn{i}", "position": p}
              for i, p in enumerate([[-9, 0, -9], [9, 0, -9], [-9, 0, 9], [9, 0, 9], [0, 0, 10]])]
    return {
        "id": sid, "name": name, "position": [cx, 0, cz], "layer": ZONE,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 3, 0], "size": [26, 6, 26]},
            {"type": "HoodBehaviour", "spawnPointParent": f"@{sid}Spawns", "behaviour": "Enemy",
             "startEnemiesCount": start, "enemiesCount": pool, "HoodCatchDuration": duration,
             "onHoodNotCatchedEffect": f"@{sid}Free", "onHoodCatchedEffect": f"@{sid}Taken"},
            {"type": "HoodCatchStart"},
            {"type": "Waypoint", "_distanceText": "@WaypointDistance"},
        ],
        "children": [
            {"id": f"{sid}Spawns", "name": "SpawnPoints", "children": spawns},
            dict(particles("NotCatchedSmoke", [0, 0.5, 0], True, "#d0302080", 12, 2.5, 1.2, 3.0), id=f"{sid}Free"),
            dict(particles("CatchedBurst", [0, 1, 0], False, "#40e060ff", 0, 6, 0.6, 1.5, loop=False, burst=80),
                 id=f"{sid}Taken"),
            {"name": "Plaza", "position": [0, 0.02, 0], "scale": [26, 0.04, 26],
             "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#5a4d44"}]},
        ],
    }


def rect(name, amin, amax, size, pos, comps, children=(), pivot=(0.5, 0.5), active=True):
    o = {"id": name, "name": name, "active": active,
         "components": [{"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
                         "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}] + comps}
    if children:
        o["children"] = list(children)
    return o


def image(color, raycast=False, **extra):
    return dict({"type": "Image", "color": color, "raycastTarget": raycast}, **extra)


def text(value, size, color="#ffffff", align="middle-center"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}


CLICK = [{"type": "AudioSource", "playOnAwake": False}, {"type": "OnUIClick", "clip": "sounds/click.wav"}]


def hud():
    return rect("HUD", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas"}], [hud_panel()])


def hud_panel():
    # Everything the player touches keeps to the screen's safe area.
    return rect("SafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}], [
        rect("TouchField", (0.5, 0), (1, 1), (0, 0), (0, 0),
             [image("#ffffff00", raycast=True), {"type": "FixedTouchField"}]),
        rect("Joystick", (0, 0), (0, 0), (320, 320), (230, 230),
             [image("#ffffff30", raycast=True), {"type": "Joystick", "handle": "@JoystickHandle", "deadZone": 0.1}],
             [rect("JoystickHandle", (0.5, 0.5), (0.5, 0.5), (130, 130), (0, 0), [image("#ffffff90")])]),
        rect("PunchButton", (1, 0), (1, 0), (240, 240), (-220, 220),
             [image("#c0392bd0", raycast=True), {"type": "Button"}] + CLICK,
             [rect("PunchLabel", (0, 0), (1, 1), (0, 0), (0, 0), [text("PUNCH", 44)])]),
        weapon_button("NextWeaponButton", (-120, 440), ">"),
        weapon_button("PrevWeaponButton", (-320, 440), "<"),
        rect("HealthBarBg", (0, 1), (0, 1), (520, 44), (300, -60), [image("#000000a0")]),
        rect("HealthBar", (0, 1), (0, 1), (500, 30), (300, -60),
             [image("#e03030ff", imageType="filled", fillMethod="horizontal", fillAmount=1.0)]),
        minimap(),
        rect("HoodCount", (0.5, 1), (0.5, 1), (360, 80), (0, -60), [text("0/9", 60)]),
        rect("ProgressBg", (0.5, 1), (0.5, 1), (640, 40), (0, -140), [image("#000000a0")]),
        rect("ProgressBar", (0.5, 1), (0.5, 1), (620, 26), (0, -140),
             [image("#f0b030ff", imageType="filled", fillMethod="horizontal", fillAmount=0.0)]),
        rect("ProgressPercent", (0.5, 1), (0.5, 1), (240, 60), (0, -200), [text("0%", 48)]),
        # The marker's icon points up; the waypoint turns it toward the edge the hood lies beyond.
        rect("WaypointMarker", (0.5, 0.5), (0.5, 0.5), (70, 90), (0, 0), [image("#ffd200e0")],
             [rect("WaypointTip", (0.5, 1), (0.5, 1), (30, 30), (0, 10), [image("#ffffffff")])]),
        rect("WaypointDistance", (0.5, 1), (0.5, 1), (300, 60), (0, -250), [text("", 44, "#ffd200")]),
        full_map(),
        rect("BloodOverlay", (0, 0), (1, 1), (0, 0), (0, 0), [image("#b0000000")]),
        dict(rect("DeathScreen", (0, 0), (1, 1), (0, 0), (0, 0), [image("#000000d0", raycast=True)], [
            rect("DeathTitle", (0.5, 0.5), (0.5, 0.5), (900, 160), (0, 120), [text("YOU DIED", 110, "#e04040")]),
            rect("RestartButton", (0.5, 0.5), (0.5, 0.5), (420, 130), (0, -110),
                 [image("#2d8f4ee0", raycast=True), {"type": "Button"}] + CLICK,
                 [rect("RestartLabel", (0, 0), (1, 1), (0, 0), (0, 0), [text("RESTART", 52)])]),
        ]), scale=[0, 0, 1]),
    ])


def weapon_button(name, pos, label):
    # Shown by the weapon inventory once a weapon is carried.
    return rect(name, (1, 0), (1, 0), (140, 140), pos, [image("#c0392bd0", raycast=True), {"type": "Button"}] + CLICK,
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), [text(label, 60)])], active=False)


def pickup(name, position, weapon, color):
    return {"name": name, "position": position,
            "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.6},
                           {"type": "PickableWeapon", "weapon": weapon},
                           {"type": "ItemRotator", "rotateAngle": [0, 2, 0]}],
            "children": [{"name": name + "Mesh", "rotation": [0, 0, 60], "scale": [0.09, 0.36, 0.09],
                          "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": color}]}]}


def minimap():
    """The city seen from above in the top-right corner, with the player's marker; a tap
    opens it full size."""
    size = 300
    corner = (0, 0)  # the panel's pivot: map positions are measured from its lower left
    panel = rect("MapPanel", (1, 1), (1, 1), (size, size), (-size - 30, -size - 30),
                 [image("#000000c0"),
                  {"type": "MinimapController", "miniMapCamera": "@MiniMapCamera", "mapFullSize": "@FullMap",
                   "openButton": "@OpenMapButton", "closeButton": "@CloseMapButton",
                   "fullSizeCameraDistance": 103, "openDuration": 0.5, "ease": "OutQuad"}], [
        rect("MapImage", (0, 0), (1, 1), (-8, -8), (0, 0),
             [{"type": "RawImage", "texture": "textures/minimap.json", "raycastTarget": False}]),
        rect("OpenMapButton", (0, 0), (1, 1), (0, 0), (0, 0),
             [image("#ffffff00", raycast=True), {"type": "Button"}] + CLICK),
        rect("Map2dEnd", (0, 0), (0, 0), (0, 0), (size, size), []),
        rect("MapMarker", (0, 0), (0, 0), (16, 16), (0, 0), [image("#ff3030ff")]),
    ], pivot=corner)
    return panel


def full_map():
    return dict(rect("FullMap", (0.5, 0.5), (0.5, 0.5), (900, 900), (0, 0),
                     [{"type": "RawImage", "texture": "textures/minimap.json", "raycastTarget": True}], [
        rect("CloseMapButton", (1, 1), (1, 1), (120, 120), (-70, -70),
             [image("#202020e0", raycast=True), {"type": "Button"}] + CLICK,
             [rect("CloseMapLabel", (0, 0), (1, 1), (0, 0), (0, 0), [text("X", 60)])]),
    ]), scale=[0, 0, 1])


def player(x, z):
    model = {"id": "PlayerModel", "name": "PlayerModel",
             "components": [
                 {"type": "Animator", "controller": "animation/Player.json"},
                 {"type": "PlayerAttackAnimationsEvents",
                  "punchSounds": [f"sounds/punch{i}.wav" for i in (1, 2, 3)]},
                 {"type": "MovementSounds", "stepClips": [f"sounds/footstep{i}.wav" for i in (1, 2, 3, 4)]},
                 {"type": "AudioSource", "volume": 0.8},
             ],
             "children": [humanoid("Player", "#e0e0e0", trousers="#1b3a6b",
                                   right_hand=[{"id": "WeaponHolder", "name": "WeaponHolder"}])]}
    return {
        "id": "Player", "name": "Player", "tag": "Player", "layer": PLAYER, "position": [x, 0.05, z],
        "components": [
            {"type": "Rigidbody", "mass": 70, "useGravity": True, "freezeRotation": True},
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
            {"type": "AudioSource"},
            {"type": "PlayerHealth", "startHealth": 100, "healValue": 10, "healEffect": "@HealEffect",
             "deathClip": "sounds/death.wav"},
            {"type": "PlayerWeaponInventory", "weaponHolder": "@WeaponHolder"},
            {"type": "PlayerMoney", "startMoney": 100},
            {"type": "PlayerUIController", "PunchButton": "@PunchButton",
             "NextWeaponButton": "@NextWeaponButton", "PrevWeaponButton": "@PrevWeaponButton",
             "playerUIObjects": ["@Joystick", "@PunchButton", "@TouchField"]},
            {"type": "PlayerMovement", "speed": 5, "playerJoystick": "@Joystick"},
            {"type": "PlayerInput", "_joystick": "@Joystick", "_touchField": "@TouchField"},
            {"type": "PlayerAttack", "damage": 15, "playerAttackAnimationsEvents": "@PlayerModel",
             "layerMask": [ENEMY], "attackRadius": [1.3, 1.2, 1.6], "attackEffects": ["@PunchSpark"]},
            {"type": "PlayerHealth_UI", "damageImage": "@BloodOverlay", "bloodSprites": [], "appearTime": 0.15,
             "appearEase": "OutQuad", "healthBarImage": "@HealthBar", "fillDuration": 0.3, "fillEase": "OutQuad",
             "deathScreen": "@DeathScreen", "restartButton": "@RestartButton", "deathScreenAppearTime": 0.6,
             "deathScreenAppearEase": "OutBack"},
            {"type": "PlayerBehaviour",
             "components": ["@Player#PlayerMovement", "@Player#PlayerInput", "@Player#PlayerAttack",
                            "@CameraPivot#PlayerLock"],
             "UICamera": None},
            {"type": "PlayerAnimator", "modelTransform": "@PlayerModel"},
            {"type": "MiniMap", "playerInMap": "@MapMarker", "map2dEnd": "@Map2dEnd",
             "map3dParent": "@MapOrigin", "map3dEnd": "@MapFarCorner"},
            {"type": "PlayerVoices", "spawnClip": "sounds/voice_spawn.wav",
             "afterSpawnClip": "sounds/voice_after_spawn.wav", "firstHoodCatchClip": "sounds/voice_first_hood.wav",
             "weaponBuyClip": "sounds/voice_first_weapon.wav"},
        ],
        "children": [
            model,
            dict(particles("HealEffect", [0, 1, 0], False, "#60ff90ff", 0, 2, 0.3, 0.8, loop=False, burst=30),
                 id="HealEffect"),
            dict(particles("PunchSpark", [0, 1.3, 0.8], False, "#ffe080ff", 0, 4, 0.15, 0.3, loop=False, burst=14),
                 id="PunchSpark"),
        ],
    }


def allies_controller():
    """The registry of the allies the shop spawns; it keeps their stored count in step."""
    return {"name": "Allies", "components": [{"type": "AlliasController"}]}


def scene():
    rng = random.Random(7)
    objects = [
        {"name": "Ground", "position": [0, -0.5, 0], "layer": DEFAULT,
         "components": [{"type": "BoxCollider", "size": [3 * PITCH + STREET + 40, 1, 3 * PITCH + STREET + 40]},
                        {"type": "MeshRenderer", "mesh": "box", "color": "#3b3d40"}],
         "scale": [1, 1, 1]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 1.1}]},
        {"name": "Installer", "components": [{"type": "PlayerComponentsInstaller", "playerMovement": "@Player",
                                                     "weaponInventory": "@Player", "playerMoney": "@Player#PlayerMoney"}]},
        {"name": "Economy", "components": [{"type": "CatchedHoodsPayout"}, {"type": "TimeEvents"}]},
    ]
    # The ground's mesh is a unit box: scale the visible slab separately.
    objects[0]["components"][1] = {"type": "MeshRenderer", "mesh": "box", "color": "#3b3d40"}
    objects[0]["components"][0]["size"] = [1, 1, 1]
    objects[0]["scale"] = [3 * PITCH + STREET + 40, 1, 3 * PITCH + STREET + 40]

    hoods = []
    for i, name in enumerate(HOODS):
        cx, cz = (i % 3 - 1) * PITCH, (i // 3 - 1) * PITCH
        hoods.append(hood(name, cx, cz))
        objects.extend(buildings(cx, cz, rng, name.replace(" ", "")))
    half = 1.5 * PITCH + STREET / 2 + 4
    for side, (px, pz, sx, sz) in enumerate([(0, half, 2 * half, 2), (0, -half, 2 * half, 2),
                                              (half, 0, 2, 2 * half), (-half, 0, 2, 2 * half)]):
        objects.append(solid(f"CityWall{side}", [px, 2, pz], [sx, 4, sz], "#2a2a2a"))

    start = (-PITCH / 2, -PITCH / 2)
    objects.append(player(*start))
    objects.append(pickup("BatPickup", [start[0], 1, start[1] + 9], "Bat", "#8b5a2b"))
    objects.append(pickup("PipePickup", [start[0] + 9, 1, start[1]], "Pipe", "#8a9099"))
    objects += [
        {"id": "CameraRoot", "name": "CameraRoot", "position": [start[0], 1.5, start[1]],
         "components": [{"type": "FollowPosition", "target": "@Player", "offset": [0, 1.5, 0]},
                        {"type": "PlayerLook", "_player": "@Player", "cameraYLookRange": [-1000, 1000]}],
         "children": [{"id": "CameraPivot", "name": "CameraPivot",
                       "components": [{"type": "PlayerLock", "playerBody": "@CameraRoot",
                                       "playerCameraYOffset": "@CameraYOffset", "sensitivity": 2.5,
                                       "yOffset": [-0.4, 0.6], "duration": 0.25, "fixedTouchField": "@TouchField"}],
                       "children": [{"id": "CameraYOffset", "name": "CameraYOffset"}]}]},
        {"id": "MainCamera", "name": "Main Camera", "tag": "MainCamera", "position": [start[0], 4, start[1] - 6],
         "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 400},
                        {"type": "AudioListener"}]},
        {"name": "CameraRig",
         "components": [{"type": "CameraRig", "follow": "@CameraYOffset", "lookAt": "@CameraYOffset",
                         "camera": "@MainCamera", "shoulderOffset": [0.6, 0.8, 5.0], "positionDamping": 0.08,
                         "rotationDamping": 0.05}]},
        {"id": "Hoods", "name": "Hoods",
         "components": [{"type": "HoodsController", "_hoodUIController": "@Hoods"},
                        {"type": "WaypointsController", "WaypointMarker": "@WaypointMarker"},
                        {"type": "HoodUIController", "hoodCountText": "@HoodCount",
                         "currentHoodCatchPercents": "@ProgressPercent", "currentHoodCatchSliderBg": "@ProgressBg",
                         "currentHoodCatchSlider": "@ProgressBar"}],
         "children": hoods},
        {"id": "MapOrigin", "name": "MapOrigin", "position": [-103, 0, -103]},
        {"id": "MapFarCorner", "name": "MapFarCorner", "position": [103, 0, 103]},
        {"id": "MiniMapCamera", "name": "MiniMapCamera", "position": [0, 150, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 103, "depth": -1,
                         "targetTexture": "textures/minimap.json", "clearColor": "#303438",
                         "farClipPlane": 400}]},
        {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "sounds/music_calm.ogg", "loop": True, "playOnAwake": True,
             "volume": 0.45},
            {"type": "BackgroundMusic", "calmBg": "sounds/music_calm.ogg", "shopBg": "sounds/music_shop.ogg",
             "fightBG": "sounds/music_fight.ogg"}]},
        {"id": "RainFx", "name": "RainFx", "position": [0, 30, 0], "components": [
            {"type": "ParticleSystem", "shape": "box", "shapeSize": [90, 1, 90], "emissionRate": 500,
             "startSpeed": 0, "startSize": 0.08, "startLifetime": 2.5, "gravityModifier": 1.5,
             "simulationSpeed": 0, "startColor": "#b8c8ffa0", "endColor": "#b8c8ff40"},
            {"type": "FollowPosition", "target": "@Player", "offset": [0, 30, 0]},
            {"type": "Rain", "_rain": "@RainFx"}]},
        hud(),
        allies_controller(),
    ]
    return {
        "name": "Play",
        "settings": {
            "physics": {"gravity": [0, -9.81, 0], "queriesHitTriggers": False},
            "navigation": {"agentRadius": 0.35, "agentHeight": 1.8, "agentMaxClimb": 0.4, "cellSize": 0.25},
            "render": {"ambientColor": "#606878", "clearColor": "#9db7d0", "fog": "linear", "fogColor": "#9db7d0",
                       "fogStart": 60, "fogEnd": 260},
        },
        "objects": objects,
    }


def main():
    write_json("scenes/Play.json", scene())


if __name__ == "__main__":
    main()
