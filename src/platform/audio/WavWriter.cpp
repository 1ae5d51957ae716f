/*
 * Wraps a libsndfile handle: the constructor opens the file, write() appends float frames that the
 * library converts to 16 bits, and close() nulls the handle, so that later writes and a second
 * close do nothing.
 */
#include "platform/audio/WavWriter.h"

#include <stdexcept>

#include <sndfile.h>

namespace turf {

struct WavWriter::File {
    SNDFILE* handle = nullptr;
};

WavWriter::WavWriter(const std::string& path, int sampleRate, int channels)
    : file_(std::make_unique<File>()) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_->handle = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file_->handle == nullptr) {
        throw std::runtime_error("cannot write audio file '" + path + "': " + sf_strerror(nullptr));
    }
    // Without clipping, a sample beyond full scale could wrap round to the opposite sign in the
    // conversion.
    sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_command(file_->handle, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
    close();
}

void WavWriter::write(const float* samples, long frames) {
    if (file_->handle != nullptr && frames > 0) {
        sf_writef_float(file_->handle, samples, frames);
    }
}

void WavWriter::close() {
    if (file_->handle != nullptr) {
        sf_close(file_->handle);
        file_->handle = nullptr;
    }
}

} // namespace turf
