/*
 * Flattens the shown UI into a list of nodes with their placement and tint, parents before
 * children and canvases in sorting order. That order is the drawing order, so the hit test reads
 * the same list backwards to find what is on top. The root canvases come from the scene's UiSystem
 * when it has one, and otherwise from a walk of the scene.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace turf {

namespace {

Color multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void findCanvases(GameObject& object, std::vector<Canvas*>& out) {
    // activeSelf() is enough, as the walk starts at the roots and never goes below an inactive
    // object.
    if (!object.activeSelf() || object.isDestroyed()) {
        return;
    }
    if (Canvas* canvas = object.getComponent<Canvas>()) {
        if (canvas->enabled()) {
            out.push_back(canvas);
        }
        // This also holds for a disabled canvas: it hides all below it, nested canvases included.
        return; // canvases below belong to this one
    }
    for (Transform* child : object.transform().children()) {
        findCanvases(child->gameObject(), out);
    }
}

// The caller has already checked that the object is shown; only children are checked here.
void walk(GameObject& object, const UiPlacement& placement, const Color& parentTint,
          std::vector<UiNode>& out) {
    Color tint = parentTint;
    if (const Button* button = object.getComponent<Button>(); button != nullptr && button->enabled()) {
        // Passed down too, so a button's tint also colours its caption. Tints multiply: 0.5 under
        // 0.8 gives 0.4.
        tint = multiply(tint, button->currentTint());
    }
    out.push_back({&object, placement, tint});
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        if (!c.activeSelf() || c.isDestroyed()) {
            continue;
        }
        const RectTransform* rt = c.getComponent<RectTransform>();
        // A child without a RectTransform takes the fill-parent layout, so plain grouping objects
        // can sit between elements.
        const UiPlacement childPlacement = RectTransform::place(
            rt != nullptr ? rt->layout() : RectTransform::fillParent(), *child, placement);
        // Closed windows wait at scale 0 (the shop, the full map, the death screen): none
        // of their labels need laying out, none of their quads drawing.
        if (!childPlacement.collapsed()) {
            walk(c, childPlacement, tint, out);
        }
    }
}

} // namespace

std::vector<Canvas*> UiTree::findRootCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (GameObject* root : scene.rootObjects()) {
        findCanvases(*root, canvases);
    }
    // Stable, so canvases with equal sorting order keep their order in the hierarchy.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

std::vector<UiNode> UiTree::collect(const Scene& scene) {
    std::vector<UiNode> nodes;
    collect(scene, nodes);
    return nodes;
}

void UiTree::collect(const Scene& scene, std::vector<UiNode>& out) {
    // Emptied but not freed, so a caller that passes the same vector each frame reuses its memory.
    out.clear();
    const auto addAll = [&out](const std::vector<Canvas*>& canvases) {
        for (Canvas* canvas : canvases) {
            walk(canvas->gameObject(), canvas->placement(), Color{}, out);
        }
    };
    if (UiSystem* ui = UiSystem::find(scene)) {
        addAll(ui->rootCanvases());
    } else {
        addAll(findRootCanvases(scene));
    }
}

Graphic* UiTree::raycast(const std::vector<UiNode>& nodes, Vec2 screenPoint) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const auto graphics = node->object->getComponents<Graphic>();
        // Graphics on one object are also tried last to first, since the later one lies on top.
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            // The geometric test comes last, as it inverts the element's map.
            if ((*g)->enabled() && (*g)->raycastTarget() && node->placement.contains(screenPoint)) {
                return *g;
            }
        }
    }
    return nullptr;
}

} // namespace turf
