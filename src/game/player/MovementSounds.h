#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;

// Plays a random footstep when the walking animation asks for one.
class MovementSounds : public Behaviour {
public:
    std::vector<std::shared_ptr<const AudioClip>> stepClips;

    void onCreate() override;
    // Entry point called by the walking animation.
    void PlaySound();

private:
    Ref<AudioSource> _source;
};

} // namespace turf
