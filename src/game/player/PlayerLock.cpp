/*
 * Turns the touch drag into rotation each frame: the vertical part moves a clamped pitch on this
 * object's transform, and the horizontal part rotates the body. While the field is pressed, a
 * tween also moves the camera offset's height. The player's setting is cached at creation and
 * refreshed by a store watch, which onDestroy removes.
 */
#include "game/player/PlayerLock.h"

#include "game/player/FixedTouchField.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/store/StoreView.h"
#include "platform/tween/TweenManager.h"

namespace turf {

namespace {
constexpr const char* kSensitivityKey = "Sensitivity";
} // namespace

void PlayerLock::onCreate() {
    ReadSensitivitySetting();
    _settingWatch = store().watch(kSensitivityKey, [this](const std::string&) { ReadSensitivitySetting(); });
}

void PlayerLock::onDestroy() {
    store().unwatch(_settingWatch);
}

void PlayerLock::ReadSensitivitySetting() {
    _sensitivitySetting = store().hasKey(kSensitivityKey) ? store().getFloat(kSensitivityKey) : 1.0f;
}

void PlayerLock::onUpdate() {
    FixedTouchField* field = fixedTouchField.get();
    if (field == nullptr) {
        return;
    }
    const float dt = time().deltaTime();
    const float turn = sensitivity * _sensitivitySetting;
    LockAxis = field->TouchDist;
    const float v = LockAxis.y * turn * dt;
    // Subtracting makes a positive vertical drag lower the angle: with pitch 10, turn 2.5, drag 40
    // and dt 0.02, v is 2 and the pitch becomes 8.
    _xRototation = math::clamp(_xRototation - v, -90.0f, 35.0f);
    transform().setLocalEulerAngles({_xRototation, 0.0f, 0.0f});
    if (Transform* body = playerBody.get()) {
        body->rotate(math::kUp, turn * LockAxis.x * dt);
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
