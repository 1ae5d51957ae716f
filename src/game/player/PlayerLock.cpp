#include "game/player/PlayerLock.h"

#include "game/player/FixedTouchField.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenManager.h"

namespace turf {

void PlayerLock::onUpdate() {
    FixedTouchField* field = fixedTouchField.get();
    if (field == nullptr) {
        return;
    }
    const float dt = time().deltaTime();
    LockAxis = field->TouchDist;
    const float v = LockAxis.y * sensitivity * dt;
    _xRototation = math::clamp(_xRototation - v, -90.0f, 35.0f);
    transform().setLocalEulerAngles({_xRototation, 0.0f, 0.0f});
    if (Transform* body = playerBody.get()) {
        body->rotate(math::kUp, sensitivity * LockAxis.x * dt);
    }
    if (!field->Pressed) {
        return;
    }
    pos = math::clamp(v, yOffset.x, yOffset.y);
    if (Transform* offset = playerCameraYOffset.get()) {
        const Vec3 local = offset->localPosition();
        TweenManager::of(*this).moveLocal(*offset, {local.x, pos, local.z}, duration);
    }
}

} // namespace turf
