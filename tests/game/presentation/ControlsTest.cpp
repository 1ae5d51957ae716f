/*
 * Drives the loaded city through queued key, pad, mouse and finger events and checks what the
 * pause menu, settings, subtitles, prompts and touch layout make of them. An event takes effect in
 * the next frame, so the helpers push one and then run a frame before the test reads labels,
 * scales or the camera. Settings pass through the world's store, which outlives load(); loading
 * the scene again therefore stands for a restart and shows what was kept. Several screens sit on
 * top of each other, and Escape or the pad's start leaves one level at a time, so the order of
 * taps matters.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../player/PlayFixture.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerMovement.h"
#include "game/presentation/PauseMenu.h"
#include "game/presentation/Subtitles.h"
#include "game/presentation/TouchLayout.h"
#include "game/presentation/UiStrings.h"
#include "game/vehicles/RavoltTouchInput.h"
#include "platform/input/Gamepad.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

namespace turf::test {
namespace {

// The city with a keyboard, a gamepad and a finger: pausing, the settings screen,
// subtitles and looking and walking without a touch screen.
class ControlsTest : public PlayFixture {
protected:
    // Looked up by name at each call, so after load() the helpers find the objects of the new
    // scene and not those of the old one.
    PauseMenu& menu() { return game.component<PauseMenu>("PauseCanvas"); }
    bool shown(const std::string& name) { return game.object(name).activeInHierarchy(); }
    float yaw() { return game.object("CameraRoot").transform().eulerAngles().y; }
    std::string textOf(const std::string& name) { return game.component<Text>(name).text(); }
    // Only queues the event; a frame has to run before the game reacts. The key stays down until
    // the matching call with false.
    void key(const std::string& name, bool down) {
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = name;
        game.input.push(e);
    }
    // Press and release fall into separate frames, so the game sees the key held for one whole
    // frame.
    void tapKey(const std::string& name) {
        key(name, true);
        game.frame();
        key(name, false);
        game.frame();
    }
    // Expects the game to be running: while paused, the Escape would close a menu instead of
    // opening it. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void openLayout() {
        tapKey("Escape");
        tap(0, "SettingsButton");
        tap(0, "LayoutButton");
        ASSERT_TRUE(shown("LayoutPanel"));
    }
    // A finger drag in a few moves, as a real one arrives.
    void dragBy(int id, Vec2 from, Vec2 by) {
        press(id, from);
        game.frame();
        // For a drag by (-300, 200) the finger passes (-75, 50), (-150, 100) and (-225, 150)
        // before it reaches the full distance.
        for (int step = 1; step <= 4; ++step) {
            drag(id, from + by * (static_cast<float>(step) / 4.0f));
            game.frame();
        }
        lift(id, from + by);
        game.frame();
    }
    float scaleOf(const std::string& name) { return game.object(name).transform().localScale().x; }
    UiRect screenRectOf(const std::string& name) {
        return game.object(name).getComponent<RectTransform>()->screenRect();
    }
    // A stick stays where the last event put it, so a test that pushes it over also has to send it
    // back to 0.
    void axis(const std::string& name, float value) {
        InputEvent e;
        e.kind = InputEvent::Kind::GamepadAxis;
        e.key = name;
        e.x = value;
        game.input.push(e);
    }
};

TEST_F(ControlsTest, EveryWayOfPausingStopsTheGameTimeUntilResumed) {
    // The keyboard, the Android back button and the pad. Each key must also resume, so every round
    // starts from a running game.
    const std::vector<std::string> pauseKeys = {"Escape", "AC Back", gamepad::keyName("start")};
    for (const std::string& pauseKey : pauseKeys) {
        SCOPED_TRACE(pauseKey);
        tapKey(pauseKey);
        ASSERT_TRUE(menu().IsPaused());
        EXPECT_TRUE(shown("PausePanel"));
        // Compared exactly below, with no tolerance: while paused the clock may not advance by
        // even a fraction of a frame, though 30 frames run with W held.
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

    // Losing the focus and coming back are sent as the two halves of one application pause; only
    // the first half may change the menu.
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
    // 1.2 s without input separate the punches above from the Space under the menu.
    game.frames(60);
    tapKey("Escape");
    tapKey("Space");
    EXPECT_EQ(attacks, 2);
}

TEST_F(ControlsTest, ARestartWhilePausedStartsTheTimeAgain) {
    tapKey("Escape");
    // The clock belongs to the world's runtime and not to the scene, so without a reset on loading
    // the new scene would start frozen.
    ASSERT_TRUE(game.world.runtime.time().paused());
    load();
    EXPECT_FALSE(game.world.runtime.time().paused());
}

TEST_F(ControlsTest, SettingsAreStoredAndAppliedAtOnce) {
    // A button, the store key it writes, the label that shows the value, and the text expected
    // after a single press from a fresh store's value.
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
        // Read before the tap, so the test holds whichever way a toggle is set at first. The name
        // serves as store key and as the stem of the label and button names.
        const bool wasOn = textOf(toggle + "Value") == "ON";
        tap(0, toggle + "Toggle");
        EXPECT_EQ(game.world.store.getInt(toggle), wasOn ? 0 : 1);
        EXPECT_EQ(textOf(toggle + "Value"), wasOn ? "OFF" : "ON");
    }
    game.world.store.setInt("Fullscreen", 0); // as F11 would
    // No frame runs after the store is written, so the label has to follow the change itself.
    EXPECT_EQ(textOf("FullscreenValue"), "OFF") << "the open screen follows the key";
    load(); // what was stored is what the screen shows after a restart
    tapKey("Escape");
    tap(0, "SettingsButton");
    EXPECT_EQ(textOf("SensitivityValue"), "x1.25");
    EXPECT_EQ(textOf("MusicValue"), "90%");
}

TEST_F(ControlsTest, TheSensitivitySettingScalesTheLook) {
    // The frame after the press fixes where the drag begins; the 24 px then arrive in a single
    // frame. At 1 this gives 2.5 × 24 × 0.02 = 1.2 degrees, at 2 it gives 2.4. The finger is
    // lifted so that the next call starts afresh.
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
        // Without this line a silent fall back to English would pass, since the label and the
        // expected text would both be English.
        EXPECT_NE(textOf("MusicLabel"), ui_strings::text("settings.music", "en"));
    }
}

// Walks a scene file for the keys its labels name.
void collectTextKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    // Goes down through objects and arrays alike, so labels are found at any depth. The set drops
    // keys used twice, and a label without a "key" throws, which fails the test.
    if (node.is_object()) {
        if (node.value("type", "") == "LocalizedText") {
            keys.insert(node.at("key").get<std::string>());
        }
        for (const auto& [name, child] : node.items()) {
            collectTextKeys(child, keys);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            collectTextKeys(child, keys);
        }
    }
}

TEST_F(ControlsTest, EveryLabelOfTheCityHasItsWordsInEveryLanguage) {
    std::set<std::string> keys;
    for (const char* scene : {"Play", "Startup"}) {
        const std::string file = std::string(TURF_TEST_ASSETS) + "/scenes/" + scene + ".json";
        collectTextKeys(nlohmann::json::parse(std::ifstream(file)), keys);
    }
    // Guards the loop below, which would pass without checking anything if the walk found no
    // labels.
    ASSERT_GT(keys.size(), 30u);
    EXPECT_TRUE(keys.contains("startup.loading"))
        << "the start-up screen's labels are in the player's language";
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(ui_strings::has(key));
        for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
            EXPECT_FALSE(ui_strings::text(key, language).empty()) << language;
        }
    }
    // Only the press is sent, so the title is read at the end of the very frame in which the panel
    // opened.
    key("Escape", true); // opened in the frame step, after that frame's start steps
    game.frame();
    EXPECT_EQ(textOf("PauseTitle"), ui_strings::text("pause.title", "en"))
        << "never the key, even for a frame";
    key("Escape", false);

    game.world.store.setString("Language", "tr");
    load();
    EXPECT_EQ(textOf("PunchLabel"), ui_strings::text("hud.punch", "tr"));
    EXPECT_EQ(textOf("ShopButtonLabel"), ui_strings::text("hud.shop", "tr"));
    EXPECT_EQ(textOf("RouletteTitle"), ui_strings::text("roulette.title", "tr"));
}

TEST_F(ControlsTest, TheGreetingIsSubtitledUnlessSubtitlesAreOff) {
    // The fixture's first frame played the greeting.
    auto& subtitles = game.component<Subtitles>("SubtitleBar");
    EXPECT_TRUE(subtitles.IsShown());
    EXPECT_EQ(textOf("SubtitleText"),
              ui_strings::text("voice.spawn", ui_strings::currentLanguage(game.world.store)));
    // Both switches are read back without a frame in between. The line goes on underneath while
    // hidden, which is why it shows again once subtitles are back on.
    game.world.store.setInt("Subtitles", 0);
    EXPECT_FALSE(subtitles.IsShown()) << "switched off in the middle of a line";
    game.world.store.setInt("Subtitles", 1);
    EXPECT_TRUE(subtitles.IsShown());
    // 1000 frames are 20 s.
    game.frames(1000);
    EXPECT_FALSE(subtitles.IsShown()) << "gone once the lines are over";
}

TEST_F(ControlsTest, TheGamepadWalksAndLooks) {
    axis("leftx", 1.0f);
    game.frame();
    EXPECT_NEAR(game.component<Joystick>("Joystick").horizontal(), 1.0f, 1e-4f);
    axis("leftx", 0.05f); // inside the dead zone
    game.frame();
    // Exactly zero: inside the dead zone the stick must give nothing at all, not merely a small
    // value.
    EXPECT_EQ(game.component<Joystick>("Joystick").direction(), Vec2(0.0f));
    const float before = yaw();
    axis("rightx", 1.0f);
    // One event holds the stick over for all ten frames, 0.2 s in which the view keeps turning.
    game.frames(10);
    axis("rightx", 0.0f);
    game.frame();
    EXPECT_GT(yaw() - before, 5.0f) << "the right stick turns the view right";
}

TEST_F(ControlsTest, TheMouseLooksOnlyWhileItsRightButtonIsHeld) {
    // The position stays at (900, 300) in every call and only dx carries the movement, so a turn
    // can come from nothing but the relative motion.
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
    // The button has to be down before the mouse moves, and the view is measured anew from here.
    game.frame();
    before = yaw();
    moveMouse(40);
    EXPECT_NEAR(yaw() - before, 2.0f, 1e-3f); // 2.5 × 40 px × 0.02 s
}

TEST_F(ControlsTest, PromptsFollowTheDeviceUsedLast) {
    EXPECT_EQ(textOf("PunchPrompt"), "") << "nothing to show a finger";
    // Q is not the punch key; pressing it is enough to mark the keyboard as the device in use.
    tapKey("Q");
    EXPECT_EQ(textOf("PunchPrompt"), "Space");
    // Here a stick, and not a button, makes the pad the current device.
    axis("lefty", -0.9f);
    game.frame();
    EXPECT_EQ(textOf("PunchPrompt"), "X");
    tap(0, "PauseButton");
    EXPECT_EQ(textOf("PunchPrompt"), "");
}

TEST_F(ControlsTest, TheLayoutModeMovesAndResizesTheControlsAndTheNextStartKeepsThem) {
    // Taken before anything is moved; the reset at the end is measured against this spot.
    const Vec2 punchAt = centreOf("PunchButton");
    const Vec2 joystickAt = centreOf("Joystick");
    openLayout();

    dragBy(0, punchAt, {-300, 200});
    EXPECT_NEAR(glm::length(centreOf("PunchButton") - (punchAt + Vec2(-300, 200))), 0.0f, 0.5f);

    // A pinch: one finger holds the joystick, the other spreads from 100 px to 150 px away.
    const float joystickWidth = screenRectOf("Joystick").width;
    press(0, joystickAt);
    game.frame();
    press(1, joystickAt + Vec2(100, 0));
    game.frame();
    drag(1, joystickAt + Vec2(150, 0));
    game.frame();
    lift(1, joystickAt + Vec2(150, 0));
    lift(0, joystickAt);
    game.frame();
    // The scale follows the ratio of the distances between the fingers: 150 / 100 = 1.5.
    EXPECT_NEAR(scaleOf("Joystick"), 1.5f, 1e-3f);
    tap(0, "LayoutBigger"); // the mouse's way, on the control picked last
    // One press adds 0.1 to the pinched 1.5. The joystick counts as picked last although the punch
    // button was dragged first.
    EXPECT_NEAR(scaleOf("Joystick"), 1.6f, 1e-3f);
    // The scale alone could be stored without any effect on screen, so the real width is compared
    // too.
    EXPECT_NEAR(screenRectOf("Joystick").width, 1.6f * joystickWidth, 0.5f) << "the joystick itself grew";

    tap(0, "LayoutDone");
    EXPECT_TRUE(shown("SettingsPanel"));
    const Vec2 movedPunch = centreOf("PunchButton");
    load();
    EXPECT_NEAR(glm::length(centreOf("PunchButton") - movedPunch), 0.0f, 0.5f) << "kept for the next start";
    EXPECT_NEAR(scaleOf("Joystick"), 1.6f, 1e-3f);

    // Works from the top again because load() has left the game running.
    openLayout();
    tap(0, "LayoutReset");
    EXPECT_NEAR(glm::length(centreOf("PunchButton") - punchAt), 0.0f, 0.5f);
    EXPECT_NEAR(scaleOf("Joystick"), 1.0f, 1e-3f);
    // Had the reset only touched the screen, the moved position would come back here.
    load();
    EXPECT_NEAR(glm::length(centreOf("PunchButton") - punchAt), 0.0f, 0.5f) << "the reset is kept too";
}

TEST_F(ControlsTest, TheCarsControlsHaveALayoutPageOfTheirOwnAndKeepTheirNewSizeWhenPressed) {
    game.object("CarControls").setActive(true); // driven once: the pedals have started
    game.frame();
    game.object("CarControls").setActive(false);
    const Vec2 gasAt = centreOf("Throttle");
    openLayout();
    tap(0, "LayoutDriving");
    EXPECT_FALSE(shown("LayoutFrame_Joystick"));
    EXPECT_TRUE(shown("LayoutFrame_Throttle")) << "framed though the pedals are hidden on foot";
    dragBy(0, gasAt, {-100, 0});
    // Acts on the pedal just dragged, from 1.0 to 1.1. It grows about its centre, so the check of
    // x below still sees the bare drag of 100 px.
    tap(0, "LayoutBigger");
    EXPECT_NEAR(scaleOf("Throttle"), 1.1f, 1e-3f);
    EXPECT_NEAR(centreOf("Throttle").x, gasAt.x - 100, 0.5f);
    tap(0, "LayoutOnFoot");
    EXPECT_TRUE(shown("LayoutFrame_Joystick"));
    EXPECT_FALSE(shown("LayoutFrame_Throttle"));

    tap(0, "LayoutDone");
    // The first Escape goes from the settings to the pause menu, the second resumes the game.
    tapKey("Escape");
    tapKey("Escape");
    game.object("CarControls").setActive(true);
    auto& gas = game.component<RavoltTouchInput>("Throttle");
    // Called directly, with no finger and no frame, so the scale has to change within the call.
    // The press shrinks the pedal from the player's 1.1, and the release must return to that same
    // 1.1.
    gas.ButtonDown();
    EXPECT_LT(scaleOf("Throttle"), 1.1f) << "pressed in";
    gas.ButtonUp();
    EXPECT_NEAR(scaleOf("Throttle"), 1.1f, 1e-3f) << "back to the player's size, not the one it started with";
}

TEST_F(ControlsTest, EachScreenShapeKeepsItsOwnLayoutAndNoControlEndsUpOffScreen) {
    Screen& screen = game.world.runtime.screen();
    // Leaves x from 60 to 1220 of a 1280 px wide screen.
    screen.setSafeArea({60, 0, 1160, 720}); // a notch on each side
    // Entries are split by semicolons and hold a name, a position and a scale. The first is
    // malformed and must not spoil the others, the second lies far off the screen, and the third
    // has a scale of 9, which is cut to 2.
    game.world.store.setString("TouchLayout_16x9", "junk;PunchButton 5000 -5000 1;Joystick 230 230 9;");
    load();
    const UiRect safe = screenRectOf("SafeArea");
    for (const std::string name : {"PunchButton", "Joystick"}) {
        SCOPED_TRACE(name);
        const UiRect r = screenRectOf(name);
        EXPECT_GE(r.x, safe.x - 0.5f);
        EXPECT_GE(r.y, safe.y - 0.5f);
        EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f);
        EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f);
    }
    EXPECT_NEAR(scaleOf("Joystick"), 2.0f, 1e-3f) << "no bigger than the largest size";

    openLayout();
    // The size changes while the layout screen is open, so both the controls and their frames have
    // to move over to the other shape. No layout was stored for it, hence the scale of 1.
    screen.setSize(1024, 768); // a tablet's shape has a layout of its own, the shipped one
    game.frame();
    EXPECT_NEAR(scaleOf("Joystick"), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(centreOf("LayoutFrame_PunchButton") - centreOf("PunchButton")), 0.0f, 0.5f)
        << "the frames follow";

    struct Shape {
        int width, height;
        const char* key;
    };
    // The names are classes and not exact ratios: 2400x1080 is 2.22, nearer to 21:9 (2.33) than to
    // 2:1, and counts as 21x9. A screen higher than wide is named by its long side first, with a
    // prefix of its own.
    for (const Shape& s :
         {Shape{1280, 720, "16x9"}, Shape{2400, 1080, "21x9"}, Shape{1024, 768, "4x3"},
          Shape{1920, 1200, "16x10"}, Shape{2160, 1080, "2x1"}, Shape{720, 1280, "portrait-16x9"}}) {
        EXPECT_EQ(TouchLayout::sizeClass(s.width, s.height), s.key) << s.width << "x" << s.height;
    }
}

TEST_F(ControlsTest, APadMovesThroughTheSettingsAndChangesThem) {
    const auto padTap = [&](const char* button) {
        tapKey(gamepad::keyName(button));
    };
    // The highlight is matched by place: its centre must lie within a pixel of the row's centre.
    const auto highlighted = [&](const std::string& row) {
        return glm::length(screenRectOf("SettingsHighlight").center() - centreOf(row)) < 1.0f;
    };
    padTap("start");
    padTap("y");
    ASSERT_TRUE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("SettingsHighlight")) << "shown to a pad player";
    EXPECT_TRUE(highlighted("SensitivityRow"));

    padTap("dpright");
    EXPECT_EQ(textOf("SensitivityValue"), "x1.25");
    padTap("dpdown");
    padTap("dpleft");
    EXPECT_EQ(textOf("MusicValue"), "90%");
    axis("lefty", 0.9f); // the stick past half way steps like the d-pad
    game.frame();
    // The stick goes back to the middle, so the push counts as a single step down, from music to
    // effects.
    axis("lefty", 0.0f);
    game.frame();
    EXPECT_TRUE(highlighted("EffectsRow"));
    // One row below the effects is the shake toggle, which was on, so the press stores 0.
    padTap("dpdown");
    padTap("a");
    EXPECT_EQ(game.world.store.getInt("Shake"), 0);
    for (int i = 0; i < 3; ++i) {
        padTap("dpdown");
    }
    ASSERT_TRUE(highlighted("ShadowsRow"));
    padTap("a");
    EXPECT_EQ(game.world.store.getString("Shadows"), "high");
    EXPECT_EQ(textOf("ShadowsValue"), ui_strings::text("settings.quality.high", "en"));
    // High is the last choice, so a step to the right comes round to the first.
    padTap("dpright");
    EXPECT_EQ(game.world.store.getString("Shadows"), "off") << "the choices go round";
    padTap("dpdown");
    ASSERT_TRUE(highlighted("RenderScaleRow"));
    padTap("dpleft");
    EXPECT_EQ(game.world.store.getString("RenderScale"), "70") << "back from auto goes round to the smallest";
    EXPECT_EQ(textOf("RenderScaleValue"), "70%");

    // More presses than rows are left. Unlike the choices within a row, the rows do not go round,
    // so the surplus changes nothing.
    for (int i = 0; i < 5; ++i) {
        padTap("dpdown"); // stops at the last row
    }
    EXPECT_TRUE(highlighted("LayoutButton"));
    padTap("a");
    EXPECT_TRUE(shown("LayoutPanel"));
    // Start closes just the layout here, though it would resume the game from the pause menu.
    padTap("start");
    EXPECT_TRUE(shown("SettingsPanel")) << "back from the layout to the settings";
    // Two up and one down end one row above the layout button, which tests both directions after
    // the return.
    padTap("dpup");
    padTap("dpup");
    padTap("dpdown");
    ASSERT_TRUE(highlighted("SettingsBackButton"));
    padTap("a");
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_TRUE(menu().IsPaused()) << "the same press does not resume as well";

    // The same screen opened by touch: the device used last decides whether the highlight shows.
    tap(0, "SettingsButton");
    EXPECT_FALSE(shown("SettingsHighlight")) << "hidden from a finger";
}

TEST_F(ControlsTest, ThePauseMenuOpensTheMorePanelAndComesBackWhenItCloses) {
    tapKey("Escape");
    tap(0, "MoreMenuButton");
    EXPECT_TRUE(shown("MoreWindow"));
    EXPECT_FALSE(shown("PausePanel"));
    // The panel takes the menu's place on screen, but the game must stay stopped underneath.
    EXPECT_TRUE(menu().IsPaused());
    tap(0, "CloseMoreButton");
    EXPECT_FALSE(shown("MoreWindow"));
    EXPECT_TRUE(shown("PausePanel")) << "its own close button leads back to the menu";
    tap(0, "MoreMenuButton");
    // Escape is the second way out of the panel and must also go back just one level, to the menu
    // and not to the game.
    tapKey("Escape");
    EXPECT_FALSE(shown("MoreWindow"));
    EXPECT_TRUE(shown("PausePanel"));
}

} // namespace
} // namespace turf::test
