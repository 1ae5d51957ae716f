/*
 * Opens and closes the panel through its object's active state; a missing panel counts as closed.
 */
#include "game/services/MorePanel.h"

#include "platform/scene/GameObject.h"

namespace turf {

bool MorePanel::IsOpen() const {
    const GameObject* p = panel.get();
    return p != nullptr && p->activeSelf();
}

void MorePanel::Show(bool shown) {
    if (GameObject* p = panel.get()) {
        p->setActive(shown);
    }
}

} // namespace turf
