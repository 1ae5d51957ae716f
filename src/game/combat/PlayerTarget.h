#pragma once

#include "game/combat/IDamagable.h"
#include "platform/scene/Ref.h"

namespace turf {

// The player as the fighters see it: its damage interface, set by the player's health
// when it is created. A fighter stops attacking once a blow has left the player dead,
// whoever it hit, and player sits above combat, so fighters ask here.
class PlayerTarget {
public:
    // The player's damage interface of the current scene; empty once that scene is gone.
    inline static Ref<IDamagable> Instance;

    // A scene without the player's health counts the player as alive.
    static bool IsDead() { return Instance && Instance->IsDead(); }
};

} // namespace turf
