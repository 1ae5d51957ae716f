#pragma once

#include "game/core/WeaponPurchaseChannel.h"
#include "platform/scene/Component.h"

namespace turf {

// A shop cell that sells one weapon. Its purchase news reaches the voice lines and the
// tutorial through OnWeaponBuyed.
class WeaponShopCell : public Behaviour, public WeaponPurchaseChannel {};

} // namespace turf
