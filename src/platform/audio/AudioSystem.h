#pragma once
// The process's sound output. One exists per process, owned by the engine, and outlives
// every scene; its update(dt) runs once per frame after the scene's steps. Sources and
// listeners attach to it while they are active and enabled.
//
// Modes:
//   Device  plays on a sound device in real time. When none opens, the system warns and
//           runs Silent.
//   Silent  no output at all; sources still keep their state and timing.
//   WavOut  renders the mix offline, dt seconds of samples per update, into a 16-bit
//           stereo WAV file. The file is valid after every update and complete after
//           shutdown, and the same run always writes the same samples.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace turf {

class AudioSource;
enum class AudioGroup;
class AudioListener;
class AudioMixer;
class WavWriter;

enum class AudioMode { Device, Silent, WavOut };

struct AudioOptions {
    AudioMode mode = AudioMode::Silent;
    std::string wavPath;    // WavOut: the file the mix goes to
    std::string deviceName; // Device: empty for the system's default device
    int sampleRate = 48000; // WavOut

    static AudioOptions device(std::string name = {}) {
        AudioOptions o;
        o.mode = AudioMode::Device;
        o.deviceName = std::move(name);
        return o;
    }
    static AudioOptions silent() { return {}; }
    static AudioOptions wavOut(std::string path, int sampleRate = 48000) {
        AudioOptions o;
        o.mode = AudioMode::WavOut;
        o.wavPath = std::move(path);
        o.sampleRate = sampleRate;
        return o;
    }
};

class AudioSystem {
public:
    // Throws std::runtime_error when the WAV file cannot be created, and
    // std::logic_error when another system with output already exists in the process.
    explicit AudioSystem(AudioOptions options = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The mode in effect: Silent after a Device request found no device.
    AudioMode mode() const { return mode_; }

    // Mirrors every attached source into the mix; WavOut then renders `dt` seconds.
    void update(float dt);
    // Closes the device and completes the WAV file. Later updates keep sources' timing
    // only. Also done by the destructor.
    void shutdown();

    // Scales everything that is heard (0..1).
    float volume() const { return volume_; }
    void setVolume(float volume);

    // The player's volume of one group of sources (0..1), heard from the next update.
    float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<std::size_t>(group)]; }
    void setGroupVolume(AudioGroup group, float volume);

    // Sample frames written to the WAV file so far.
    std::int64_t renderedFrames() const { return renderedFrames_; }
    // Sounds the mixer is playing (WavOut and Device), including ones still fading out.
    std::size_t mixedVoiceCount() const;
    std::size_t sourceCount() const { return sources_.size(); }

private:
    friend class AudioSource;
    friend class AudioListener;
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    void attach(AudioListener& listener);
    void detach(AudioListener& listener);
    void mirrorSources();

    AudioMode mode_;
    int sampleRate_;
    float volume_ = 1;
    std::array<float, 2> groupVolumes_{1.0f, 1.0f};
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<WavWriter> wav_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_; // the last attached one hears
    double renderClock_ = 0;
    std::int64_t renderedFrames_ = 0;
    std::vector<float> renderBuffer_;
    bool ownsOutput_ = false;
};

} // namespace turf
