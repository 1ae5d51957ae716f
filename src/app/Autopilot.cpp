/*
 * Gives each frame to the first task that wants it, so the order in which the constructor fills
 * the list is the order of priority. Before the tasks are asked, a changed count of loaded scenes
 * makes the pilot forget its held input, reset the tasks and look up the player and hoods again.
 * These references, the shared hands and the narration reach the tasks in a PilotFrame built anew
 * for the frame.
 */
#include "app/Autopilot.h"

#include "app/autopilot/AnswerConsent.h"
#include "app/autopilot/AnswerReview.h"
#include "app/autopilot/DriveToHood.h"
#include "app/autopilot/FightNearestEnemy.h"
#include "app/autopilot/GoShopping.h"
#include "app/autopilot/PlayRoulette.h"
#include "app/autopilot/RestartAfterDeath.h"
#include "app/autopilot/WalkToHood.h"
#include "app/autopilot/WatchAdvertisement.h"
#include "game/player/PlayerMovement.h"
#include "game/territory/HoodsController.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/services/AdOverlay.h"

namespace turf {

Autopilot::Autopilot(Engine& engine) : engine_(&engine), hands_(engine) {
    tasks_.push_back(std::make_unique<AnswerConsent>());
    tasks_.push_back(std::make_unique<AnswerReview>());
    tasks_.push_back(std::make_unique<WatchAdvertisement>());
    tasks_.push_back(std::make_unique<PlayRoulette>());
    auto fight = std::make_unique<FightNearestEnemy>();
    // Restarting must be offered the frame before fighting but needs the fight task to be built,
    // so that one is made first and moved into the list two places later. The move hands over the
    // pointer and leaves the task at the same address.
    tasks_.push_back(std::make_unique<RestartAfterDeath>(*fight));
    tasks_.push_back(std::make_unique<GoShopping>());
    tasks_.push_back(std::move(fight));
    tasks_.push_back(std::make_unique<DriveToHood>());
    tasks_.push_back(std::make_unique<WalkToHood>());
    overlayListener_ = AdOverlay::Built.add([this](AdOverlay* overlay) { adOverlay_ = overlay; });
}

Autopilot::~Autopilot() {
    // The listener captures this, so it must not outlive the pilot.
    AdOverlay::Built.remove(overlayListener_);
}

void Autopilot::noticeSceneChange() {
    if (engine_->scenesLoaded() == scenesSeen_) {
        return;
    }
    scenesSeen_ = engine_->scenesLoaded();
    hands_.forget();
    for (auto& task : tasks_) {
        task->sceneChanged();
    }
    Scene* scene = engine_->activeScene();
    player_ = scene != nullptr ? scene->findObjectOfType<PlayerMovement>() : nullptr;
    hoods_ = scene != nullptr ? scene->findObjectOfType<HoodsController>() : nullptr;
    if (!adOverlay_ && scene != nullptr) {
        adOverlay_ = scene->findObjectOfType<AdOverlay>(); // built before the pilot took over
    }
}

void Autopilot::beforeFrame() {
    Scene* scene = engine_->activeScene();
    if (scene == nullptr) {
        return;
    }
    noticeSceneChange();
    Time& time = engine_->runtime().time();
    PilotFrame frame{*engine_,     *scene,           hands_,      narration_,      player_.get(),
                     hoods_.get(), adOverlay_.get(), time.time(), time.frameTime()};
    for (auto& task : tasks_) {
        if (task->step(frame)) {
            return;
        }
    }
}

} // namespace turf
