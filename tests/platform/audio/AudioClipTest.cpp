/*
 * Checks that sound files load as AudioClip and that AudioSource components in a scene get them.
 * Each test writes its own files through AudioTestFiles, then loads one by full path, or loads a
 * scene in a TestWorld rooted at the same folder so that relative clip names find them. A direct
 * load fails with a std::runtime_error that holds the path, while a scene load fails with a
 * SceneLoadError that also names the object and field.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scenefile/SceneLoadError.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

struct DecodeCase {
    const char* name;
    int format;
    // Counted per channel, so length is frames / rate: 11025 / 22050 is 0.5 s and 33075 / 44100 is
    // 0.75 s.
    int frames;
    int rate;
    int channels;
    float tolerance; // seconds; lossy files may pad or trim a little
};

TEST(AudioClip, DecodesLengthRateAndChannelsFromWavAndOgg) {
    test::AudioTestFiles files;
    const DecodeCase cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 22050, 1, 0.0f},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 48000, 2, 0.0f},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 33075, 44100, 2, 0.005f},
    };
    for (const auto& c : cases) {
        files.sine(c.name, c.frames, c.rate, c.channels, 440.0f, c.format);
        const auto clip = AudioClip::load(files.path(c.name));
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / static_cast<float>(c.rate),
                    c.tolerance + 1e-6f)
            << c.name;
        // Samples are interleaved and samples() counts one channel: the stereo WAV has 48000
        // samples but 96000 values.
        EXPECT_EQ(clip->data().size(), clip->samples() * static_cast<std::size_t>(c.channels)) << c.name;
        // An exact count is asked only of the WAV files; 0.005 s at 44100 Hz allows the Ogg file
        // some 220 samples either way.
        if (c.tolerance == 0.0f) {
            EXPECT_EQ(clip->samples(), static_cast<std::size_t>(c.frames)) << c.name;
        }
        // The tone survives decoding at about the level it was written (half scale).
        const auto loudest = *std::max_element(clip->data().begin(), clip->data().end());
        // Dividing by 32767 brings 16-bit values to a full scale of 1, so half scale is about
        // 16384.
        EXPECT_NEAR(loudest / 32767.0f, 0.5f, 0.05f) << c.name;
    }
}

TEST(AudioClip, UnreadableFilesAreLoadErrorsNamingTheFile) {
    test::AudioTestFiles files;
    files.text("notes.wav", "this is not a sound");
    // A well-formed file, refused at load for its four channels.
    files.sine("quad.wav", 100, 8000, 4);
    for (const char* name : {"missing.wav", "notes.wav", "quad.wav"}) {
        try {
            AudioClip::load(files.path(name));
            ADD_FAILURE() << "no error for " << name;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(files.path(name)), std::string::npos) << e.what();
        }
    }
}

// Samples are read when first asked for, so a file spoiled between loading and playing
// must give silence, not an exception in the middle of a frame.
TEST(AudioClip, SamplesAreReadOnFirstUseAndASpoiledFilePlaysAsSilence) {
    test::AudioTestFiles files;
    files.sine("early.wav", 800, 8000);
    files.sine("late.wav", 800, 8000);
    const auto early = AudioClip::load(files.path("early.wav"));
    const auto late = AudioClip::load(files.path("late.wav"));
    // This call is the first use of the early clip, so its 800 samples are held from here on. The
    // late clip is deliberately not asked for anything yet.
    EXPECT_EQ(early->samples(), 800u);
    // Replaced by a shorter sound that is still valid, so reading it again would give 100 rather
    // than an error.
    files.sine("early.wav", 100, 8000);
    files.text("late.wav", "this is not a sound");
    EXPECT_EQ(early->samples(), 800u) << "read again after its first use";
    EXPECT_EQ(late->samples(), 0u);
    // After the failed read the length is 0 as well, in agreement with the empty samples.
    EXPECT_EQ(late->length(), 0.0f);
}

TEST(AudioClip, ASceneNamingAMissingClipFailsAtTheSourceField) {
    test::AudioTestFiles files;
    // Declared before the world, so it is destroyed after the sources that are registered with it.
    AudioSystem audio;
    test::TestWorld world{{[&](Registration& r) {
                              registerAudio(r, audio);
                          }},
                          1,
                          files.root()};
    try {
        world.load(nlohmann::json::parse(R"({"objects": [
            {"name": "Radio", "components": [{"type": "AudioSource", "clip": "songs/none.ogg"}]}]})"),
                   "city.json");
        ADD_FAILURE() << "the scene loaded";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.file(), "city.json");
        EXPECT_EQ(e.object(), "Radio");
        EXPECT_EQ(e.field(), "AudioSource.clip");
        EXPECT_NE(std::string(e.what()).find("songs/none.ogg"), std::string::npos) << e.what();
    }
}

TEST(AudioClip, SceneFieldsReachTheSourceAndClipsAreShared) {
    test::AudioTestFiles files;
    files.sine("tone.wav", 800, 8000);
    AudioSystem audio;
    test::TestWorld world{{[&](Registration& r) {
                              registerAudio(r, audio);
                          }},
                          1,
                          files.root()};
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "clip": "tone.wav", "volume": 0.25, "pitch": 1.5,
                                      "loop": true, "playOnAwake": false, "spatialBlend": 1}]},
        {"name": "B", "components": [{"type": "AudioSource", "clip": "tone.wav"}]}]})"));
    auto* a = scene.find("A")->getComponent<AudioSource>();
    auto* b = scene.find("B")->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(a->volume(), 0.25f);
    EXPECT_FLOAT_EQ(a->pitch(), 1.5f);
    EXPECT_TRUE(a->loop());
    EXPECT_FALSE(a->playOnAwake());
    EXPECT_FLOAT_EQ(a->spatialBlend(), 1.0f);
    // B leaves these fields out, so they show the defaults: play on awake, no loop.
    EXPECT_TRUE(b->playOnAwake());
    EXPECT_FALSE(b->loop());
    // The same pointer, not equal contents: both sources hold one clip from the world's assets.
    EXPECT_EQ(a->clip(), b->clip());
    ASSERT_NE(a->clip(), nullptr);
    // 800 samples at 8000 Hz.
    EXPECT_FLOAT_EQ(a->clip()->length(), 0.1f);
}

} // namespace
} // namespace turf
