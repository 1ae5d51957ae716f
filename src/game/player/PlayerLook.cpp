#include "game/player/PlayerLook.h"

#include "game/player/PlayerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void PlayerLook::onStart() {
    // Before the first frame rather than at creation: the camera may come later in the
    // scene file than this component, and then it does not exist yet at creation.
    if (Camera* camera = Camera::main()) {
        _playerCamera = &camera->transform();
    }
}

void PlayerLook::onUpdate() {
    Transform* camera = _playerCamera.get();
    PlayerInput* input = _player.get();
    if (camera == nullptr || input == nullptr) {
        return;
    }
    const Vec3 p = camera->localPosition();
    const float y =
        math::clamp(p.y + input->Look().y * time().deltaTime(), cameraYLookRange.x, cameraYLookRange.y);
    camera->setLocalPosition({p.x, y, p.z});
}

} // namespace turf
