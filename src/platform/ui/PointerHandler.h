#pragma once
// What a component implements to hear the pointer. A press goes to the handlers on the
// topmost raycast target under the pointer, or on its nearest ancestor that has any;
// that object's handlers then get the drags and the release of the same pointer,
// wherever it goes. Handlers that are switched off or on inactive objects hear nothing.

#include "platform/math/MathUtil.h"

namespace turf {

class GameObject;

struct PointerEvent {
    int pointerId = 0;   // 0 and up: touches; -1: the mouse
    Vec2 position{0.0f}; // pixels, origin at the bottom left of the screen
    Vec2 pressPosition{0.0f};
    Vec2 delta{0.0f};           // since the previous event of this pointer
    GameObject* over = nullptr; // topmost raycast target's object under the pointer now
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

} // namespace turf
