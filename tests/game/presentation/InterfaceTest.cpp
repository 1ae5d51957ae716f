/*
 * Checks interface components in a headless world: a panel fitted to the screen's safe area, a
 * click sound, and a language label with the locale reading behind it. The component tests
 * describe a small scene in JSON, load it, run frames and read the components back. Screen size,
 * stored language and locale are set before the load, so the components find them from their first
 * frame. The locale tests change the environment of the whole process, which LocaleScope puts back
 * when it ends.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PresentationWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SystemLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf::test {
namespace {

// Wraps the children in a single Canvas root and returns a list holding that one object, the form
// PresentationWorld::load takes.
nlohmann::json canvasWith(nlohmann::json children) {
    return nlohmann::json::array(
        {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", std::move(children)}}});
}

TEST(SafeZoneTest, AnchorsThePanelToTheSafeArea) {
    struct Case {
        const char* what;
        std::optional<Screen::Rect> safeArea; // none: the whole screen
        Vec2 anchorMin, anchorMax;
    };
    // The expected anchors are the safe area's edges divided by the 2400 x 1080 screen. In the
    // last case the left edge is 120 / 2400 = 0.05, the right (120 + 2160) / 2400 = 0.95 and the
    // top (54 + 972) / 1080 = 0.95.
    const std::vector<Case> cases = {
        {"no notch", std::nullopt, {0, 0}, {1, 1}},
        {"notch on the left", Screen::Rect{120, 0, 2280, 1080}, {0.05f, 0}, {1, 1}},
        {"notch and home bar", Screen::Rect{120, 54, 2160, 972}, {0.05f, 0.05f}, {0.95f, 0.95f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationWorld game;
        game.world.runtime.screen().setSize(2400, 1080);
        if (c.safeArea) {
            game.world.runtime.screen().setSafeArea(*c.safeArea);
        }
        // The anchors start at the middle, so a panel that SafeZone left alone would fail even the
        // case without a notch.
        game.load(
            canvasWith({{{"name", "Panel"},
                         {"components",
                          {{{"type", "RectTransform"}, {"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}},
                           {{"type", "SafeZone"}}}}}}));
        game.frame();
        const RectTransform& panel = game.component<RectTransform>("Panel");
        EXPECT_NEAR(panel.anchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(panel.anchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(panel.anchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(panel.anchorMax().y, c.anchorMax.y, 1e-5f);
    }
}

// The source is set to play on awake on purpose: silence after three frames then shows that the
// scene's own setting was overruled. No frame runs between the click and the last check, so the
// sound has to start within the click itself.
TEST(OnUIClickTest, AClickPlaysTheClickSoundAndNothingPlaysBefore) {
    PresentationWorld game;
    game.load(canvasWith({{{"name", "ShopButton"},
                           {"components",
                            {{{"type", "RectTransform"}},
                             {{"type", "Button"}},
                             {{"type", "AudioSource"}, {"clip", "sounds/click.wav"}, {"playOnAwake", true}},
                             {{"type", "OnUIClick"}, {"clip", "sounds/click.wav"}}}}}}));
    game.frames(3);
    AudioSource& source = game.component<AudioSource>("ShopButton");
    EXPECT_FALSE(source.isPlaying()) << "the button's appearance makes no sound";
    game.component<Button>("ShopButton").click();
    EXPECT_TRUE(source.isPlaying());
}

// Sets the locale variables for one case and puts the old ones back.
class LocaleScope {
public:
    // Clears all three variables before setting LANG, so that a value from the machine running the
    // test can't outrank the case's own.
    explicit LocaleScope(const char* lang) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            // Copied into a string because later changes to the environment may invalidate the
            // pointer from getenv. An unset variable is kept apart from an empty one.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~LocaleScope() {
        for (std::size_t i = 0; i < 3; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // A copy would restore the variables a second time, possibly in the middle of another case.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(SystemLanguageTest, ReadsTheLanguageOfTheLocale) {
    {
        LocaleScope locale("de_DE.UTF-8");
        EXPECT_EQ(systemLanguage(), "de");
        // Set by hand inside the scope, yet still undone at its end, because LC_ALL is among the
        // saved names. The capitals check that the code comes back in lower case.
        setenv("LC_ALL", "PT_BR.UTF-8", 1);
        EXPECT_EQ(systemLanguage(), "pt") << "LC_ALL wins over LANG";
    }
    LocaleScope locale("C.UTF-8");
    EXPECT_EQ(systemLanguage(), "");
}

TEST(LanguageTest, StoredOrSystemLanguageDecidesTheName) {
    struct Case {
        std::optional<std::string> stored;
        const char* system;
        const char* shown;
        const char* storedAfter;
    };
    // Without a stored code the system language decides and is written to the store. German has no
    // name among the fields below, so it falls back to English and stores "en".
    const std::vector<Case> cases = {
        {std::nullopt, "de_DE.UTF-8", "English", "en"},
        {std::nullopt, "tr_TR.UTF-8", "Türkçe", "tr"},
        {std::nullopt, "ru_RU.UTF-8", "Русский", "ru"},
        {std::nullopt, "fr_FR.UTF-8", "Français", "fr"},
        {std::nullopt, "C", "English", "en"},
        {"pt", "tr_TR.UTF-8", "Português", "pt"}, // the device is no longer asked
        {"es", "fr_FR.UTF-8", "Español", "es"},
        {"xx", "ru_RU.UTF-8", "English", "xx"}, // unknown codes read as English and stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored.value_or("(none)")) + " / " + c.system);
        // Declared before the world, so the environment is restored only after the world is gone.
        LocaleScope locale(c.system);
        PresentationWorld game;
        if (c.stored) {
            game.world.store.setString("Language", *c.stored);
        }
        game.load(canvasWith({{{"name", "LanguageLabel"}, {"components", {{{"type", "Text"}}}}},
                              {{"name", "LanguageSelector"},
                               {"components",
                                {{{"type", "Language"},
                                  {"_ru", "Русский"},
                                  {"_en", "English"},
                                  {"_tr", "Türkçe"},
                                  {"_es", "Español"},
                                  {"_pt", "Português"},
                                  {"_fr", "Français"},
                                  {"_current", "@LanguageLabel"}}}}}}));
        game.frame();
        EXPECT_EQ(game.component<Text>("LanguageLabel").text(), c.shown);
        EXPECT_EQ(game.world.store.getString("Language"), c.storedAfter);
    }
}

} // namespace
} // namespace turf::test
