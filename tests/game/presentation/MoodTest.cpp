#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PresentationWorld.h"
#include "game/economy/Shop_UI.h"
#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/Rain.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace turf::test {
namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.load(nlohmann::json::array({{{"name", "Music"},
                                          {"components",
                                           {{{"type", "AudioSource"}, {"loop", true}, {"playOnAwake", false}},
                                            {{"type", "BackgroundMusic"},
                                             {"calmBg", "sounds/music_calm.ogg"},
                                             {"shopBg", "sounds/music_shop.ogg"},
                                             {"fightBG", "sounds/music_fight.ogg"}}}}}}));
        game.frame();
    }
    AudioSource& source() { return game.component<AudioSource>("Music"); }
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
        EXPECT_NE(playing().find(steps[i].track), std::string::npos)
            << "step " << i << " plays " << playing();
    }
}

TEST_F(MusicTest, ASecondCaptureStartRestartsTheFightTrack) {
    HoodBehaviour::OnHoodCatchStarted.raise(nullptr);
    game.frames(50);
    ASSERT_GT(source().time(), 0.9f);
    HoodBehaviour::OnHoodCatchStarted.raise(nullptr);
    EXPECT_NE(playing().find("music_fight"), std::string::npos);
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
    Rain& rain() { return game.component<Rain>("Rain"); }
    float speed() { return game.component<ParticleSystem>("Rain").simulationSpeed(); }
    // Frames of `dt` (a power of two, so the sums are exact) for `seconds`.
    void run(float seconds, float dt = 0.25f) { game.frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    PresentationWorld game;
};

TEST_F(RainTest, RampsHoldsAndStopsInACycle) {
    run(5);
    EXPECT_EQ(speed(), 0.0f) << "the first 5 s are still";
    EXPECT_EQ(rain().Timer(), 0.0f);

    struct Level {
        float target;
        float rampSeconds;
    };
    const std::vector<Level> levels = {{3, 3}, {10, 7}, {30, 20}};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        run(levels[i].rampSeconds - 0.25f);
        EXPECT_LT(speed(), levels[i].target) << "still climbing one unit per second";
        EXPECT_EQ(rain().Mode(), static_cast<int>(i));
        run(0.25f);
        EXPECT_EQ(speed(), levels[i].target);
        EXPECT_EQ(rain().Mode(), static_cast<int>(i)) << "reaching the target is seen a frame later";
        run(0.25f);
        EXPECT_EQ(rain().Mode(), static_cast<int>(i) + 1);
        const float hold = rain().Timer();
        EXPECT_GE(hold, 30.0f);
        EXPECT_LT(hold, 60.0f);
        EXPECT_EQ(hold, static_cast<float>(static_cast<int>(hold))) << "whole seconds";
        run(hold);
        EXPECT_EQ(speed(), levels[i].target) << "held for the whole time";
        EXPECT_EQ(rain().Timer(), 0.0f);
    }
    run(0.25f);
    EXPECT_EQ(speed(), 0.0f) << "the rain stops at once";
    EXPECT_EQ(rain().Mode(), 0);
    EXPECT_EQ(rain().Timer(), 10.0f);
    run(10);
    EXPECT_EQ(speed(), 0.0f);
    run(0.25f);
    EXPECT_EQ(speed(), 0.25f) << "and climbs again after 10 s";
}

TEST_F(RainTest, AFrameLongerThanTheRestOfTheHoldEndsItAndTheRampStartsNext) {
    game.frames(16, 0.3f);
    ASSERT_GT(rain().Timer(), 0.0f);
    ASSERT_LT(rain().Timer(), 0.3f);
    game.frame(0.3f);
    EXPECT_LE(rain().Timer(), 0.0f);
    EXPECT_EQ(speed(), 0.0f) << "the frame that ends the hold does not ramp";
    game.frame(0.3f);
    EXPECT_FLOAT_EQ(speed(), 0.3f);
}

} // namespace
} // namespace turf::test
