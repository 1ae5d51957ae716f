#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class GameObject;
class Text;

// Subtitles for the player's voice lines: each line's text, in the player's language,
// on the label at the bottom of the screen for as long as the line lasts (at least
// `minimumSeconds`). The "Subtitles" setting (on when absent) switches them off and on,
// also in the middle of a line.
class Subtitles : public Behaviour {
public:
    Ref<Text> _label;
    Ref<GameObject> _box; // shown while a line is; the label's own object when absent
    float minimumSeconds = 2.5f;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    bool IsShown() const;

private:
    void OnLineSpoken(const std::string& key, float seconds);
    void Show(const std::string& line);
    void ApplySetting();

    StoreView::WatchId _settingWatch = 0;
    bool _enabledSetting = true;
    std::string _line;
};

} // namespace turf
