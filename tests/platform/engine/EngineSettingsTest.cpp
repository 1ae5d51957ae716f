/*
 * Checks that player settings kept in a store reach the audio groups, the graphics quality and a
 * full-screen callback, both when EngineSettings is built and on later writes. The fixture owns
 * all of those targets, and each test builds its own EngineSettings on them after storing any
 * starting values. Key presses go the other way: readKeys turns them into a stored choice and a
 * callback.
 */
#include "platform/engine/EngineSettings.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/store/MemoryStore.h"

namespace turf {
namespace {

class EngineSettingsTest : public ::testing::Test {
protected:
    // Presses the keys together, lets the settings read the frame, then lets go.
    void press(EngineSettings& settings, std::vector<const char*> keys) {
        // Presses and releases go in separate frames, so Left Alt and Return are both down in the
        // frame that readKeys sees first.
        for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
            for (const char* k : keys) {
                InputEvent e;
                e.kind = kind;
                e.key = k;
                input.push(e);
            }
            input.beginFrame();
            settings.readKeys(input);
        }
    }

    // Order matters here: members are built from top to bottom, and store is built on saved, input
    // on screen.
    MemoryStore saved;
    StoreView store{saved};
    AudioSystem audio{AudioOptions::silent()};
    Screen screen;
    Input input{screen};
    GraphicsQuality graphics;
    std::vector<bool> switches;
};

TEST_F(EngineSettingsTest, StoredVolumesAndFullScreenApplyAtStartAndAsTheyChange) {
    store.setFloat("MusicVolume", 0.3f);
    EngineSettings settings(store, audio, graphics, [&](bool on) { switches.push_back(on); });
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1.0f) << "full volume when never set";
    // The callback runs once at construction, with false when nothing is stored.
    EXPECT_EQ(switches, std::vector<bool>{false});
    store.setFloat("EffectsVolume", 0.5f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 0.5f);
    store.setInt("Fullscreen", 1);
    EXPECT_TRUE(switches.back());
}

TEST_F(EngineSettingsTest, F11AndAltEnterSwitchFullScreenAndTheChoiceIsKept) {
    EngineSettings settings(store, audio, graphics, [&](bool on) { switches.push_back(on); });
    press(settings, {"F11"});
    EXPECT_EQ(saved.getInt("Fullscreen"), 1);
    press(settings, {"Left Alt", "Return"});
    EXPECT_EQ(saved.getInt("Fullscreen"), 0);
    press(settings, {"Return"});
    EXPECT_EQ(saved.getInt("Fullscreen"), 0) << "Enter alone does nothing";
    // The first false comes from construction, then F11 and Alt+Enter add one entry each; the lone
    // Return adds none.
    EXPECT_EQ(switches, (std::vector<bool>{false, true, false}));
}

TEST_F(EngineSettingsTest, TheStoredShadowsApplyAtStartAndAsTheyChangeAndOddTextIsIgnored) {
    store.setString("Shadows", "high");
    EngineSettings settings(store, audio, graphics, {});
    EXPECT_EQ(graphics.shadows, GraphicsQuality::Shadows::High);
    store.setString("Shadows", "off");
    EXPECT_EQ(graphics.shadows, GraphicsQuality::Shadows::Off);
    store.setString("Shadows", "ultra");
    EXPECT_EQ(graphics.shadows, GraphicsQuality::Shadows::Off) << "left as it was";
}

TEST_F(EngineSettingsTest, TheStoredRenderScaleAppliesAtStartAndAsItChangesAndOddTextIsIgnored) {
    store.setString("RenderScale", "70");
    EngineSettings settings(store, audio, graphics, {});
    EXPECT_FLOAT_EQ(graphics.renderScale, 0.7f);
    // Whole percents from 50 to 100 become a fraction, so 85 gives 0.85. The entries after 100
    // fall just outside the range or are not plain numbers, and are expected to read 1.0.
    const struct {
        const char* stored;
        float scale;
    } cases[] = {{"auto", GraphicsQuality::kAutoScale},
                 {"85", 0.85f},
                 {"100", 1.0f},
                 {"49", 1.0f},
                 {"101", 1.0f},
                 {"85%", 1.0f},
                 {"", 1.0f},
                 {"50", 0.5f}};
    for (const auto& c : cases) {
        store.setString("RenderScale", c.stored);
        EXPECT_FLOAT_EQ(graphics.renderScale, c.scale) << '"' << c.stored << '"';
    }
}

} // namespace
} // namespace turf
