#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Shows a promotion button only while the player stands closer than `_distance` to this
// object.
class PromoRayCasy : public Behaviour {
public:
    Ref<GameObject> _button;
    Ref<Transform> _playerTransform;
    int _distance = 4;

    void onUpdate() override;
};

} // namespace turf
