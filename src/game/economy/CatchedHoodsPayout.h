#pragma once

#include "platform/scene/Component.h"

namespace turf {

// The territory income component. For now it holds the roulette pause: while
// IsRouletteOpened is set, capture timers, attack starts and the payout timer stand still.
class CatchedHoodsPayout : public Behaviour {
public:
    // The income component of the current scene; empty once that scene is gone.
    inline static Ref<CatchedHoodsPayout> Instance;

    bool IsRouletteOpened = false;

    void onCreate() override;

    // True while the current scene's income component has the roulette open.
    static bool RoulettePauseOn() { return Instance && Instance->IsRouletteOpened; }
};

} // namespace turf
