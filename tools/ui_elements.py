"""Scene-file pieces of the HUD that more than one generator writes: a UI rectangle with
its components and children, an image, a text label (fixed, or in the player's language),
and the object that hands the engine's dialogs their words in the player's language."""


def rect(name, amin, amax, size, pos, comps, children=(), pivot=(0.5, 0.5), active=True):
    o = {"id": name, "name": name, "active": active,
         "components": [{"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
                         "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}] + comps}
    if children:
        o["children"] = list(children)
    return o


def image(color, raycast=False, **extra):
    return dict({"type": "Image", "color": color, "raycastTarget": raycast}, **extra)


def text(value, size, color="#ffffff", align="middle-center", raycast=True):
    """raycast=False lets taps through to what lies under the label (a map, the touch field)."""
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if not raycast:
        t["raycastTarget"] = False
    return t


def said(key, size, colour="#ffffff", align="middle-center", raycast=True):
    """A label's components for a text in the player's language (the key is a stand-in)."""
    return [text(key, size, colour, align, raycast), {"type": "LocalizedText", "key": key}]


def service_language():
    """Gives the consent question, the advertisement overlay and the review dialog the
    player's language as the scene is built."""
    return {"name": "ServiceLanguage", "components": [{"type": "ServiceLanguage"}]}
