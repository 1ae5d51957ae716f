/*
 * Shows or hides the listed walking controls together, skipping references that no longer resolve.
 */
#include "game/player/PlayerUIController.h"

#include "platform/scene/GameObject.h"

namespace turf {

void PlayerUIController::SetWalkingControlsShown(bool shown) {
    for (const Ref<GameObject>& o : playerUIObjects) {
        if (GameObject* object = o.get()) {
            object->setActive(shown);
        }
    }
}

} // namespace turf
