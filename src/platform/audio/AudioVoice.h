#pragma once
// One sound a source is playing right now, as the mixer should mirror it. Sources
// describe their voices from game time; the mixer follows.

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace turf {

struct AudioVoice {
    std::uint64_t id = 0; // unique for the life of the process
    std::shared_ptr<const AudioClip> clip;
    float position = 0; // seconds into the clip
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

} // namespace turf
