"""The city's layout for the play scene: nine districts on a 3 x 3 grid, each a raised
block with pavements and kerbs, buildings round a central plaza, and streets between
them with lane markings, crossings, lamps, trees, benches, bins and parked cars; a
brick wall round the edge and a skyline of towers beyond it.

Everything here is scenery: static renderers the engine merges at load. Colliders sit
where a player would bump into something (buildings, cars, lamp posts, tree trunks,
benches), on the layers the game expects, and props stay at the kerb or against the
walls so the walking paths between the hoods stay open for the navigation mesh."""
import math
import random

from layers import DEFAULT, FENCE, OBSTACLE

DISTRICT = 50.0            # side of a district's building block, metres
PAVEMENT = 3.0             # pavement round each block
CARRIAGEWAY = 12.0         # kerb to kerb: two lanes and a parking strip on each side
STREET = 2 * PAVEMENT + CARRIAGEWAY
PITCH = DISTRICT + STREET  # centre to centre of neighbouring districts
SLAB = DISTRICT + 2 * PAVEMENT
KERB_HEIGHT = 0.12         # top of the pavements and plazas above the road
PLAZA = 26.0               # side of a hood's plaza (its capture zone)
STOREY = 3.2
GROUND_FLOOR = 4.0
STREET_LINES = [k * PITCH for k in (-1.5, -0.5, 0.5, 1.5)]  # centre lines, both ways
EDGE = 1.5 * PITCH + CARRIAGEWAY / 2 + PAVEMENT  # outer edge of the outer pavements
WALL = EDGE + 0.5
PAVEMENT_TINT = "#b4b0a8"  # the slabs' picture is light; in full sun they read as concrete


def mat(name):
    return f"materials/{name}.json"


def box(name, position, scale, material=None, color=None, tint=None, rotation=None, mesh="box"):
    renderer = {"type": "MeshRenderer", "mesh": mesh, "static": True}
    if material:
        renderer["material"] = mat(material)
    if color:
        renderer["color"] = color
    if tint:
        renderer["tint"] = tint
    o = {"name": name, "position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale],
         "components": [renderer]}
    if rotation:
        o["rotation"] = rotation
    return o


def solid(name, position, size, layer, children, centre=None, rotation=None):
    """A parent with one box collider round its visible children."""
    o = {"name": name, "position": [round(v, 3) for v in position], "layer": layer,
         "components": [{"type": "BoxCollider", "center": [round(v, 3) for v in (centre or [0, size[1] / 2, 0])],
                         "size": [round(v, 3) for v in size]}],
         "children": children}
    if rotation:
        o["rotation"] = rotation
    return o


# Building styles: upper façade, ground floor, trim tint. Districts pick from their own list.
STYLES = {
    "brick": ("facade_brick", "shop_front", "#e8e0d2"),
    "redbrick": ("facade_redbrick", "shop_garage", "#d8cfc2"),
    "stock": ("facade_stock", "shop_front_blue", "#efe6d6"),
    "plaster": ("facade_plaster", "shop_front", "#f4efe6"),
    "concrete": ("facade_concrete", "shop_lobby", "#c9c6c0"),
    "glass": ("facade_glass", "shop_lobby", "#b8c0c8"),
    "warehouse": ("facade_redbrick", "shop_garage", "#a09888"),
}
PLASTER_TINTS = ["#ffffff", "#f6e3c6", "#e3efe9", "#f3d9d0", "#e6e2f2", "#fff2c4"]

# Per district: the styles of its buildings and its storey range (the skyline's shape).
DISTRICTS = {
    "Docks": (["warehouse", "redbrick", "concrete"], (2, 4)),
    "Market": (["plaster", "brick", "stock"], (2, 5)),
    "Heights": (["glass", "concrete", "glass"], (7, 12)),
    "Foundry": (["warehouse", "concrete", "redbrick"], (2, 5)),
    "Old Town": (["stock", "plaster", "brick"], (3, 5)),
    "Riverside": (["plaster", "glass", "stock"], (3, 7)),
    "Railyard": (["redbrick", "warehouse", "concrete"], (2, 4)),
    "Gardens": (["plaster", "stock", "plaster"], (2, 4)),
    "Harbor": (["brick", "glass", "concrete"], (4, 8)),
}


def building(name, x, z, width, depth, floors, style, rng, base=KERB_HEIGHT):
    """Ground floor with doors and shop windows, storeys above, a ledge between them,
    a cornice and a flat roof with a few rooftop boxes."""
    facade, ground, trim = STYLES[style]
    tint = rng.choice(PLASTER_TINTS) if style == "plaster" else None
    body = floors * STOREY
    height = GROUND_FLOOR + body
    parts = [
        box(f"{name}Ground", [0, GROUND_FLOOR / 2, 0], [width, GROUND_FLOOR, depth], ground),
        box(f"{name}Body", [0, GROUND_FLOOR + body / 2, 0], [width, body, depth], facade, tint=tint),
        box(f"{name}Ledge", [0, GROUND_FLOOR, 0], [width + 0.3, 0.3, depth + 0.3], "trim", tint=trim),
        box(f"{name}Cornice", [0, height + 0.3, 0], [width + 0.5, 0.6, depth + 0.5], "trim", tint=trim),
        box(f"{name}Roof", [0, height + 0.61, 0], [width - 0.6, 0.02, depth - 0.6], "roof"),
    ]
    for k in range(rng.randint(0, 2)):
        w, d, h = rng.uniform(1.5, 3.5), rng.uniform(1.5, 3.5), rng.uniform(1.0, 2.5)
        px, pz = rng.uniform(-width / 2 + 2, width / 2 - 2), rng.uniform(-depth / 2 + 2, depth / 2 - 2)
        parts.append(box(f"{name}Plant{k}", [px, height + 0.6 + h / 2, pz], [w, h, d], "trim", tint="#9a9690"))
    return solid(name, [x, base, z], [width, height + 0.6, depth], OBSTACLE, parts)


def district_buildings(hood, cx, cz, rng):
    """Four 12 m corner blocks and eight 6 m side blocks round the plaza, leaving an 8 m
    entrance in the middle of each side and 3 m alleys beside the corners."""
    styles, (low, high) = DISTRICTS[hood]
    prefix = hood.replace(" ", "")
    out = []
    ring = (PLAZA / 2 + DISTRICT / 2) / 2  # centre line of the building ring
    deep = DISTRICT / 2 - PLAZA / 2
    n = 0
    for sx in (-1, 1):
        for sz in (-1, 1):
            out.append(building(f"{prefix}Block{n}", cx + sx * ring, cz + sz * ring, deep, deep,
                                rng.randint(low + 1, high + 1), rng.choice(styles), rng))
            n += 1
    for axis in ("x", "z"):
        for side in (-1, 1):
            for along in (-1, 1):
                floors = rng.randint(low, high)
                if axis == "x":
                    out.append(building(f"{prefix}Block{n}", cx + side * ring, cz + along * 7, deep, 6, floors,
                                        rng.choice(styles), rng))
                else:
                    out.append(building(f"{prefix}Block{n}", cx + along * 7, cz + side * ring, 6, deep, floors,
                                        rng.choice(styles), rng))
                n += 1
    return out


def district_block(hood, cx, cz):
    """The raised block: pavement all round, kerb stones at its edge, one collider."""
    prefix = hood.replace(" ", "")
    inner = SLAB - 0.6
    parts = [box(f"{prefix}Pavement", [0, -KERB_HEIGHT / 2, 0], [inner, KERB_HEIGHT, inner], "pavement",
                 tint=PAVEMENT_TINT)]
    for k, (px, pz, sx, sz) in enumerate([(0, SLAB / 2 - 0.15, SLAB, 0.3), (0, -SLAB / 2 + 0.15, SLAB, 0.3),
                                          (SLAB / 2 - 0.15, 0, 0.3, inner), (-SLAB / 2 + 0.15, 0, 0.3, inner)]):
        parts.append(box(f"{prefix}Kerb{k}", [px, -KERB_HEIGHT / 2, pz], [sx, KERB_HEIGHT, sz], "kerb"))
    return solid(f"{prefix}Street", [cx, KERB_HEIGHT, cz], [SLAB, KERB_HEIGHT, SLAB], DEFAULT, parts,
                 centre=[0, -KERB_HEIGHT / 2, 0])


def lamp(name, x, z, facing):
    """A lamp post at the kerb; its arm reaches over the road (`facing`: unit x, z)."""
    fx, fz = facing
    parts = [
        box(f"{name}Pole", [0, 2.3, 0], [0.16, 2.3, 0.16], color="#2b2f33", mesh="cylinder"),
        box(f"{name}Base", [0, 0.3, 0], [0.3, 0.3, 0.3], color="#2b2f33", mesh="cylinder"),
        box(f"{name}Arm", [fx * 0.6, 4.55, fz * 0.6], [0.1 + abs(fx) * 1.2, 0.08, 0.1 + abs(fz) * 1.2],
            color="#2b2f33"),
        {"name": f"{name}Head", "position": [fx * 1.2, 4.42, fz * 1.2], "scale": [0.5, 0.18, 0.5],
         "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#fff1c2", "unlit": True, "static": True}]},
    ]
    return solid(name, [x, KERB_HEIGHT, z], [0.3, 4.6, 0.3], FENCE, parts)


def tree(name, x, z, rng):
    crown = rng.uniform(2.2, 3.2)
    green = rng.choice(["#4f8a3c", "#5e9a46", "#44803a", "#6a9a40"])
    parts = [
        box(f"{name}Pit", [0, 0.005, 0], [1.4, 0.01, 1.4], "grass"),
        box(f"{name}Trunk", [0, 1.3, 0], [0.26, 1.3, 0.26], color="#5b4030", mesh="cylinder"),
        box(f"{name}Crown", [0, 2.6 + crown * 0.4, 0], [crown, crown * 0.9, crown], "leaves", tint=green,
            mesh="sphere"),
        box(f"{name}Crown2", [crown * 0.2, 2.4 + crown * 0.7, -crown * 0.15], [crown * 0.7] * 3, "leaves",
            tint=green, mesh="sphere"),
    ]
    return solid(name, [x, KERB_HEIGHT, z], [0.3, 2.6, 0.3], FENCE, parts)


def bench(name, x, z, yaw):
    parts = [
        box(f"{name}Seat", [0, 0.45, 0], [1.8, 0.08, 0.5], "wood"),
        box(f"{name}Back", [0, 0.8, -0.22], [1.8, 0.4, 0.06], "wood"),
        box(f"{name}LegL", [-0.75, 0.22, 0], [0.08, 0.44, 0.45], color="#2b2f33"),
        box(f"{name}LegR", [0.75, 0.22, 0], [0.08, 0.44, 0.45], color="#2b2f33"),
    ]
    return solid(name, [x, KERB_HEIGHT, z], [1.8, 1.0, 0.55], FENCE, parts, rotation=[0, yaw, 0])


def bin_(name, x, z):
    parts = [box(f"{name}Body", [0, 0.45, 0], [0.5, 0.45, 0.5], color="#2f5d3a", mesh="cylinder"),
             box(f"{name}Lid", [0, 0.93, 0], [0.56, 0.04, 0.56], color="#22262a", mesh="cylinder")]
    return solid(name, [x, KERB_HEIGHT, z], [0.5, 0.95, 0.5], FENCE, parts)


CAR_COLOURS = ["#b0281f", "#1f4fa0", "#e8e8e8", "#2b2b2b", "#c9a227", "#3b7a4a", "#8a8f96", "#6a2a6a"]


def parked_car(name, x, z, along_x, rng):
    """A parked car (4.2 x 1.8 m) with its nose along the street."""
    colour = rng.choice(CAR_COLOURS)
    parts = [
        box(f"{name}Body", [0, 0.6, 0], [1.8, 0.6, 4.2], color=colour),
        box(f"{name}Cabin", [0, 1.15, -0.2], [1.6, 0.55, 2.2], color="#2c3440"),
        box(f"{name}Roof", [0, 1.44, -0.2], [1.5, 0.04, 2.0], color=colour),
        box(f"{name}LightL", [-0.6, 0.7, 2.1], [0.35, 0.14, 0.04], color="#fff4d0"),
        box(f"{name}LightR", [0.6, 0.7, 2.1], [0.35, 0.14, 0.04], color="#fff4d0"),
    ]
    for k, (wx, wz) in enumerate([(-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35)]):
        parts.append(box(f"{name}Wheel{k}", [wx, 0.34, wz], [0.68, 0.12, 0.68], color="#151515", mesh="cylinder",
                         rotation=[0, 0, 90]))
    return solid(name, [x, 0, z], [1.8, 1.5, 4.2], OBSTACLE, parts, rotation=[0, 90 if along_x else 0, 0])


def pavement_props(hood, cx, cz, rng):
    """Lamps and trees at the kerb, a bench and a bin against a wall, on all four sides of a
    block, all in front of the corner buildings: the middle of each side, where the ways
    into the plaza and its alleys open, stays clear for walkers and cars alike."""
    prefix = hood.replace(" ", "")
    out = []
    kerb_line = SLAB / 2 - 0.7
    wall_line = DISTRICT / 2 + 0.5
    for side, (nx, nz) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1)]):
        def at(offset, along):
            # `offset` from the block centre outward, `along` the side.
            return (cx + nx * offset + nz * along, cz + nz * offset + nx * along)

        for k, along in enumerate((-23, -15, 15, 23)):
            x, z = at(kerb_line, along)
            out.append(lamp(f"{prefix}Lamp{side}_{k}", x, z, (nx, nz)))
        for k, along in enumerate((-19, 19)):
            x, z = at(kerb_line, along)
            out.append(tree(f"{prefix}Tree{side}_{k}", x, z, rng))
        yaw = {(1, 0): 90, (-1, 0): -90, (0, 1): 0, (0, -1): 180}[(nx, nz)]
        along = rng.choice((-19, 19))
        x, z = at(wall_line + 0.3, along)
        out.append(bench(f"{prefix}Bench{side}", x, z, yaw))
        x, z = at(wall_line, along + (1.6 if along < 0 else -1.6))
        out.append(bin_(f"{prefix}Bin{side}", x, z))
    return out


def streets(rng):
    """Carriageways between the intersections, a zebra crossing at each end, and parked
    cars in one parking strip of most stretches."""
    out = []
    half = CARRIAGEWAY / 2
    n = 0
    for line in STREET_LINES:
        for a, b in zip(STREET_LINES, STREET_LINES[1:]):
            start, end = a + half, b - half
            mid, length = (start + end) / 2, end - start
            for along_x in (True, False):
                pos = [mid, 0.006, line] if along_x else [line, 0.006, mid]
                scale = [length, 0.012, CARRIAGEWAY] if along_x else [CARRIAGEWAY, 0.012, length]
                out.append(box(f"Road{n}", pos, scale, "road_x" if along_x else "road_z"))
                for k, at in enumerate((start + 2.5, end - 2.5)):
                    cpos = [at, 0.013, line] if along_x else [line, 0.013, at]
                    cscale = [4, 0.012, CARRIAGEWAY] if along_x else [CARRIAGEWAY, 0.012, 4]
                    out.append(box(f"Crossing{n}_{k}", cpos, cscale, "crossing_x" if along_x else "crossing_z"))
                out += parked_cars(f"Car{n}_", line, start + 9, end - 9, along_x, rng)
                n += 1
    return out


def parked_cars(prefix, line, start, end, along_x, rng):
    # Always on the west or south kerb: the lane the player's car starts in stays clear.
    offset = line - (CARRIAGEWAY / 2 - 1.25)
    out = []
    at = start + rng.uniform(0, 6)
    k = 0
    while at < end:
        if rng.random() < 0.55:
            x, z = (at, offset) if along_x else (offset, at)
            out.append(parked_car(f"{prefix}{k}", x, z, along_x, rng))
            k += 1
        at += rng.uniform(6, 11)
    return out


def edge():
    """The outer pavement and a brick wall round the city."""
    out = []
    span = 2 * WALL + 1
    for k, (px, pz, sx, sz) in enumerate([(0, WALL, span, 1), (0, -WALL, span, 1), (WALL, 0, 1, span),
                                          (-WALL, 0, 1, span)]):
        out.append(solid(f"CityWall{k}", [px, 0, pz], [sx, 3.5, sz], OBSTACLE,
                         [box(f"CityWall{k}Bricks", [0, 1.75, 0], [sx, 3.5, sz], "facade_redbrick", tint="#b8a8a0"),
                          box(f"CityWall{k}Coping", [0, 3.55, 0], [sx + 0.2, 0.12, sz + 0.2], "trim")]))
    outer = EDGE - PAVEMENT / 2
    for k, (px, pz, sx, sz) in enumerate([(0, outer, 2 * EDGE, PAVEMENT), (0, -outer, 2 * EDGE, PAVEMENT),
                                          (outer, 0, PAVEMENT, 2 * EDGE - 2 * PAVEMENT),
                                          (-outer, 0, PAVEMENT, 2 * EDGE - 2 * PAVEMENT)]):
        out.append(solid(f"EdgePavement{k}", [px, KERB_HEIGHT, pz], [sx, KERB_HEIGHT, sz], DEFAULT,
                         [box(f"EdgePavement{k}Slabs", [0, -KERB_HEIGHT / 2, 0], [sx, KERB_HEIGHT, sz], "pavement",
                              tint=PAVEMENT_TINT)],
                         centre=[0, -KERB_HEIGHT / 2, 0]))
    return out


def skyline(rng):
    """Towers beyond the wall: out of reach, there to give the city a horizon."""
    out = []
    for k in range(44):
        angle = 2 * math.pi * k / 44 + rng.uniform(-0.05, 0.05)
        r = rng.uniform(150, 215)
        w, d = rng.choice([12, 18, 24]), rng.choice([12, 18, 24])
        floors = rng.randint(6, 26)
        style = rng.choice(["glass", "concrete", "brick", "glass", "stock"])
        out.append(building(f"Skyline{k}", r * math.cos(angle), r * math.sin(angle), w, d, floors, style, rng,
                            base=0.0))
    # No one reaches them: drop the colliders so physics and navigation ignore them.
    for b in out:
        b["components"] = []
        b["layer"] = DEFAULT
    return out


def ground():
    inside = 2 * EDGE
    return [
        {"name": "Ground", "position": [0, -0.5, 0], "scale": [inside + 4, 1, inside + 4], "layer": DEFAULT,
         "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                        {"type": "MeshRenderer", "mesh": "box", "material": mat("asphalt"), "static": True}]},
        box("Outskirts", [0, -0.52, 0], [560, 1, 560], "grass", tint="#9aa58a"),
    ]


def layout(hoods, seed=7):
    """Every scenery object of the city; `hoods` lists the hood names in grid order."""
    rng = random.Random(seed)
    objects = ground()
    for i, name in enumerate(hoods):
        cx, cz = district_centre(i)
        objects.append(district_block(name, cx, cz))
        objects += district_buildings(name, cx, cz, rng)
        objects += pavement_props(name, cx, cz, rng)
    objects += streets(rng)
    objects += edge()
    objects += skyline(rng)
    return objects


def district_centre(index):
    return (index % 3 - 1) * PITCH, (index // 3 - 1) * PITCH
