#pragma once
// The shown UI of a scene in draw order: root canvases by rising sorting order (then
// hierarchy order), and within a canvas parents before children and later siblings
// after earlier ones. Drawing walks it forwards; hit-testing walks it backwards.

#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/ui/UiPlacement.h"

namespace turf {

class GameObject;
class Scene;
class Graphic;

struct UiNode {
    GameObject* object = nullptr;
    UiPlacement placement;
    Color tint{}; // buttons' state tints of the object and its ancestors, multiplied
};

class Canvas;

class UiTree {
public:
    // Objects that are active, under enabled root canvases, without those under an
    // element scaled to nothing.
    static std::vector<UiNode> collect(const Scene& scene);
    static void collect(const Scene& scene, std::vector<UiNode>& out); // reuses out's memory
    // Root canvases that are active and enabled, in draw order, found by walking the whole
    // scene: the UI system keeps this list and walks again only when canvases change.
    static std::vector<Canvas*> findRootCanvases(const Scene& scene);
    // The topmost enabled raycast-target graphic containing a screen point; null when none.
    static Graphic* raycast(const std::vector<UiNode>& nodes, Vec2 screenPoint);
};

} // namespace turf
