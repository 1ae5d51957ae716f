#pragma once

namespace turf {

class AdOverlay;
class Engine;
class Hands;
class HoodsController;
class Narration;
class PlayerMovement;
class Scene;

// What a task sees of one frame. `player` and `hoods` (the hood registry) are null in
// scenes without them (the start-up scene); both are looked up once per scene.
// `adOverlay` is null until the advertisements have built it.
struct PilotFrame {
    Engine& engine;
    Scene& scene;
    Hands& hands;
    Narration& narration;
    PlayerMovement* player = nullptr;
    HoodsController* hoods = nullptr;
    AdOverlay* adOverlay = nullptr;
    double now = 0; // seconds of game time
    float dt = 0;   // this frame's duration
};

// One thing the autopilot knows how to do. Every frame the autopilot offers the frame to
// its tasks in order; the first one that wants it queues that frame's input.
class AutopilotTask {
public:
    virtual ~AutopilotTask() = default;
    // Queues this frame's input and returns true when the task has something to do now;
    // false passes the frame to the next task.
    virtual bool step(PilotFrame& frame) = 0;
    // A scene was loaded: drop whatever belonged to the previous one.
    virtual void sceneChanged() {}
};

} // namespace turf
