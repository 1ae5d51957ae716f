#pragma once

#include <vector>

#include "app/autopilot/AutopilotTask.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/GameEvent.h"
#include "platform/scene/Ref.h"

namespace turf {

class Health;
class HoodBehaviour;

// Turns to the nearest living enemy within reach of sight, walks up to it and punches it,
// standing still for each punch (punches are refused while walking).
class FightNearestEnemy final : public AutopilotTask {
public:
    FightNearestEnemy();
    ~FightNearestEnemy() override;
    FightNearestEnemy(const FightNearestEnemy&) = delete;
    FightNearestEnemy& operator=(const FightNearestEnemy&) = delete;

    bool step(PilotFrame& frame) override;
    void sceneChanged() override { contested_.clear(); }
    int punches() const { return punches_; }

private:
    Health* nearestLivingEnemy(const Vec3& at, float& distance);

    // Hoods whose capture started: their enemies are the ones to fight. Kept from the
    // capture event, so the pilot never searches the scene for enemies.
    std::vector<Ref<HoodBehaviour>> contested_;
    GameEvent<HoodBehaviour*>::ListenerId captureListener_ = 0;
    double nextPunch_ = 0;
    int punches_ = 0;
    bool fighting_ = false;
};

} // namespace turf
