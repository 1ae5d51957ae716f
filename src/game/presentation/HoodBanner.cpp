/*
 * Turns hood events into a two-line banner that hides itself after a set time. The event handlers
 * choose the words and hand them to Show, which fills the texts and starts the countdown that
 * onUpdate runs down. The hood of the running capture is remembered between events, because the
 * cancel event doesn't say which hood it concerns. The first-run hint is separate from the banner
 * and is only ever hidden here.
 */
#include "game/presentation/HoodBanner.h"

#include <cctype>

#include "game/core/FloatText.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/presentation/UiStrings.h"
#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodsController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
std::string upper(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is required: std::toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}
} // namespace

void HoodBanner::onCreate() {
    HoodBehaviour::OnHoodEntered.add(this, &HoodBanner::OnHoodEntered);
    HoodBehaviour::OnHoodCatchStarted.add(this, &HoodBanner::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.add(this, &HoodBanner::OnHoodCatchCanceled);
    HoodBehaviour::OnHoodCatched.add(this, &HoodBanner::OnHoodCatched);
    if (GameObject* b = banner.get()) {
        b->setActive(false);
    }
}

void HoodBanner::onStart() {
    // Stored captures were restored before this: a returning player needs no hint.
    if (CapturedCount() > 0) {
        HideHint();
    }
}

void HoodBanner::onDestroy() {
    HoodBehaviour::OnHoodEntered.remove(this, &HoodBanner::OnHoodEntered);
    HoodBehaviour::OnHoodCatchStarted.remove(this, &HoodBanner::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.remove(this, &HoodBanner::OnHoodCatchCanceled);
    HoodBehaviour::OnHoodCatched.remove(this, &HoodBanner::OnHoodCatched);
}

void HoodBanner::onUpdate() {
    // Zero or less means no banner is counting down, so the hiding below happens once, on the
    // frame where the time runs out.
    if (_left <= 0) {
        return;
    }
    _left -= time().deltaTime();
    if (_left <= 0) {
        if (GameObject* b = banner.get()) {
            b->setActive(false);
        }
    }
}

void HoodBanner::OnHoodEntered(HoodBehaviour* hood) {
    // An uncaptured hood starts its capture at once; that banner says more.
    if (hood != nullptr && hood->IsCatch()) {
        Show(upper(hood->gameObject().name()), Words("banner.yourTurf"));
    }
}

void HoodBanner::OnHoodCatchStarted(HoodBehaviour* hood) {
    if (hood == nullptr) {
        return;
    }
    // Kept for OnHoodCatchCanceled, which receives no hood.
    _catching = hood;
    HideHint();
    Show(upper(hood->gameObject().name()), Words("banner.catchStarted"));
}

void HoodBanner::OnHoodCatchCanceled() {
    // If the remembered hood no longer resolves, no banner appears, but the reference is still
    // cleared.
    if (HoodBehaviour* hood = _catching.get()) {
        Show(upper(hood->gameObject().name()), Words("banner.catchCanceled"));
    }
    _catching = nullptr;
}

void HoodBanner::OnHoodCatched(HoodBehaviour* hood) {
    if (hood == nullptr) {
        return;
    }
    HideHint();
    // A capture restored from storage is old news: it hides the hint but shows no banner.
    if (hood->IsRestoring()) {
        return;
    }
    _catching = nullptr;
    const std::string language = ui_strings::currentLanguage(store());
    // This phrase is built first because it serves two ways: as an argument inside the payout
    // line, or as the whole detail line when there is no payout object.
    const std::string held = ui_strings::format(
        "banner.held", language,
        {std::to_string(CapturedCount()), std::to_string(hoods ? hoods->HoodsBehaviours().size() : 0)});
    const CatchedHoodsPayout* income = CatchedHoodsPayout::Instance.get();
    Show(ui_strings::format("banner.isYours", language, {upper(hood->gameObject().name())}),
         income != nullptr
             ? ui_strings::format("banner.payout", language, {floatText(income->hoodPayoutValue), held})
             : held);
}

std::string HoodBanner::Words(std::string_view key) const {
    return ui_strings::text(key, ui_strings::currentLanguage(store()));
}

// A new message replaces the one on screen and restarts the full time: with 3.5 seconds set, a
// message arriving after 2 seconds still gets its own 3.5.
void HoodBanner::Show(const std::string& head, const std::string& line) {
    if (Text* t = title.get()) {
        t->setText(head);
    }
    if (Text* d = detail.get()) {
        d->setText(line);
    }
    if (GameObject* b = banner.get()) {
        b->setActive(true);
    }
    _left = shownFor;
}

void HoodBanner::HideHint() {
    if (GameObject* hint = firstRunHint.get()) {
        hint->setActive(false);
    }
}

// Counts afresh on each call, skipping empty entries; without a hoods controller the result is 0.
int HoodBanner::CapturedCount() const {
    int captured = 0;
    if (const HoodsController* all = hoods.get()) {
        for (const auto& hood : all->HoodsBehaviours()) {
            captured += hood && hood->IsCatch() ? 1 : 0;
        }
    }
    return captured;
}

} // namespace turf
