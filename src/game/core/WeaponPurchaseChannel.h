#pragma once

#include "platform/scene/GameEvent.h"

namespace turf {

// The game-wide news of a weapon purchase. The shop's weapon cell raises it and inherits
// this struct; the player's voice lines, below economy, listen here.
struct WeaponPurchaseChannel {
    inline static GameEvent<> OnWeaponBuyed;
};

} // namespace turf
