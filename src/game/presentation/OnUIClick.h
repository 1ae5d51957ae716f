#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;
class Button;

// The click sound of a button; quick clicks overlap their sounds.
class OnUIClick : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;

    void onCreate() override;

private:
    void OnClick();

    Ref<Button> _button;
    Ref<AudioSource> _source;
};

} // namespace turf
