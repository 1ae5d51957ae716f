#pragma once

#include <cstdint>

namespace turf {

// Game time of the running loop. Inside a physics step deltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;          // seconds
    static constexpr float kMaxFrameTime = 1.0f / 3.0f; // seconds; longer frames are clamped

    float deltaTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
    float frameTime() const { return frameTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    double time() const { return time_; } // seconds since the loop started
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Driven by the loop.
    void beginFrame(float rawFrameTime);
    void setInFixedStep(bool v) { inFixedStep_ = v; }

private:
    float frameTime_ = 0.0f;
    double time_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace turf
