/*
 * Owns the sound output and copies the state of the attached sources and listeners to it each
 * frame. update() passes listener, cuts and voices to the mixer, then, when writing a WAV, renders
 * as many frames as game time has advanced. If the output cannot be opened the system turns
 * silent, and the sources go on by game time. Sources and listeners are held as plain pointers, so
 * each side must detach before it goes away.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavWriter.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace turf {

namespace {
// The sound library has one current context per process, so only one system may own output.
bool& outputTaken() {
    static bool taken = false;
    return taken;
}
} // namespace

AudioSystem::AudioSystem(AudioOptions options) : mode_(options.mode), sampleRate_(options.sampleRate) {
    // Silent systems return before the ownership check, so they can exist beside one that has
    // output.
    if (mode_ == AudioMode::Silent) {
        return;
    }
    if (outputTaken()) {
        throw std::logic_error("an audio system with sound output already exists in this process");
    }
    std::string error;
    if (mode_ == AudioMode::Device) {
        mixer_ = openDeviceMixer(options.deviceName, error);
        if (!mixer_) {
            const std::string which = options.deviceName.empty()
                                          ? "the default sound device"
                                          : "sound device '" + options.deviceName + "'";
            log::warning("audio: cannot play on " + which + " (" + error + "); running without sound");
            // Returns without claiming the output, so a later system can still try to open it.
            mode_ = AudioMode::Silent;
            return;
        }
    } else {
        if (sampleRate_ < 8000) {
            throw std::invalid_argument("audio: the WAV sample rate must be at least 8000 Hz");
        }
        mixer_ = openOfflineMixer(sampleRate_, error);
        if (!mixer_) {
            log::warning("audio: cannot render offline (" + error + "); no WAV is written to '" +
                         options.wavPath + "'");
            mode_ = AudioMode::Silent;
            return;
        }
        wav_ = std::make_unique<WavWriter>(options.wavPath, sampleRate_, 2);
    }
    // Claimed last: a constructor that throws gets no destructor call, so an earlier claim would
    // stay set for the rest of the process.
    outputTaken() = true;
    ownsOutput_ = true;
}

AudioSystem::~AudioSystem() {
    // Sources and listeners can outlive the system; clearing their pointers keeps their later
    // onDisable() from calling into a destroyed object.
    for (AudioSource* s : sources_) {
        s->detachFromSystem();
    }
    for (AudioListener* l : listeners_) {
        l->detachFromSystem();
    }
    shutdown();
}

// Can be called before destruction, since each step checks its own state and a second run does
// nothing. The mixer goes before the claim is released, so its output is closed when another
// system may open one. Later updates take the path without a mixer.
void AudioSystem::shutdown() {
    if (wav_) {
        wav_->close();
        wav_.reset();
    }
    mixer_.reset();
    if (ownsOutput_) {
        outputTaken() = false;
        ownsOutput_ = false;
    }
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

std::size_t AudioSystem::mixedVoiceCount() const {
    return mixer_ ? mixer_->voiceCount() : 0;
}

void AudioSystem::attach(AudioSource& source) {
    // A source listed twice would have its voices passed to the mixer twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::detach(AudioSource& source) {
    // Collected now because, once removed from sources_, this source is no longer visited by
    // mirrorSources().
    const std::vector<std::uint64_t> cut = source.takeCutVoices();
    if (mixer_) {
        for (std::uint64_t id : cut) {
            mixer_->cut(id);
        }
    }
    std::erase(sources_, &source);
}

void AudioSystem::attach(AudioListener& listener) {
    // Attaching again moves the listener to the back, and the back one is the one that hears.
    std::erase(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioSystem::detach(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

// Needs a mixer; update() checks for it first. Cuts are passed on before a source's voices are
// described, so a restarted clip silences its old voice and starts under a new id.
void AudioSystem::mirrorSources() {
    if (!listeners_.empty()) {
        const Transform& t = listeners_.back()->transform();
        mixer_->setListener(t.position(), t.forward(), t.up());
    } else {
        mixer_->setListener(Vec3(0.0f), math::kForward, math::kUp);
    }
    const Vec3 listenerPosition = listeners_.empty() ? Vec3(0.0f) : listeners_.back()->transform().position();
    mixer_->setMasterGain(volume_);
    mixer_->beginFrame();
    std::vector<AudioVoice> voices;
    for (AudioSource* s : sources_) {
        for (std::uint64_t id : s->takeCutVoices()) {
            mixer_->cut(id);
        }
        voices.clear();
        s->describeVoices(voices);
        // A partial blend moves the sound towards the listener: closer to "everywhere".
        const float blend = s->spatialBlend();
        const bool spatial = blend > 0.0f;
        // With the listener at x = 0, a source at x = 10 and a blend of 0.3, the sound is placed
        // at x = 3.
        const Vec3 position = listenerPosition + (s->transform().position() - listenerPosition) * blend;
        const float groupGain = groupVolume(s->group());
        for (AudioVoice& v : voices) {
            // The gain already holds source volume × one-shot scale: 0.8 in a group at 0.5 gives
            // 0.4. The master volume is set on the mixer separately.
            v.gain *= groupGain;
            mixer_->voice(v, spatial, position);
        }
    }
    mixer_->endFrame();
}

void AudioSystem::update(float dt) {
    if (!mixer_) {
        // Nothing is heard; still drop what the sources cut so it does not pile up.
        for (AudioSource* s : sources_) {
            s->takeCutVoices();
        }
        return;
    }
    // Runs even when dt is 0, so cuts and volume changes still reach the mixer while no game time
    // passes.
    mirrorSources();
    if (!wav_ || dt <= 0) {
        return;
    }
    // Frames follow the summed game time, so rounding never drifts.
    renderClock_ += dt;
    // At 44100 Hz and steps of 1/64 second, each step is 689.0625 frames. Rounding each step alone
    // gives 5512 frames after eight; rounding the sum, 5512.5, gives 5513.
    const auto target = static_cast<std::int64_t>(std::llround(renderClock_ * sampleRate_));
    const auto frames = static_cast<int>(target - renderedFrames_);
    // A step too short for a whole frame renders nothing, but its time stays in renderClock_ and
    // counts towards the next one.
    if (frames <= 0) {
        return;
    }
    // Two floats per frame, left and right.
    renderBuffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_->render(renderBuffer_.data(), frames);
    wav_->write(renderBuffer_.data(), frames);
    renderedFrames_ = target;
}

} // namespace turf
