#pragma once

namespace turf {

class Scene;
class Runtime;
class Input;
class ScriptedInput;
class AudioSystem;

// The order of one frame, top to bottom. Tests run the same function as the game.
class FrameRunner {
public:
    struct Services {
        Input* input = nullptr;
        ScriptedInput* scripted = nullptr;
        AudioSystem* audio = nullptr;
    };

    // Runs one frame of `rawFrameTime` seconds (clamped to 1/3 s) on `scene`.
    void run(Scene& scene, Runtime& runtime, float rawFrameTime, const Services& services);
    // Physics steps run so far.
    long long fixedSteps() const { return fixedSteps_; }

private:
    double accumulator_ = 0;
    long long fixedSteps_ = 0;
};

} // namespace turf
