#pragma once
// Plays the game by itself through scripted input, as a player would: it holds the
// on-screen joystick, drags the look area and taps buttons; it only reads the game's
// state to decide. Each thing it can do is a task (src/app/autopilot); every frame the
// first task in the list that wants the frame decides its input. What it does goes to
// the log as "autopilot: ..." lines.

#include <memory>
#include <vector>

#include "app/autopilot/AutopilotTask.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "platform/scene/GameEvent.h"
#include "platform/scene/Ref.h"

namespace turf {

class AdOverlay;
class Engine;
class HoodsController;
class PlayerMovement;

class Autopilot {
public:
    explicit Autopilot(Engine& engine);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    // Runs before every frame; queues this frame's input.
    void beforeFrame();

private:
    void noticeSceneChange();

    Engine* engine_;
    Hands hands_;
    Narration narration_;
    // In the order they are offered the frame: the first that wants it takes it.
    std::vector<std::unique_ptr<AutopilotTask>> tasks_;
    long long scenesSeen_ = 0;
    Ref<PlayerMovement> player_;
    Ref<HoodsController> hoods_;
    Ref<AdOverlay> adOverlay_; // from the overlay's Built event, or found at a scene change
    GameEvent<AdOverlay*>::ListenerId overlayListener_ = 0;
};

} // namespace turf
