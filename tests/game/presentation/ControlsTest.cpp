#include <string>

#include <gtest/gtest.h>

#include "../player/PlayFixture.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerMovement.h"
#include "game/presentation/PauseMenu.h"
#include "game/presentation/Subtitles.h"
#include "game/presentation/UiStrings.h"
#include "platform/input/Gamepad.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

namespace turf::test {
namespace {

// The city with a keyboard, a gamepad and a finger: pausing, the settings screen,
// subtitles and looking and walking without a touch screen.
class ControlsTest : public PlayFixture {
protected:
    PauseMenu& menu() { return game.component<PauseMenu>("PauseCanvas"); }
    bool shown(const std::string& name) { return game.object(name).activeInHierarchy(); }
    float yaw() { return game.object("CameraRoot").transform().eulerAngles().y; }
    std::string textOf(const std::string& name) { return game.component<Text>(name).text(); }
    void key(const std::string& name, bool down) {
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = name;
        game.input.push(e);
    }
    void tapKey(const std::string& name) {
        key(name, true);
        game.frame();
        key(name, false);
        game.frame();
    }
    void axis(const std::string& name, float value) {
        InputEvent e;
        e.kind = InputEvent::Kind::GamepadAxis;
        e.key = name;
        e.x = value;
        game.input.push(e);
    }
};

TEST_F(ControlsTest, EveryWayOfPausingStopsTheGameTimeUntilResumed) {
    const std::vector<std::string> pauseKeys = {"Escape", "AC Back", gamepad::keyName("start")};
    for (const std::string& pauseKey : pauseKeys) {
        SCOPED_TRACE(pauseKey);
        tapKey(pauseKey);
        ASSERT_TRUE(menu().IsPaused());
        EXPECT_TRUE(shown("PausePanel"));
        const double before = game.world.runtime.time().time();
        const Vec3 at = game.object("Player").transform().position();
        key("W", true);
        game.frames(30);
        key("W", false);
        EXPECT_EQ(game.world.runtime.time().time(), before) << "the game time stood still";
        EXPECT_EQ(game.object("Player").transform().position(), at) << "and nobody walked";
        tapKey(pauseKey);
        EXPECT_FALSE(menu().IsPaused());
        EXPECT_FALSE(shown("PausePanel"));
        game.frame();
        EXPECT_GT(game.world.runtime.time().time(), before) << "the time runs again";
    }
}

TEST_F(ControlsTest, TheHudButtonAndLosingTheFocusPauseAndTheMenuButtonsWorkWhilePaused) {
    tap(0, "PauseButton");
    EXPECT_TRUE(menu().IsPaused());
    tap(0, "ResumeButton");
    EXPECT_FALSE(menu().IsPaused());

    game.scene().broadcastApplicationPause(true);
    EXPECT_TRUE(menu().IsPaused());
    game.scene().broadcastApplicationPause(false);
    game.frame();
    EXPECT_TRUE(menu().IsPaused()) << "coming back leaves the menu up";

    tap(0, "SettingsButton");
    EXPECT_TRUE(shown("SettingsPanel"));
    EXPECT_FALSE(shown("PausePanel"));
    tapKey("Escape");
    EXPECT_TRUE(shown("PausePanel")) << "back steps from the settings to the menu";
    EXPECT_TRUE(menu().IsPaused());
    tapKey("Escape");
    EXPECT_FALSE(menu().IsPaused());
}

TEST_F(ControlsTest, KeysNeverReachTheHudUnderThePauseMenu) {
    int attacks = 0;
    game.component<PlayerAttack>("Player").OnAttack.add([&] { ++attacks; });
    tapKey("Space");
    EXPECT_EQ(attacks, 1) << "Space punches";
    tapKey(gamepad::keyName("x"));
    EXPECT_EQ(attacks, 2) << "and so does the pad's X";
    game.frames(60);
    tapKey("Escape");
    tapKey("Space");
    EXPECT_EQ(attacks, 2);
}

TEST_F(ControlsTest, ARestartWhilePausedStartsTheTimeAgain) {
    tapKey("Escape");
    ASSERT_TRUE(game.world.runtime.time().paused());
    load();
    EXPECT_FALSE(game.world.runtime.time().paused());
}

TEST_F(ControlsTest, SettingsAreStoredAndAppliedAtOnce) {
    struct Case {
        std::string button;
        std::string key;
        std::string label;
        std::string shownAfter;
    };
    const std::vector<Case> cases = {
        {"SensitivityUp", "Sensitivity", "SensitivityValue", "x1.25"},
        {"MusicDown", "MusicVolume", "MusicValue", "90%"},
        {"EffectsDown", "EffectsVolume", "EffectsValue", "90%"},
    };
    tapKey("Escape");
    tap(0, "SettingsButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(0, c.button);
        EXPECT_TRUE(game.world.store.hasKey(c.key));
        EXPECT_EQ(textOf(c.label), c.shownAfter);
    }
    for (const std::string toggle : {"Shake", "Subtitles", "Fullscreen"}) {
        SCOPED_TRACE(toggle);
        const bool wasOn = textOf(toggle + "Value") == "ON";
        tap(0, toggle + "Toggle");
        EXPECT_EQ(game.world.store.getInt(toggle), wasOn ? 0 : 1);
        EXPECT_EQ(textOf(toggle + "Value"), wasOn ? "OFF" : "ON");
    }
    game.world.store.setInt("Fullscreen", 0); // as F11 would
    EXPECT_EQ(textOf("FullscreenValue"), "OFF") << "the open screen follows the key";
    load(); // what was stored is what the screen shows after a restart
    tapKey("Escape");
    tap(0, "SettingsButton");
    EXPECT_EQ(textOf("SensitivityValue"), "x1.25");
    EXPECT_EQ(textOf("MusicValue"), "90%");
}

TEST_F(ControlsTest, TheSensitivitySettingScalesTheLook) {
    const auto turnOf = [&](float sensitivity) {
        game.world.store.setFloat("Sensitivity", sensitivity);
        press(1, {900, 400});
        game.frame();
        const float before = yaw();
        drag(1, {924, 400});
        game.frame();
        lift(1, {924, 400});
        game.frame();
        return yaw() - before;
    };
    const float normal = turnOf(1.0f);
    EXPECT_NEAR(normal, 1.2f, 1e-3f);
    EXPECT_NEAR(turnOf(2.0f), 2 * normal, 1e-3f);
}

TEST_F(ControlsTest, TheSettingsScreenSpeaksThePlayersLanguage) {
    for (const std::string language : {"ru", "fr"}) {
        SCOPED_TRACE(language);
        game.world.store.setString("Language", language);
        load();
        tapKey("Escape");
        tap(0, "SettingsButton");
        EXPECT_EQ(textOf("PauseTitle"), ui_strings::text("pause.title", language));
        EXPECT_EQ(textOf("SettingsTitle"), ui_strings::text("settings.title", language));
        EXPECT_EQ(textOf("MusicLabel"), ui_strings::text("settings.music", language));
        EXPECT_NE(textOf("MusicLabel"), ui_strings::text("settings.music", "en"));
    }
}

TEST_F(ControlsTest, TheGreetingIsSubtitledUnlessSubtitlesAreOff) {
    // The fixture's first frame played the greeting.
    auto& subtitles = game.component<Subtitles>("SubtitleBar");
    EXPECT_TRUE(subtitles.IsShown());
    EXPECT_EQ(textOf("SubtitleText"),
              ui_strings::text("voice.spawn", ui_strings::currentLanguage(game.world.store)));
    game.world.store.setInt("Subtitles", 0);
    EXPECT_FALSE(subtitles.IsShown()) << "switched off in the middle of a line";
    game.world.store.setInt("Subtitles", 1);
    EXPECT_TRUE(subtitles.IsShown());
    game.frames(1000);
    EXPECT_FALSE(subtitles.IsShown()) << "gone once the lines are over";
}

TEST_F(ControlsTest, TheGamepadWalksAndLooks) {
    axis("leftx", 1.0f);
    game.frame();
    EXPECT_NEAR(game.component<Joystick>("Joystick").horizontal(), 1.0f, 1e-4f);
    axis("leftx", 0.05f); // inside the dead zone
    game.frame();
    EXPECT_EQ(game.component<Joystick>("Joystick").direction(), Vec2(0.0f));
    const float before = yaw();
    axis("rightx", 1.0f);
    game.frames(10);
    axis("rightx", 0.0f);
    game.frame();
    EXPECT_GT(yaw() - before, 5.0f) << "the right stick turns the view right";
}

TEST_F(ControlsTest, TheMouseLooksOnlyWhileItsRightButtonIsHeld) {
    const auto moveMouse = [&](float dx) {
        InputEvent e;
        e.kind = InputEvent::Kind::PointerMove;
        e.pointerId = -1;
        e.x = 900;
        e.y = 300;
        e.dx = dx;
        game.input.push(e);
        game.frame();
    };
    float before = yaw();
    moveMouse(40);
    EXPECT_NEAR(yaw(), before, 1e-4f);
    key("Mouse Right", true);
    game.frame();
    before = yaw();
    moveMouse(40);
    EXPECT_NEAR(yaw() - before, 2.0f, 1e-3f); // 2.5 × 40 px × 0.02 s
}

TEST_F(ControlsTest, PromptsFollowTheDeviceUsedLast) {
    EXPECT_EQ(textOf("PunchPrompt"), "") << "nothing to show a finger";
    tapKey("Q");
    EXPECT_EQ(textOf("PunchPrompt"), "Space");
    axis("lefty", -0.9f);
    game.frame();
    EXPECT_EQ(textOf("PunchPrompt"), "X");
    tap(0, "PauseButton");
    EXPECT_EQ(textOf("PunchPrompt"), "");
}

} // namespace
} // namespace turf::test
