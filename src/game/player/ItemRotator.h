#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Spins its object in place, a fixed step per frame (so the spin follows the frame rate),
// to make pickups catch the eye.
class ItemRotator : public Behaviour {
public:
    Vec3 rotateAngle{0.0f}; // Euler degrees per frame

    void onUpdate() override;
};

} // namespace turf
