#pragma once

#include "platform/scene/Ref.h"

namespace turf {

// The reward roulette as the advertisements see it. When an advertisement that the
// roulette asked for ends, the advertisement component (services, below economy) pays
// through this: the multiplied prize after a watched rewarded one, the base amount after
// the exit's interstitial. The roulette inherits it and sets Current when it is created.
class RouletteRewards {
public:
    virtual ~RouletteRewards() = default;

    // The roulette of the current scene; empty once that scene is gone, or in a scene
    // without one.
    inline static Ref<RouletteRewards> Current;

    // Pays the prize locked by the reward button and closes the roulette.
    virtual void ReceieveReward() = 0;
    // Pays the base amount and closes the roulette.
    virtual void ExitTheRoulettePanelInterEnd() = 0;
};

} // namespace turf
