#pragma once
// The sound output behind the audio system: it mirrors the voices the sources describe
// each frame. Internal to the audio module; implemented over OpenAL when the build has
// it (OpenAlMixer.cpp) and absent otherwise (NoAudioOutput.cpp).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioVoice.h"
#include "platform/math/MathUtil.h"

namespace turf {

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // In world space (left-handed, +Z forward).
    virtual void setListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
    virtual void setMasterGain(float gain) = 0;

    // One frame of mirroring: between beginFrame and endFrame, every voice that still
    // sounds is passed to voice(). A voice first seen starts at its position; one that
    // is not passed again finishes its current pass and is then released. cut() silences
    // one at once.
    virtual void beginFrame() = 0;
    // `spatial` places the voice at `position`; otherwise it is heard the same anywhere.
    virtual void voice(const AudioVoice& v, bool spatial, const Vec3& position) = 0;
    virtual void cut(std::uint64_t voiceId) = 0;
    virtual void endFrame() = 0;

    // Offline output only: mixes `frames` stereo frames of float samples into `out`.
    virtual void render(float* out, int frames) = 0;
    virtual std::size_t voiceCount() const = 0;
};

// Each returns null and sets `error` when the output cannot be opened.
std::unique_ptr<AudioMixer> openDeviceMixer(const std::string& deviceName, std::string& error);
std::unique_ptr<AudioMixer> openOfflineMixer(int sampleRate, std::string& error);

} // namespace turf
