#pragma once
// A soft dark disc on the ground under its object (a character's feet), drawn instead
// of a cast shadow when shadow maps are off, so a figure never looks as if it floated.

#include "platform/scene/Component.h"

namespace turf {

class BlobShadow final : public Component {
public:
    float radius = 0.45f;  // metres
    float opacity = 0.55f; // 0..1 at the centre, fading to nothing at the rim

    void onEnable() override;
    void onDisable() override;
};

} // namespace turf
