#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Fits its UI panel into the part of the screen that notches and rounded corners leave
// free, once before the first frame (a later rotation is not followed).
class SafeZone : public Behaviour {
public:
    void onStart() override;

private:
    void UpdateSafeArea();
};

} // namespace turf
