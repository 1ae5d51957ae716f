#pragma once
// A decoded sound: 16-bit PCM, mono or stereo, held in memory and shared by every
// source that plays it. Loaded from WAV or Ogg Vorbis files through the asset library.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace turf {

class AudioClip {
public:
    // `data` is interleaved, `channels` values per sample frame. Throws
    // std::invalid_argument for a rate below 1, a channel count other than 1 or 2, or
    // data that does not fill whole frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> data);

    // Reads a WAV or Ogg Vorbis file's header now and its samples on first use (most clips
    // of a scene are not heard in its first seconds, and a headless run may hear none).
    // Throws std::runtime_error naming the file when it cannot be opened, is not a sound
    // or has more than two channels. A file that stops decoding later plays as silence,
    // with a warning.
    static std::shared_ptr<AudioClip> load(const std::string& path);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Length in sample frames (one value per channel each).
    std::size_t samples() const { return data().size() / static_cast<std::size_t>(channels_); }
    // Length in seconds at normal pitch.
    float length() const { return static_cast<float>(static_cast<double>(samples()) / sampleRate_); }
    const std::vector<std::int16_t>& data() const;

    // Unique for the life of the process; the mixer keys its sound buffers by it.
    std::uint64_t id() const { return id_; }

private:
    struct FromFile {}; // only load() can make a clip that decodes its file later

public:
    AudioClip(FromFile, std::string path, int sampleRate, int channels);

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    mutable std::once_flag decoded_;
    mutable std::vector<std::int16_t> data_;
    std::uint64_t id_;
};

} // namespace turf
