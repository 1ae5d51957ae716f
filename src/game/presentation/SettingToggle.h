#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class Text;

// One on/off switch of the settings screen, stored under `key` as 1 or 0; its button
// calls Toggle. The label reads "ON" or "OFF" in the player's language, and follows the
// key when something else writes it (F11 for full screen).
class SettingToggle : public Behaviour {
public:
    std::string key;
    bool defaultOn = true; // while the key is absent
    Ref<Text> _valueText;

    void onStart() override;
    void onDestroy() override;

    void Toggle();
    bool IsOn() const;

private:
    void ShowValue();

    StoreView::WatchId _watch = 0;
};

} // namespace turf
