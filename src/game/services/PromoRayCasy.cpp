/*
 * Measures the distance from this object to the player on each update and switches the button to
 * match.
 */
#include "game/services/PromoRayCasy.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace turf {

void PromoRayCasy::onUpdate() {
    GameObject* button = _button.get();
    const Transform* player = _playerTransform.get();
    if (button == nullptr || player == nullptr) {
        return;
    }
    const bool near =
        glm::distance(transform().position(), player->position()) < static_cast<float>(_distance);
    // Written only on a change; at exactly `_distance` the button is hidden.
    if (button->activeSelf() != near) {
        button->setActive(near);
    }
}

} // namespace turf
