/*
 * Flips a stored flag and lets the watch on its key redraw the label, whoever wrote the change.
 */
#include "game/presentation/SettingToggle.h"

#include "game/presentation/UiStrings.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Text.h"

namespace turf {

void SettingToggle::onStart() {
    ShowValue();
    _watch = store().watch(key, [this](const std::string&) { ShowValue(); });
}

void SettingToggle::onDestroy() {
    store().unwatch(_watch);
}

void SettingToggle::Toggle() {
    // While the key is absent IsOn gives defaultOn, so the first press on a default-on switch
    // stores 0.
    store().setInt(key, IsOn() ? 0 : 1);
}

bool SettingToggle::IsOn() const {
    return store().hasKey(key) ? store().getInt(key) != 0 : defaultOn;
}

void SettingToggle::ShowValue() {
    if (Text* label = _valueText.get()) {
        label->setText(
            ui_strings::text(IsOn() ? "settings.on" : "settings.off", ui_strings::currentLanguage(store())));
    }
}

} // namespace turf
