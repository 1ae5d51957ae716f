#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

// A shop cell that sells one weapon. Its purchase news reaches the voice lines and the
// tutorial through OnWeaponBuyed.
class WeaponShopCell : public Behaviour {
public:
    inline static GameEvent<> OnWeaponBuyed;
};

} // namespace turf
