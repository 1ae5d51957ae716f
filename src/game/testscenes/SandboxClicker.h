#pragma once

#include "platform/scene/Component.h"

namespace turf {

class AudioSource;
class Button;
class Text;

// Test-scene helper: counts the clicks of a button into a label ("Clicks: 3"), logs
// the label each time so scripted runs can check it, and plays a click sound.
class SandboxClicker : public Behaviour {
public:
    Ref<Button> button;
    Ref<Text> label;
    Ref<AudioSource> clickSound; // its main clip is restarted on every click; optional

    int clicks() const { return _clicks; }

    void onStart() override;
    void onDestroy() override;

private:
    void OnClick();

    int _clicks = 0;
};

} // namespace turf
