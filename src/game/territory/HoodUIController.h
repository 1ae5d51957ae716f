#pragma once

#include "platform/scene/Component.h"

namespace turf {

class HoodBehaviour;
class HoodsController;
class Image;
class Text;

// The capture HUD: the captured count ("3/9") all the time, and the progress bar and
// percentage of the hood whose capture started last while a capture runs.
class HoodUIController : public Behaviour {
public:
    Ref<Text> hoodCountText;
    Ref<Text> currentHoodCatchPercents;
    Ref<Image> currentHoodCatchSliderBg;
    Ref<Image> currentHoodCatchSlider;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnHoodCatchStarted(HoodBehaviour* hood);
    void OnHoodCatchFinished();
    void OnHoodCatched(HoodBehaviour* hood);
    void SetProgressShown(bool shown);
    void UpdateUI();

    Ref<HoodsController> _hoodsController;
    Ref<HoodBehaviour> _currentHoodBehaviour;
};

} // namespace turf
