#pragma once

#include "platform/scene/GameEvent.h"

namespace turf {

class HoodBehaviour;

// The game-wide news of hood captures. HoodBehaviour raises them and inherits this
// struct, so the game names them HoodBehaviour::OnHoodCatched; the player, whose
// subsystem sits below territory, listens here without seeing the hood's class.
struct HoodCaptureChannel {
    // The player walked into a hood's zone, captured or not.
    inline static GameEvent<HoodBehaviour*> OnHoodEntered;
    // A capture (re)started; the argument is the hood.
    inline static GameEvent<HoodBehaviour*> OnHoodCatchStarted;
    // The player left an uncaptured hood's zone.
    inline static GameEvent<> OnHoodCatchCanceled;
    // A hood was captured, or a stored capture was restored before the first frame.
    inline static GameEvent<HoodBehaviour*> OnHoodCatched;
};

} // namespace turf
