/*
 * Works through the payout panel one frame at a time, with its progress held in three timestamps
 * where a negative value means not yet. A closed panel clears the opening time, so the next
 * opening starts afresh. While the panel is open, the hands are let go every frame, the reward
 * button is tapped at most once, and the exit button is tried only after that tap has had time to
 * work.
 */
#include "app/autopilot/PlayRoulette.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "game/core/FloatText.h"
#include "game/economy/Roulette.h"
#include "game/services/Ads.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr float kGoodMultiplier = 3;
constexpr double kLongestWait = 4;  // seconds before settling for any multiplier
constexpr double kTapSettles = 1.5; // seconds for a tap to show its effect

Button* rewardButton() {
    Ads* ads = Ads::Singleton.get();
    return ads != nullptr && !ads->_rewardButtons.empty() ? ads->_rewardButtons.front().get() : nullptr;
}
} // namespace

bool PlayRoulette::step(PilotFrame& frame) {
    Roulette* roulette = Roulette::Singelton.get();
    GameObject* panel = roulette != nullptr ? roulette->_roulettePanel.get() : nullptr;
    if (panel == nullptr || !panel->activeInHierarchy()) {
        openedAt_ = -1;
        return false;
    }
    frame.hands.releaseAll();
    if (openedAt_ < 0) {
        openedAt_ = frame.now;
        // Presses belong to one opening: left over from the last payout, they would skip the
        // reward and go straight to the exit button.
        rewardPressedAt_ = exitPressedAt_ = -1;
        frame.narration.say("roulette open, base amount " + floatText(roulette->NewMoneyInUI));
    }
    Button* reward = rewardButton();
    // Opened at 10 s with x2 showing, this stays false until just after 14 s; at x3 it is true at
    // once.
    const bool good = roulette->WhatPrize() >= kGoodMultiplier || frame.now - openedAt_ > kLongestWait;
    if (rewardPressedAt_ < 0 && reward != nullptr && reward->interactable() && good) {
        frame.hands.tap(reward->gameObject());
        rewardPressedAt_ = frame.now;
        frame.narration.say("pressed the reward button at x" + floatText(roulette->WhatPrize()) + " (" +
                            floatText(roulette->NewMoneyCurrent()) + ")");
        return true;
    }
    GameObject* exit = roulette->_roulettePanelExitButton.get();
    const bool rewardGaveNothing = rewardPressedAt_ >= 0 && frame.now - rewardPressedAt_ > kTapSettles;
    // While the panel stays open, the exit tap is repeated, but no sooner than 1.5 s after the
    // last one.
    if (rewardGaveNothing && exit != nullptr && exit->activeInHierarchy() &&
        (exitPressedAt_ < 0 || frame.now - exitPressedAt_ > kTapSettles)) {
        frame.hands.tap(*exit);
        exitPressedAt_ = frame.now;
        frame.narration.say("no reward came: took the base amount");
    }
    return true;
}

} // namespace turf
