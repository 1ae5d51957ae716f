/*
 * Takes over from the moment the player is found dead until that no longer holds. deathSeen_ keeps
 * the time the death was first noticed, negative when there is none, and restartPressed_ limits
 * the taps to one per death. A missing player or health object counts as not dead, so it also
 * clears both.
 */
#include "app/autopilot/RestartAfterDeath.h"

#include <string>

#include "app/autopilot/FightNearestEnemy.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealth_UI.h"
#include "game/player/PlayerMovement.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr double kReadTheScreen = 1.5; // seconds between the death and the restart press
}

bool RestartAfterDeath::step(PilotFrame& frame) {
    PlayerHealth* health = PlayerHealth::Instance.get();
    if (frame.player == nullptr || health == nullptr || !health->IsDead()) {
        if (deathSeen_ >= 0) { // a new scene after the restart
            deathSeen_ = -1;
            restartPressed_ = false;
            frame.narration.say("restarted");
        }
        return false;
    }
    frame.hands.releaseAll();
    if (deathSeen_ < 0) {
        deathSeen_ = frame.now;
        frame.narration.say("died after " + std::to_string(fight_->punches()) +
                            " punches; will press restart");
    }
    auto* ui = frame.player->gameObject().getComponent<PlayerHealth_UI>();
    // A death seen at 20 s is answered after 21.5 s. If the button is not there yet, the flag
    // stays unset and the next frame tries again.
    if (!restartPressed_ && frame.now - deathSeen_ > kReadTheScreen && ui != nullptr && ui->restartButton) {
        frame.hands.tap(ui->restartButton->gameObject());
        restartPressed_ = true;
    }
    return true;
}

} // namespace turf
