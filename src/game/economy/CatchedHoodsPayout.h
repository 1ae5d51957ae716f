#pragma once

#include "game/core/RoulettePause.h"
#include "platform/scene/Component.h"

namespace turf {

// The territory income component. For now it holds the roulette pause: while
// IsRouletteOpened is set, capture timers, attack starts and the payout timer stand still.
class CatchedHoodsPayout : public Behaviour, public RoulettePause {
public:
    // The income component of the current scene; empty once that scene is gone.
    inline static Ref<CatchedHoodsPayout> Instance;

    void onCreate() override;
};

} // namespace turf
