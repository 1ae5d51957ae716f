#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Image;

// The start-up screen's progress bar: fills `bar` from empty to full over `duration`
// seconds of game time, the time the start-up scene waits before the play scene.
class LoadingProgress : public Behaviour {
public:
    Ref<Image> bar;
    float duration = 2;

    void onStart() override;
    void onUpdate() override;

private:
    float _elapsed = 0;
};

} // namespace turf
