#include "app/autopilot/WalkToHood.h"

#include <limits>

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "game/player/PlayerMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodsController.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

namespace turf {

namespace {
float flatDistance(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
}
} // namespace

HoodBehaviour* WalkToHood::pickHood(const HoodsController* hoods, const Vec3& from) {
    if (hoods == nullptr) {
        return nullptr;
    }
    HoodBehaviour* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& hood : hoods->HoodsBehaviours()) {
        if (!hood || hood->IsCatch()) {
            continue;
        }
        const float d = flatDistance(hood->transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = hood.get();
        }
    }
    return best;
}

bool WalkToHood::step(PilotFrame& frame) {
    if (frame.player == nullptr) {
        return false;
    }
    PlayerMovement& player = *frame.player;
    const Vec3 at = player.transform().position();
    HoodBehaviour* hood = pickHood(frame.hoods, at);
    if (hood == nullptr) {
        frame.hands.releaseAll();
        frame.narration.say("every hood is captured");
        return true;
    }
    const std::string name = hood->gameObject().name();
    // The nearest hood changes when the last one falls, but also when the player was carried
    // (the car) closer to another; only a capture counts.
    if (target_ && target_->IsCatching()) {
        targetFought_ = true;
    }
    if (!hood_.empty() && name != hood_ && target_ && target_->IsCatch() && targetFought_) {
        ++captures_;
        frame.narration.say(hood_ + " captured (" + std::to_string(captures_) + " so far)");
    }
    const Vec3 centre = hood->transform().position();
    const float toCentre = flatDistance(centre, at);
    if (name != hood_) {
        hood_ = name;
        target_ = Ref<HoodBehaviour>(hood);
        targetFought_ = false;
        path_.clear();
        frame.narration.say("walking to " + name + ", " + std::to_string(static_cast<int>(toCentre)) +
                            " m away");
    }
    if (toCentre < 3.0f || (hood->IsCatching() && toCentre < 10.0f)) {
        frame.hands.releaseAll();
        if (!waiting_) {
            frame.narration.say("in " + name + ", waiting for its enemies");
            waiting_ = true;
        }
        return true;
    }
    waiting_ = false;
    const Vec3 next = nextCorner(frame, at, centre);
    frame.hands.look(player, next - at, frame.dt);
    frame.hands.walk(player, next - at);
    return true;
}

Vec3 WalkToHood::nextCorner(PilotFrame& frame, const Vec3& at, const Vec3& goal) {
    NavigationWorld* navigation = NavigationWorld::find(frame.scene);
    if (navigation != nullptr && (path_.empty() || frame.now >= nextPlan_)) {
        path_ = navigation->findPath(at, goal).corners;
        corner_ = path_.size() > 1 ? 1 : 0;
        nextPlan_ = frame.now + 2.0;
    }
    // A corner counts as reached only well inside the clearance the mesh keeps from walls:
    // turning early for the next one walks the player into the wall it was rounding.
    while (corner_ + 1 < path_.size() && flatDistance(path_[corner_], at) < 0.4f) {
        ++corner_;
    }
    // Unstick: when hardly any ground was covered in three seconds, plan afresh.
    if (frame.now - progressTime_ > 3.0) {
        if (glm::distance(progressMark_, at) < 0.5f) {
            path_.clear();
        }
        progressMark_ = at;
        progressTime_ = frame.now;
    }
    return corner_ < path_.size() ? path_[corner_] : goal;
}

} // namespace turf
