#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// One on/off switch of the settings screen, stored under `key` as 1 or 0; its button
// calls Toggle. The label reads "ON" or "OFF" in the player's language.
class SettingToggle : public Behaviour {
public:
    std::string key;
    bool defaultOn = true; // while the key is absent
    Ref<Text> _valueText;

    void onStart() override;

    void Toggle();
    bool IsOn() const;

private:
    void ShowValue();
};

} // namespace turf
