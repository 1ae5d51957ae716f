/*
 * Reads a number from the store or its default, moves it along a grid and writes it back. There is
 * no watch on the key, so StepBy redraws the label itself.
 */
#include "game/presentation/SettingStepper.h"

#include <cmath>
#include <cstdio>

#include "platform/store/StoreView.h"
#include "platform/ui/Text.h"

namespace turf {

void SettingStepper::onStart() {
    ShowValue();
}

void SettingStepper::Decrease() {
    StepBy(-1);
}

void SettingStepper::Increase() {
    StepBy(1);
}

float SettingStepper::Value() const {
    return store().hasKey(key) ? store().getFloat(key) : defaultValue;
}

void SettingStepper::StepBy(int steps) {
    if (step <= 0.0f) {
        return;
    }
    // Whole steps from the minimum, so repeated presses never drift off the grid.
    const float index = std::round((Value() - minimum) / step) + static_cast<float>(steps);
    // From 0.8 with minimum 0 and step 0.1, one step up gives index 9 and so 0.9; from 1.0 it
    // gives 1.1, which the clamp returns to 1.0.
    store().setFloat(key, math::clamp(minimum + index * step, minimum, maximum));
    ShowValue();
}

void SettingStepper::ShowValue() {
    Text* label = _valueText.get();
    if (label == nullptr) {
        return;
    }
    char shown[32];
    if (asPercent) {
        std::snprintf(shown, sizeof shown, "%d%%", static_cast<int>(std::lround(Value() * 100.0f)));
    } else {
        std::snprintf(shown, sizeof shown, "x%.2f", static_cast<double>(Value()));
    }
    label->setText(shown);
}

} // namespace turf
