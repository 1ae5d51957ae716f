#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Sequence.h"

namespace turf {

class Image;

// A tutorial arrow that pulses, fading its image in and out, whenever it is shown. Each
// showing starts the pulse afresh and ends the one before, so pulses never pile up.
class TutorialArrow : public Behaviour {
public:
    float minFade = 0.2f;
    float maxFade = 1.0f;
    float scaleDuration = 0.5f; // seconds of each fade
    Ease scaleEase = Ease::Linear;
    LoopType loopType = LoopType::Yoyo;

    void onCreate() override;
    void onEnable() override { Pulse(); }
    void onDisable() override { StopPulse(); }

    bool IsPulsing() const { return _pulse.isActive(); }

private:
    void Pulse();
    void StopPulse();

    Ref<Image> _image;
    Sequence _pulse;
    Tween _fadeOut;
};

} // namespace turf
