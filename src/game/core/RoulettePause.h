#pragma once

#include "platform/scene/Ref.h"

namespace turf {

// While the reward roulette is open the fighting holds still: capture timers and attack
// starts wait. The income component owns the flag (it inherits this class and sets
// Current when it is created); combat and territory, below economy, read it here.
class RoulettePause {
public:
    virtual ~RoulettePause() = default;

    // The pause of the current scene; empty once that scene is gone.
    inline static Ref<RoulettePause> Current;

    bool IsRouletteOpened = false;

    // True while the current scene's roulette is open; a scene without one never pauses.
    static bool IsOn() { return Current && Current->IsRouletteOpened; }
};

} // namespace turf
