#pragma once
// A component that plays sounds from its object. It has one main clip (play, stop,
// loop, pitch) and any number of one-shots layered over it. Whether something still
// sounds is worked out from game time, so the answers are the same with or without a
// sound device.
//
// With playOnAwake, the main clip starts when the source becomes active and enabled,
// unless another component switches playOnAwake off during the same creation or
// activation step (before the next frame or the next call on this source). Disabling
// the source cuts everything it plays.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Component.h"

namespace turf {

class AudioSystem;

// Which of the player's volumes a source follows.
enum class AudioGroup { Effects, Music };

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the main clip (one-shots go on); the new one waits for play().
    void setClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1
    // Playback speed and so the perceived pitch; applies to one-shots too. Not below 0.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    // Switching looping off lets the current pass of the main clip finish.
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool playOnAwake);
    // 0: heard the same everywhere; 1: placed at the object's position (mono clips).
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group) { group_ = group; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend); // clamped to 0..1

    // (Re)starts the main clip from its beginning. Ignored, with a warning, while the
    // source is not active and enabled or has no clip.
    void play();
    // Plays `clip` once over whatever else this source plays, at volume × volumeScale.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void stop();
    // True while the main clip or any one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the main clip; 0 when it is not playing. (Hides Component::time();
    // game time is runtime().time() here.)
    float time() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onStart() override;
    void onUpdate() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        bool oneShot = false;
        double anchor = 0;           // game time at which `positionAtAnchor` held
        double positionAtAnchor = 0; // seconds into the clip, not wrapped for loops
    };

    double now() const;
    double positionOf(const Voice& v, double at) const;
    bool sounds(const Voice& v, double at) const;
    // The main clip as it will sound once a pending play-on-awake starts (from now).
    std::optional<Voice> pendingAwakeVoice() const;
    const Voice* mainVoice() const;
    // Re-anchors every voice at the current time, before pitch or looping changes.
    void rebase();
    // Drops voices that have ended and starts a pending play-on-awake.
    void settle();
    void startMain(double at);
    void cut(bool oneShotsToo);

    // Called by the audio system.
    void describeVoices(std::vector<AudioVoice>& out);
    std::vector<std::uint64_t> takeCutVoices();
    void detachFromSystem() { system_ = nullptr; }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    AudioGroup group_ = AudioGroup::Effects;

    std::vector<Voice> voices_;
    std::vector<std::uint64_t> cut_; // voices stopped early, for the mixer to silence
    bool awakePending_ = false;
    AudioSystem* system_ = nullptr;
};

} // namespace turf
