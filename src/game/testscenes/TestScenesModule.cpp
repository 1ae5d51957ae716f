#include "game/testscenes/TestScenesModule.h"

#include "game/testscenes/DelayedMover.h"
#include "game/testscenes/TargetDummy.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerTestScenes(Registration& r) {
    r.registry.add<DelayedMover>("DelayedMover")
        .field("delay", &DelayedMover::delay)
        .field("destination", &DelayedMover::destination);
    r.registry.add<TargetDummy>("TargetDummy")
        .field("reach", &TargetDummy::reach)
        .field("damage", &TargetDummy::damage)
        .field("strikeInterval", &TargetDummy::strikeInterval)
        .field("enemyMask", &TargetDummy::enemyMask);
}

} // namespace turf
