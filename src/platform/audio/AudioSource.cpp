/*
 * Keeps a list of voices, each an anchor time and a clip position, and computes from game time
 * where each one is and whether it has ended. Calls that start sounds and the per-frame hooks go
 * through settle(), which starts a pending play-on-awake and drops finished voices. The audio
 * system collects the result each frame with describeVoices(), while voices stopped early leave
 * their ids in cut_ until takeCutVoices() hands them over.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/audio/AudioSceneLink.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
std::uint64_t nextVoiceId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

double AudioSource::now() const {
    return Component::time().time();
}

// With anchor 10, positionAtAnchor 2 and pitch 1.5, the position at time 12 is 2 + 2 × 1.5 = 5
// seconds. This holds only if the pitch has not changed since the anchor.
double AudioSource::positionOf(const Voice& v, double at) const {
    return v.positionAtAnchor + (at - v.anchor) * static_cast<double>(pitch_);
}

// One-shots ignore loop_. At pitch 0 a position stands still, so a voice that has not reached its
// end keeps counting as sounding.
bool AudioSource::sounds(const Voice& v, double at) const {
    if (!v.oneShot && loop_) {
        return true;
    }
    return positionOf(v, at) < static_cast<double>(v.clip->length());
}

// Builds a temporary voice with id 0 that is not stored, so the const queries can count the coming
// start without causing it.
std::optional<AudioSource::Voice> AudioSource::pendingAwakeVoice() const {
    if (!awakePending_ || !playOnAwake_ || !clip_) {
        return std::nullopt;
    }
    Voice v;
    v.clip = clip_;
    v.anchor = now();
    return v;
}

// There is at most one main voice, because startMain() cuts the old one before adding another.
const AudioSource::Voice* AudioSource::mainVoice() const {
    for (const Voice& v : voices_) {
        if (!v.oneShot) {
            return &v;
        }
    }
    return nullptr;
}

// Must run before pitch_ changes. After 4 seconds at pitch 1, a switch to 2 would otherwise apply
// to the past as well and jump from second 4 to 8.
void AudioSource::rebase() {
    if (voices_.empty()) {
        return;
    }
    const double at = now();
    for (Voice& v : voices_) {
        v.positionAtAnchor = positionOf(v, at);
        v.anchor = at;
    }
}

void AudioSource::settle() {
    if (pendingAwakeVoice()) {
        startMain(now());
    }
    // Cleared even if nothing started, so a clip set after this point waits for play().
    awakePending_ = false;
    const double at = now();
    std::erase_if(voices_, [&](const Voice& v) { return !sounds(v, at); });
}

void AudioSource::startMain(double at) {
    cut(false);
    Voice v;
    v.id = nextVoiceId();
    v.clip = clip_;
    v.anchor = at;
    voices_.push_back(std::move(v));
}

void AudioSource::cut(bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& v) {
        const bool goes = oneShotsToo || !v.oneShot;
        // Ids are kept only while attached, since it is the system that collects them.
        if (goes && system_ != nullptr) {
            cut_.push_back(v.id);
        }
        return goes;
    });
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // Runs before clip_ changes, but leaves awakePending_ alone: a clip assigned before the first
    // settle() still starts by itself.
    cut(false);
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    rebase();
    pitch_ = std::max(pitch, 0.0f);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) {
        return;
    }
    rebase();
    // A loop that stops looping finishes its current pass.
    for (Voice& v : voices_) {
        if (!v.oneShot && v.clip->length() > 0) {
            // Loop positions grow without wrapping. At 7.5 seconds in a 3 second clip this gives
            // 1.5, leaving 1.5 seconds to play; unwrapped, the voice would be past its end and
            // dropped at once.
            v.positionAtAnchor = std::fmod(v.positionAtAnchor, static_cast<double>(v.clip->length()));
        }
    }
    loop_ = loop;
}

void AudioSource::setPlayOnAwake(bool playOnAwake) {
    playOnAwake_ = playOnAwake;
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log::warning("AudioSource on '" + gameObject().name() + "': cannot play while switched off");
        return;
    }
    // Cleared first, or settle() would start a main voice that startMain() below cuts again.
    awakePending_ = false;
    settle();
    if (!clip_) {
        log::warning("AudioSource on '" + gameObject().name() + "': play() without a clip");
        return;
    }
    startMain(now());
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log::warning("AudioSource on '" + gameObject().name() + "': cannot play while switched off");
        return;
    }
    // Starts a pending main clip first, so the one-shot is layered over it.
    settle();
    if (!clip) {
        log::warning("AudioSource on '" + gameObject().name() + "': playOneShot() without a clip");
        return;
    }
    Voice v;
    v.id = nextVoiceId();
    v.clip = std::move(clip);
    v.volumeScale = std::max(volumeScale, 0.0f);
    v.oneShot = true;
    v.anchor = now();
    voices_.push_back(std::move(v));
}

void AudioSource::stop() {
    awakePending_ = false;
    cut(true);
}

bool AudioSource::isPlaying() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const double at = now();
    if (auto pending = pendingAwakeVoice(); pending && sounds(*pending, at)) {
        return true;
    }
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return sounds(v, at); });
}

float AudioSource::time() const {
    if (!isActiveAndEnabled()) {
        return 0;
    }
    const std::optional<Voice> pending = pendingAwakeVoice();
    const Voice* main = pending ? &*pending : mainVoice();
    const double at = now();
    if (main == nullptr || !sounds(*main, at)) {
        return 0;
    }
    const double length = main->clip->length();
    const double p = positionOf(*main, at);
    // A looping clip of length 0 still counts as sounding, and fmod by zero would give NaN.
    return static_cast<float>(length > 0 ? std::fmod(p, length) : 0.0);
}

void AudioSource::describeVoices(std::vector<AudioVoice>& out) {
    // Finished voices are dropped here without entering cut_, so the mixer lets them run out
    // instead of silencing them.
    settle();
    const double at = now();
    for (const Voice& v : voices_) {
        AudioVoice d;
        d.id = v.id;
        d.clip = v.clip;
        const double length = v.clip->length();
        const double p = positionOf(v, at);
        d.position = static_cast<float>(length > 0 ? std::fmod(p, length) : 0.0);
        d.gain = volume_ * v.volumeScale;
        d.pitch = pitch_;
        d.loop = !v.oneShot && loop_;
        out.push_back(std::move(d));
    }
}

std::vector<std::uint64_t> AudioSource::takeCutVoices() {
    return std::exchange(cut_, {});
}

void AudioSource::onEnable() {
    awakePending_ = playOnAwake_;
    if (system_ == nullptr) {
        if (auto* link = scene().system<AudioSceneLink>()) {
            system_ = &link->audio();
            system_->attach(*this);
        }
    }
}

void AudioSource::onDisable() {
    // Must come before detach() and while system_ is still set; otherwise the cut ids would be
    // neither recorded nor collected.
    stop();
    if (system_ != nullptr) {
        system_->detach(*this); // silences what stop() cut
        system_ = nullptr;
    }
}

// After onDisable() system_ is already null and this does nothing.
void AudioSource::onDestroy() {
    if (system_ != nullptr) {
        system_->detach(*this);
        system_ = nullptr;
    }
}

void AudioSource::onStart() {
    settle();
}

void AudioSource::onUpdate() {
    settle();
}

} // namespace turf
