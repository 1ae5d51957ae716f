#pragma once

#include "platform/math/MathUtil.h"

namespace turf {

class Engine;
class GameObject;
class Joystick;
class PlayerMovement;

// The autopilot's fingers: scripted taps on buttons, the held joystick and the look drag,
// queued through the same scripted input a replay file uses.
class Hands {
public:
    static constexpr int kJoystickFinger = 0;
    static constexpr int kTapFinger = 1;

    explicit Hands(Engine& engine) : engine_(&engine) {}

    static constexpr int kFirstHoldFinger = 2; // fingers from here on hold buttons
    static constexpr int kHoldFingers = 4;

    // A press and release over the centre of `button`'s rectangle, 0.04 s apart.
    void tap(GameObject& button, int finger = kTapFinger);
    // Keeps `finger` pressed on `button` while `held`, lifts it otherwise; only changes
    // are queued.
    void hold(GameObject& button, int finger, bool held);
    // Holds `stick` and pushes it so the player walks toward `worldDirection`, relative
    // to the main camera's heading.
    void steer(Joystick& stick, const Vec3& worldDirection);
    void releaseJoystick();
    // Drags the look area `field` to turn the camera toward `worldDirection`; lets go
    // once the heading is within 3 degrees.
    void turnViewTowards(GameObject& field, const Vec3& worldDirection, float dt);
    void releaseLook();
    // The same, with the player's own joystick and look area.
    void walk(PlayerMovement& player, const Vec3& worldDirection);
    void look(PlayerMovement& player, const Vec3& worldDirection, float dt);
    // Lifts every finger that holds a button (the car's pedals).
    void releaseHeld();
    // Everything: the joystick, the look drag and held buttons, so nothing goes on
    // driving or walking while a panel covers the screen.
    void releaseAll() {
        releaseJoystick();
        releaseLook();
        releaseHeld();
    }
    // A new scene: whatever was held belonged to the old one's controls.
    void forget();

private:
    struct Pointer {
        bool held = false;
        Vec2 position{0.0f}; // pixels, origin bottom left
    };

    void down(int finger, Vec2 p, double delay = 0);
    void move(int finger, Vec2 p);
    void up(int finger, Vec2 p, double delay = 0);

    Engine* engine_;
    Pointer joystick_;
    Pointer look_;
    Pointer held_[kHoldFingers];
};

} // namespace turf
