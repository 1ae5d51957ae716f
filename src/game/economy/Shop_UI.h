#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

// The shop window. Its opening and closing reach the music and the tutorial through
// these two events.
class Shop_UI : public Behaviour {
public:
    inline static GameEvent<> OnShopOpen;
    inline static GameEvent<> OnShopClose;
};

} // namespace turf
