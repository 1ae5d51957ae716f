/*
 * Fights the enemies of hoods whose capture is under way. A listener collects those hoods between
 * frames, and each step prunes the list, finds the closest living enemy on it and then either
 * walks towards it or stands and punches. Without an enemy in range the frame passes on to the
 * next task.
 */
#include "app/autopilot/FightNearestEnemy.h"

#include <algorithm>
#include <string>

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "game/combat/Health.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerUIController.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr float kReach = 1.5f;        // metres at which a punch lands
constexpr float kEngageRange = 14.0f; // enemies closer than this are fought
constexpr float kPunchEvery = 0.6f;   // seconds: about one swing of the attack animation

float flatDistance(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
}

} // namespace

FightNearestEnemy::FightNearestEnemy() {
    captureListener_ = HoodBehaviour::OnHoodCatchStarted.add([this](HoodBehaviour* hood) {
        // A hood is listed once however often its start is announced; a second entry would have
        // its enemies checked twice.
        if (std::find(contested_.begin(), contested_.end(), hood) == contested_.end()) {
            contested_.emplace_back(hood);
        }
    });
}

FightNearestEnemy::~FightNearestEnemy() {
    HoodBehaviour::OnHoodCatchStarted.remove(captureListener_);
}

Health* FightNearestEnemy::nearestLivingEnemy(const Vec3& at, float& distance) {
    // Hoods that are gone or already taken leave the list here, before their enemies are read.
    std::erase_if(contested_, [](const Ref<HoodBehaviour>& hood) { return !hood || hood->IsCatch(); });
    Health* nearest = nullptr;
    // Starting at the engage range makes it the limit as well: of enemies at 16, 9 and 6 m, the
    // first is passed over and the result ends at 6.
    distance = kEngageRange;
    for (const Ref<HoodBehaviour>& hood : contested_) {
        for (const Ref<Health>& enemy : hood->Enemies()) {
            Health* h = enemy.get();
            if (h == nullptr || h->IsDead() || !h->isActiveAndEnabled()) {
                continue;
            }
            const float d = flatDistance(h->transform().position(), at);
            if (d < distance) {
                distance = d;
                nearest = h;
            }
        }
    }
    return nearest;
}

bool FightNearestEnemy::step(PilotFrame& frame) {
    if (frame.player == nullptr) {
        return false;
    }
    PlayerMovement& player = *frame.player;
    const Vec3 at = player.transform().position();
    float distance = 0;
    Health* enemy = nearestLivingEnemy(at, distance);
    if (enemy == nullptr) {
        fighting_ = false;
        return false;
    }
    if (!fighting_) {
        frame.narration.say("fighting an enemy " + std::to_string(static_cast<int>(distance)) + " m away");
        fighting_ = true;
    }
    const Vec3 toEnemy = enemy->transform().position() - at;
    frame.hands.look(player, toEnemy, frame.dt);
    if (distance > kReach) {
        frame.hands.walk(player, toEnemy);
        return true;
    }
    // Punches are refused while walking, and walking is seen a frame late: stand first.
    frame.hands.releaseJoystick();
    auto* ui = player.gameObject().getComponent<PlayerUIController>();
    // After a tap at 10.0 s the next is due at 10.6 s. Waiting for the player to stand still does
    // not push that time back, as nextPunch_ is set with the tap alone.
    if (frame.now >= nextPunch_ && !player.IsMove() && ui != nullptr && ui->PunchButton) {
        frame.hands.tap(ui->PunchButton->gameObject());
        ++punches_;
        nextPunch_ = frame.now + kPunchEvery;
    }
    return true;
}

} // namespace turf
