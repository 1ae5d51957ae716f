#include "game/economy/Roulette.h"

#include <charconv>
#include <string_view>

#include "game/core/FloatText.h"
#include "game/core/RoulettePause.h"
#include "game/economy/PlayerMoney.h"
#include "game/services/Ads.h"
#include "game/services/AnalyticsEventManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
// The whole tag must be a decimal integer, spaces around it allowed: "2", " 10 ", "-1".
std::optional<int> multiplierOf(std::string_view tag) {
    while (!tag.empty() && tag.front() == ' ') {
        tag.remove_prefix(1);
    }
    while (!tag.empty() && tag.back() == ' ') {
        tag.remove_suffix(1);
    }
    if (!tag.empty() && tag.front() == '+') {
        tag.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    if (error != std::errc() || end != tag.data() + tag.size() || tag.empty()) {
        return std::nullopt;
    }
    return value;
}
} // namespace

void Roulette::onCreate() {
    Singelton = this;
    Current = this;
}

void Roulette::onEnable() {
    TakePrizeUnderThePointer();
    // The payout opens the panel during the income's frame step, and this component's
    // own frame step first runs next frame: without this the opening frame would show
    // the label's old text (the scene's "0", or the last payout's amount).
    ShowAmount();
}

// The sector already under the pointer when the panel opens sets the prize at once.
void Roulette::TakePrizeUnderThePointer() {
    auto* pointer = getComponent<Collider2D>();
    if (pointer == nullptr) {
        return;
    }
    for (const auto& sector : _sectors) {
        if (Collider2D* s = sector.get();
            s != nullptr && s->gameObject().activeInHierarchy() && pointer->overlaps(*s)) {
            TakePrizeOf(s->gameObject());
            return;
        }
    }
}

void Roulette::onTriggerEnter2D(Collider2D& other) {
    TakePrizeOf(other.gameObject());
}

void Roulette::TakePrizeOf(const GameObject& sector) {
    if (const auto multiplier = multiplierOf(sector.tag())) {
        _whatPrize = static_cast<float>(*multiplier);
        return;
    }
    if (!_warnedBadTag) {
        log::warning("roulette: sector " + sector.name() + " is tagged '" + sector.tag() +
                     "', which is not a whole number; the prize stays as it was");
        _warnedBadTag = true;
    }
}

void Roulette::onUpdate() {
    ShowAmount();
}

void Roulette::ShowAmount() {
    _newMoneyCurrent = NewMoneyInUI * _whatPrize;
    // Only a changed amount is written, so the label costs nothing while it stands still.
    if (_newMoneyCurrent != _shownAmount) {
        _shownAmount = _newMoneyCurrent;
        if (Text* text = _newMoneyText.get()) {
            text->setText(floatText(_newMoneyCurrent));
        }
    }
}

void Roulette::RecieveMoneyReward() {
    NewMoney = _newMoneyCurrent;
    if (Ads* ads = Ads::Singleton.get()) {
        ads->RecieveMoneyFromRulette();
    }
}

void Roulette::ReceieveReward() {
    Close(NewMoney, "Reward");
}

void Roulette::ExitTheRoulettePanelInterEnd() {
    Close(NewMoneyInUI, "Inter");
}

void Roulette::Close(float amount, const char* how) {
    if (PlayerMoney* wallet = _playerMoney.get()) {
        wallet->AddMoney(amount);
    }
    if (RoulettePause* pause = RoulettePause::Current.get()) {
        pause->IsRouletteOpened = false;
    }
    if (GameObject* panel = _roulettePanel.get()) {
        panel->setActive(false);
    }
    AnalyticsEventManager::OnEvent("RouletteEnded", "How", how);
}

void Roulette::ExitButtonOn(Component& runner) {
    GameObject* exit = _roulettePanelExitButton.get();
    if (exit == nullptr) {
        return;
    }
    exit->setActive(false);
    runner.after(kExitButtonDelay, [button = _roulettePanelExitButton] {
        if (GameObject* b = button.get()) {
            b->setActive(true);
        }
    });
}

} // namespace turf
