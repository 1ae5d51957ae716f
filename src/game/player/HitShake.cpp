/*
 * Turns damage to the player into a short camera wobble and a gamepad rumble. OnDamageTaken sets
 * _left to the full duration, and onUpdate counts it down while moving the camera along its local
 * x. The stored setting is read at creation and again from the watch, so switching it takes effect
 * during play.
 */
#include "game/player/HitShake.h"

#include <algorithm>
#include <cmath>

#include "game/player/PlayerHealth.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
constexpr const char* kKey = "Shake";
constexpr float kRumbleStrength = 0.5f;
constexpr float kWobble = 90.0f; // radians per second
} // namespace

void HitShake::onCreate() {
    _health = getComponent<PlayerHealth>();
    if (PlayerHealth* health = _health.get()) {
        health->OnDamageTaken().add(this, &HitShake::OnDamageTaken);
    }
    ReadSetting();
    _settingWatch = store().watch(kKey, [this](const std::string&) { ReadSetting(); });
}

void HitShake::onDestroy() {
    if (PlayerHealth* health = _health.get()) {
        health->OnDamageTaken().remove(this, &HitShake::OnDamageTaken);
    }
    store().unwatch(_settingWatch);
}

void HitShake::ReadSetting() {
    _on = !store().hasKey(kKey) || store().getInt(kKey) != 0;
}

void HitShake::OnDamageTaken() {
    if (!_on) {
        return;
    }
    // A new blow restarts the countdown instead of adding to it.
    _left = duration;
    Input::of(*this).rumble(kRumbleStrength, duration);
}

void HitShake::onUpdate() {
    Transform* camera = _camera.get();
    if (camera == nullptr || _left <= 0.0f) {
        return;
    }
    // The clamp makes the last step land on exactly zero, where the offset is zero too, so the
    // camera ends back at x = 0.
    _left = std::max(0.0f, _left - time().deltaTime());
    // A fast, fading wobble; not drawn from the game's random numbers, which decide fights.
    const float side = std::sin(_left * kWobble) * strength * (_left / duration);
    const Vec3 p = camera->localPosition();
    camera->setLocalPosition({side, p.y, p.z});
}

} // namespace turf
