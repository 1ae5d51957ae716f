#pragma once

#include <cstdint>

namespace turf {

// Game time of the running loop. Inside a physics step deltaTime() is the fixed step.
// While paused, frames go on (input, the UI) but the game time stands still: frame
// times are 0, so nothing moves, no physics step runs and no timer runs out.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;          // seconds
    static constexpr float kMaxFrameTime = 1.0f / 3.0f; // seconds; longer frames are clamped

    float deltaTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
    float frameTime() const { return frameTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    double time() const { return time_; } // seconds of game time since the loop started
    // Seconds of frames since the loop started, pauses included (what scripted input follows).
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    bool paused() const { return paused_; }
    // Takes effect from the next frame.
    void setPaused(bool paused) { paused_ = paused; }

    // Driven by the loop.
    void beginFrame(float rawFrameTime);
    void setInFixedStep(bool v) { inFixedStep_ = v; }

private:
    float frameTime_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool paused_ = false;
};

} // namespace turf
