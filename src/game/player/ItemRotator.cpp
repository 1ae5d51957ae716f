/*
 * Adds rotateAngle to the object's rotation on every update, unscaled by time.
 */
#include "game/player/ItemRotator.h"

#include "platform/scene/Transform.h"

namespace turf {

void ItemRotator::onUpdate() {
    transform().rotate(rotateAngle, false);
}

} // namespace turf
