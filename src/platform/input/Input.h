#pragma once
// The player's input of one process: touches, the mouse and the keyboard. The window
// and scripted input feed it through push(); the frame function calls beginFrame()
// once at the start of every frame, which applies what was pushed since. Between two
// beginFrame() calls the state is stable, so every component of a frame reads the same.
//
// A pointer or key changes its pressed state at most once per frame: a press and a
// release pushed for the same frame are spread over two frames (the release and
// everything pushed after it wait for the next one), so a quick tap is still seen as
// "pressed this frame" by whoever polls, and the UI still gets both halves in order.
//
// Components reach the input of the running game with Input::of(*this).

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PointerAction.h"
#include "platform/input/Touch.h"
#include "platform/math/MathUtil.h"

namespace turf {

class Component;
class Screen;

// What the player touched last: prompts on screen follow it.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };

class Input {
public:
    // Positions are turned from top-left to bottom-left pixels with the screen's
    // height at the moment an event is applied. The newest Input is the current one
    // until it is destroyed.
    explicit Input(const Screen& screen);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the running game; null when none exists.
    static Input* current();
    // The current input, or an idle one that never reports anything (scenes run
    // without an engine, template probes).
    static Input& of(const Component& component);
    static Input& of();

    // Queues an event; it takes effect at the next beginFrame().
    void push(const InputEvent& event);
    // Ends the previous frame's "this frame" state and applies the queued events.
    void beginFrame();
    std::size_t pendingCount() const { return pending_.size(); }

    // Fingers on the screen, in the order they went down. Touches that ended this
    // frame are still listed, with the phase Ended.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* findTouch(int fingerId) const;

    // The mouse (pointer -1): its last position, and its button.
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseButton() const { return mouseHeld_; }
    bool mouseButtonDown() const { return mouseDown_; }
    bool mouseButtonUp() const { return mouseUp_; }

    // Mouse motion this frame in pixels, right and down; it goes on when the window
    // holds the pointer still for looking (the right button held).
    Vec2 mouseMotion() const { return mouseMotion_; }

    // Keys by SDL key name ("W", "Space", "Left Shift"), compared without case; the mouse's
    // right button is "Mouse Right"; pad buttons are "Gamepad <button>" (Gamepad.h).
    // A pad's triggers pressed past half way and its left stick pushed past half way also
    // read as buttons: "Gamepad lefttrigger", "Gamepad righttrigger", "Gamepad leftx-",
    // "Gamepad leftx+", "Gamepad lefty-" (up) and "Gamepad lefty+" (down).
    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const; // pressed this frame
    bool keyUp(std::string_view name) const;   // released this frame

    // A pad axis: sticks −1…1 (y positive downward), triggers 0…1; 0 without a pad.
    float gamepadAxis(GamepadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }
    InputDevice lastDevice() const { return lastDevice_; }

    // Asks the pad to rumble at `strength` (0–1) for `seconds`; the window passes the
    // newest request on once per frame. takeRumble hands it over and clears it.
    struct Rumble {
        float strength = 0;
        float seconds = 0;
    };
    void rumble(float strength, float seconds) { rumble_ = {strength, seconds}; }
    Rumble takeRumble() { return std::exchange(rumble_, Rumble{}); }

    // Pointer presses, drags and releases applied this frame, in order.
    const std::vector<PointerAction>& pointerActions() const { return actions_; }

private:
    struct IdleTag {};
    explicit Input(IdleTag);
    // False when the event would change a state that already changed this frame.
    bool apply(const InputEvent& event);
    bool applyPointer(const InputEvent& event);
    bool applyMouse(const InputEvent& event, Vec2 position);
    bool applyKey(const InputEvent& event);
    bool applyAxis(const InputEvent& event);
    bool releasePad();
    void noteDevice(const InputEvent& event);
    Touch* touchById(int fingerId);

    const Screen* screen_ = nullptr;
    Input* previous_ = nullptr;
    bool registered_ = false;
    std::vector<InputEvent> pending_;

    std::vector<Touch> touches_;
    Vec2 mousePosition_{0};
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;
    std::vector<PointerAction> actions_;
    Vec2 mouseMotion_{0.0f};
    std::array<float, kGamepadAxisCount> axes_{};
    InputDevice lastDevice_ = InputDevice::Touch;
    Rumble rumble_;

    // What changed its pressed state during the beginFrame() in progress.
    std::set<int> changedPointers_;
    std::set<std::string, std::less<>> changedKeys_;
};

} // namespace turf
