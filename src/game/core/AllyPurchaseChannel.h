#pragma once

#include "platform/scene/GameEvent.h"

namespace turf {

class AlliasMovement;

// The game-wide news of every ally the shop spawns. The shop's ally cell raises it and
// inherits this struct; the ally registry, below economy, listens here.
struct AllyPurchaseChannel {
    // The argument is the new ally.
    inline static GameEvent<AlliasMovement*> OnAlliasBuyed;
};

} // namespace turf
