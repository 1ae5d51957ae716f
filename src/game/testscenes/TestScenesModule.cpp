#include "game/testscenes/TestScenesModule.h"

#include "game/testscenes/DelayedMover.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerTestScenes(Registration& r) {
    r.registry.add<DelayedMover>("DelayedMover")
        .field("delay", &DelayedMover::delay)
        .field("destination", &DelayedMover::destination);
}

} // namespace turf
