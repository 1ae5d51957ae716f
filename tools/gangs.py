"""Who holds which hood at the start: each hood's gang wears its colour and flies its
pattern (the pattern tells crews apart where colours look alike). A captured hood
takes the player's colour and pattern. Read by the scene and template generators."""

# hood name: (gang colour, pattern texture name)
GANGS = {
    "Docks": ("#2f6db5", "stripes"),
    "Market": ("#e08a1e", "checks"),
    "Heights": ("#8150b8", "diamonds"),
    "Foundry": ("#c0392b", "chevrons"),
    "Old Town": ("#8c6b3e", "cross"),
    "Riverside": ("#23a3a3", "bands"),
    "Railyard": ("#5d636b", "diagonal"),
    "Gardens": ("#3f9a3a", "dots"),
    "Harbor": ("#d35f9a", "rings"),
}
PLAYER = ("#f2c12e", "star")


def template_name(hood):
    """The enemy template whose members wear this hood's colours."""
    return "Enemy" + hood.replace(" ", "")


def pattern_material(pattern):
    return f"materials/pattern_{pattern}.json"
