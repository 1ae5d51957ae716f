/*
 * Applies the configured pose relative to the parent, replacing whatever local pose the weapon
 * had.
 */
#include "game/player/WeaponBehaviour.h"

#include "platform/scene/Transform.h"

namespace turf {

void WeaponBehaviour::SetInHandPosition() {
    transform().setLocalPosition(inHandPosition);
    transform().setLocalEulerAngles(inHandRotation);
}

} // namespace turf
