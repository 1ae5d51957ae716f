"""Character rigs built from primitives: bones are empty objects that the animation
poses; each bone carries a child with the visible mesh, offset so that the bone's
pivot sits at the joint. Bone names match the controllers in assets/animation."""


def _mesh(name, mesh, position, scale, color):
    return {"name": name, "position": position, "scale": scale,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}


def _bone(name, position, children):
    return {"name": name, "position": position, "children": children}


def humanoid(prefix, shirt, skin="#d9a37a", trousers="#2d2f3a", bulk=1.0, right_hand=()):
    """The bone tree Hips > Spine > (Head, ArmL > ForearmL, ArmR > ForearmR), Hips > legs.
    `right_hand` objects hang under ForearmR (a weapon holder)."""
    w = bulk
    arm = lambda side, x: _bone(f"Arm{side}", [x * w, 0.45, 0], [
        _mesh(f"{prefix}Arm{side}Mesh", "capsule", [0, -0.15, 0], [0.12 * w, 0.17, 0.12 * w], shirt),
        _bone(f"Forearm{side}", [0, -0.3, 0], [
            _mesh(f"{prefix}Forearm{side}Mesh", "capsule", [0, -0.14, 0], [0.1 * w, 0.16, 0.1 * w], skin)]
            + (list(right_hand) if side == "R" else [])),
    ])
    leg = lambda side, x: _bone(f"Leg{side}", [x * w, -0.05, 0], [
        _mesh(f"{prefix}Leg{side}Mesh", "capsule", [0, -0.22, 0], [0.14 * w, 0.24, 0.14 * w], trousers),
        _bone(f"Shin{side}", [0, -0.45, 0], [
            _mesh(f"{prefix}Shin{side}Mesh", "capsule", [0, -0.22, 0], [0.12 * w, 0.24, 0.12 * w], trousers),
            _mesh(f"{prefix}Foot{side}Mesh", "box", [0, -0.45, 0.06], [0.12 * w, 0.06, 0.22], "#1a1a1a")]),
    ])
    spine = _bone("Spine", [0, 0.05, 0], [
        _mesh(f"{prefix}TorsoMesh", "box", [0, 0.25, 0], [0.42 * w, 0.5, 0.24 * w], shirt),
        _bone("Head", [0, 0.55, 0], [
            _mesh(f"{prefix}HeadMesh", "sphere", [0, 0.12, 0], [0.24, 0.26, 0.24], skin)]),
        arm("L", -0.27), arm("R", 0.27),
    ])
    return _bone("Hips", [0, 0.98, 0], [
        _mesh(f"{prefix}PelvisMesh", "box", [0, 0, 0], [0.36 * w, 0.16, 0.22 * w], trousers),
        spine, leg("L", -0.11), leg("R", 0.11)])
