/*
 * Checks two pieces of atmosphere: background music that changes track on capture and shop events,
 * and rain whose strength rises in steps and then stops. The music tests raise the game's static
 * events and look at which clip the one audio source plays. The rain tests advance time in chosen
 * steps and read the particle system's simulation speed, either as a record of a whole cycle or
 * around a single change.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PresentationWorld.h"
#include "game/economy/Shop_UI.h"
#include "game/presentation/BackgroundMusic.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace turf::test {
namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source doesn't play on awake, so a track heard later was started by BackgroundMusic.
        game.load(nlohmann::json::array({{{"name", "Music"},
                                          {"components",
                                           {{{"type", "AudioSource"}, {"loop", true}, {"playOnAwake", false}},
                                            {{"type", "BackgroundMusic"},
                                             {"calmBg", "sounds/music_calm.ogg"},
                                             {"shopBg", "sounds/music_shop.ogg"},
                                             {"fightBG", "sounds/music_fight.ogg"}}}}}}));
        // Gives the component a frame to start before a test raises events.
        game.frame();
    }
    AudioSource& source() { return game.component<AudioSource>("Music"); }
    // Gives a readable word instead of an empty name when the source is stopped or has no clip, so
    // a failed step says what was heard.
    std::string playing() {
        return source().isPlaying() && source().clip() ? source().clip()->name() : std::string("nothing");
    }

    PresentationWorld game;
};

TEST_F(MusicTest, TracksFollowTheLastEventHeard) {
    ASSERT_EQ(playing(), "nothing") << "before any event the source's own settings decide";
    struct Step {
        std::function<void()> raise;
        std::string track;
    };
    // The steps run in one world and build on each other. Two neighbouring steps never expect the
    // same track, so an event that is ignored fails at its own step.
    const std::vector<Step> steps = {
        {[] { HoodBehaviour::OnHoodCatchStarted.raise(nullptr); }, "music_fight"},
        {[] { Shop_UI::OnShopOpen.raise(); }, "music_shop"},
        {[] { Shop_UI::OnShopClose.raise(); }, "music_calm"}, // the capture goes on, but calm returns
        {[] { HoodBehaviour::OnHoodCatchStarted.raise(nullptr); }, "music_fight"},
        {[] { HoodBehaviour::OnHoodCatchCanceled.raise(); }, "music_calm"},
        {[] { HoodBehaviour::OnHoodCatchStarted.raise(nullptr); }, "music_fight"},
        {[] { HoodBehaviour::OnHoodCatched.raise(nullptr); }, "music_calm"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].raise();
        game.frames(5);
        // Looks for the track within the clip's name, so a path or extension around it doesn't
        // matter.
        EXPECT_NE(playing().find(steps[i].track), std::string::npos)
            << "step " << i << " plays " << playing();
    }
}

TEST_F(MusicTest, ASecondCaptureStartRestartsTheFightTrack) {
    HoodBehaviour::OnHoodCatchStarted.raise(nullptr);
    game.frames(50);
    // The track must be well under way first, or a restart couldn't be told from a track that
    // simply went on.
    ASSERT_GT(source().time(), 0.9f);
    HoodBehaviour::OnHoodCatchStarted.raise(nullptr);
    EXPECT_NE(playing().find("music_fight"), std::string::npos);
    // No frame has run since the second event, so the restart has to happen while it is being
    // raised.
    EXPECT_LT(source().time(), 0.01f) << "the same track starts again from its beginning";
}

class RainTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.load(nlohmann::json::array({{{"id", "Rain"},
                                          {"name", "Rain"},
                                          {"components",
                                           {{{"type", "ParticleSystem"}, {"simulationSpeed", 0.0}},
                                            {{"type", "Rain"}, {"_rain", "@Rain"}}}}}}));
    }
    float speed() { return game.component<ParticleSystem>("Rain").simulationSpeed(); }

    PresentationWorld game;
};

TEST_F(RainTest, ClimbsOnePerSecondToEachLevelHoldsItForWholeSecondsAndStopsForTen) {
    // A whole cycle and the start of the next, at most 5 + 3 + 59 + 7 + 59 + 20 + 59 + 10 s.
    const float dt = 0.25f;
    std::vector<float> speeds;
    // 960 frames of 0.25 s are 240 s, enough for the longest cycle of 222 s and the start of the
    // next.
    for (int frame = 0; frame < 960; ++frame) {
        game.frame(dt);
        speeds.push_back(speed());
    }
    std::size_t at = 0;
    // Counts the run of frames showing this value from the cursor on and moves the cursor past it;
    // it returns 0 if the next frame shows another value.
    const auto framesAt = [&](float value) {
        const std::size_t from = at;
        while (at < speeds.size() && speeds[at] == value) {
            ++at;
        }
        return at - from;
    };

    EXPECT_EQ(framesAt(0.0f), 20u) << "the first 5 s are still";
    for (float level : {3.0f, 10.0f, 30.0f}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Goes on from the last frame consumed. For level 3 it expects 0.25, 0.5 and so on to
        // 2.75, leaving the cursor on the first frame at 3.
        for (float expected = speeds[at - 1] + dt; expected < level; expected += dt, ++at) {
            ASSERT_EQ(speeds.at(at), expected) << "climbing one unit per second";
        }
        // The level shows from the frame that reaches it, one frame to see it reached,
        // then for the hold, a whole number of seconds from 30 to 59.
        const std::size_t shown = framesAt(level);
        // Needed before the subtraction below, which would wrap around in unsigned arithmetic. A
        // hold of 30 s shows for 122 frames: (122 - 2) * 0.25 = 30.
        ASSERT_GE(shown, 2u);
        const float hold = static_cast<float>(shown - 2) * dt;
        EXPECT_EQ(hold, std::floor(hold)) << hold << " s";
        EXPECT_GE(hold, 30.0f);
        EXPECT_LE(hold, 59.0f);
    }
    // After the last hold the rain stops at once, stays still for 10 s and climbs again.
    EXPECT_EQ(framesAt(0.0f), 41u);
    // Also proves that the still run ended in a new climb and not at the end of the record.
    ASSERT_LT(at, speeds.size());
    EXPECT_EQ(speeds[at], dt);
}

TEST_F(RainTest, AFrameLongerThanTheRestOfTheHoldEndsItAndTheClimbStartsNext) {
    game.frames(16, 0.3f); // 4.8 s: 0.2 s of the first hold are left
    EXPECT_EQ(speed(), 0.0f);
    game.frame(0.3f);
    EXPECT_EQ(speed(), 0.0f) << "the frame that ends the hold does not climb";
    // The 17th frame reached 5.1 s, but its spare 0.1 s isn't carried over: the climb starts with
    // this frame's 0.3, not 0.4.
    game.frame(0.3f);
    EXPECT_FLOAT_EQ(speed(), 0.3f);
}

} // namespace
} // namespace turf::test
