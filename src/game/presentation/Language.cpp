/*
 * Chooses the language code at start, stores it if none was there, and shows its name on the
 * label. SetLanguage changes the stored code and relies on the scene reload to run onStart again,
 * so it doesn't touch the label itself.
 */
#include "game/presentation/Language.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SystemLanguage.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
constexpr const char* kKey = "Language";

bool isSupported(const std::string& code) {
    return code == "ru" || code == "en" || code == "tr" || code == "es" || code == "pt" || code == "fr";
}
} // namespace

void Language::onStart() {
    std::string code;
    if (store().hasKey(kKey)) {
        // Whatever was stored stays, even a code we do not know; it just reads as English.
        code = store().getString(kKey);
    } else {
        code = systemLanguage();
        // Only the device's code is checked: an unsupported "de" is stored as "en", while a stored
        // "de" is kept and merely shown with the English name.
        if (!isSupported(code)) {
            code = "en";
        }
        store().setString(kKey, code);
    }
    if (Text* label = _current.get()) {
        label->setText(DisplayName(code));
    }
}

void Language::SetLanguage(const std::string& language) {
    store().setString(kKey, language);
    if (SceneManager* manager = runtime().sceneManager()) {
        manager->loadScene(manager->activeSceneName());
    }
}

// Returns a reference to one of this component's own strings, so it must not be kept beyond the
// component's life.
const std::string& Language::DisplayName(const std::string& code) const {
    if (code == "ru") {
        return _ru;
    }
    if (code == "tr") {
        return _tr;
    }
    if (code == "es") {
        return _es;
    }
    if (code == "pt") {
        return _pt;
    }
    if (code == "fr") {
        return _fr;
    }
    return _en;
}

} // namespace turf
