#!/usr/bin/env python3
"""Writes scenes/Play.json (under assets/, or the folder given): the city. Nine districts
on a 3 x 3 grid (laid out in city.py), each a hood with a plaza (its capture zone), its
gang's flag and mural, spawn points and effects; the player with the camera rig; the HUD."""
import math

import city
from asset_output import write_objects_json
from city import KERB_HEIGHT, PITCH, WALL
from gangs import GANGS, PLAYER as PLAYER_CREW, pattern_material, template_name
from layers import ALLY, DEFAULT, ENEMY, FENCE, MAP, MOVING, OBSTACLE, PLAYER, ZONE
from rig import humanoid
from ui_elements import image, rect, said, service_language, text

HOODS = ["Docks", "Market", "Heights", "Foundry", "Old Town", "Riverside", "Railyard", "Gardens", "Harbor"]
MAP_HALF = WALL + 0.5  # the minimap's world square, from the centre to each side
# (startEnemiesCount, enemiesCount, HoodCatchDuration): a new player needs one to three minutes.
TUNING = (2, 8, 120)


def particles(name, position, playing, color, rate, speed, size, lifetime, loop=True, burst=0):
    return {"name": name, "position": position,
            "components": [{"type": "ParticleSystem", "playOnAwake": playing, "loop": loop,
                            "emissionRate": rate, "burstCount": burst, "startSpeed": speed, "startSize": size,
                            "startLifetime": lifetime, "startColor": color, "endColor": color[:7] + "00",
                            "duration": 1.0 if not loop else 5.0}]}


MAP_HEIGHT = 80           # above every roof, under the map camera
SHOWN_CAMERAS = sum(1 << layer for layer in range(32) if layer != MAP)  # what the player's camera draws
SHOWN_ON_MAP = sum(1 << layer for layer in range(32) if layer != MOVING)  # what the map camera draws


def colours(group_id, name, colour, pattern, active):
    """One side's flag, mural and map tile. The tile covers the district so the map shows
    the hood's outline (the pattern's dark border) in its holder's colour and pattern; it is
    opaque, as a see-through one would leave the map's picture see-through too."""
    paint = {"type": "MeshRenderer", "mesh": "box", "material": pattern_material(pattern), "color": colour}
    tile = {"type": "MeshRenderer", "mesh": "box", "material": pattern_material(pattern), "color": colour,
            "unlit": True}
    return {"id": group_id, "name": name, "active": active, "children": [
        {"name": "Flag", "position": [-9.75, 5.5, -11], "scale": [2.4, 1.5, 0.04], "components": [dict(paint)]},
        {"name": "Mural", "position": [12.95, 2.4, 7], "scale": [0.04, 3.2, 4.8], "components": [dict(paint)]},
        {"name": "MapTile", "layer": MAP, "position": [0, MAP_HEIGHT, 0], "scale": [city.SLAB, 0.1, city.SLAB],
         "components": [tile]},
    ]}


def hood_colours(name, sid):
    """The flag on a pole in a corner of the plaza, the mural on a wall and the map tile:
    in the gang's colour and pattern, then in the player's once the hood is captured."""
    return [
        {"name": "FlagPole", "position": [-11, 0, -11], "layer": FENCE,
         "components": [{"type": "BoxCollider", "center": [0, 3.2, 0], "size": [0.2, 6.4, 0.2]}],
         "children": [{"name": "FlagPoleMesh", "position": [0, 3.2, 0], "scale": [0.12, 3.2, 0.12],
                       "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#c8ccd0",
                                       "static": True}]}]},
        colours(f"{sid}Gang", "GangColours", *GANGS[name], True),
        colours(f"{sid}Crew", "CrewColours", *PLAYER_CREW, False),
    ]


def hood(name, cx, cz):
    start, pool, duration = TUNING
    sid = name.replace(" ", "")
    spawns = [{"name": f"Spawn{i}", "position": p}
              for i, p in enumerate([[-9, 0, -9], [9, 0, -9], [-9, 0, 9], [9, 0, 9], [0, 0, 10]])]
    return {
        "id": sid, "name": name, "position": [cx, KERB_HEIGHT, cz], "layer": ZONE,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 3, 0], "size": [26, 6, 26]},
            {"type": "HoodBehaviour", "spawnPointParent": f"@{sid}Spawns", "behaviour": template_name(name),
             "startEnemiesCount": start, "enemiesCount": pool, "HoodCatchDuration": duration,
             "onHoodNotCatchedEffect": f"@{sid}Free", "onHoodCatchedEffect": f"@{sid}Taken"},
            {"type": "HoodCatchStart"},
            {"type": "HoodColours", "gangColours": f"@{sid}Gang", "crewColours": f"@{sid}Crew"},
            {"type": "Waypoint", "_distanceText": "@WaypointDistance"},
        ],
        "children": [
            {"id": f"{sid}Spawns", "name": "SpawnPoints", "children": spawns},
            dict(particles("NotCatchedSmoke", [0, 0.5, 0], True, "#d0302080", 12, 2.5, 1.2, 3.0), id=f"{sid}Free"),
            dict(particles("CatchedBurst", [0, 1, 0], False, "#40e060ff", 0, 6, 0.6, 1.5, loop=False, burst=80),
                 id=f"{sid}Taken"),
            {"name": "Plaza", "position": [0, 0.01, 0], "scale": [26, 0.02, 26],
             "components": [{"type": "MeshRenderer", "mesh": "box", "material": "materials/plaza.json",
                             "tint": PLAZA_TINTS[HOODS.index(name)], "static": True}]},
        ] + hood_colours(name, sid),
    }


# Made by make_blood.py: splatters along the edges that leave the middle of the view clear.
BLOOD_SPRITES = [f"sprites/blood{i}.png" for i in (1, 2, 3)]


PLAZA_TINTS = ["#c8c0b4", "#e0c8a8", "#d0d0d8", "#b8aca0", "#e4d4b4", "#d8e0dc", "#c0b8b0", "#dce4c8", "#e0d0c8"]


CLICK = [{"type": "AudioSource", "playOnAwake": False}, {"type": "OnUIClick", "clip": "sounds/click.wav"}]


def hud():
    return rect("HUD", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas"}], [hud_panel()])


# The controls the player may move and resize in the layout mode, with the words (or the
# sign) on each one's frame there: first those on foot, then the car's, from DRIVING_FROM.
MOVABLE_CONTROLS = [("Joystick", "layout.joystick"), ("PunchButton", "hud.punch"),
                    ("PrevWeaponButton", "layout.prevWeapon"), ("NextWeaponButton", "layout.nextWeapon"),
                    ("CarEnterButton", "hud.getIn"),
                    ("TurnLeft", "<"), ("TurnRight", ">"), ("Throttle", "hud.gas"), ("Reverse", "hud.reverse"),
                    ("HandBrake", "hud.drift"), ("CarExitButton", "hud.getOut")]
DRIVING_FROM = 5


DISC = "textures/wheel_disc.png"  # a round stick and knob read as a thumbstick, squares did not


def hud_panel():
    # Everything the player touches keeps to the screen's safe area.
    return rect("SafeArea", (0, 0), (1, 1), (0, 0), (0, 0),
                [{"type": "SafeZone"}, {"type": "TouchLayout", "controls": [f"@{c}" for c, _ in MOVABLE_CONTROLS]}], [
        rect("TouchField", (0.5, 0), (1, 1), (0, 0), (0, 0),
             [image("#ffffff00", raycast=True), {"type": "FixedTouchField"},
              {"type": "DeviceLook", "fixedTouchField": "@TouchField"}]),
        rect("Joystick", (0, 0), (0, 0), (320, 320), (230, 230),
             [image("#ffffff30", raycast=True, sprite=DISC), {"type": "Joystick", "handle": "@JoystickHandle",
                                                              "deadZone": 0.1}],
             [rect("JoystickHandle", (0.5, 0.5), (0.5, 0.5), (130, 130), (0, 0), [image("#ffffffa0", sprite=DISC)])]),
        rect("PunchButton", (1, 0), (1, 0), (240, 240), (-220, 220),
             [image("#c0392bd0", raycast=True), {"type": "Button"}] + CLICK + [shortcut("Punch", "Space", pad("x"))],
             [rect("PunchLabel", (0, 0), (1, 1), (0, 0), (0, 0), said("hud.punch", 44)), prompt("Punch")]),
        weapon_button("NextWeaponButton", (-120, 440), ">", ("E", pad("rightshoulder"))),
        weapon_button("PrevWeaponButton", (-320, 440), "<", ("Q", pad("leftshoulder"))),
        rect("HealthBarBg", (0, 1), (0, 1), (520, 44), (300, -60), [image("#000000a0")]),
        rect("HealthBar", (0, 1), (0, 1), (500, 30), (300, -60),
             [image("#e03030ff", imageType="filled", fillMethod="horizontal", fillAmount=1.0)]),
        *money_label(),
        minimap(),
        rect("HoodCount", (0.5, 1), (0.5, 1), (360, 80), (0, -60), [text("0/9", 60)]),
        rect("ProgressBg", (0.5, 1), (0.5, 1), (640, 40), (0, -140), [image("#000000a0")]),
        rect("ProgressBar", (0.5, 1), (0.5, 1), (620, 26), (0, -140),
             [image("#f0b030ff", imageType="filled", fillMethod="horizontal", fillAmount=0.0)]),
        rect("ProgressPercent", (0.5, 1), (0.5, 1), (240, 60), (0, -200), [text("0%", 48)]),
        waypoint_marker(),
        pause_button(),
        *car_buttons(),
        subtitles(),
        *banner(),
        full_map(),
        # Hidden until a hit fades it in with one of the blood sprites.
        rect("BloodOverlay", (0, 0), (1, 1), (0, 0), (0, 0), [image("#ffffff00")]),
        dict(rect("DeathScreen", (0, 0), (1, 1), (0, 0), (0, 0), [image("#000000d0", raycast=True)], [
            rect("DeathTitle", (0.5, 0.5), (0.5, 0.5), (900, 160), (0, 120), said("hud.youDied", 110, "#e04040")),
            rect("RestartButton", (0.5, 0.5), (0.5, 0.5), (420, 130), (0, -110),
                 [image("#2d8f4ee0", raycast=True), {"type": "Button"}] + CLICK,
                 [rect("RestartLabel", (0, 0), (1, 1), (0, 0), (0, 0), said("hud.restart", 52))]),
        ]), scale=[0, 0, 1]),
    ])


def roulette_canvas():
    """The roulette follows a capture or a payout and waits for an answer, so it sits above
    everything, the shop window included."""
    return rect("RouletteCanvas", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "Canvas", "sortingOrder": 20}], [
        rect("RouletteSafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}], [roulette_panel()])])


def money_label():
    """The wallet under the health bar: a coin and the balance."""
    return [
        rect("MoneyCoin", (0, 1), (0, 1), (56, 56), (68, -125),
             [image("#ffffffff", sprite="textures/coin.png")]),
        rect("MoneyText", (0, 1), (0, 1), (420, 64), (108, -125),
             [text("", 52, align="middle-left"), {"type": "PlayerMoney_UI", "moneyText": "@MoneyText"}],
             pivot=(0, 0.5)),
    ]


# The roulette's sectors clockwise from the top, as multipliers of the base amount.
ROULETTE_MULTIPLIERS = [2, 3, 2, 4, 2, 3, 2, 5]
ROULETTE_COLORS = ["#c0392b", "#2d8f4e", "#2c5fa8", "#d08a1c", "#8e44ad", "#2d8f4e", "#2c5fa8", "#b03a6e"]
WHEEL_SIZE = 520
# The 2D triggers live in the wheel's own plane: the pointer sits this far above the
# centre, and each sector carries a box there along its middle.
POINTER_RADIUS = 0.8


def roulette_sector(i, multiplier, color):
    step = 360 / len(ROULETTE_MULTIPLIERS)
    middle = math.radians(step / 2)
    label_at = [round(math.sin(middle) * 170, 2), round(math.cos(middle) * 170, 2)]
    hit_at = [round(math.sin(middle) * POINTER_RADIUS, 4), round(math.cos(middle) * POINTER_RADIUS, 4), 0]
    chord = 2 * POINTER_RADIUS * math.sin(math.radians(step / 2)) + 0.03
    sector = rect(f"Sector{i}", (0, 0), (1, 1), (0, 0), (0, 0),
                  [image(color + "ff", sprite="textures/wheel_disc.png", imageType="filled", fillMethod="radial",
                         fillOrigin=2, fillClockwise=True, fillAmount=1 / len(ROULETTE_MULTIPLIERS))],
                  [rect(f"Sector{i}Label", (0.5, 0.5), (0.5, 0.5), (130, 70), label_at,
                        [text(f"x{multiplier}", 50)]),
                   {"id": f"Sector{i}Hit", "name": f"Sector{i}Hit", "tag": str(multiplier), "position": hit_at,
                    "rotation": [0, 0, -step / 2],
                    "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [round(chord, 4), 0.3]}]}])
    sector["rotation"] = [0, 0, -step * i]
    sector["children"][0]["rotation"] = [0, 0, -step / 2]
    return sector


def roulette_panel():
    """The payout's roulette: the base amount, a turning wheel of multipliers under a
    pointer, the reward button (through a rewarded advertisement) and the exit."""
    sectors = [roulette_sector(i, m, c) for i, (m, c) in enumerate(zip(ROULETTE_MULTIPLIERS, ROULETTE_COLORS))]
    wheel = rect("RouletteWheel", (0.5, 0.5), (0.5, 0.5), (WHEEL_SIZE, WHEEL_SIZE), (0, 20),
                 [{"type": "Animator", "controller": "animation/RouletteWheel.json"}],
                 [rect("WheelRim", (0.5, 0.5), (0.5, 0.5), (WHEEL_SIZE + 24, WHEEL_SIZE + 24), (0, 0),
                       [image("#101418ff", sprite="textures/wheel_disc.png")]),
                  rect("WheelDisc", (0, 0), (1, 1), (0, 0), (0, 0), [], sectors),
                  rect("WheelHub", (0.5, 0.5), (0.5, 0.5), (90, 90), (0, 0),
                       [image("#101418ff", sprite="textures/wheel_disc.png")])])
    pointer = rect("RoulettePointer", (0.5, 0.5), (0.5, 0.5), (70, 70), (0, 20 + WHEEL_SIZE / 2 + 10),
                   [image("#ffd200ff", sprite="textures/roulette_pointer.png"),
                    {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.05},
                    {"type": "Roulette", "_newMoneyText": "@RouletteRewardAmount", "_playerMoney": "@Player",
                     "_roulettePanel": "@RoulettePanel", "_roulettePanelExitButton": "@RouletteExitButton",
                     "_sectors": [f"@Sector{i}Hit" for i in range(len(ROULETTE_MULTIPLIERS))]}])
    pointer["position"] = [0, POINTER_RADIUS, 0]
    reward = rect("RouletteRewardButton", (0.5, 0), (0.5, 0), (480, 160), (-270, 120),
                  [image("#2d8f4ee0", raycast=True),
                   {"type": "Button", "onClick": [{"target": "@RoulettePointer", "method": "RecieveMoneyReward"}]}]
                  + CLICK,
                  [rect("RouletteRewardAmount", (0.5, 0.5), (0.5, 0.5), (460, 80), (0, 24), [text("0", 66)]),
                   rect("RouletteRewardCaption", (0.5, 0.5), (0.5, 0.5), (460, 50), (0, -42),
                        said("roulette.watchAnAd", 30, "#d8f0dc")),
                   rect("RouletteRewardCountdown", (1, 1), (1, 1), (80, 80), (-10, -10),
                        [text("", 56, "#ffd200")], pivot=(1, 1))])
    # No click sound: the click closes the panel at once, and a hidden source cannot play.
    leave = rect("RouletteExitButton", (0.5, 0), (0.5, 0), (480, 160), (270, 120),
                 [image("#555b61e0", raycast=True),
                  {"type": "Button", "onClick": [{"target": "@Ads", "method": "RouletteInter"}]}],
                 [rect("RouletteExitLabel", (0, 0), (1, 1), (0, 0), (0, 0), said("roulette.justTheBase", 44))])
    return rect("RoulettePanel", (0, 0), (1, 1), (0, 0), (0, 0), [image("#000000c8", raycast=True)], [
        rect("RouletteTitle", (0.5, 1), (0.5, 1), (1400, 90), (0, -60), said("roulette.title", 64)),
        rect("RouletteBaseCoin", (0.5, 1), (0.5, 1), (56, 56), (-70, -150),
             [image("#ffffffff", sprite="textures/coin.png")]),
        rect("RouletteBaseAmount", (0.5, 1), (0.5, 1), (400, 70), (-30, -150),
             [text("1", 60, "#ffd200", align="middle-left")], pivot=(0, 0.5)),
        wheel, pointer, reward, leave,
    ], active=False)


def ad_components():
    """The play scene's advertisements: the roulette's reward button locks on a failure,
    with its countdown label and a short sound."""
    return {"id": "Ads", "name": "Ads", "components": [
        {"type": "AudioSource", "clip": "sounds/click.wav", "playOnAwake": False},
        {"type": "Ads", "_rewardButtons": ["@RouletteRewardButton"],
         "_rewardErrorTexts": ["@RouletteRewardCountdown"], "_failedText": "@Ads"}]}


def income():
    """Territory income: offline minutes and the roulette's payouts."""
    return {"id": "Economy", "name": "Economy", "components": [
        {"type": "AudioSource", "clip": "sounds/payout.wav", "playOnAwake": False},
        {"type": "CatchedHoodsPayout", "hoodPayoutValue": 10, "payoutDel": 10, "maxRewardDays": 2,
         "_roulettePanel": "@RoulettePanel", "_roulettePanelMoneyText": "@RouletteBaseAmount",
         "_rouletteScript": "@RoulettePointer", "_payedSound": "@Economy"},
        {"type": "TimeEvents"}]}


def waypoint_marker():
    # The marker's icon points up; the waypoint turns it toward the edge the hood lies
    # beyond. The distance hangs below the icon, so it hides with the marker and, as the
    # icon turns, always sits on the side toward the middle of the screen.
    return rect("WaypointMarker", (0.5, 0.5), (0.5, 0.5), (70, 90), (0, 0), [image("#ffd200e0")], [
        rect("WaypointTip", (0.5, 1), (0.5, 1), (30, 30), (0, 10), [image("#ffffffff")]),
        rect("WaypointDistance", (0.5, 0), (0.5, 0), (220, 56), (0, -34), [text("", 44, "#ffd200")]),
    ])


def weapon_button(name, pos, label, keys):
    # Shown by the weapon inventory once a weapon is carried.
    return rect(name, (1, 0), (1, 0), (140, 140), pos,
                [image("#c0392bd0", raycast=True), {"type": "Button"}] + CLICK + [shortcut(name, *keys)],
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), [text(label, 60)]), prompt(name)],
                active=False)


def shortcut(name, *keys):
    """Keys and pad buttons that press the button, with the prompt of the device used last."""
    return {"type": "ButtonShortcut", "keys": list(keys), "prompt": f"@{name}Prompt"}


def with_shortcut(o, name, *keys):
    o["components"].append(shortcut(name, *keys))
    o["children"].append(prompt(name))
    return o


def prompt(name):
    return rect(f"{name}Prompt", (0.5, 1), (0.5, 1), (160, 44), (0, 26), [text("", 34, "#ffd200")])


def localized(name, amin, amax, size, pos, key, font_size, colour="#ffffff", align="middle-center", pivot=(0.5, 0.5)):
    """A label whose text the player's language decides (the English text is a stand-in)."""
    return rect(name, amin, amax, size, pos, [text(key, font_size, colour, align), {"type": "LocalizedText", "key": key}],
                pivot=pivot)


def menu_button(name, pos, key, call, colour="#3d4a66f0", size=(560, 120), shortcut=None):
    comps = [image(colour, raycast=True), {"type": "Button", "onClick": [call]}] + CLICK
    if shortcut:
        comps.append({"type": "ButtonShortcut", "keys": shortcut, "whilePaused": True})
    return rect(name, (0.5, 0.5), (0.5, 0.5), size, pos, comps,
                [localized(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), key, 52)])


def pause_button():
    """The HUD's pause button, left of the minimap."""
    return rect("PauseButton", (1, 1), (1, 1), (110, 110), (-400, -85),
                [image("#202020c0", raycast=True),
                 {"type": "Button", "onClick": [{"target": "@PauseCanvas", "method": "Pause"}]}] + CLICK,
                [rect("PauseBarLeft", (0.5, 0.5), (0.5, 0.5), (18, 56), (-16, 0), [image("#ffffffff")]),
                 rect("PauseBarRight", (0.5, 0.5), (0.5, 0.5), (18, 56), (16, 0), [image("#ffffffff")])])


def pause_call(method):
    return {"target": "@PauseCanvas", "method": method}


def pause_menu():
    """Resume, settings and quit over a dimmed, stopped game."""
    return rect("PausePanel", (0, 0), (1, 1), (0, 0), (0, 0), [image("#000000b0", raycast=True)], [
        localized("PauseTitle", (0.5, 0.5), (0.5, 0.5), (900, 120), (0, 320), "pause.title", 96),
        menu_button("ResumeButton", (0, 160), "pause.resume", pause_call("Resume"), "#2d8f4ef0",
                    shortcut=[pad("a")]),
        menu_button("SettingsButton", (0, 20), "pause.settings", pause_call("OpenSettings"), shortcut=[pad("y")]),
        menu_button("MoreMenuButton", (0, -120), "pause.more", pause_call("OpenMore")),
        menu_button("QuitButton", (0, -260), "pause.quit", pause_call("Quit"), "#8e2b2bf0"),
    ], active=False)


def pad(button):
    return "Gamepad " + button


SETTING_ROW_HEIGHT = 80


def setting_row(name, y, key, control):
    return rect(name + "Row", (0.5, 1), (0.5, 1), (1200, SETTING_ROW_HEIGHT - 10), (0, y), control["components"], [
        localized(name + "Label", (0, 0.5), (0, 0.5), (560, 80), (20, 0), key, 44, align="middle-left", pivot=(0, 0.5)),
        *control["children"]])


def small_button(name, pos, label, call, width=110):
    return rect(name, (1, 0.5), (1, 0.5), (width, 72), pos,
                [image("#3d4a66ff", raycast=True), {"type": "Button", "onClick": [call]}] + CLICK,
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), [text(label, 50)])])


def stepper(name, store_key, minimum, maximum, step, default, as_percent):
    target = f"@{name}Row"
    return {"components": [{"type": "SettingStepper", "key": store_key, "minimum": minimum, "maximum": maximum,
                            "step": step, "defaultValue": default, "asPercent": as_percent,
                            "_valueText": f"@{name}Value"}],
            "children": [small_button(f"{name}Down", (-400, 0), "-", {"target": target, "method": "Decrease"}),
                         rect(f"{name}Value", (1, 0.5), (1, 0.5), (200, 80), (-235, 0), [text("", 46)]),
                         small_button(f"{name}Up", (-70, 0), "+", {"target": target, "method": "Increase"})]}


def choice(name, store_key, choices, default, label_prefix):
    return {"components": [{"type": "SettingChoice", "key": store_key, "choices": choices, "defaultChoice": default,
                            "labelPrefix": label_prefix, "_valueText": f"@{name}Value"}],
            "children": [rect(f"{name}Choice", (1, 0.5), (1, 0.5), (250, 72), (-150, 0),
                              [image("#3d4a66ff", raycast=True),
                               {"type": "Button", "onClick": [{"target": f"@{name}Row", "method": "Next"}]}] + CLICK,
                              [rect(f"{name}Value", (0, 0), (1, 1), (0, 0), (0, 0), [text("", 46)])])]}


def toggle(name, store_key):
    return {"components": [{"type": "SettingToggle", "key": store_key, "defaultOn": store_key != "Fullscreen",
                            "_valueText": f"@{name}Value"}],
            "children": [rect(f"{name}Toggle", (1, 0.5), (1, 0.5), (250, 72), (-150, 0),
                              [image("#3d4a66ff", raycast=True),
                               {"type": "Button", "onClick": [{"target": f"@{name}Row", "method": "Toggle"}]}] + CLICK,
                              [rect(f"{name}Value", (0, 0), (1, 1), (0, 0), (0, 0), [text("", 46)])])]}


LANGUAGES = [("ru", "Русский"), ("en", "English"), ("tr", "Türkçe"), ("es", "Español"), ("pt", "Português"),
             ("fr", "Français")]


def language_row(y):
    names = dict(LANGUAGES)
    buttons = [rect(f"Lang_{code}", (0, 0), (0, 0), (190, 70), (95 + i * 200, 45),
                    [image("#3d4a66ff", raycast=True),
                     {"type": "Button", "onClick": [{"target": "@LanguageRow", "method": "SetLanguage", "arg": code}]}]
                    + CLICK, [rect(f"Lang_{code}Label", (0, 0), (1, 1), (0, 0), (0, 0), [text(names[code], 34)])])
               for i, (code, _) in enumerate(LANGUAGES)]
    return rect("LanguageRow", (0.5, 1), (0.5, 1), (1200, 180), (0, y),
                [{"type": "Language", "_current": "@LanguageValue",
                  **{f"_{code}": name for code, name in LANGUAGES}}], [
        localized("LanguageLabel", (0, 1), (0, 1), (560, 80), (20, -40), "settings.language", 44,
                  align="middle-left", pivot=(0, 0.5)),
        rect("LanguageValue", (1, 1), (1, 1), (400, 80), (-220, -40), [text("", 44, "#ffd200")]),
        rect("LanguageButtons", (0, 0), (1, 0), (0, 90), (0, 45), [], buttons)])


def settings_panel():
    """Each setting is stored at once and whatever follows it hears the change; the
    language reloads the scene in the new language."""
    rows = [("Sensitivity", "settings.sensitivity", stepper("Sensitivity", "Sensitivity", 0.25, 3.0, 0.25, 1.0, False)),
            ("Music", "settings.music", stepper("Music", "MusicVolume", 0.0, 1.0, 0.1, 1.0, True)),
            ("Effects", "settings.effects", stepper("Effects", "EffectsVolume", 0.0, 1.0, 0.1, 1.0, True)),
            ("Shake", "settings.shake", toggle("Shake", "Shake")),
            ("Subtitles", "settings.subtitles", toggle("Subtitles", "Subtitles")),
            ("Fullscreen", "settings.fullscreen", toggle("Fullscreen", "Fullscreen")),
            ("Shadows", "settings.shadows", choice("Shadows", "Shadows", ["off", "low", "high"], "low",
                                                    "settings.quality.")),
            # The 3D view's size against the window's; auto lowers it only while frames are slow.
            ("RenderScale", "settings.renderScale", choice("RenderScale", "RenderScale", ["auto", "100", "85", "70"],
                                                           "auto", "settings.scale."))]
    top = -140
    placed = [setting_row(name, top - i * SETTING_ROW_HEIGHT, key, control) for i, (name, key, control) in enumerate(rows)]
    focus_rows = [f"@{name}Row" for name, _, _ in rows] + ["@LanguageRow", "@SettingsBackButton", "@LayoutButton"]
    return rect("SettingsPanel", (0, 0), (1, 1), (0, 0), (0, 0), [
        image("#0d1018e8", raycast=True), {"type": "SettingsFocus", "rows": focus_rows, "highlight": "@SettingsHighlight"}], [
        # Under the rows: where the pad's A and left/right act; placed by the focus.
        rect("SettingsHighlight", (0, 0), (0, 0), (100, 100), (0, 0), [image("#ffd20060")], pivot=(0, 0), active=False),
        localized("SettingsTitle", (0.5, 1), (0.5, 1), (900, 100), (0, -70), "settings.title", 80),
        *placed,
        language_row(top - len(rows) * SETTING_ROW_HEIGHT - 50),
        menu_button("SettingsBackButton", (-300, -470), "settings.back", pause_call("BackToMenu"), size=(400, 100)),
        menu_button("LayoutButton", (250, -470), "settings.layout", pause_call("OpenLayout"), size=(560, 100)),
    ], active=False)


def layout_frame(control, key):
    """Where a movable control sits, shown over it in the layout mode; placed by the editor."""
    return rect(f"LayoutFrame_{control}", (0, 0), (0, 0), (100, 100), (0, 0), [image("#ffffff48")], [
        rect(f"LayoutFrame_{control}Label", (0, 0), (1, 1), (0, 0), (0, 0),
             said(key, 34, raycast=False) if "." in key else [text(key, 60, raycast=False)])], pivot=(0, 0))


def layout_button(name, pos, method, label, size=(110, 100), colour="#3d4a66f0"):
    size_of_label = 44 if "." in label else 60
    return rect(name, (0.5, 1), (0.5, 1), size, pos,
                [image(colour, raycast=True), {"type": "Button", "onClick": [{"target": "@LayoutPanel",
                                                                              "method": method}]}] + CLICK,
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), label_of(label, size_of_label))])


def layout_panel():
    """The layout mode: the HUD shows through; drag a control, pinch it or use - and +."""
    frames = [layout_frame(control, key) for control, key in MOVABLE_CONTROLS]
    return rect("LayoutPanel", (0, 0), (1, 1), (0, 0), (0, 0), [
        image("#00000040", raycast=True),
        {"type": "TouchLayoutEditor", "layout": "@SafeArea", "frames": [f"@LayoutFrame_{c}" for c, _ in MOVABLE_CONTROLS],
         "drivingFrom": DRIVING_FROM, "walkingTab": "@LayoutOnFoot", "drivingTab": "@LayoutDriving"}], [
        *frames,
        rect("LayoutTop", (0.5, 1), (0.5, 1), (1300, 160), (0, -150), [image("#0d1018d0")], [
            localized("LayoutTitle", (0.5, 1), (0.5, 1), (1200, 80), (0, -45), "layout.title", 60),
            localized("LayoutHint", (0.5, 1), (0.5, 1), (1240, 50), (0, -115), "layout.hint", 32, "#c8d0e0"),
        ]),
        layout_button("LayoutSmaller", (-470, -330), "Smaller", "-"),
        layout_button("LayoutBigger", (-340, -330), "Bigger", "+"),
        layout_button("LayoutReset", (-20, -330), "ResetLayout", "layout.reset", size=(440, 100), colour="#8e2b2bf0"),
        rect("LayoutDone", (0.5, 1), (0.5, 1), (300, 100), (390, -330),
             [image("#2d8f4ef0", raycast=True), {"type": "Button", "onClick": [pause_call("OpenSettings")]}] + CLICK,
             [localized("LayoutDoneLabel", (0, 0), (1, 1), (0, 0), (0, 0), "layout.done", 48)]),
        layout_button("LayoutOnFoot", (-160, -445), "ShowWalking", "layout.onFoot", size=(300, 90)),
        layout_button("LayoutDriving", (160, -445), "ShowDriving", "layout.driving", size=(300, 90)),
    ], active=False)


def pause_canvas():
    """Above the HUD and the shop, below the advertisements."""
    return rect("PauseCanvas", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "Canvas", "sortingOrder": 50},
        {"type": "PauseMenu", "_pausePanel": "@PausePanel", "_settingsPanel": "@SettingsPanel",
         "_layoutPanel": "@LayoutPanel", "_morePanel": "@MoreCanvas"}], [
        rect("PauseSafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}],
             [pause_menu(), settings_panel(), layout_panel()]),
    ])


def subtitles():
    """The voice lines' subtitles, low in the middle between the joystick and the punch
    button on every screen shape (the bar spans the screen less 400 units at each side).
    Its box fits the line and keeps clear of the shown controls, so in the car a line
    wraps between the pedals; taps go through it."""
    # Its foot clears the advertisement banner's strip (70 units) at the bottom of the screen.
    return rect("SubtitleBar", (0, 0), (1, 0), (-800, 100), (0, 125), [{"type": "Subtitles", "_label": "@SubtitleText",
                                                                      "_box": "@SubtitleBox",
                                                                      "keepClearOf": [f"@{c}" for c, _ in MOVABLE_CONTROLS]}], [
        rect("SubtitleBox", (0, 0), (1, 1), (0, 0), (0, 0), [image("#000000a0")], [
            rect("SubtitleText", (0, 0), (1, 1), (-40, 0), (0, 0), [text("", 34, raycast=False)])])])


def pickup(name, position, weapon, color):
    return {"name": name, "position": position,
            "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.6},
                           {"type": "PickableWeapon", "weapon": weapon},
                           {"type": "ItemRotator", "rotateAngle": [0, 2, 0]}],
            "children": [{"name": name + "Mesh", "rotation": [0, 0, 60], "scale": [0.09, 0.36, 0.09],
                          "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": color}]}]}


MINIMAP_SIZE, FULL_MAP_SIZE = 300, 900


def map_point(x, z, size):
    """Where world (x, z) shows on a map `size` pixels wide, from its lower left corner."""
    return [round((x + MAP_HALF) / (2 * MAP_HALF) * size, 1), round((z + MAP_HALF) / (2 * MAP_HALF) * size, 1)]


def map_overlay(prefix, size, font):
    """The car, the hood names, the end point the markers are scaled to and the player's marker."""
    labels = [rect(f"{prefix}Label{name.replace(' ', '')}", (0, 0), (0, 0), (size / 3, font * 1.4),
                   map_point(*city.district_centre(i), size), [text(name, font, "#ffffff", raycast=False)])
              for i, name in enumerate(HOODS)]
    # The car moves, so the map's picture leaves it out and this mark, moved by the car's
    # MiniMap, shows it at its true size.
    metres = size / (2 * MAP_HALF)
    car_mark = rect(f"{prefix}Car", (0, 0), (0, 0), (round(CAR_SIZE[0] * metres, 1), round(CAR_SIZE[1] * metres, 1)),
                    (0, 0), [image(CAR_COLOUR + "ff")])
    return [car_mark] + labels + [
        rect(f"{prefix}2dEnd", (0, 0), (0, 0), (0, 0), (size, size), []),
        rect(f"{prefix}Marker", (0, 0), (0, 0), (size * 0.075 + 14, size * 0.075 + 14), (0, 0),
             [image("#ff5040ff", sprite="textures/map_arrow.png")]),
    ]


MAP_BORDER = 4


def frame(prefix, width, colour):
    """A border round the parent rectangle, as four strips that do not overlap: a
    see-through panel under an opaque picture would blend every pixel of the picture for
    nothing."""
    strip = lambda side, amin, amax, size, pivot: rect(prefix + side, amin, amax, size, (0, 0), [image(colour)],
                                                       pivot=pivot)
    return [strip("Top", (0, 1), (1, 1), (0, width), (0.5, 1)),
            strip("Bottom", (0, 0), (1, 0), (0, width), (0.5, 0)),
            strip("Left", (0, 0), (0, 1), (width, -2 * width), (0, 0.5)),
            strip("Right", (1, 0), (1, 1), (width, -2 * width), (1, 0.5))]


def minimap():
    """The city seen from above in the top-right corner: each hood in its holder's colour
    and pattern with its name, the waypoint's target and the player's marker; a tap opens
    it full size."""
    size = MINIMAP_SIZE
    corner = (0, 0)  # the panel's pivot: map positions are measured from its lower left
    panel = rect("MapPanel", (1, 1), (1, 1), (size, size), (-size - 30, -size - 30),
                 [{"type": "MinimapController", "miniMapCamera": "@MiniMapCamera", "mapFullSize": "@FullMap",
                   "openButton": "@OpenMapButton", "closeButton": "@CloseMapButton",
                   "fullSizeCameraDistance": MAP_HALF, "openDuration": 0.5, "ease": "OutQuad"}], [
        *frame("MapFrame", MAP_BORDER, "#000000c0"),
        rect("MapImage", (0, 0), (1, 1), (-2 * MAP_BORDER, -2 * MAP_BORDER), (0, 0),
             [{"type": "RawImage", "texture": "textures/minimap.json", "raycastTarget": False}]),
        rect("OpenMapButton", (0, 0), (1, 1), (0, 0), (0, 0),
             [image("#ffffff00", raycast=True), {"type": "Button"}] + CLICK),
        *map_overlay("Map", size, 15),
    ], pivot=corner)
    return panel


def full_map():
    size = FULL_MAP_SIZE
    return dict(rect("FullMap", (0.5, 0.5), (0.5, 0.5), (size, size), (0, 0),
                     [{"type": "RawImage", "texture": "textures/minimap.json", "raycastTarget": True}], [
        rect("FullMapArea", (0, 0), (1, 1), (0, 0), (0, 0), [], map_overlay("FullMap", size, 34), pivot=(0, 0)),
        rect("CloseMapButton", (1, 1), (1, 1), (120, 120), (-70, -70),
             [image("#202020e0", raycast=True), {"type": "Button"}] + CLICK,
             [rect("CloseMapLabel", (0, 0), (1, 1), (0, 0), (0, 0), [text("X", 60)])]),
    ]), scale=[0, 0, 1])


def map_target():
    """The waypoint's hood seen on the map: a yellow ring the guidance moves there."""
    return {"id": "MapTarget", "name": "MapTarget", "layer": MAP, "position": [0, MAP_HEIGHT + 1, 0],
            "children": [{"name": "Ring", "layer": MAP, "scale": [20, 0.1, 20],
                          "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#ffd200",
                                          "unlit": True}]},
                         {"name": "Hole", "layer": MAP, "position": [0, 0.2, 0], "scale": [14, 0.1, 14],
                          "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#101418",
                                          "unlit": True}]}]}


# Above the middle: under the capture's percentage, over the player's head; narrow enough
# to pass beside the minimap on a 4:3 screen.
BANNER_Y, BANNER_WIDTH = 230, 770


def banner():
    """News across the screen (a hood's name, a capture's start and end) and the first-run
    hint, above the player and clear of the buttons."""
    return [
        rect("Banner", (0.5, 0.5), (0.5, 0.5), (BANNER_WIDTH, 150), (0, BANNER_Y), [image("#101418c8")], [
            rect("BannerTitle", (0, 1), (1, 1), (0, 80), (0, -50), [text("", 64, "#ffd200", raycast=False)]),
            rect("BannerDetail", (0, 0), (1, 0), (0, 50), (0, 35), [text("", 30, raycast=False)]),
        ], active=False),
        # In the banner's place: the hint goes when the first capture starts, before any banner.
        rect("FirstRunHint", (0.5, 0.5), (0.5, 0.5), (BANNER_WIDTH, 80), (0, BANNER_Y), [image("#101418b0")], [
            rect("FirstRunHintText", (0, 0), (1, 1), (0, 0), (0, 0),
                 said("hud.firstRunHint", 34, raycast=False))]),
    ]


def player(x, z):
    model = {"id": "PlayerModel", "name": "PlayerModel",
             "components": [
                 {"type": "Animator", "controller": "animation/Player.json"},
                 {"type": "PlayerAttackAnimationsEvents",
                  "punchSounds": [f"sounds/punch{i}.wav" for i in (1, 2, 3)]},
                 {"type": "MovementSounds", "stepClips": [f"sounds/footstep{i}.wav" for i in (1, 2, 3, 4)]},
                 {"type": "AudioSource", "volume": 0.8},
             ],
             "children": [humanoid("Player", PLAYER_CREW[0], trousers="#1b3a6b", hair="#3a2414",
                                   shirt_material=pattern_material(PLAYER_CREW[1]),
                                   right_hand=[{"id": "WeaponHolder", "name": "WeaponHolder"}])]}
    return {
        "id": "Player", "name": "Player", "tag": "Player", "layer": PLAYER, "position": [x, KERB_HEIGHT + 0.05, z],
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
            {"type": "PlayerHealth_UI", "damageImage": "@BloodOverlay", "bloodSprites": BLOOD_SPRITES, "appearTime": 0.15,
             "appearEase": "OutQuad", "healthBarImage": "@HealthBar", "fillDuration": 0.3, "fillEase": "OutQuad",
             "deathScreen": "@DeathScreen", "restartButton": "@RestartButton", "deathScreenAppearTime": 0.6,
             "deathScreenAppearEase": "OutBack"},
            {"type": "PlayerBehaviour",
             "components": ["@Player#PlayerMovement", "@Player#PlayerInput", "@Player#PlayerAttack",
                            "@CameraPivot#PlayerLock"],
             "UICamera": None},
            {"type": "PlayerAnimator", "modelTransform": "@PlayerModel"},
            {"type": "MiniMap", "playerInMap": "@MapMarker", "map2dEnd": "@Map2dEnd",
             "playerInFullMap": "@FullMapMarker", "fullMap2dEnd": "@FullMap2dEnd",
             "map3dParent": "@MapOrigin", "map3dEnd": "@MapFarCorner"},
            *player_car_components(),
            {"type": "HitShake", "_camera": "@MainCamera"},
            {"type": "PlayerVoices", "spawnClip": "sounds/voice_spawn.wav",
             "afterSpawnClip": "sounds/voice_after_spawn.wav", "firstHoodCatchClip": "sounds/voice_first_hood.wav",
             "weaponBuyClip": "sounds/voice_first_weapon.wav"},
            {"type": "BlobShadow", "radius": 0.45},
        ],
        "children": [
            model,
            dict(particles("HealEffect", [0, 1, 0], False, "#60ff90ff", 0, 2, 0.3, 0.8, loop=False, burst=30),
                 id="HealEffect"),
            dict(particles("PunchSpark", [0, 1.3, 0.8], False, "#ffe080ff", 0, 4, 0.15, 0.3, loop=False, burst=14),
                 id="PunchSpark"),
        ],
    }


# The shop's stock: (template, name shown, what it adds). Prices live in the templates.
SHOP_WEAPONS = [("Pipe", "shop.pipe", "shop.pipeDamage"), ("Bat", "shop.bat", "shop.batDamage"),
                ("Sledgehammer", "shop.sledgehammer", "shop.sledgehammerDamage")]
ALLY_COST = 100
COIN = "#ffd24a"


def label_of(label, size):
    """A key of the game's words ("shop.buy") in the player's language, or a sign ("X") as it is."""
    return said(label, size) if "." in label else [text(label, size)]


def button(name, size, pos, label, colour, label_size=48, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return rect(name, amin, amax, size, pos, [image(colour, raycast=True), {"type": "Button"}] + CLICK,
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), label_of(label, label_size))])


def tutorial_arrow(name, pos, rotation=0, anchor=(0.5, 0.5)):
    """Pulses while shown; the tutorial shows it."""
    arrow = rect(name, anchor, anchor, (110, 110), pos,
                 [image("#ffffffff", sprite="textures/shop/arrow.png"),
                  {"type": "TutorialArrow", "minFade": 0.35, "maxFade": 1.0, "scaleDuration": 0.45,
                   "scaleEase": "InOutSine", "loopType": "Yoyo"}], active=False)
    arrow["rotation"] = [0, 0, rotation]
    return arrow


def shop_cell(kind, cell_id, title, detail, fields, extra_children=()):
    """One item: icon, name, what it gives, price and the buy button."""
    return rect(cell_id, (0.5, 0.5), (0.5, 0.5), (400, 520), (0, 0), [
        image("#2c3446ff"),
        dict({"type": kind, "costText": f"@{cell_id}Price", "buyButton": f"@{cell_id}Buy",
              "cellImage": f"@{cell_id}Icon", "notEnoughMoney": "@NotEnoughMoney",
              "costColor": COIN, "tooExpensiveColor": "#ff5a5a"}, **fields)], [
        rect(f"{cell_id}Icon", (0.5, 0.5), (0.5, 0.5), (220, 220), (0, 115), [image("#ffffffff")]),
        rect(f"{cell_id}Name", (0.5, 0.5), (0.5, 0.5), (380, 60), (0, -25), said(title, 44)),
        rect(f"{cell_id}Detail", (0.5, 0.5), (0.5, 0.5), (380, 44), (0, -72), said(detail, 30, "#aab3c5")),
        rect(f"{cell_id}Price", (0.5, 0.5), (0.5, 0.5), (380, 60), (0, -125), [text("", 50, COIN)]),
        button(f"{cell_id}Buy", (300, 86), (0, -205), "shop.buy", "#2d8f4ee0", 46),
    ] + list(extra_children))


def placed(cell, x):
    cell["components"][0]["anchoredPosition"] = [x, -70]
    return cell


def shop_window():
    """The shop: a window over the play screen with a weapons tab and an allies tab."""
    weapons = [placed(shop_cell("WeaponShopCell", f"{t}Cell", title, detail, {"weaponPrefab": t},
                                [tutorial_arrow("BuyWeaponArrow", (0, 332))] if i == 0 else []), (i - 1) * 440)
               for i, (t, title, detail) in enumerate(SHOP_WEAPONS)]
    ally = placed(shop_cell("AlliasShopCell", "AllyCell", "shop.ally", "shop.allyDetail",
                            {"alliasPrefab": "Ally", "itemIcon": "textures/shop/ally.png", "cost": ALLY_COST}), 0)
    return dict(rect("ShopWindow", (0.5, 0.5), (0.5, 0.5), (1400, 900), (0, 0), [image("#1d2230f2", raycast=True)], [
        rect("ShopTitle", (0, 1), (0, 1), (400, 90), (230, -60), said("hud.shop", 64, align="middle-left")),
        rect("ShopBalance", (1, 1), (1, 1), (300, 80), (-330, -60),
             [text("", 56, COIN, align="middle-right"), {"type": "PlayerMoney_UI", "moneyText": "@ShopBalance"}]),
        button("CloseShopButton", (110, 110), (-70, -70), "X", "#202020e0", 60, (1, 1), (1, 1)),
        button("WeaponsTabButton", (420, 90), (-230, 340), "shop.weapons", "#3d4a66ff"),
        button("AlliesTabButton", (420, 90), (230, 340), "shop.allies", "#3d4a66ff"),
        rect("WeaponsMenu", (0.5, 0.5), (0.5, 0.5), (1320, 600), (0, -40), [], weapons),
        dict(rect("AlliesMenu", (0.5, 0.5), (0.5, 0.5), (1320, 600), (0, -40), [], [ally]), scale=[0, 0, 1]),
        rect("NotEnoughMoney", (0.5, 0), (0.5, 0), (900, 70), (0, 50), said("shop.notEnoughMoney", 46, "#ff5a5a"),
             active=False),
    ]), scale=[0, 0, 1])


def shop():
    """The SHOP button, the shop window and the arrow that leads a new player to it, on a
    canvas above the HUD so that the window's buttons are never under the HUD's touch area."""
    return rect("ShopCanvas", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "Canvas", "sortingOrder": 10},
        {"type": "Shop_UI", "shopImage": "@ShopWindow", "openButton": "@ShopButton", "closeButton": "@CloseShopButton",
         "weaponsMenuButton": "@WeaponsTabButton", "alliasMenuButton": "@AlliesTabButton",
         "weaponsMenu": "@WeaponsMenu", "alliasMenu": "@AlliesMenu", "openDuration": 0.25, "openEase": "OutBack"}], [
        rect("ShopSafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}], [
            # Below the money label and clear of the car's GET OUT button.
            with_shortcut(button("ShopButton", (220, 96), (150, -290), "hud.shop", "#d4a017e8", 50, (0, 1), (0, 1)),
                          "Shop", "Tab", pad("y")),
            tutorial_arrow("ShopArrow", (335, -290), -90, (0, 1)),
            shop_window(),
        ]),
    ])


# The other games on the "More" panel's wall: (link handler, name, poster or None).
OTHER_GAMES = [("AnotherGameButtonOstrill", "OSTRILL", "ostrill"), ("AnotherGameButtonBrusk", "BRUSK", None),
               ("AnotherGameButtonTamsel", "TAMSEL", "tamsel"), ("AnotherGameButtonVorrin", "VORRIN", None),
               ("AnotherGameButtonGadrel", "GADREL", None), ("AnotherGameButtonLumbry", "LUMBRY", "lumbry"),
               ("AnotherGameButtonNostel", "NOSTEL", None), ("AnotherGameButtonPevrick", "PEVRICK", None)]
PROMOS = ["textures/shop/promo_lumbry.png", "textures/shop/promo_ostrill.png", "textures/shop/promo_tamsel.png"]


def call_button(name, size, pos, label, colour, target, method, arg=None, label_size=40, amin=(0.5, 0.5),
                amax=(0.5, 0.5), extra=()):
    """A button that calls `method` on `target` when pressed."""
    call = {"target": target, "method": method}
    if arg is not None:
        call["arg"] = arg
    return rect(name, amin, amax, size, pos,
                [image(colour, raycast=True), {"type": "Button", "onClick": [call]}] + CLICK + list(extra),
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), label_of(label, label_size))])


def outreach():
    """The handlers of every link and restart button, with the game's link file."""
    return {"id": "Outreach", "name": "Outreach", "components": [{"type": "Restart", "links": "data/links.json"}]}


def other_games_wall():
    """Two rows of the studio's other games, and the cross-promotion poster that cycles."""
    cells = [call_button(f"{handler}Cell", (250, 90), (-230 + (i % 4) * 265, 40 - (i // 4) * 105), title,
                         "#3d4a66ff", "@Outreach", handler, label_size=34)
             for i, (handler, title, _) in enumerate(OTHER_GAMES)]
    poster = rect("CrossShowPoster", (0.5, 0.5), (0.5, 0.5), (230, 230), (-540, -5),
                  [image("#ffffffff", sprite=PROMOS[0], raycast=True),
                   {"type": "CrossShow", "_promos": PROMOS},
                   {"type": "Button", "onClick": [{"target": "@Outreach", "method": "AnotherGameButton"}]}])
    return rect("OtherGamesWall", (0.5, 0.5), (0.5, 0.5), (1320, 300), (0, -60), [], [
        rect("OtherGamesTitle", (0.5, 1), (0.5, 1), (900, 50), (140, -5), said("more.otherGames", 36, "#aab3c5")),
        poster, *cells,
        call_button("AllGamesButton", (520, 80), (160, -170), "more.allGames", "#2c3446ff", "@Outreach",
                    "AnotherGameButtonAll", label_size=34),
    ])


def more_panel():
    """The "More" window reached from the HUD: rate the game, the studio's channels, the
    other games' wall and the restart button."""
    links = [("RateButton", "more.rate", "ReviewButton", "#d4a017e8"),
             ("TelegramButton", "TELEGRAM", "TelegramLink", "#2e7fb8ff"),
             ("DiscordButton", "DISCORD", "DiscordLink", "#5865a8ff")]
    return rect("MoreCanvas", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "Canvas", "sortingOrder": 11},
        {"type": "MorePanel", "panel": "@MoreWindow"}], [
        rect("MoreSafeArea", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "SafeZone"}], [
            call_button("MoreButton", (220, 96), (150, -400), "pause.more", "#3d4a66e8", "@MoreCanvas", "Open",
                        label_size=50, amin=(0, 1), amax=(0, 1)),
            # Under MORE, clear of the player in the middle of the view.
            rect("PromoButtonSlot", (0, 1), (0, 1), (0, 0), (290, -530), [], [
                call_button("PromoButton", (520, 100), (0, 0), "PLAY LUMBRY", "#d4a017e8", "@Outreach",
                            "AnotherGameButton", label_size=44)]),
            rect("MoreWindow", (0.5, 0.5), (0.5, 0.5), (1400, 900), (0, 0), [image("#1d2230f2", raycast=True)], [
                rect("MoreTitle", (0, 1), (0, 1), (400, 90), (230, -60), said("pause.more", 64, align="middle-left")),
                call_button("CloseMoreButton", (110, 110), (-70, -70), "X", "#202020e0", "@MoreCanvas", "Close",
                            label_size=60, amin=(1, 1), amax=(1, 1)),
                *[call_button(name, (400, 100), (-440 + i * 440, 250), label, colour, "@Outreach", handler)
                  for i, (name, label, handler, colour) in enumerate(links)],
                other_games_wall(),
                call_button("RestartAppButton", (560, 100), (0, -350), "more.restart", "#c0392bd0",
                            "@Outreach", "RestartApplication"),
                rect("RestartAppNote", (0.5, 0.5), (0.5, 0.5), (1200, 50), (0, -425),
                     said("more.restartNote", 30, "#aab3c5")),
            ]),
        ]),
    ])


def promo_stand(start):
    """A poster stand in the street by the start; its button shows while the player is near."""
    x, z = start[0] - 6, start[1] + 6
    return {"name": "PromoStand", "position": [x, 0, z], "components": [
        {"type": "PromoRayCasy", "_button": "@PromoButton", "_playerTransform": "@Player", "_distance": 4}],
        "children": [board("PromoStandPost", [0, 1.2, 0], [0.2, 2.4, 0.2], "#202020"),
                     board("PromoStandBoard", [0, 2.6, 0], [2.2, 1.3, 0.12], "#d4a017")]}


def board(name, position, scale, color):
    """A box to look at, without a collider: the stand never changes where anyone can walk."""
    return {"name": name, "position": position, "scale": scale, "layer": DEFAULT,
            "components": [{"type": "MeshRenderer", "mesh": "box", "color": color}]}


def tutorial():
    return {"name": "Tutorial", "components": [
        {"type": "PlayerTutorial", "firstHoodCatchReward": 50, "shopArrow": "@ShopArrow",
         "buyBatArrow": "@BuyWeaponArrow"}]}


def allies_controller():
    """The registry of the allies the shop spawns; it keeps their stored count in step."""
    return {"name": "Allies", "components": [{"type": "AlliasController"}]}


# The drivable car: 4.2 x 1.8 m, 350 kg on four ray-cast wheels. Its root rests at road
# level; the wheels hang from mounts 0.46 m up and settle about 0.1 m into their springs.
CAR_COLOUR, CAR_STRIPE = "#1b3a6b", "#e0e0e0"  # the player's trousers and shirt
WHEEL_RADIUS = 0.34
WHEEL_MOUNTS = {"FrontLeft": (-0.8, 1.35), "FrontRight": (0.8, 1.35), "RearLeft": (-0.8, -1.35),
                "RearRight": (0.8, -1.35)}
CAR_KEYS = {"Throttle": ["W", "Up", "Gamepad righttrigger", "Gamepad lefty-"],
            "Reverse": ["S", "Down", "Gamepad lefttrigger", "Gamepad lefty+"],
            "TurnLeft": ["A", "Left", "Gamepad leftx-", "Gamepad dpleft"],
            "TurnRight": ["D", "Right", "Gamepad leftx+", "Gamepad dpright"], "HandBrake": ["Space", "Gamepad x"]}


def car_part(name, position, scale, color, mesh="box", rotation=(0, 0, 0)):
    return {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}


def car_wheel(name):
    x, z = WHEEL_MOUNTS[name]
    collider = {"id": f"{name}Collider", "name": f"{name}Collider", "position": [x, 0.46, z],
                "components": [{"type": "WheelCollider", "radius": WHEEL_RADIUS, "mass": 20,
                                "suspensionDistance": 0.2, "suspensionSpring": 12000, "suspensionDamper": 1200,
                                "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5,
                                                     "asymptoteValue": 0.75, "stiffness": 1}}]}
    # The mesh object takes the wheel's pose (axle along its X); the tyre and a spoke hang
    # under it so that the spin shows.
    d = 2 * WHEEL_RADIUS
    mesh = {"id": f"{name}Mesh", "name": f"{name}Mesh", "position": [x, 0.34, z], "children": [
        car_part(f"{name}Tyre", (0, 0, 0), (d, 0.12, d), "#151515", mesh="cylinder", rotation=(0, 0, 90)),
        car_part(f"{name}Rim", (0.13 if x > 0 else -0.13, 0, 0), (0.4, 0.01, 0.4), "#9aa0a8", mesh="cylinder",
                 rotation=(0, 0, 90)),
        car_part(f"{name}Spoke", (0.14 if x > 0 else -0.14, 0, 0), (0.02, 0.5, 0.08), "#3a3d42"),
    ]}
    return collider, mesh


def car_effects(side, x):
    """Drift smoke and a skid mark at one rear wheel, just above the road."""
    smoke = dict(particles(f"{side}Smoke", [x, 0.15, -1.35], False, "#d8d8d8a0", 45, 1.2, 0.9, 1.4), id=f"{side}Smoke")
    smoke["components"][0].update({"endSize": 2.2, "shape": "sphere", "shapeRadius": 0.3})
    skid = {"id": f"{side}Skid", "name": f"{side}Skid", "position": [x, 0.02, -1.35],
            "components": [{"type": "TrailEmitter", "emitting": False, "time": 8, "width": 0.24,
                            "color": "#101010d0", "endColor": "#10101000", "minVertexDistance": 0.25,
                            "alignment": "local"}]}
    return [smoke, skid]


CAR_SIZE = (1.8, 4.2)  # the body's width and length


def on_layer(o, layer):
    """Puts what an object and its children draw on a layer; colliders keep theirs."""
    drawn = {"MeshRenderer", "ParticleSystem", "TrailEmitter"}
    if any(c["type"] in drawn for c in o.get("components", [])):
        o["layer"] = layer
    for child in o.get("children", []):
        on_layer(child, layer)
    return o


def car(x, z):
    wheels = [car_wheel(name) for name in WHEEL_MOUNTS]
    body = [
        car_part("CarBody", (0, 0.65, 0), (CAR_SIZE[0], 0.6, CAR_SIZE[1]), CAR_COLOUR),
        car_part("CarStripe", (0, 0.96, 0.05), (0.4, 0.02, 4.1), CAR_STRIPE),
        car_part("CarCabin", (0, 1.22, -0.25), (1.6, 0.55, 2.2), "#2c3440"),
        car_part("CarRoof", (0, 1.51, -0.25), (1.5, 0.04, 2.0), CAR_COLOUR),
        car_part("HeadlightL", (-0.6, 0.75, 2.1), (0.4, 0.16, 0.04), "#fff6d8"),
        car_part("HeadlightR", (0.6, 0.75, 2.1), (0.4, 0.16, 0.04), "#fff6d8"),
        car_part("TaillightL", (-0.65, 0.78, -2.1), (0.35, 0.14, 0.04), "#d01818"),
        car_part("TaillightR", (0.65, 0.78, -2.1), (0.35, 0.14, 0.04), "#d01818"),
    ]
    return on_layer({
        "id": "Car", "name": "Car", "position": [x, 0.02, z],
        "components": [
            {"type": "Rigidbody", "mass": 350, "angularDrag": 0.5},
            {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.8, 0.7, 4.2]},
            {"type": "BoxCollider", "center": [0, 1.22, -0.25], "size": [1.6, 0.55, 2.2]},
            {"type": "RavoltCarController", "OnOutFromCarPosition": "@CarExitPoint", "CameraPosition": [0, 2.6, 7.5],
             "bodyMassCenter": [0, 0.45, 0],
             "frontLeftMesh": "@FrontLeftMesh", "frontLeftCollider": "@FrontLeftCollider",
             "frontRightMesh": "@FrontRightMesh", "frontRightCollider": "@FrontRightCollider",
             "rearLeftMesh": "@RearLeftMesh", "rearLeftCollider": "@RearLeftCollider",
             "rearRightMesh": "@RearRightMesh", "rearRightCollider": "@RearRightCollider",
             "useEffects": True, "RLWParticleSystem": "@RearLeftSmoke", "RRWParticleSystem": "@RearRightSmoke",
             "RLWTireSkid": "@RearLeftSkid", "RRWTireSkid": "@RearRightSkid",
             "useUI": True, "carSpeedText": "@CarSpeed",
             "useSounds": True, "carEngineSound": "@CarEngine", "tireScreechSound": "@CarTires",
             "useTouchControls": True},
        ],
        "children": body + [w[0] for w in wheels] + [w[1] for w in wheels] + car_effects("RearLeft", -0.8) +
        car_effects("RearRight", 0.8) + [
            {"id": "CarExitPoint", "name": "CarExitPoint", "position": [-2.2, 0.05, 0.3]},
            {"id": "CarEngine", "name": "CarEngine", "position": [0, 0.7, 1.5],
             "components": [{"type": "AudioSource", "clip": "sounds/engine_loop.wav", "loop": True,
                             "playOnAwake": True, "volume": 0.55, "pitch": 0.8, "spatialBlend": 1}]},
            {"id": "CarTires", "name": "CarTires", "position": [0, 0.2, -1.0],
             "components": [{"type": "AudioSource", "clip": "sounds/tire_screech.wav", "loop": True,
                             "playOnAwake": False, "volume": 0.7, "spatialBlend": 1}]},
        ],
    }, MOVING)


def marked_on_map(vehicle):
    """The car's marks on both maps follow it, as the player's do him."""
    vehicle["components"].append(
        {"type": "MiniMap", "playerInMap": "@MapCar", "map2dEnd": "@Map2dEnd", "playerInFullMap": "@FullMapCar",
         "fullMap2dEnd": "@FullMap2dEnd", "map3dParent": "@MapOrigin", "map3dEnd": "@MapFarCorner"})
    return vehicle


def player_car_components():
    return [
        {"type": "PlayerCarDetector", "_car": "@Car"},
        {"type": "PlayerCar"},
        {"type": "PlayerUI_CarControls", "carControlsObject": "@CarControls", "carEnterButton": "@CarEnterButton",
         "carExitButton": "@CarExitButton", "ThrottleButton": "@Throttle", "ReverseButton": "@Reverse",
         "TurnLeftButton": "@TurnLeft", "TurnRightButton": "@TurnRight", "HandBrakeButton": "@HandBrake"},
    ]


def camera_switch():
    return {"type": "PlayerCameraController", "cmVCam": "@CameraRig", "cameraOffset": [0.6, 0.8, 5.0],
            "playerCameraTarget": "@CameraYOffset"}


def pedal(name, anchor, size, pos, label, color):
    """A hold-to-act driving button: held while a pointer is down on it, or one of its keys."""
    calls = lambda method: [{"target": f"@{name}", "method": method}]
    return rect(name, anchor, anchor, size, pos,
                [image(color, raycast=True),
                 {"type": "PointerTrigger", "onPointerDown": calls("ButtonDown"), "onPointerUp": calls("ButtonUp")},
                 {"type": "RavoltTouchInput", "changeScaleOnPressed": True, "keys": CAR_KEYS[name]}],
                [rect(name + "Label", (0, 0), (1, 1), (0, 0), (0, 0), label_of(label, 44))])


def car_controls_panel():
    return rect("CarControls", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        pedal("TurnLeft", (0, 0), (220, 220), (170, 180), "<", "#ffffff40"),
        pedal("TurnRight", (0, 0), (220, 220), (430, 180), ">", "#ffffff40"),
        pedal("Throttle", (1, 0), (200, 280), (-160, 200), "hud.gas", "#2d8f4ed0"),
        pedal("Reverse", (1, 0), (200, 200), (-390, 160), "hud.reverse", "#c0392bd0"),
        # Above REV: in the bottom row it met the speed on a 4:3 screen.
        pedal("HandBrake", (1, 0), (220, 150), (-390, 370), "hud.drift", "#d08a20d0"),
        # Above the subtitles, under the car.
        rect("CarSpeedBg", (0.5, 0), (0.5, 0), (300, 150), (0, 255), [image("#000000a0")], [
            rect("CarSpeed", (0, 0.3), (1, 1), (0, 0), (0, 0), [text("0", 84)]),
            rect("CarSpeedUnit", (0, 0), (1, 0.35), (0, 0), (0, 0), said("hud.kmh", 32, "#c8c8c8")),
        ]),
    ], active=False)


def car_buttons():
    """The driving panel and the two buttons that get the player into and out of the car."""
    return [
        car_controls_panel(),
        rect("CarEnterButton", (1, 0), (1, 0), (260, 110), (-220, 600),
             [image("#1b3a6be0", raycast=True), {"type": "Button"}] + CLICK + [shortcut("CarEnter", "F", pad("a"))],
             [rect("CarEnterLabel", (0, 0), (1, 1), (0, 0), (0, 0), said("hud.getIn", 46)), prompt("CarEnter")],
             active=False),
        # Where GET IN was, with the same key: top left it covered the wallet.
        rect("CarExitButton", (1, 0), (1, 0), (260, 110), (-220, 600),
             [image("#1b3a6be0", raycast=True), {"type": "Button"}] + CLICK + [shortcut("CarExit", "F", pad("b"))],
             [rect("CarExitLabel", (0, 0), (1, 1), (0, 0), (0, 0), said("hud.getOut", 42)), prompt("CarExit")],
             active=False),
    ]


# The rig looks at a point this far above the pivot at chest height, so the player stands
# in the lower middle of the view: clear of the subtitles and the bottom buttons below and
# of the banner above, on every screen shape.
LOOK_AT = [0, 0.1, 0]
# Local heights of the camera on its mount that the vertical look may reach, and of the
# pivot's offset that a vertical drag tweens, metres. Both shift the player up or down
# the view, so they stay small enough to keep that framing.
LOOK_RANGE = [-0.25, 0.25]
DRAG_OFFSET_RANGE = [-0.15, 0.15]


def camera_mount(start):
    """The rig moves the mount; the camera rides it, so the vertical look can raise and
    lower the camera without the rig undoing it."""
    return {"id": "CameraRig", "name": "CameraRig", "position": [start[0], 4, start[1] - 6],
            "components": [{"type": "CameraRig", "follow": "@CameraYOffset", "lookAt": "@CameraYOffset",
                            "camera": "@MainCamera", "mount": "@CameraRig", "shoulderOffset": [0.6, 0.8, 5.0],
                            "lookAtOffset": LOOK_AT,
                            "positionDamping": 0.08, "rotationDamping": 0.05},
                           camera_switch()],
            "children": [{"id": "MainCamera", "name": "Main Camera", "tag": "MainCamera",
                          "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 400,
                                          "cullingMask": SHOWN_CAMERAS},
                                         {"type": "AudioListener"}]}]}


def scene():
    objects = [
        {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 1.1}]},
        {"name": "Installer", "components": [{"type": "PlayerComponentsInstaller", "playerMovement": "@Player",
                                                     "weaponInventory": "@Player", "playerMoney": "@Player#PlayerMoney",
                                                     "carControls": "@Player#PlayerUI_CarControls"}]},
        income(),
        service_language(),
        ad_components(),
    ]
    objects += city.layout(HOODS)
    hoods = [hood(name, *city.district_centre(i)) for i, name in enumerate(HOODS)]

    start = (-PITCH / 2, -PITCH / 2)
    objects.append(player(*start))
    objects.append(marked_on_map(car(start[0] + 3.5, start[1] + 4)))  # in reach: the GET IN button shows at once
    objects.append(pickup("BatPickup", [start[0], 1.1, start[1] + 9], "Bat", "#8b5a2b"))
    objects.append(pickup("PipePickup", [start[0] + 9, 1.1, start[1]], "Pipe", "#8a9099"))
    objects.append(promo_stand(start))
    objects += [
        {"id": "CameraRoot", "name": "CameraRoot", "position": [start[0], 1.5, start[1]],
         "components": [{"type": "FollowPosition", "target": "@Player", "offset": [0, 1.5, 0]},
                        {"type": "PlayerLook", "_player": "@Player", "cameraYLookRange": LOOK_RANGE}],
         "children": [{"id": "CameraPivot", "name": "CameraPivot",
                       "components": [{"type": "PlayerLock", "playerBody": "@CameraRoot",
                                       "playerCameraYOffset": "@CameraYOffset", "sensitivity": 2.5,
                                       "yOffset": DRAG_OFFSET_RANGE, "duration": 0.25, "fixedTouchField": "@TouchField"}],
                       "children": [{"id": "CameraYOffset", "name": "CameraYOffset"}]}]},
        camera_mount(start),
        {"id": "Hoods", "name": "Hoods",
         "components": [{"type": "HoodsController", "_hoodUIController": "@Hoods"},
                        {"type": "WaypointsController", "WaypointMarker": "@WaypointMarker",
                         "mapTarget": "@MapTarget"},
                        {"type": "HoodBanner", "banner": "@Banner", "title": "@BannerTitle",
                         "detail": "@BannerDetail", "firstRunHint": "@FirstRunHint", "hoods": "@Hoods"},
                        {"type": "HoodUIController", "hoodCountText": "@HoodCount",
                         "currentHoodCatchPercents": "@ProgressPercent", "currentHoodCatchSliderBg": "@ProgressBg",
                         "currentHoodCatchSlider": "@ProgressBar"}],
         "children": hoods},
        {"id": "MapOrigin", "name": "MapOrigin", "position": [-MAP_HALF, 0, -MAP_HALF]},
        {"id": "MapFarCorner", "name": "MapFarCorner", "position": [MAP_HALF, 0, MAP_HALF]},
        map_target(),
        {"id": "MiniMapCamera", "name": "MiniMapCamera", "position": [0, 150, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": MAP_HALF, "depth": -1,
                         "targetTexture": "textures/minimap.json", "clearColor": "#303438", "fog": False,
                         "cullingMask": SHOWN_ON_MAP, "farClipPlane": 400},
                        # The whole city seen from above costs a good share of a frame in
                        # software GL, and it stands still: drawn again only when a hood
                        # changes hands or the waypoint's ring moves.
                        {"type": "MapPicture", "miniMapCamera": "@MiniMapCamera",
                         "watched": [f"@{name.replace(' ', '')}{side}" for name in HOODS for side in ("Gang", "Crew")]
                         + ["@MapTarget"]}]},
        {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "sounds/music_calm.ogg", "loop": True, "playOnAwake": True,
             "volume": 0.45, "music": True},
            {"type": "BackgroundMusic", "calmBg": "sounds/music_calm.ogg", "shopBg": "sounds/music_shop.ogg",
             "fightBG": "sounds/music_fight.ogg"}]},
        {"id": "RainFx", "name": "RainFx", "layer": MOVING, "position": [0, 30, 0], "components": [
            {"type": "ParticleSystem", "shape": "box", "shapeSize": [90, 1, 90], "emissionRate": 500,
             "startSpeed": 0, "startSize": 0.08, "startLifetime": 2.5, "gravityModifier": 1.5,
             "simulationSpeed": 0, "startColor": "#b8c8ffa0", "endColor": "#b8c8ff40"},
            {"type": "FollowPosition", "target": "@Player", "offset": [0, 30, 0]},
            {"type": "RideFollower"},
            {"type": "Rain", "_rain": "@RainFx"}]},
        hud(),
        allies_controller(),
        shop(),
        roulette_canvas(),
        pause_canvas(),
        tutorial(),
        {"name": "Review", "components": [{"type": "Review"}]},
        outreach(),
        more_panel(),
    ]
    return {
        "name": "Play",
        "settings": {
            # Allies walk beside the player in streets barely wide enough for one: they
            # pass through the player's body rather than wedge it.
            "physics": {"gravity": [0, -9.81, 0], "queriesHitTriggers": False,
                        "ignoredLayerPairs": [[ALLY, PLAYER]]},
            "navigation": {"agentRadius": 0.35, "agentHeight": 1.8, "agentMaxClimb": 0.4, "cellSize": 0.25},
            "render": {"ambientColor": "#7a8494", "ambientGroundColor": "#5a5650", "clearColor": "#9db7d0",
                       "skyZenith": "#5b8fd0", "skyHorizon": "#c9d8e4", "fog": "linear", "fogStart": 70,
                       "fogEnd": 280, "shadowDistance": 40, "detailDistance": 110},
        },
        "objects": objects,
    }


def main():
    write_objects_json("scenes/Play.json", scene())


if __name__ == "__main__":
    main()
