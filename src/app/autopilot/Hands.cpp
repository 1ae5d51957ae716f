/*
 * Turns wishes such as walking in a direction or holding a button into pointer events for the
 * scripted input. The held joystick, look drag and buttons are remembered between calls, so a
 * press goes out once and a release goes to the last known position. Directions are flattened to
 * the ground and measured against the main camera's heading; with no heading, steering and turning
 * do nothing.
 */
#include "app/autopilot/Hands.h"

#include <algorithm>
#include <cmath>

#include "game/player/FixedTouchField.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "platform/engine/Engine.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace turf {

namespace {
constexpr int kMouse = -1; // the look area is dragged with the mouse

Vec3 flat(Vec3 v) {
    v.y = 0;
    return v;
}

UiRect screenRectOf(GameObject& o) {
    auto* rect = o.getComponent<RectTransform>();
    return rect != nullptr ? rect->screenRect() : UiRect{};
}

Vec3 cameraHeading() {
    Camera* camera = Camera::main();
    return camera != nullptr ? math::normalizedOrZero(flat(camera->transform().forward())) : Vec3(0.0f);
}
} // namespace

// Scripted input takes y from the top of the screen; the UI measures from the bottom.
void Hands::down(int finger, Vec2 p, double delay) {
    // On a screen 720 pixels high, a point 100 above the bottom is sent as y = 620.
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerDown(engine_->runtime().time().realTime() + delay, finger, p.x, h - p.y);
}

void Hands::move(int finger, Vec2 p) {
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerMove(engine_->runtime().time().realTime(), finger, p.x, h - p.y);
}

void Hands::up(int finger, Vec2 p, double delay) {
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerUp(engine_->runtime().time().realTime() + delay, finger, p.x, h - p.y);
}

void Hands::tap(GameObject& button, int finger) {
    const Vec2 c = screenRectOf(button).center();
    down(finger, c);
    // The release is stamped 0.04 s of real time after the press, so both can be queued in one
    // call.
    up(finger, c, 0.04);
}

void Hands::hold(GameObject& button, int finger, bool held) {
    // The finger must be one of the kHoldFingers numbers from kFirstHoldFinger on, as it becomes
    // an index into the array.
    Pointer& p = held_[finger - kFirstHoldFinger];
    if (held == p.held) {
        return;
    }
    if (held) {
        // Kept for the release, which goes to the same spot even if the button has moved since.
        p.position = screenRectOf(button).center();
        down(finger, p.position);
    } else {
        up(finger, p.position);
    }
    p.held = held;
}

void Hands::releaseHeld() {
    for (int i = 0; i < kHoldFingers; ++i) {
        if (held_[i].held) {
            up(kFirstHoldFinger + i, held_[i].position);
            held_[i].held = false;
        }
    }
}

void Hands::steer(Joystick& stick, const Vec3& worldDirection) {
    const Vec3 forward = cameraHeading();
    if (forward == Vec3(0.0f)) {
        return;
    }
    // Heading +z gives right = +x; the reading below then holds the sideways part in x and the
    // forward part in y.
    const Vec3 right(forward.z, 0, -forward.x);
    const Vec3 d = math::normalizedOrZero(flat(worldDirection));
    const Vec2 reading(glm::dot(d, right), glm::dot(d, forward));
    const UiRect area = screenRectOf(stick.gameObject());
    // In an area 200 pixels wide a full push lands 90 from the centre, short of the edge.
    const Vec2 target = area.center() + reading * (0.45f * area.width);
    if (!joystick_.held) {
        down(kJoystickFinger, area.center());
        joystick_.held = true;
    }
    move(kJoystickFinger, target);
    joystick_.position = target;
}

void Hands::releaseJoystick() {
    if (joystick_.held) {
        up(kJoystickFinger, joystick_.position);
        joystick_.held = false;
    }
}

void Hands::turnViewTowards(GameObject& field, const Vec3& worldDirection, float dt) {
    const Vec3 forward = cameraHeading();
    if (forward == Vec3(0.0f) || dt <= 0) {
        return;
    }
    const Vec3 want = math::normalizedOrZero(flat(worldDirection));
    // Signed yaw from the camera's heading to the wanted one; positive turns right.
    const float error =
        std::atan2(forward.z * want.x - forward.x * want.z, glm::dot(forward, want)) * math::kRad2Deg;
    // Within three degrees the view counts as turned; letting go here keeps it from swinging
    // around the target.
    if (std::abs(error) < 3.0f) {
        releaseLook();
        return;
    }
    const UiRect area = screenRectOf(field);
    if (!look_.held) {
        look_.position = area.center();
        down(kMouse, look_.position);
        look_.held = true;
        return;
    }
    // The look turns sensitivity × pixels × dt degrees; ask for a fraction of the error.
    const float pixels = std::clamp(error * 0.3f / (2.5f * dt), -60.0f, 60.0f);
    // An error of 5 degrees at dt = 0.02 asks for 1.5 / 0.05 = 30 pixels; 20 degrees would ask for
    // 120 and is cut to 60.
    look_.position.x += pixels;
    move(kMouse, look_.position);
    // Looks two more steps ahead and lets go before the pointer leaves the field; the next call
    // that still has to turn presses at the centre again.
    if (!area.contains(look_.position + Vec2(pixels * 2, 0))) {
        releaseLook();
    }
}

void Hands::releaseLook() {
    if (look_.held) {
        up(kMouse, look_.position);
        look_.held = false;
    }
}

void Hands::walk(PlayerMovement& player, const Vec3& worldDirection) {
    if (Joystick* stick = player.playerJoystick.get()) {
        steer(*stick, worldDirection);
    }
}

void Hands::look(PlayerMovement& player, const Vec3& worldDirection, float dt) {
    auto* input = player.gameObject().getComponent<PlayerInput>();
    if (FixedTouchField* field = input != nullptr ? input->_touchField.get() : nullptr) {
        turnViewTowards(field->gameObject(), worldDirection, dt);
    }
}

void Hands::forget() {
    // No releases are queued here. Were the held flags kept, hold and steer would skip the press
    // on the new scene's controls.
    joystick_ = {};
    look_ = {};
    for (Pointer& p : held_) {
        p = {};
    }
}

} // namespace turf
