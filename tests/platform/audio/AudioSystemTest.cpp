// The audio system's outputs: offline renders into a WAV file, the device fallback and
// the one-output-per-process rule.

#include "platform/audio/AudioSystem.h"

#include <functional>

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// Chosen so that times add up exactly: 16 frames make one second and 48000 samples.
constexpr float kFrame = 0.0625f;
constexpr int kRate = 48000;
constexpr std::size_t kFramesPerFrame = 3000; // kFrame × kRate

// Gives an index per channel, as peak and crossings take it, not an index into the interleaved
// samples: at(0.25) is 12000.
std::size_t at(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Zero crossings on the left channel over frames [from, to).
int crossings(const test::Wav& w, std::size_t from, std::size_t to) {
    int n = 0;
    // Starts one past from because each step looks back at the sample before it. Left samples are
    // the even entries. Zero counts as positive, so silence gives no crossings.
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((w.samples[2 * (i - 1)] < 0) != (w.samples[2 * i] < 0)) {
            ++n;
        }
    }
    return n;
}

// A scene rendered to a WAV file, one game frame after another, the way the engine's
// frame function drives it: scene steps first, then the audio update.
class Mix {
public:
    Mix(const test::AudioTestFiles& files, const nlohmann::json& scene, const std::string& wav = "mix.wav")
        : path(files.path(wav)), audio(AudioOptions::wavOut(path, kRate)), world({[this](Registration& r) {
                                                                                     registerAudio(r, audio);
                                                                                 }},
                                                                                 1, files.root()) {
        world.load(scene);
    }

    // False in a build without sound output, where the system runs silent and writes no file.
    // Tests must check this before they read the WAV.
    bool rendering() const { return audio.mode() == AudioMode::WavOut; }
    AudioSource& source(const std::string& object) const {
        return *world.scene->find(object)->getComponent<AudioSource>();
    }
    std::shared_ptr<const AudioClip> clip(const std::string& name) {
        return world.assets.get<AudioClip>(name);
    }
    // One frame; `during` runs inside it, after the scene's steps.
    void frame(const std::function<void()>& during = {}) {
        // The order decides where sounds land in the file: what during starts is already there for
        // this frame's audio update, so it is heard from the start of the frame.
        world.frame(kFrame);
        if (during) {
            during();
        }
        audio.update(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    test::Wav finish() {
        // Shutting down first completes the file before it is read, so no frames can follow.
        audio.shutdown();
        return test::readWav(path);
    }

    // Members are built in this order: audio opens path, and the world registers its sources with
    // audio. On the way out the world goes first.
    std::string path;
    AudioSystem audio;
    test::TestWorld world;
};

// Fields are spliced in after the type, so they must be valid JSON members with no trailing comma.
nlohmann::json speakerScene(const std::string& fields) {
    return nlohmann::json::parse(
        R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", )" + fields + "}]}]}");
}

class WavOut : public ::testing::Test {
protected:
    WavOut() {
        files.sine("a440.wav", 24000, 48000, 1, 440.0f); // 0.5 s
        // 55 whole cycles in 0.25 s, so when looped the end joins the start smoothly and crossing
        // counts hold across the seam.
        files.sine("a220.wav", 12000, 48000, 1, 220.0f); // 0.25 s
        files.sine("e330.wav", 12000, 48000, 1, 330.0f); // 0.25 s
    }
    test::AudioTestFiles files;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would end
// only the helper.
#define SKIP_WITHOUT_OUTPUT(mix)                                                                             \
    if (!(mix).rendering()) {                                                                                \
        GTEST_SKIP() << "this build has no sound output";                                                    \
    }

TEST_F(WavOut, RendersWhatPlaysAtItsPlaceInGameTime) {
    Mix mix(files, speakerScene(R"("clip": "a440.wav", "playOnAwake": false)"));
    SKIP_WITHOUT_OUTPUT(mix);
    mix.frames(4); // 0.25 s of silence
    // Four frames have gone by, so the clip starts at 0.25 s and, being 0.5 s long, ends at 0.75
    // s.
    mix.frame([&] { mix.source("Speaker").play(); });
    mix.frames(11); // 1 s in all

    // Readable while the run goes on.
    const test::Wav partial = test::readWav(mix.path);
    // Read before shutdown: each update must leave the file complete up to that frame, here 4 + 1
    // + 11 = 16 frames.
    EXPECT_EQ(partial.frames(), 16 * kFramesPerFrame);

    const test::Wav w = mix.finish();
    ASSERT_EQ(w.rate, kRate);
    ASSERT_EQ(w.channels, 2);
    ASSERT_EQ(w.frames(), static_cast<std::size_t>(kRate));
    // Silence is checked as exactly 0. The windows after it keep 0.01 s away from the start and
    // end of the clip, so the edges do not matter.
    EXPECT_EQ(w.peak(0, at(0.25), 0), 0.0f);
    EXPECT_GT(w.peak(at(0.26), at(0.74), 0), 0.2f);
    EXPECT_GT(w.peak(at(0.26), at(0.74), 1), 0.2f);
    EXPECT_EQ(w.peak(at(0.76), at(1.0), 0), 0.0f);
    // 440 Hz: 352 zero crossings in 0.4 s.
    EXPECT_NEAR(crossings(w, at(0.3), at(0.7)), 352, 4);
}

TEST_F(WavOut, AOneShotIsMixedOverALoopWithoutInterruptingIt) {
    Mix mix(files, speakerScene(R"("clip": "a220.wav", "loop": true, "playOnAwake": true)"));
    SKIP_WITHOUT_OUTPUT(mix);
    mix.frames(8);                                                               // loop alone: 0 … 0.5 s
    mix.frame([&] { mix.source("Speaker").playOneShot(mix.clip("e330.wav")); }); // one-shot: 0.5 … 0.75 s
    // The loop and the one-shot are separate voices. Seven frames later, 0.5 s after its start,
    // the 0.25 s one-shot is gone and only the loop is left.
    EXPECT_EQ(mix.audio.mixedVoiceCount(), 2u);
    mix.frames(7);
    EXPECT_EQ(mix.audio.mixedVoiceCount(), 1u);
    EXPECT_TRUE(mix.source("Speaker").isPlaying());

    const test::Wav w = mix.finish();
    const float alone = w.peak(at(0.1), at(0.45), 0);
    EXPECT_GT(alone, 0.2f);
    // Two tones of different pitch and equal level peak together at nearly twice one tone; 1.6
    // leaves some room. If the one-shot replaced the loop, the peak would stay near alone.
    EXPECT_GT(w.peak(at(0.52), at(0.73), 0), 1.6f * alone);
    EXPECT_NEAR(w.peak(at(0.8), at(1.0), 0), alone, 0.05f * alone);
    // The loop runs on through and after the one-shot: 220 Hz, 88 crossings per 0.2 s.
    EXPECT_NEAR(crossings(w, at(0.8), at(1.0)), 88, 3);
}

TEST_F(WavOut, StopSilencesAtOnce) {
    Mix mix(files, speakerScene(R"("clip": "a440.wav", "loop": true, "playOnAwake": true)"));
    SKIP_WITHOUT_OUTPUT(mix);
    mix.frames(4);
    // The stop falls inside the fifth frame but before its audio update, so the file is silent
    // from 4/16 = 0.25 s on.
    mix.frame([&] { mix.source("Speaker").stop(); });
    mix.frames(3);
    EXPECT_EQ(mix.audio.mixedVoiceCount(), 0u);
    const test::Wav w = mix.finish();
    EXPECT_GT(w.peak(0, at(0.24), 0), 0.2f);
    EXPECT_EQ(w.peak(at(0.26), at(0.5), 0), 0.0f);
}

TEST_F(WavOut, SpatialSourcesArePannedByTheListenersHeading) {
    struct Case {
        const char* listenerRotation;
        // A value of -1 means neither: the two sides must balance.
        int louder; // channel: 0 left, 1 right
    };
    // The speaker stands 3 m to the world's right (+X).
    for (const Case c : {Case{"[0, 0, 0]", 1}, Case{"[0, 180, 0]", 0}, Case{"[0, 90, 0]", -1}}) {
        // The listener turns while the speaker stays put. Facing ahead it has the speaker on its
        // right, turned by 180 degrees on its left, and at 90 degrees straight in front.
        Mix mix(files, nlohmann::json::parse(std::string(R"({"objects": [
            {"name": "Camera", "rotation": )") +
                                             c.listenerRotation +
                                             R"(, "components": [{"type": "AudioListener"}]},
            {"name": "Speaker", "position": [3, 0, 0], "components": [
                {"type": "AudioSource", "clip": "a440.wav", "loop": true, "spatialBlend": 1}]}]})"));
        SKIP_WITHOUT_OUTPUT(mix);
        mix.frames(4);
        const test::Wav w = mix.finish();
        const float left = w.peak(at(0.05), at(0.2), 0), right = w.peak(at(0.05), at(0.2), 1);
        // Without this, two silent channels would pass the balance check, since 0 is near 0.
        EXPECT_GT(left + right, 0.05f) << c.listenerRotation;
        if (c.louder < 0) {
            EXPECT_NEAR(left, right, 0.1f * (left + right)) << c.listenerRotation; // straight ahead
        } else {
            // The louder side must have more than twice the peak of the other, with the sides
            // swapped according to the case.
            EXPECT_GT(c.louder == 1 ? right : left, 2.0f * (c.louder == 1 ? left : right))
                << c.listenerRotation;
        }
    }
}

TEST_F(WavOut, TheSameRunWritesTheSameSamples) {
    auto run = [&](const std::string& wav) {
        Mix mix(files, speakerScene(R"("clip": "a220.wav", "loop": true, "pitch": 1.3)"), wav);
        if (!mix.rendering()) {
            // GTEST_SKIP cannot be used in a lambda that returns a value, so empty samples tell
            // the caller to skip.
            return test::Wav{};
        }
        mix.frames(3);
        // Changes pitch and adds a one-shot in mid-run, so the comparison covers more than steady
        // playback.
        mix.frame([&] {
            mix.source("Speaker").setPitch(0.8f);
            mix.source("Speaker").playOneShot(mix.clip("e330.wav"), 0.5f);
        });
        mix.frames(4);
        return mix.finish();
    };
    const test::Wav first = run("first.wav");
    if (first.samples.empty()) {
        GTEST_SKIP() << "this build has no sound output";
    }
    const test::Wav second = run("second.wav");
    // Compared sample by sample with no tolerance; any dependence on real time would show.
    EXPECT_EQ(first.samples, second.samples);
    // Rules out two runs that match only because both are silent.
    EXPECT_GT(first.peak(0, first.frames(), 0), 0.1f);
}

TEST(AudioSystem, OnlyOneSystemOwnsOutputAtATime) {
    test::AudioTestFiles files;
    {
        // Lives in an inner block so that it gives up the output before the system after the block
        // is made.
        AudioSystem first(AudioOptions::wavOut(files.path("one.wav")));
        if (first.mode() != AudioMode::WavOut) {
            GTEST_SKIP() << "this build has no sound output";
        }
        // Refused because first still holds the output, not because of the path, which is a
        // different file.
        EXPECT_THROW(AudioSystem(AudioOptions::wavOut(files.path("two.wav"))), std::logic_error);
        AudioSystem silent; // silent systems never hold output
        EXPECT_EQ(silent.mode(), AudioMode::Silent);
    }
    // Succeeds only if the destructor of first released the output and the refused attempt left
    // nothing held.
    AudioSystem again(AudioOptions::wavOut(files.path("three.wav")));
    EXPECT_EQ(again.mode(), AudioMode::WavOut);
}

TEST(AudioSystem, AnUnwritableWavPathIsAnErrorNamingIt) {
    const std::string path = "/nonexistent-turf-dir/out.wav";
    test::LogCapture log;
    std::string named;
    try {
        AudioSystem audio(AudioOptions::wavOut(path));
        // A build that cannot render offline runs silent instead, and its warning names the path.
        EXPECT_EQ(audio.mode(), AudioMode::Silent) << "the unwritable path was taken";
        const auto warnings = log.at(log::Level::Warning);
        // With no warning the name stays empty and the last check fails, so running silent without
        // saying why is not accepted.
        named = warnings.empty() ? "" : warnings[0];
    } catch (const std::runtime_error& e) {
        named = e.what();
    }
    // Both ways out, the exception and the warning, must leave the path in this text.
    EXPECT_NE(named.find(path), std::string::npos) << "'" << named << "'";
}

TEST(AudioSystem, AMissingDeviceFallsBackToSilentWithAWarning) {
    test::LogCapture log;
    // Unlike a bad WAV path, a device that cannot be opened does not throw: the system carries on
    // silently and says so once.
    AudioSystem audio(AudioOptions::device("turf-no-such-device"));
    EXPECT_EQ(audio.mode(), AudioMode::Silent);
    const auto warnings = log.at(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("turf-no-such-device"), std::string::npos) << warnings[0];
    audio.update(kFrame); // harmless
}

TEST(AudioSystem, SourcesSurviveTheSystemGoingFirst) {
    test::AudioTestFiles files;
    files.sine("tone.wav", 8000, 8000);
    // Held by pointer so that it can be destroyed ahead of the world, the reverse of the usual
    // order.
    auto audio = std::make_unique<AudioSystem>(AudioOptions::wavOut(files.path("mix.wav")));
    test::TestWorld world{{[&](Registration& r) {
                              registerAudio(r, *audio);
                          }},
                          1,
                          files.root()};
    Scene& scene = world.load(speakerScene(R"("clip": "tone.wav", "loop": true)"));
    world.frame(kFrame);
    audio->update(kFrame);
    audio.reset();
    auto* s = scene.find("Speaker")->getComponent<AudioSource>();
    // The source keeps its own time in the scene's frames, so it goes on playing with no system
    // behind it.
    world.frame(kFrame);
    EXPECT_TRUE(s->isPlaying());
    // Switching off normally detaches the source from the system, as does destroying the scene on
    // the next line. Both must notice that the system is gone and leave it alone.
    s->setEnabled(false);
    world.scene.reset();
}

} // namespace
} // namespace turf
