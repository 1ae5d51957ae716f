/*
 * Turns queued events into per-frame state for touches, mouse, keys and pad axes. push only
 * queues; beginFrame clears the last frame's changes and applies events in order until one reports
 * false, which leaves it and those behind it for the next frame. That happens when a key or
 * pointer would be pressed or released a second time in one frame, so a quick tap shows as down in
 * one frame and up in the next. Instances also register themselves as the current input, which
 * of() hands out.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/scene/Screen.h"

namespace turf {

namespace {

Input*& currentInput() {
    static Input* input = nullptr;
    return input;
}

std::string normalizedKey(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

// The instance that was current is remembered and put back by the destructor. It is held as a
// plain pointer, so nested inputs must be destroyed in reverse order of creation.
Input::Input(const Screen& screen) : screen_(&screen), previous_(currentInput()), registered_(true) {
    currentInput() = this;
}

Input::Input(IdleTag) {}

Input::~Input() {
    if (registered_ && currentInput() == this) {
        currentInput() = previous_;
    }
}

Input* Input::current() {
    return currentInput();
}

Input& Input::of() {
    // With no input registered, callers share one idle instance and need no null check.
    if (Input* input = currentInput()) {
        return *input;
    }
    static Input idle{IdleTag{}};
    return idle;
}

Input& Input::of(const Component&) {
    return of();
}

void Input::push(const InputEvent& event) {
    // An input without a screen drops its events, since applyPointer needs the screen's height.
    if (screen_ != nullptr) {
        pending_.push_back(event);
    }
}

void Input::beginFrame() {
    // A touch that ended stays listed for the rest of that frame and goes here. The others start
    // the new frame as stationary, until a move says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    // Only the changes are cleared; held keys, the held mouse button and the axis values carry
    // over.
    mouseDown_ = false;
    mouseUp_ = false;
    mouseMotion_ = Vec2(0.0f);
    keysDown_.clear();
    keysUp_.clear();
    actions_.clear();
    changedPointers_.clear();
    changedKeys_.clear();

    // With A down, A up and B down queued, this frame applies A down and stops at A up, and the
    // next applies the other two. B waits although nothing blocks it, which keeps the events in
    // the order they came.
    std::size_t applied = 0;
    while (applied < pending_.size() && apply(pending_[applied])) {
        ++applied;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

Touch* Input::touchById(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool Input::key(std::string_view name) const {
    // The sets hold lowercase names, so a lookup has to be lowercased as well.
    return keysHeld_.contains(normalizedKey(name));
}

bool Input::keyDown(std::string_view name) const {
    return keysDown_.contains(normalizedKey(name));
}

bool Input::keyUp(std::string_view name) const {
    return keysUp_.contains(normalizedKey(name));
}

bool Input::apply(const InputEvent& event) {
    noteDevice(event);
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp:
        return applyPointer(event);
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        return applyKey(event);
    case InputEvent::Kind::GamepadAxis:
        return applyAxis(event);
    case InputEvent::Kind::GamepadLost:
        return releasePad();
    }
    return true;
}

void Input::noteDevice(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp:
        // A negative pointer id stands for the mouse.
        lastDevice_ = event.pointerId < 0 ? InputDevice::KeyboardMouse : InputDevice::Touch;
        break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        lastDevice_ = gamepad::isPadKey(event.key) ? InputDevice::Gamepad : InputDevice::KeyboardMouse;
        break;
    case InputEvent::Kind::GamepadAxis:
        // A resting stick drifts a little; only a real push counts as using the pad.
        if (std::abs(event.x) > 0.5f) {
            lastDevice_ = InputDevice::Gamepad;
        }
        break;
    case InputEvent::Kind::GamepadLost:
        break;
    }
}

namespace {
constexpr float kAxisAsButton = 0.5f;

// The buttons an axis stands for past half way: (negative side, positive side).
std::pair<const char*, const char*> axisButtons(GamepadAxis axis) {
    switch (axis) {
    case GamepadAxis::LeftX:
        return {"Gamepad leftx-", "Gamepad leftx+"};
    case GamepadAxis::LeftY:
        return {"Gamepad lefty-", "Gamepad lefty+"};
    case GamepadAxis::LeftTrigger:
        return {nullptr, "Gamepad lefttrigger"};
    case GamepadAxis::RightTrigger:
        return {nullptr, "Gamepad righttrigger"};
    default:
        return {nullptr, nullptr};
    }
}
} // namespace

bool Input::applyAxis(const InputEvent& event) {
    const std::optional<GamepadAxis> axis = gamepad::axisNamed(event.key);
    if (!axis) {
        // An unknown axis counts as applied; returning false would keep it at the head of the
        // queue for good.
        return true;
    }
    const auto [negative, positive] = axisButtons(*axis);
    const float value = std::clamp(event.x, -1.0f, 1.0f);
    // The buttons first: one that already changed this frame holds the axis back too.
    for (const auto& [name, held] :
         {std::pair{negative, value < -kAxisAsButton}, std::pair{positive, value > kAxisAsButton}}) {
        // Both sides are sent every time, and applyKey ignores the one that does not change. Going
        // from -0.8 to 0.8 on leftx releases "leftx-" and presses "leftx+" in the same frame, as
        // they are separate keys. If the second is held back, the whole event is retried and the
        // first has no further effect.
        if (name != nullptr &&
            !applyKey({held ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, 0, 0, 0, name})) {
            return false;
        }
    }
    // Stored only after both buttons went through, so the axis value and its keys change in the
    // same frame.
    axes_[static_cast<std::size_t>(*axis)] = value;
    return true;
}

bool Input::releasePad() {
    // The names are copied first because applyKey erases from keysHeld_, which would break a loop
    // running over it.
    std::vector<std::string> held;
    for (const std::string& name : keysHeld_) {
        if (gamepad::isPadKey(name)) {
            held.push_back(name);
        }
    }
    for (const std::string& name : held) {
        // A pad key pressed this frame cannot be released yet, so the event waits. Keys already
        // released stay so, and the retry collects only those still held; the axes keep their
        // values until then.
        if (!applyKey({InputEvent::Kind::KeyUp, 0, 0, 0, 0, name})) {
            return false;
        }
    }
    axes_.fill(0.0f);
    return true;
}

bool Input::applyPointer(const InputEvent& event) {
    // Events measure y from the top and positions from the bottom: y 100 on a screen 720 high
    // becomes 620.
    const Vec2 position(event.x, static_cast<float>(screen_->height()) - event.y);
    if (event.pointerId < 0) {
        return applyMouse(event, position);
    }
    const int id = event.pointerId;
    Touch* touch = touchById(id);
    // An ended touch is still in the list until the next beginFrame, but its finger is no longer
    // down.
    const bool down = touch != nullptr && touch->phase != TouchPhase::Ended;
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        if (!down) {
            // A finger that lifted this frame must wait to press again, or two touches with the
            // same id would be listed at once.
            if (changedPointers_.contains(id)) {
                return false;
            }
            changedPointers_.insert(id);
            touches_.push_back(Touch{id, position, Vec2(0.0f), TouchPhase::Began});
            actions_.push_back({PointerAction::Kind::Down, id, position});
            return true;
        }
        [[fallthrough]]; // a second press of a finger that is down is only a move
    case InputEvent::Kind::PointerMove:
        if (down) {
            // Movement adds up over the frame's events, so two moves of 3 and 4 give a delta of 7.
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            // A touch that began this frame keeps that phase even if it moves, so its start is not
            // missed.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
            actions_.push_back({PointerAction::Kind::Move, id, position});
        }
        return true;
    case InputEvent::Kind::PointerUp:
        if (!down) {
            return true;
        }
        // A release in the same frame as the press would overwrite Began before anyone saw it.
        if (changedPointers_.contains(id)) {
            return false;
        }
        changedPointers_.insert(id);
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Ended;
        actions_.push_back({PointerAction::Kind::Up, id, position});
        return true;
    default:
        return true;
    }
}

bool Input::applyMouse(const InputEvent& event, Vec2 position) {
    const int id = -1;
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        if (!mouseHeld_) {
            if (changedPointers_.contains(id)) {
                return false;
            }
            changedPointers_.insert(id);
            mouseHeld_ = true;
            mouseDown_ = true;
            mousePosition_ = position;
            actions_.push_back({PointerAction::Kind::Down, id, position});
            return true;
        }
        [[fallthrough]];
    case InputEvent::Kind::PointerMove:
        mousePosition_ = position;
        // Motion comes from the event's own dx and dy, not from the change of position, and its y
        // is not flipped.
        mouseMotion_ += Vec2(event.dx, event.dy);
        // The position follows the mouse at all times, but moves become pointer actions only while
        // the button is held.
        if (mouseHeld_) {
            actions_.push_back({PointerAction::Kind::Move, id, position});
        }
        return true;
    case InputEvent::Kind::PointerUp:
        // A release without a press updates the position and reports no action.
        if (!mouseHeld_) {
            mousePosition_ = position;
            return true;
        }
        if (changedPointers_.contains(id)) {
            return false;
        }
        changedPointers_.insert(id);
        mouseHeld_ = false;
        mouseUp_ = true;
        mousePosition_ = position;
        actions_.push_back({PointerAction::Kind::Up, id, position});
        return true;
    default:
        return true;
    }
}

bool Input::applyKey(const InputEvent& event) {
    std::string name = normalizedKey(event.key);
    if (name.empty()) {
        return true;
    }
    const bool held = keysHeld_.contains(name);
    const bool pressing = event.kind == InputEvent::Kind::KeyDown;
    // This test comes before the one on changedKeys_, so a repeat in the frame of the press is
    // dropped and does not hold up the queue behind it.
    if (pressing == held) {
        return true; // key repeat, or a release of a key that is not down
    }
    if (changedKeys_.contains(name)) {
        return false;
    }
    changedKeys_.insert(name);
    if (pressing) {
        keysHeld_.insert(name);
        keysDown_.insert(std::move(name));
    } else {
        keysHeld_.erase(name);
        keysUp_.insert(std::move(name));
    }
    return true;
}

} // namespace turf
