#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class Text;

// One setting of a few named choices ("off", "low", "high"), stored as the choice's
// text under `key`; its button calls Next, a pad's left and right Previous and Next,
// going round. The label shows the choice in the player's language, the text of
// `labelPrefix` + choice.
class SettingChoice : public Behaviour {
public:
    std::string key;
    std::vector<std::string> choices; // scene data, at least one
    std::string defaultChoice;        // shown and stepped from while the key is absent
    std::string labelPrefix;
    Ref<Text> _valueText;

    void onStart() override;
    void onDestroy() override;

    void Next();
    void Previous();
    std::string Current() const;

private:
    void StepBy(int steps);
    void ShowValue();

    StoreView::WatchId _watch = 0;
};

} // namespace turf
