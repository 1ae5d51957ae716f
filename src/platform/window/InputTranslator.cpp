/*
 * Maps SDL touch, mouse, gamepad and keyboard events to input events, or to nothing when an event
 * should not count. Positions come out in drawable pixels, using the sizes last given to
 * setSizes(), so that must be called before translating and after each resize. The other state is
 * the finger table, which gives each finger a small pointer id from its down until its up.
 */
#include "platform/window/InputTranslator.h"

#include <algorithm>

#include "platform/input/Gamepad.h"

namespace turf::window {

// A namespace-scope constant is private to its source unless declared extern first; the header's
// declaration is what lets the window share this name.
const char* const kRightButton = "Mouse Right";

void InputTranslator::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Sizes are kept at 1 or more, so a window reported as 0 wide neither divides by zero nor
    // gives a zero scale.
    pixelWidth_ = static_cast<float>(std::max(pixelWidth, 1));
    pixelHeight_ = static_cast<float>(std::max(pixelHeight, 1));
    // With a 1280-wide window on a 2560-wide drawable the scale is 2, so a mouse x of 100 becomes
    // 200.
    mouseScaleX_ = pixelWidth_ / static_cast<float>(std::max(windowWidth, 1));
    mouseScaleY_ = pixelHeight_ / static_cast<float>(std::max(windowHeight, 1));
}

// Counts the occupied slots, not the table's length: lifted fingers leave empty slots behind.
std::size_t InputTranslator::fingersDown() const {
    return static_cast<std::size_t>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return f.has_value(); }));
}

// Finds the slot held by this finger. With `allocate` an unknown finger is given one; without it
// the answer is -1. If fingers 0 and 1 are down and 0 lifts, the next finger takes 0 again while
// the other keeps 1.
int InputTranslator::pointerFor(SDL_FingerID finger, bool allocate) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == finger) {
            return static_cast<int>(i);
        }
    }
    if (!allocate) {
        return -1;
    }
    // The lowest free id, as a touch screen numbers its touches.
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i]) {
            fingers_[i] = finger;
            return static_cast<int>(i);
        }
    }
    fingers_.emplace_back(finger);
    return static_cast<int>(fingers_.size() - 1);
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return std::nullopt;
        }
        // Only a down may claim an id; a stray motion or up must not occupy a slot that nothing
        // would free.
        const int id = pointerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) {
            return std::nullopt; // a finger that went down before we were watching
        }
        out.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                   : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                            : InputEvent::Kind::PointerMove;
        out.pointerId = id;
        // SDL gives touch positions as fractions of the window, so they scale by the full pixel
        // size: 0.5 on a 2560-wide drawable is 1280.
        out.x = e.tfinger.x * pixelWidth_;
        out.y = e.tfinger.y * pixelHeight_;
        if (e.type == SDL_FINGERUP) {
            // Freed only after the id was copied into the event, so the up still carries it and
            // the next finger down may reuse it.
            fingers_[static_cast<std::size_t>(id)].reset();
        }
        return out;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        if (e.button.button == SDL_BUTTON_RIGHT) {
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            out.key = kRightButton;
            return out;
        }
        if (e.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        out.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
        // Finger ids start at 0, so -1 cannot clash with a touch.
        out.pointerId = -1;
        out.x = static_cast<float>(e.button.x) * mouseScaleX_;
        out.y = static_cast<float>(e.button.y) * mouseScaleY_;
        return out;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // Sent whether or not a button is held.
        out.kind = InputEvent::Kind::PointerMove;
        out.pointerId = -1;
        out.x = static_cast<float>(e.motion.x) * mouseScaleX_;
        out.y = static_cast<float>(e.motion.y) * mouseScaleY_;
        // The relative motion is scaled as well, so it is in the same pixels as the position; it
        // still counts when the pointer is held in place.
        out.dx = static_cast<float>(e.motion.xrel) * mouseScaleX_;
        out.dy = static_cast<float>(e.motion.yrel) * mouseScaleY_;
        return out;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (name == nullptr) {
            return std::nullopt;
        }
        out.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        out.key = gamepad::keyName(name);
        return out;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const char* name =
            SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
        if (name == nullptr) {
            return std::nullopt;
        }
        out.kind = InputEvent::Kind::GamepadAxis;
        out.key = name;
        // The raw axis runs from -32768 to 32767; dividing by 32767 leaves the lowest value just
        // under -1, hence the clamp.
        out.x = std::max(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f);
        return out;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat sends further downs for a key already held; only the first one passes.
        if (e.key.repeat != 0) {
            return std::nullopt;
        }
        const char* name = SDL_GetKeyName(e.key.keysym.sym);
        // SDL returns an empty name for keys it does not know, and those are dropped.
        if (name == nullptr || name[0] == '\0') {
            return std::nullopt;
        }
        out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        out.key = name;
        return out;
    }
    default:
        return std::nullopt;
    }
}

} // namespace turf::window
