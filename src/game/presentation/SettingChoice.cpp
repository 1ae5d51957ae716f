/*
 * Steps through a list of texts and writes the chosen one to the store. The label is not redrawn
 * by the step itself but by the watch on the key, so a write from elsewhere shows as well.
 */
#include "game/presentation/SettingChoice.h"

#include <algorithm>

#include "game/presentation/UiStrings.h"
#include "platform/ui/Text.h"

namespace turf {

void SettingChoice::onStart() {
    ShowValue();
    _watch = store().watch(key, [this](const std::string&) { ShowValue(); });
}

void SettingChoice::onDestroy() {
    store().unwatch(_watch);
}

void SettingChoice::Next() {
    StepBy(1);
}

void SettingChoice::Previous() {
    StepBy(-1);
}

std::string SettingChoice::Current() const {
    return store().hasKey(key) ? store().getString(key) : defaultChoice;
}

void SettingChoice::StepBy(int steps) {
    if (choices.empty()) {
        return;
    }
    const auto count = static_cast<int>(choices.size());
    const auto found = std::find(choices.begin(), choices.end(), Current());
    // A stored text that is no choice counts as the first one.
    const int at = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    // The remainder of a negative number is negative in C++, hence the added count: with three
    // choices, one step back from 0 gives (-1 + 3) % 3 = 2.
    store().setString(key, choices[static_cast<std::size_t>(((at + steps) % count + count) % count)]);
}

void SettingChoice::ShowValue() {
    if (Text* label = _valueText.get()) {
        label->setText(ui_strings::text(labelPrefix + Current(), ui_strings::currentLanguage(store())));
    }
}

} // namespace turf
