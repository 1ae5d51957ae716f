#pragma once
// Plays the game by itself through scripted input, as a player would: it holds the
// on-screen joystick, drags the look area and taps the punch button; it only reads the
// game's state to decide. It walks the navigation mesh to the nearest hood still to be
// captured, waits there for the enemies, turns to and punches those it sees, moves on
// after a capture and presses restart after a death. What it does goes to the log.

#include <string>
#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

class Engine;
class GameObject;
class HoodBehaviour;
class PlayerMovement;
class Scene;

class Autopilot {
public:
    explicit Autopilot(Engine& engine) : engine_(&engine) {}
    // Runs before every frame; queues this frame's input.
    void beforeFrame();
    int capturesSeen() const { return captures_; }

private:
    struct Pointer {
        bool held = false;
        Vec2 position{0.0f}; // pixels, origin bottom left
    };

    // Each returns true when it decided this frame's input.
    bool handleDeath(PlayerMovement& player);
    bool fightNearestEnemy(Scene& scene, PlayerMovement& player);
    void walkToNextHood(Scene& scene, PlayerMovement& player);
    Vec3 nextCorner(Scene& scene, const Vec3& at, const Vec3& goal);
    void steer(const Vec3& worldDirection);
    void releaseJoystick();
    void turnViewTowards(const Vec3& worldDirection, float dt);
    void releaseLook();
    void tap(GameObject& button, int pointerId);
    void down(int pointerId, Vec2 p);
    void move(int pointerId, Vec2 p);
    void up(int pointerId, Vec2 p);
    HoodBehaviour* pickHood(Scene& scene, const Vec3& from);
    void say(const std::string& line);

    Engine* engine_;
    Pointer joystick_;
    Pointer look_;
    double nextPunch_ = 0;
    double nextPlan_ = 0;
    std::vector<Vec3> path_;
    std::size_t corner_ = 0;
    std::string hood_;
    std::string lastLine_;
    int captures_ = 0;
    int punches_ = 0;
    bool fighting_ = false;
    bool waiting_ = false;
    bool restartPressed_ = false;
    double deathSeen_ = -1;
    Vec3 progressMark_{0.0f};
    double progressTime_ = 0;
};

} // namespace turf
