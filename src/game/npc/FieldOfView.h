#pragma once

#include "platform/base/LayerMask.h"
#include "platform/scene/Component.h"

namespace turf {

// The sight of a non-player character: every frame, can it see a target, and which one
// did it see last. Which objects count as targets is decided by the masks alone.
class FieldOfView : public Behaviour {
public:
    float radius = 0; // world units
    float angle = 0;  // full opening of the view cone, degrees
    LayerMask targetMask;
    LayerMask obstructionMask;

    void onUpdate() override { FieldOfViewCheck(); }

    float Radius() const { return radius; }
    float Angle() const { return angle; }
    bool CanSeeTarget() const { return _canSeeTarget; }
    // The object seen most recently; never cleared.
    Transform* Target() const { return _target.get(); }

private:
    void FieldOfViewCheck();

    bool _canSeeTarget = false;
    Ref<Transform> _target;
};

} // namespace turf
