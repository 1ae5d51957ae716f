// Builds without OpenAL have no sound output: every audio system runs Silent.

#include "platform/audio/AudioMixer.h"

namespace turf {

std::unique_ptr<AudioMixer> openDeviceMixer(const std::string&, std::string& error) {
    error = "this build has no sound output";
    return nullptr;
}

std::unique_ptr<AudioMixer> openOfflineMixer(int, std::string& error) {
    error = "this build has no sound output";
    return nullptr;
}

} // namespace turf
