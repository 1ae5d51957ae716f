"""Character rigs built from primitives: bones are empty objects that the animation
poses; each bone carries children with the visible meshes, offset so that the bone's
pivot sits at the joint. Bone names match the controllers in assets/animation.

Bodies are rounded (capsules and spheres), with hands, eyes, a nose and hair so a
figure reads as a person from the camera's distance. The shirt may carry a material
(a gang's pattern) under its colour, so crews differ in more than hue."""


def _mesh(name, mesh, position, scale, color, material=None, rotation=None):
    renderer = {"type": "MeshRenderer", "mesh": mesh, "color": color}
    if material:
        renderer = {"type": "MeshRenderer", "mesh": mesh, "material": material, "color": color}
    o = {"name": name, "position": position, "scale": scale, "components": [renderer]}
    if rotation:
        o["rotation"] = rotation
    return o


def _bone(name, position, children):
    return {"name": name, "position": position, "children": children}


def humanoid(prefix, shirt, skin="#d9a37a", trousers="#2d2f3a", bulk=1.0, right_hand=(), shirt_material=None,
             hair="#2b1d14", shoes="#1a1a1a"):
    """The bone tree Hips > Spine > (Head, ArmL > ForearmL, ArmR > ForearmR), Hips > legs.
    `right_hand` objects hang under ForearmR (a weapon holder)."""
    w = bulk

    def arm(side, x):
        forearm = [
            _mesh(f"{prefix}Forearm{side}Mesh", "capsule", [0, -0.14, 0], [0.095 * w, 0.15, 0.095 * w], skin),
            _mesh(f"{prefix}Hand{side}Mesh", "sphere", [0, -0.31, 0.01], [0.1 * w, 0.12, 0.1 * w], skin),
        ]
        return _bone(f"Arm{side}", [x * w, 0.45, 0], [
            _mesh(f"{prefix}Arm{side}Mesh", "capsule", [0, -0.14, 0], [0.13 * w, 0.17, 0.13 * w], shirt,
                  shirt_material),
            _bone(f"Forearm{side}", [0, -0.3, 0], forearm + (list(right_hand) if side == "R" else [])),
        ])

    def leg(side, x):
        return _bone(f"Leg{side}", [x * w, -0.05, 0], [
            _mesh(f"{prefix}Leg{side}Mesh", "capsule", [0, -0.22, 0], [0.15 * w, 0.24, 0.15 * w], trousers),
            _bone(f"Shin{side}", [0, -0.45, 0], [
                _mesh(f"{prefix}Shin{side}Mesh", "capsule", [0, -0.21, 0], [0.12 * w, 0.23, 0.12 * w], trousers),
                _mesh(f"{prefix}Foot{side}Mesh", "sphere", [0, -0.46, 0.06], [0.13 * w, 0.09, 0.27], shoes)]),
        ])

    head = _bone("Head", [0, 0.55, 0], [
        _mesh(f"{prefix}NeckMesh", "capsule", [0, -0.02, 0], [0.1, 0.06, 0.1], skin),
        _mesh(f"{prefix}HeadMesh", "sphere", [0, 0.13, 0], [0.24, 0.28, 0.25], skin),
        _mesh(f"{prefix}HairMesh", "sphere", [0, 0.2, -0.015], [0.255, 0.18, 0.26], hair),
        _mesh(f"{prefix}EyeLMesh", "sphere", [-0.05, 0.15, 0.112], [0.04, 0.045, 0.03], "#1c1c22"),
        _mesh(f"{prefix}EyeRMesh", "sphere", [0.05, 0.15, 0.112], [0.04, 0.045, 0.03], "#1c1c22"),
        _mesh(f"{prefix}NoseMesh", "sphere", [0, 0.11, 0.125], [0.04, 0.055, 0.05], skin),
    ])
    spine = _bone("Spine", [0, 0.05, 0], [
        # Turned so the middle of the shirt's picture sits on the back, where the camera
        # sees the player; the scale is turned with it.
        _mesh(f"{prefix}TorsoMesh", "capsule", [0, 0.26, 0], [0.27 * w, 0.27, 0.42 * w], shirt, shirt_material,
              rotation=[0, -90, 0]),
        head, arm("L", -0.26), arm("R", 0.26),
    ])
    return _bone("Hips", [0, 0.98, 0], [
        _mesh(f"{prefix}PelvisMesh", "sphere", [0, 0, 0], [0.37 * w, 0.24, 0.25 * w], trousers),
        spine, leg("L", -0.11), leg("R", 0.11)])
