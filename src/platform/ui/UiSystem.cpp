/*
 * Turns pointer actions into handler calls. A press goes to the nearest object, from the graphic
 * hit upwards, that has a listening handler; that object then receives the pointer's moves and its
 * release, wherever the pointer goes. Handlers may change or destroy parts of the UI while being
 * called, so they are held as Refs and checked again before each call. The system also caches the
 * root canvases, which UiTree asks for when it collects nodes for drawing or hit tests.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiTree.h"

namespace turf {

namespace {

// Handlers of an object that can hear the pointer now, as references that survive
// handlers destroying each other.
std::vector<Ref<Component>> handlersOn(GameObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components()) {
        if (dynamic_cast<PointerHandler*>(c.get()) != nullptr && c->isActiveAndEnabled()) {
            out.emplace_back(c.get());
        }
    }
    return out;
}

template <class Fn> void deliver(const std::vector<Ref<Component>>& handlers, Fn fn) {
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        // Checked again for each handler, as one called earlier in this loop may have destroyed it
        // or switched it off. The cast below cannot give null, since handlersOn() collects only
        // pointer handlers.
        if (c != nullptr && c->isActiveAndEnabled()) {
            fn(*dynamic_cast<PointerHandler*>(c));
        }
    }
}

} // namespace

UiSystem& UiSystem::of(const Scene& scene) {
    return scene.requireSystem<UiSystem>("UI system");
}

UiSystem* UiSystem::find(const Scene& scene) {
    return scene.system<UiSystem>();
}

UiSystem& UiSystem::of(const Component& component) {
    return of(component.scene());
}

const std::vector<Canvas*>& UiSystem::rootCanvases() {
    // The flag covers changes that canvases report; the check covers canvases that were destroyed
    // or hidden, so that no dangling pointer is handed out.
    if (canvasesStale_ || !canvasesStillShown()) {
        canvases_ = UiTree::findRootCanvases(*scene_);
        canvasRefs_.assign(canvases_.begin(), canvases_.end());
        canvasesStale_ = false;
    }
    return canvases_;
}

bool UiSystem::canvasesStillShown() const {
    // True for an empty list, so a scene without canvases is not walked again until one reports a
    // change.
    return std::all_of(canvasRefs_.begin(), canvasRefs_.end(), [](const Ref<Canvas>& c) {
        return c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed();
    });
}

Graphic* UiSystem::raycast(Vec2 screenPoint) const {
    // collect() comes back to this system for rootCanvases(), so a hit test may refresh the cache.
    return UiTree::raycast(UiTree::collect(*scene_), screenPoint);
}

GameObject* UiSystem::pressTarget(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it == presses_.end() ? nullptr : it->second.target.get();
}

void UiSystem::processInput(const Input& input) {
    dispatch(input.pointerActions());
}

void UiSystem::dispatch(std::span<const PointerAction> actions) {
    for (const PointerAction& action : actions) {
        // Collected afresh for each action, because handlers of the previous one may have moved,
        // hidden or destroyed elements.
        Graphic* hit = raycast(action.position);
        PointerEvent e;
        e.pointerId = action.pointerId;
        e.position = action.position;
        e.over = hit != nullptr ? &hit->gameObject() : nullptr;

        if (action.kind == PointerAction::Kind::Down) {
            // A new press replaces an old one whose release never came. If nothing takes it, the
            // pointer has no press and its moves and release are ignored.
            presses_.erase(action.pointerId);
            e.pressPosition = action.position;
            for (GameObject* o = e.over; o != nullptr;
                 o = o->transform().parent() != nullptr ? &o->transform().parent()->gameObject() : nullptr) {
                const auto handlers = handlersOn(*o);
                if (!handlers.empty()) {
                    // Recorded before the handlers run, so pressTarget() already answers inside
                    // onPointerDown() and a cancelAll() made there holds.
                    presses_[action.pointerId] = Press{o, action.position, action.position};
                    deliver(handlers, [&e](PointerHandler& h) { h.onPointerDown(e); });
                    break;
                }
            }
            continue;
        }

        auto it = presses_.find(action.pointerId);
        if (it == presses_.end()) {
            continue;
        }
        Press& press = it->second;
        e.pressPosition = press.pressPosition;
        // Movement since this pointer's previous action: from (100, 50) to (110, 50) gives (10,
        // 0), and a release at that same point then gives (0, 0).
        e.delta = action.position - press.lastPosition;
        press.lastPosition = action.position;
        GameObject* target = press.target.get();
        if (action.kind == PointerAction::Kind::Up) {
            // Erased before the handlers hear of it, so they find the pointer free. This ends the
            // life of press, which is why the event and target are filled in first.
            presses_.erase(it);
        }
        if (target == nullptr) {
            continue;
        }
        const auto handlers = handlersOn(*target);
        if (action.kind == PointerAction::Kind::Move) {
            deliver(handlers, [&e](PointerHandler& h) { h.onDrag(e); });
        } else {
            deliver(handlers, [&e](PointerHandler& h) { h.onPointerUp(e); });
        }
    }
}

} // namespace turf
