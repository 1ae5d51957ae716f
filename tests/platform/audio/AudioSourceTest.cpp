// Source state and timing, judged in game time with no sound output.

#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// Frames of 1/16 s add up exactly, so clip ends fall on frame boundaries.
constexpr float kFrame = 0.0625f;

// Switches off its object's play-on-awake when created, as the voice and button
// components do.
class AwakeMuter : public Behaviour {
public:
    // Works only because onCreate runs before the source acts on its play-on-awake flag. The
    // AudioSource must be on the same object, as the result is used without a check.
    void onCreate() override { getComponent<AudioSource>()->setPlayOnAwake(false); }
};

class AudioSourceTiming : public ::testing::Test {
protected:
    AudioSourceTiming() {
        files.sine("half.wav", 4000, 8000);    // 0.5 s
        files.sine("quarter.wav", 2000, 8000); // 0.25 s
        // Keeps the log quiet during these tests. The setting is global, so the destructor has to
        // undo it for the tests that follow.
        log::setMuted(true);
    }
    ~AudioSourceTiming() override { log::setMuted(false); }

    // Splices fields into the component's JSON as they stand, so they must be valid members
    // without a trailing comma. The default turns play-on-awake off, leaving the start to the
    // test.
    AudioSource& speaker(const std::string& fields = R"("clip": "half.wav", "playOnAwake": false)") {
        Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [{"name": "Speaker", "components": [
            {"type": "AudioSource", )" + fields + "}]}]}"));
        // Runs one frame so that creation and any play-on-awake are over when the test gets the
        // source. The reference is good only while this scene lives.
        world.frame(kFrame);
        return *scene.find("Speaker")->getComponent<AudioSource>();
    }
    std::shared_ptr<const AudioClip> clip(const std::string& name) {
        return world.assets.get<AudioClip>(name);
    }
    // Frames until the source falls silent, at most `limit`.
    int framesUntilSilent(AudioSource& s, int limit = 100) {
        for (int n = 0; n < limit; ++n) {
            // Asked before stepping, so a source that is already silent gives 0. A result equal to
            // limit means it was still playing.
            if (!s.isPlaying()) {
                return n;
            }
            world.frame(kFrame);
            // Playback time moves on in world.frame; tests that step the scene without this update
            // see the same times.
            audio.update(kFrame);
        }
        return limit;
    }

    // The order of these three members matters: the world takes its root from files and registers
    // with audio, and it must be destroyed before both.
    test::AudioTestFiles files;
    AudioSystem audio;
    test::TestWorld world{{[this](Registration& r) {
                              registerAudio(r, audio);
                              r.registry.add<AwakeMuter>("AwakeMuter");
                          }},
                          1,
                          files.root()};
};

TEST_F(AudioSourceTiming, PlaysForTheClipLengthDividedByPitch) {
    struct Case {
        float pitch;
        int frames;
    };
    // 0.5 s is 8 frames of 1/16 s. Pitch 2 halves that to 4 and pitch 0.5 doubles it to 16.
    for (const Case c : {Case{1.0f, 8}, Case{2.0f, 4}, Case{0.5f, 16}}) {
        AudioSource& s = speaker();
        s.setPitch(c.pitch);
        EXPECT_FALSE(s.isPlaying());
        s.play();
        EXPECT_EQ(framesUntilSilent(s), c.frames) << "pitch " << c.pitch;
        // A clip that has run out reports time 0, not its length.
        EXPECT_FLOAT_EQ(s.time(), 0.0f);
    }
}

TEST_F(AudioSourceTiming, PitchChangedMidwayOnlyAffectsTheRest) {
    AudioSource& s = speaker();
    s.play();
    for (int i = 0; i < 4; ++i) {
        world.frame(kFrame); // 0.25 s of 0.5 s at pitch 1
    }
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.setPitch(2.0f);
    // The 0.25 s left take 0.125 s at double pitch, which is 2 frames.
    EXPECT_EQ(framesUntilSilent(s), 2);
}

TEST_F(AudioSourceTiming, PlayRestartsTheClipAndStopEndsIt) {
    AudioSource& s = speaker();
    s.play();
    for (int i = 0; i < 6; ++i) {
        world.frame(kFrame);
    }
    EXPECT_FLOAT_EQ(s.time(), 0.375f);
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // The full 8 frames again: the second play starts over instead of adding to the 6 frames
    // already heard.
    EXPECT_EQ(framesUntilSilent(s), 8);

    s.play();
    world.frame(kFrame);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTiming, ALoopPlaysOnAndFinishesItsPassWhenLoopingIsSwitchedOff) {
    AudioSource& s = speaker(R"("clip": "half.wav", "loop": true, "playOnAwake": false)");
    s.play();
    for (int i = 0; i < 19; ++i) {
        world.frame(kFrame);
    }
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.1875f); // 19/16 s wraps to 3/16 s
    s.setLoop(false);
    // From 3/16 s there are 5/16 s left in the pass, so the sound ends at the clip's end and not
    // at the moment looping is turned off.
    EXPECT_EQ(framesUntilSilent(s), 5);
}

TEST_F(AudioSourceTiming, OneShotsOverlapTheLoopAndEachOther) {
    AudioSource& s = speaker(R"("clip": "half.wav", "loop": true, "playOnAwake": false)");
    s.play();
    world.frame(kFrame);
    s.playOneShot(clip("quarter.wav"));
    world.frame(kFrame);
    s.playOneShot(clip("quarter.wav"), 0.5f);
    world.frame(kFrame);
    // The loop is not interrupted by the one-shots.
    EXPECT_FLOAT_EQ(s.time(), 0.1875f);
    // Both one-shots are still sounding here, the first only 2 of its 4 frames in, so stop must
    // cut them along with the loop.
    s.stop();
    EXPECT_FALSE(s.isPlaying());

    // Once the main clip has ended, a one-shot alone keeps the source playing.
    s.setLoop(false);
    s.play();
    for (int i = 0; i < 6; ++i) {
        world.frame(kFrame);
    }
    s.playOneShot(clip("quarter.wav"));
    // After 6 frames the main clip has 2 left and the one-shot 4. The source counts as playing
    // until the longer one ends.
    EXPECT_EQ(framesUntilSilent(s), 4);
}

TEST_F(AudioSourceTiming, ChangingTheClipStopsTheMainClipButNotOneShots) {
    AudioSource& s = speaker(R"("clip": "half.wav", "loop": true, "playOnAwake": false)");
    s.play();
    s.playOneShot(clip("quarter.wav"));
    world.frame(kFrame);
    // A different clip drops the main voice and resets the time, but the one-shot goes on.
    s.setClip(clip("quarter.wav"));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // The one-shot has used 1 of its 4 frames. Had the loop survived, this would return the limit
    // of 100.
    EXPECT_EQ(framesUntilSilent(s), 3);
    s.play();
    EXPECT_TRUE(s.isPlaying()); // the new clip, looping
}

TEST_F(AudioSourceTiming, PlayOnAwakeStartsWithTheSceneUnlessSwitchedOffWhileCreating) {
    AudioSource& playing = speaker(R"("clip": "half.wav")");
    EXPECT_TRUE(playing.isPlaying());
    // The frame run inside speaker() starts the clip but does not advance it; the next frame is
    // the first to count.
    EXPECT_FLOAT_EQ(playing.time(), 0.0f);
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(playing.time(), kFrame);

    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [{"name": "Button", "components": [
        {"type": "AudioSource", "clip": "half.wav"}, {"type": "AwakeMuter"}]}]})"));
    world.frame(kFrame);
    auto* muted = scene.find("Button")->getComponent<AudioSource>();
    EXPECT_FALSE(muted->isPlaying());
    // Coming back on would start a play-on-awake source again, so this shows that the flag set in
    // onCreate lasts.
    muted->gameObject().setActive(false);
    muted->gameObject().setActive(true);
    world.frame(kFrame);
    EXPECT_FALSE(muted->isPlaying());
}

TEST_F(AudioSourceTiming, SwitchingOffCutsEverythingAndReenablingPlaysOnAwakeAgain) {
    AudioSource& s = speaker(R"("clip": "half.wav", "loop": true)");
    s.playOneShot(clip("quarter.wav"));
    for (int i = 0; i < 3; ++i) {
        world.frame(kFrame);
    }
    // The one-shot has one frame left and the loop has no end, so silence here means both were
    // cut.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.play(); // ignored while switched off
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    // Play-on-awake takes effect in the frame after re-enabling, and as at scene start that frame
    // leaves the time at 0.
    world.frame(kFrame);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f); // restarted when it came back on

    s.setPlayOnAwake(false);
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    world.frame(kFrame);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTiming, SourcesAreAttachedOnlyWhileEnabled) {
    AudioSource& s = speaker();
    EXPECT_EQ(audio.sourceCount(), 1u);
    s.setEnabled(false);
    EXPECT_EQ(audio.sourceCount(), 0u);
    s.setEnabled(true);
    EXPECT_EQ(audio.sourceCount(), 1u);
    // Destroying the scene detaches a source that is still enabled, so the system keeps no pointer
    // to it.
    world.scene.reset();
    EXPECT_EQ(audio.sourceCount(), 0u);
}

} // namespace
} // namespace turf
