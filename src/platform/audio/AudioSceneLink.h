#pragma once
// Tells the sources and listeners of a scene which audio system to attach to. Added to
// every scene by registerAudio; a scene without one has silent, self-timed sources.

#include "platform/scene/SceneSystem.h"

namespace turf {

class AudioSystem;

class AudioSceneLink final : public SceneSystem {
public:
    explicit AudioSceneLink(AudioSystem& audio) : audio_(&audio) {}
    AudioSystem& audio() const { return *audio_; }

private:
    AudioSystem* audio_;
};

} // namespace turf
