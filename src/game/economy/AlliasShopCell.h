#pragma once

#include "game/core/AllyPurchaseChannel.h"
#include "platform/scene/Component.h"

namespace turf {

// A shop cell that sells allies. Every ally it spawns reaches the ally registry through
// OnAlliasBuyed.
class AlliasShopCell : public Behaviour, public AllyPurchaseChannel {};

} // namespace turf
