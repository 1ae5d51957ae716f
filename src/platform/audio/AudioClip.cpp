#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <sndfile.h>

namespace turf {

namespace {
std::uint64_t nextClipId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> data)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), data_(std::move(data)),
      id_(nextClipId()) {
    if (sampleRate_ < 1) {
        throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
    }
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("audio clip '" + name_ + "': only mono and stereo are supported");
    }
    if (data_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("audio clip '" + name_ + "': data does not fill whole sample frames");
    }
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        throw std::runtime_error("cannot read audio file '" + path + "': " + sf_strerror(nullptr));
    }
    if (info.channels != 1 && info.channels != 2) {
        throw std::runtime_error("audio file '" + path + "' has " + std::to_string(info.channels) +
                                 " channels; only mono and stereo are supported");
    }
    // The frame count of compressed files is an estimate; read until the decoder stops.
    std::vector<std::int16_t> data;
    if (info.frames > 0) {
        data.reserve(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    }
    constexpr sf_count_t kChunkFrames = 16384;
    // Read as -1..1 floats and convert here: reading float files straight into 16 bits
    // either drops them to near silence or normalises them to full scale.
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        if (got <= 0) {
            break;
        }
        for (sf_count_t i = 0; i < got * info.channels; ++i) {
            // 32768 undoes the library's 16-bit normalisation exactly.
            const long v = std::lround(chunk[static_cast<std::size_t>(i)] * 32768.0f);
            data.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        throw std::runtime_error("cannot decode audio file '" + path + "': " + sf_strerror(file.get()));
    }
    return std::make_shared<AudioClip>(path, info.samplerate, info.channels, std::move(data));
}

} // namespace turf
