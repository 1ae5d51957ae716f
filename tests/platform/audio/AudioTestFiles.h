/*
 * Gives audio tests real files to play and a way to measure what was rendered. One AudioTestFiles
 * object owns its folder from construction to destruction. Its writers return the bare file name,
 * which is relative to root(), while path() turns a name into the full location that readWav
 * needs. readWav decodes a whole file into a Wav, whose methods then count in frames.
 */
#pragma once
// Sound files for audio tests, written into a fresh temporary folder that doubles as
// the asset root, and a reader for rendered WAV files.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace turf::test {

class AudioTestFiles {
public:
    AudioTestFiles() {
        static int counter = 0;
        // The process id keeps test programs that run side by side apart, and the counter keeps
        // objects within one process apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("turf-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
    }
    ~AudioTestFiles() {
        // With an error_code, remove_all reports trouble there instead of throwing
        // filesystem_error, which would end the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // A copy would share the folder, and whichever object died first would delete it under the
    // other.
    AudioTestFiles(const AudioTestFiles&) = delete;
    AudioTestFiles& operator=(const AudioTestFiles&) = delete;

    std::string root() const { return dir_.string(); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A sine tone at half scale; `format` is an SF_FORMAT_* major|minor pair.
    std::string sine(const std::string& name, int frames, int rate, int channels = 1, float hz = 440.0f,
                     int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) const {
        std::vector<float> data(static_cast<std::size_t>(frames * channels));
        for (int i = 0; i < frames; ++i) {
            const float v = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                                            static_cast<float>(rate));
            for (int c = 0; c < channels; ++c) {
                // Samples are interleaved and all channels carry the same value: in stereo, frame
                // 2 fills elements 4 and 5.
                data[static_cast<std::size_t>(i * channels + c)] = v;
            }
        }
        // When writing, libsndfile takes the rate, channel count and format from this struct, so
        // they must be set before sf_open.
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* f = sf_open(path(name).c_str(), SFM_WRITE, &info);
        EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
        if (f != nullptr) {
            // The "writef" call counts frames, not samples, so it reads frames * channels floats
            // from the buffer.
            sf_writef_float(f, data.data(), frames);
            sf_close(f);
        }
        return name;
    }

    std::string text(const std::string& name, const std::string& content) const {
        std::FILE* f = std::fopen(path(name).c_str(), "w");
        std::fputs(content.c_str(), f);
        std::fclose(f);
        return name;
    }

private:
    std::filesystem::path dir_;
};

struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Largest magnitude on `channel` over frames [from, to).
    float peak(std::size_t from, std::size_t to, int channel) const {
        float m = 0;
        for (std::size_t i = from; i < std::min(to, frames()); ++i) {
            m = std::max(
                m, std::abs(
                       samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]));
        }
        return m;
    }
};

inline Wav readWav(const std::string& path) {
    Wav w;
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(f, nullptr) << path << ": " << sf_strerror(nullptr);
    // EXPECT_NE does not stop the test, so a failed open returns an empty Wav, for which frames()
    // and peak() give 0.
    if (f == nullptr) {
        return w;
    }
    w.rate = info.samplerate;
    w.channels = info.channels;
    w.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, w.samples.data(), info.frames);
    sf_close(f);
    return w;
}

} // namespace turf::test
