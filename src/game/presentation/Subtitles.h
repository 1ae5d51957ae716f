#pragma once

#include <string>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class GameObject;
class RectTransform;
class Text;
class Transform;

// Subtitles for the player's voice lines: each line's text, in the player's language,
// on the label at the bottom of the screen for as long as the line lasts (at least
// `minimumSeconds`). The "Subtitles" setting (on when absent) switches them off and on,
// also in the middle of a line.
//
// The box behind a line is as wide as the line, centred in this object's bar, and never
// wider than the room the shown controls in `keepClearOf` leave beside the bar's centre,
// so a line in the car wraps between the pedals instead of hiding their labels. Lines
// that wrap past the bar's height grow the box upwards.
class Subtitles : public Behaviour {
public:
    Ref<Text> _label;
    Ref<GameObject> _box; // shown while a line is; the label's own object when absent
    float minimumSeconds = 2.5f;
    std::vector<Ref<RectTransform>> keepClearOf;
    float minimumWidth = 360.0f; // canvas units, however close the controls are

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    bool IsShown() const;

private:
    void OnLineSpoken(const std::string& key, float seconds);
    void Show(const std::string& line);
    void ApplySetting();
    void OnCarEntered(Transform* car, Vec3 cameraOffset);
    void FitBoxSoon();
    void FitBox();
    float RoomAcross() const; // screen pixels

    StoreView::WatchId _settingWatch = 0;
    bool _enabledSetting = true;
    std::string _line;
};

} // namespace turf
