/*
 * Shows each spoken line as text and hides it after a delay. The current line is kept in _line
 * apart from the label, and ApplySetting combines it with the stored setting, so both a new line
 * and a changed setting go through the same step.
 */
#include "game/presentation/Subtitles.h"

#include <algorithm>

#include "game/player/PlayerVoices.h"
#include "game/presentation/UiStrings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
constexpr const char* kKey = "Subtitles";
constexpr const char* kHide = "HideSubtitle";
} // namespace

void Subtitles::onCreate() {
    PlayerVoices::OnLineSpoken.add(this, &Subtitles::OnLineSpoken);
    _settingWatch = store().watch(kKey, [this](const std::string&) { ApplySetting(); });
}

void Subtitles::onStart() {
    ApplySetting();
}

void Subtitles::onDestroy() {
    PlayerVoices::OnLineSpoken.remove(this, &Subtitles::OnLineSpoken);
    store().unwatch(_settingWatch);
}

bool Subtitles::IsShown() const {
    const Text* label = _label.get();
    return label != nullptr && label->gameObject().activeInHierarchy() && !label->text().empty();
}

void Subtitles::OnLineSpoken(const std::string& key, float seconds) {
    Show(ui_strings::text(key, ui_strings::currentLanguage(store())));
    // Drops the hide still pending from the previous line, which would otherwise cut this one
    // short.
    cancelInvoke(kHide);
    // A line of 0.8 s stays for the default 2.5 s, one of 4 s for 4 s.
    invoke(kHide, std::max(seconds, minimumSeconds), [this] { Show({}); });
}

void Subtitles::Show(const std::string& line) {
    _line = line;
    ApplySetting();
}

void Subtitles::ApplySetting() {
    _enabledSetting = !store().hasKey(kKey) || store().getInt(kKey) != 0;
    Text* label = _label.get();
    if (label == nullptr) {
        return;
    }
    label->setText(_enabledSetting ? _line : std::string());
    GameObject* box = _box ? _box.get() : &label->gameObject();
    box->setActive(_enabledSetting && !_line.empty());
}

} // namespace turf
