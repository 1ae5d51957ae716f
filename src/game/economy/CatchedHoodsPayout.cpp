#include "game/economy/CatchedHoodsPayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/FloatText.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Roulette.h"
#include "game/economy/Utills.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

constexpr double kMinutesPerDay = 1440;

// A time span as the log shows it: [-][d.]hh:mm:ss[.fffffff], from whole seconds and a
// fraction of one (0 to 1 s, added).
std::string spanText(std::chrono::seconds whole, std::chrono::nanoseconds fraction) {
    long long ticks = fraction.count() / 100; // 100 ns ticks
    long long total = whole.count();
    const bool negative = total < 0;
    if (negative) { // -(whole + fraction), as a positive span
        total = -total;
        if (ticks > 0) {
            total -= 1;
            ticks = 10'000'000 - ticks;
        }
    }
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (total >= 86400) {
        n += std::snprintf(text + n, sizeof text - n, "%lld.", total / 86400);
    }
    n += std::snprintf(text + n, sizeof text - n, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60,
                       total % 60);
    if (ticks != 0) {
        std::snprintf(text + n, sizeof text - n, ".%07lld", ticks);
    }
    return text;
}

} // namespace

void CatchedHoodsPayout::onCreate() {
    Instance = this;
    Current = this;
    IsRouletteOpened = false;
    HoodBehaviour::OnHoodCatched.add(this, &CatchedHoodsPayout::OnHoodCatched);
}

void CatchedHoodsPayout::onDestroy() {
    HoodBehaviour::OnHoodCatched.remove(this, &CatchedHoodsPayout::OnHoodCatched);
}

void CatchedHoodsPayout::OnHoodCatched(HoodBehaviour* hood) {
    catchedHoods.emplace_back(hood);
}

void CatchedHoodsPayout::onStart() {
    CreditOfflineIncome();
}

int CatchedHoodsPayout::RewardMinutes(double minutes) const {
    // Clamped while still a double, so a date centuries back cannot overflow the int.
    const double cap = std::max(0, maxRewardDays) * kMinutesPerDay;
    return static_cast<int>(std::clamp(std::trunc(minutes), 0.0, cap));
}

float CatchedHoodsPayout::OfflineIncome(int minutes) const {
    // A divisor of 0 (or less) in the scene would pay infinity into the store for good.
    if (payoutDel <= 0) {
        return 0;
    }
    return hoodPayoutValue * static_cast<float>(minutes) / payoutDel;
}

void CatchedHoodsPayout::CreditOfflineIncome() {
    PlayerMoney* wallet = _playerMoney.get();
    if (wallet == nullptr) {
        return;
    }
    using namespace std::chrono;
    const WallClock::TimePoint now = runtime().clock().nowUtc();
    const Utills::Seconds nowSeconds = floor<seconds>(now);
    // An unreadable stored time counts as now: nothing is paid and it is written afresh.
    const Utills::Seconds last = Utills::GetDateTime(store(), kLastTimeKey, nowSeconds);
    // Whole seconds first: a date centuries back is beyond a nanosecond span.
    const seconds whole = nowSeconds - last;
    const nanoseconds fraction = now - nowSeconds;
    const int minutes = RewardMinutes((static_cast<double>(whole.count()) + fraction.count() * 1e-9) / 60.0);
    wallet->AddMoney(OfflineIncome(minutes));
    // Saved at once, so a restart or a reload of the scene cannot pay the same span again.
    SaveTime();
    log::info(spanText(whole, fraction) + "Time passed");
    log::info(std::to_string(minutes) + "Minutes");
}

void CatchedHoodsPayout::onUpdate() {
    if (!IsRouletteOpened) {
        _payoutTimerCounter += time().deltaTime();
    }
    if (_payoutTimerCounter >= _payoutTimer) {
        Payout();
    }
}

float CatchedHoodsPayout::BaseAmount() const {
    if (catchedHoods.empty()) {
        return 1;
    }
    float amount = 0;
    for (std::size_t i = 0; i <= catchedHoods.size(); ++i) {
        amount += hoodPayoutValue;
    }
    return amount;
}

void CatchedHoodsPayout::Payout() {
    Roulette* roulette = _rouletteScript.get();
    if (roulette == nullptr) {
        // A scene without the roulette (the test arenas) has no periodic payout, and
        // must not pause its fights waiting for a panel that never closes.
        if (!_warnedNoRoulette) {
            log::info("no reward roulette in this scene: periodic payouts are off");
            _warnedNoRoulette = true;
        }
        _payoutTimerCounter = 0;
        return;
    }
    IsRouletteOpened = true;
    roulette->NewMoneyInUI = BaseAmount();
    roulette->ExitButtonOn(*this);
    if (Text* label = _roulettePanelMoneyText.get()) {
        label->setText(floatText(roulette->NewMoneyInUI));
    }
    if (GameObject* panel = _roulettePanel.get()) {
        panel->setActive(true);
    }
    if (AudioSource* sound = _payedSound.get()) {
        sound->playOneShot(sound->clip());
    }
    _payoutTimerCounter = 0;
    _payoutTimer = _payoutTimer == kFirstInterval ? 60 : _payoutTimer + 10;
}

void CatchedHoodsPayout::SaveTime() {
    Utills::SaveDatetime(store(), kLastTimeKey, runtime().clock().nowUtc());
}

void CatchedHoodsPayout::onApplicationPause(bool) {
    SaveTime();
}

void CatchedHoodsPayout::onApplicationQuit() {
    SaveTime();
}

} // namespace turf
