#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// One number of the settings screen, stored as a float under `key` and changed in steps
// by its "-" and "+" buttons (Decrease, Increase) within minimum…maximum. Whatever
// follows the key (the look, the sound) hears the change at once through the store.
class SettingStepper : public Behaviour {
public:
    std::string key;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float step = 0.1f;
    float defaultValue = 1.0f; // shown and stepped from while the key is absent
    bool asPercent = true;     // "80%"; otherwise a factor, "x1.25"
    Ref<Text> _valueText;

    void onStart() override;

    void Decrease();
    void Increase();
    float Value() const;

private:
    void StepBy(int steps);
    void ShowValue();
};

} // namespace turf
