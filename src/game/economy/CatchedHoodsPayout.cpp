#include "game/economy/CatchedHoodsPayout.h"

namespace turf {

void CatchedHoodsPayout::onCreate() {
    Instance = this;
    Current = this;
    IsRouletteOpened = false;
}

} // namespace turf
