/*
 * Writes the label once, at creation; a later change of key or language doesn't reach it by
 * itself.
 */
#include "game/presentation/LocalizedText.h"

#include "game/presentation/UiStrings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace turf {

void LocalizedText::onCreate() {
    if (Text* label = getComponent<Text>()) {
        label->setText(ui_strings::text(key, ui_strings::currentLanguage(store())));
    }
}

} // namespace turf
