/*
 * Keeps the captured-hood count and the progress of the current capture on screen. Events shared
 * by all hoods choose which hood is followed and when the progress display is visible, while the
 * numbers themselves are polled from the hoods on each update.
 */
#include "game/territory/HoodUIController.h"

#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodsController.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace turf {

void HoodUIController::onCreate() {
    _hoodsController = getComponent<HoodsController>();
    // These events are static, so one subscription covers every hood. They also outlive this
    // object, which is why onDestroy must remove each one added here.
    HoodBehaviour::OnHoodCatchStarted.add(this, &HoodUIController::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.add(this, &HoodUIController::OnHoodCatchFinished);
    HoodBehaviour::OnHoodCatched.add(this, &HoodUIController::OnHoodCatched);
    // Hides the progress display until a capture is announced.
    OnHoodCatchFinished();
}

void HoodUIController::onDestroy() {
    HoodBehaviour::OnHoodCatchStarted.remove(this, &HoodUIController::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.remove(this, &HoodUIController::OnHoodCatchFinished);
    HoodBehaviour::OnHoodCatched.remove(this, &HoodUIController::OnHoodCatched);
}

void HoodUIController::onUpdate() {
    UpdateUI();
}

void HoodUIController::OnHoodCatchStarted(HoodBehaviour* hood) {
    _currentHoodBehaviour = hood;
    SetProgressShown(true);
}

void HoodUIController::OnHoodCatchFinished() {
    SetProgressShown(false);
}

void HoodUIController::OnHoodCatched(HoodBehaviour*) {
    SetProgressShown(false);
}

void HoodUIController::SetProgressShown(bool shown) {
    if (auto* bg = currentHoodCatchSliderBg.get()) {
        bg->gameObject().setActive(shown);
    }
    if (auto* percents = currentHoodCatchPercents.get()) {
        percents->gameObject().setActive(shown);
    }
    if (auto* slider = currentHoodCatchSlider.get()) {
        slider->gameObject().setActive(shown);
    }
}

void HoodUIController::UpdateUI() {
    if (HoodsController* hoods = _hoodsController.get(); hoods != nullptr && hoodCountText) {
        int captured = 0;
        for (const auto& hood : hoods->HoodsBehaviours()) {
            // An empty reference is not counted as captured but stays in the total: 4 captured
            // among 12 entries, one of them empty, reads "4/12".
            if (hood && hood->IsCatch()) {
                ++captured;
            }
        }
        hoodCountText->setText(std::to_string(captured) + "/" +
                               std::to_string(hoods->HoodsBehaviours().size()));
    }
    // The followed hood is not cleared when its capture ends, so its values are still written
    // while the display is hidden.
    HoodBehaviour* hood = _currentHoodBehaviour.get();
    if (hood == nullptr || !currentHoodCatchSlider) {
        return;
    }
    // Needs a duration above zero. At 7.5 of 30 seconds the bar is filled to 0.25 and the label
    // reads "25%".
    currentHoodCatchSlider->setFillAmount(hood->HoodCatchDurationCounter() *
                                          (1.0f / hood->HoodCatchDuration()));
    if (currentHoodCatchPercents) {
        // Taken from the bar's own fill so that both agree; halves go to the even number, so 12.5
        // gives 12 and 37.5 gives 38.
        const int percent = math::roundHalfEven(currentHoodCatchSlider->fillAmount() * 100.0f);
        currentHoodCatchPercents->setText(std::to_string(percent) + "%");
    }
}

} // namespace turf
