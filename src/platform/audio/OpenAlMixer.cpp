// The mixer over OpenAL Soft: a sound device for real-time play, or the loopback
// device for offline rendering driven by game time.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/base/QuietStderr.h"

namespace turf {

namespace {

// The world is left-handed and OpenAL right-handed: mirroring Z keeps +X on the right.
void toAl(const Vec3& v, ALfloat out[3]) {
    // A point at (2, 1, 5) goes to OpenAL as (2, 1, -5). Directions pass through the same
    // mirroring as positions, so the listener and the sources stay in one space.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Under the clamped inverse model with a rolloff of 1, gain is 1 / distance between these two
// limits. A sound 4 units away plays at a quarter, one nearer than 1 unit at full gain, and one
// beyond 500 stays at 1/500 instead of fading to nothing.
constexpr float kReferenceDistance = 1.0f;
constexpr float kMaxDistance = 500.0f;

} // namespace

// Keeps one OpenAL source per voice id and one buffer per clip id. A frame is beginFrame, then
// voice() for each sound that is still playing, then endFrame, which takes every voice not
// reported in between as ended.
class OpenAlMixer final : public AudioMixer {
public:
    // Takes over `device`; closes it when creating the context fails.
    static std::unique_ptr<OpenAlMixer> create(ALCdevice* device, const ALCint* attributes,
                                               LPALCRENDERSAMPLESSOFT render, std::string& error) {
        // The new context is made current before the constructor runs, because the al* calls there
        // and in the other methods act on the current context.
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
            error = "cannot create a sound context";
            if (context != nullptr) {
                alcDestroyContext(context);
            }
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<OpenAlMixer>(device, context, render);
    }

    // Owns `device` and `context` from here on; `render` is null for a real-time device.
    OpenAlMixer(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render)
        : device_(device), context_(context), render_(render),
          directChannels_(alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE) {
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }

    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context is then released before it is destroyed, and the device is closed last because
    // it must have no contexts left.
    ~OpenAlMixer() override {
        for (auto& [id, v] : voices_) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
        voices_.clear();
        for (auto& [id, b] : buffers_) {
            alDeleteBuffers(1, &b.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void setListener(const Vec3& position, const Vec3& forward, const Vec3& up) override {
        ALfloat p[3];
        toAl(position, p);
        // OpenAL takes the orientation as six floats, forward first and then up.
        ALfloat orientation[6];
        toAl(forward, orientation);
        toAl(up, orientation + 3);
        alListenerfv(AL_POSITION, p);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void setMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }

    // Clears the marks that voice() sets again, so whatever is still unmarked at endFrame has
    // ended in game time.
    void beginFrame() override {
        for (auto& [id, v] : voices_) {
            v.seen = false;
        }
    }

    // The first call for an id creates and starts a source; later calls only update its gain,
    // pitch, loop flag and placement. A voice whose source has played out stays in the map,
    // silent, for as long as it is still reported, and is not started again.
    void voice(const AudioVoice& d, bool spatial, const Vec3& position) override {
        auto it = voices_.find(d.id);
        if (it == voices_.end()) {
            if (d.clip == nullptr || d.clip->samples() == 0) {
                return;
            }
            const ALuint buffer = bufferFor(d.clip);
            if (buffer == 0) {
                return;
            }
            // OpenAL holds on to an earlier error until it is read. Without this call an old one
            // would be taken for a failure of alGenSources.
            alGetError();
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) {
                // Warns once per mixer, not once per sound. The voice is not recorded, so the next
                // call with the same id tries again for a source.
                if (!warnedOutOfSources_) {
                    log::warning("audio: out of mixer voices; further sounds are dropped");
                    warnedOutOfSources_ = true;
                }
                return;
            }
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
            alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
            Voice v;
            v.source = source;
            // This shared reference stops the weak one in buffers_ from expiring, so endFrame
            // cannot delete the buffer under a live source.
            v.clip = d.clip;
            it = voices_.emplace(d.id, std::move(v)).first;
            apply(it->second, d, spatial, position);
            // Gain and placement are already applied and the offset is set before play, so the
            // first sample heard is right. A voice first reported at position 1.5 starts 1.5
            // seconds into its clip.
            alSourcef(source, AL_SEC_OFFSET, d.position);
            alSourcePlay(source);
        } else {
            apply(it->second, d, spatial, position);
        }
        // A voice reported again while it was draining counts as live once more; apply() has
        // already restored its loop flag.
        it->second.seen = true;
        it->second.draining = false;
    }

    // Silences the voice at once, where endFrame would let it play out. An unknown id does
    // nothing.
    void cut(std::uint64_t voiceId) override {
        if (auto it = voices_.find(voiceId); it != voices_.end()) {
            release(it->second);
            voices_.erase(it);
        }
    }

    void endFrame() override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            if (!v.seen && !v.draining) {
                // Ended in game time: let the mix finish the pass it is on.
                alSourcei(v.source, AL_LOOPING, AL_FALSE);
                v.draining = true;
            }
            // The starting value counts as finished if the query leaves it untouched.
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            // Only a draining voice is removed when its source stops; a live one waits until it is
            // no longer reported.
            if (v.draining && state != AL_PLAYING) {
                release(v);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        // Runs after the voices, because erasing a voice may drop the last reference to its clip.
        // The buffer can then go in the same frame, with no source attached to it.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Leaves `out` untouched on a real-time device. For the loopback device `out` must hold two
    // floats per frame, as the context is created for stereo float output.
    void render(float* out, int frames) override {
        if (render_ != nullptr && frames > 0) {
            render_(device_, out, frames);
        }
    }

    std::size_t voiceCount() const override { return voices_.size(); }

private:
    // `seen` means reported since beginFrame; `draining` means ended in game time but perhaps
    // still audible.
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip; // keeps the buffer alive while it plays
        bool seen = false;
        bool draining = false;
    };
    struct Buffer {
        // Weak, so that the cache does not keep an unused clip in memory.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    // Uploads a clip the first time it is needed and shares the buffer among all its voices.
    // Returns 0 on failure, which is not cached, so a later voice of the same clip tries again.
    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
        if (auto it = buffers_.find(clip->id()); it != buffers_.end()) {
            return it->second.buffer;
        }
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // OpenAL wants the size in bytes, not samples: 1,000 16-bit values make 2,000.
        const auto bytes = static_cast<ALsizei>(clip->data().size() * sizeof(std::int16_t));
        alBufferData(buffer, format, clip->data().data(), bytes, clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            log::warning("audio: cannot upload clip '" + clip->name() + "'");
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_[clip->id()] = Buffer{clip, buffer};
        return buffer;
    }

    void apply(Voice& v, const AudioVoice& d, bool spatial, const Vec3& position) const {
        alSourcef(v.source, AL_GAIN, d.gain);
        // OpenAL rejects a negative pitch, so -0.5 is sent as 0.
        alSourcef(v.source, AL_PITCH, std::max(d.pitch, 0.0f));
        alSourcei(v.source, AL_LOOPING, d.loop ? AL_TRUE : AL_FALSE);
        ALfloat p[3] = {0, 0, 0};
        if (spatial) {
            toAl(position, p);
        }
        // A sound that is not spatial sits at zero relative to the listener with no rolloff, so
        // neither distance nor the listener's movement changes it.
        alSourcei(v.source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        alSourcefv(v.source, AL_POSITION, p);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, spatial ? 1.0f : 0.0f);
        // The option is set only where the extension exists; elsewhere OpenAL would record an
        // error for an unknown name.
        if (directChannels_) {
            // Stereo clips heard "everywhere" go straight to the speakers.
            alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, spatial ? AL_FALSE : AL_TRUE);
        }
    }

    // Frees only the OpenAL source; the caller must erase the map entry.
    static void release(Voice& v) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    bool directChannels_;
    bool warnedOutOfSources_ = false;
    std::unordered_map<std::uint64_t, Voice> voices_;
    std::unordered_map<std::uint64_t, Buffer> buffers_;
};

std::unique_ptr<AudioMixer> openDeviceMixer(const std::string& deviceName, std::string& error) {
    // The sound library and the system's sound layer below it print several lines of
    // their own for a missing device; the one warning the game gives says all of it.
    const QuietStderr quiet;
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (device == nullptr) {
        error = "the sound library could not open it";
        return nullptr;
    }
    // No attributes, so the device chooses its own output format, and no render function, so
    // render() does nothing.
    return OpenAlMixer::create(device, nullptr, nullptr, error);
}

std::unique_ptr<AudioMixer> openOfflineMixer(int sampleRate, std::string& error) {
    // The query takes a null device because none is open yet.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        error = "the sound library cannot render offline";
        return nullptr;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto isFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback == nullptr || isFormatSupported == nullptr || render == nullptr) {
        error = "the sound library cannot render offline";
        return nullptr;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (device == nullptr) {
        error = "cannot open an offline sound device";
        return nullptr;
    }
    // Float output: the library dithers integer output, which would put noise into
    // silence and make renders depend on more than the game's sounds.
    if (isFormatSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        error = "offline rendering at " + std::to_string(sampleRate) + " Hz is not supported";
        return nullptr;
    }
    // A loopback context must be told its format, and this one matches the format checked above.
    // HRTF is turned off to keep the stereo mix free of headphone filtering. The list is name and
    // value pairs, ended by 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return OpenAlMixer::create(device, attributes, render, error);
}

} // namespace turf
