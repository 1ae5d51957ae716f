#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace turf {

// Keeps its object at a target's world position plus an offset, in the late step, so
// that a camera pivot can follow a character without taking its rotation. Place it
// before the camera rig in the scene so that the rig sees the new position.
class FollowPosition final : public Component {
public:
    Ref<Transform> target;
    Vec3 offset{0.0f}; // world units, world axes

    void onStart() override { onLateUpdate(); }
    void onLateUpdate() override {
        if (Transform* t = target.get()) {
            transform().setPosition(t->position() + offset);
        }
    }
};

} // namespace turf
