/*
 * Reads sound files through libsndfile into interleaved 16-bit samples. load() opens the file just
 * for its header, which fixes the sample rate and channel count; the first data() call opens it
 * again by name, and decode() picks a reader by the stored sample format. A clip built from
 * samples in memory counts as decoded from the start, so both kinds answer through the same
 * data().
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <sndfile.h>

#include "platform/base/Log.h"

namespace turf {

namespace {
// Atomic, so clips made on different threads still get different ids. The first id is 1.
std::uint64_t nextClipId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

using SoundFile = std::unique_ptr<SNDFILE, SndFileCloser>;

// The caller passes a zeroed `info`, as libsndfile expects when opening for reading. A file with
// another channel count is closed by the unique_ptr as the exception leaves.
SoundFile openSound(const std::string& path, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        throw std::runtime_error("cannot read audio file '" + path + "': " + sf_strerror(nullptr));
    }
    if (info.channels != 1 && info.channels != 2) {
        throw std::runtime_error("audio file '" + path + "' has " + std::to_string(info.channels) +
                                 " channels; only mono and stereo are supported");
    }
    return file;
}

// 16-bit files are read as they are, which is exact and much cheaper than through floats.
void readShorts(SNDFILE* file, int channels, std::vector<std::int16_t>& data) {
    constexpr sf_count_t kChunkFrames = 16384;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    // The library counts frames, not values: 100 stereo frames fill 200 entries of the chunk. The
    // last chunk is usually short, so just the part that was filled is appended.
    for (sf_count_t got; (got = sf_readf_short(file, chunk.data(), kChunkFrames)) > 0;) {
        data.insert(data.end(), chunk.begin(), chunk.begin() + got * channels);
    }
}

// Anything else is read as -1..1 floats and converted here: reading float files straight
// into 16 bits either drops them to near silence or normalises them to full scale.
void readFloats(SNDFILE* file, int channels, std::vector<std::int16_t>& data) {
    constexpr sf_count_t kChunkFrames = 16384;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (sf_count_t got; (got = sf_readf_float(file, chunk.data(), kChunkFrames)) > 0;) {
        for (sf_count_t i = 0; i < got * channels; ++i) {
            // 32768 undoes the library's 16-bit normalisation exactly.
            const long v = std::lround(chunk[static_cast<std::size_t>(i)] * 32768.0f);
            // Full scale 1.0 becomes 32768, one more than 16 bits can hold, and is clamped to
            // 32767; -1.0 gives -32768 and fits.
            data.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
        }
    }
}

// The file's samples; it must still have the channels it had when its header was read.
std::vector<std::int16_t> decode(const std::string& path, int channels) {
    SF_INFO info{};
    const SoundFile file = openSound(path, info);
    if (info.channels != channels) {
        throw std::runtime_error("audio file '" + path + "' changed since it was loaded");
    }
    // The frame count of compressed files is an estimate; read until the decoder stops.
    std::vector<std::int16_t> data;
    if (info.frames > 0) {
        data.reserve(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(channels));
    }
    if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        readShorts(file.get(), channels, data);
    } else {
        readFloats(file.get(), channels, data);
    }
    // The readers stop on an error just as they do at the end of the file, so this check tells the
    // two apart. Throwing discards the samples read so far.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        throw std::runtime_error("cannot decode audio file '" + path + "': " + sf_strerror(file.get()));
    }
    return data;
}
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
    // Uses up the flag, so data() never tries to open name_ as a file for a clip that was given
    // its samples.
    std::call_once(decoded_, [] {});
}

// Leaves decoded_ unused, which is what makes the first data() call decode. name_ doubles as the
// path to open then.
AudioClip::AudioClip(FromFile, std::string path, int sampleRate, int channels)
    : name_(std::move(path)), sampleRate_(sampleRate), channels_(channels), id_(nextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    SF_INFO info{};
    const SoundFile file = openSound(path, info);
    return std::make_shared<AudioClip>(FromFile{}, path, info.samplerate, info.channels);
}

const std::vector<std::int16_t>& AudioClip::data() const {
    // Threads that ask at the same time wait for one decode. Because the error is caught inside
    // the call, the flag still counts as used: a broken file warns once, is not tried again and
    // leaves data_ empty, so its length is 0.
    std::call_once(decoded_, [this] {
        try {
            data_ = decode(name_, channels_);
        } catch (const std::runtime_error& e) {
            log::warning(std::string("audio: ") + e.what() + "; it plays as silence");
        }
    });
    return data_;
}

} // namespace turf
