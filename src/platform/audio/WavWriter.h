#pragma once
// Writes 16-bit PCM WAV files from float samples as they come. The header is kept up
// to date after every write, so the file is readable even if the run stops early.

#include <memory>
#include <string>

namespace turf {

class WavWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    WavWriter(const std::string& path, int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Interleaved samples in -1..1; values outside are clipped.
    void write(const float* samples, long frames);
    void close();

private:
    struct File;
    std::unique_ptr<File> file_;
};

} // namespace turf
