#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Test-scene helper: after `delay` seconds moves its object to `destination` (a world
// position) and leaves it there. Stands in for a player walking into a zone.
class DelayedMover : public Behaviour {
public:
    float delay = 1;
    Vec3 destination{0.0f};

    void onStart() override;
};

} // namespace turf
