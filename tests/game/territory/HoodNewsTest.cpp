/*
 * Checks what the player is shown about territory: each hood's gang or crew colours, the timed
 * banner that reports on a capture, and the first-run hint. cityWithNews grafts these components
 * onto the shared hood scene, startNews loads it and runs one frame, and the tests then move the
 * player or finish a capture and read the objects back by name. Stored captures and the language
 * go into the store before startNews, because they decide what the first frame shows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HoodFixture.h"
#include "game/presentation/HoodBanner.h"
#include "game/territory/HoodColours.h"
#include "platform/scene/GameObject.h"

namespace turf::test {
namespace {

// The hood city with each hood's two sets of colours, the banner and the first-run hint.
nlohmann::json cityWithNews(const std::vector<HoodSpec>& hoods) {
    using nlohmann::json;
    json doc = hoodCity(hoods);
    json& objects = doc["objects"];
    // The loop changes only what lies inside each object and adds nothing to `objects` itself,
    // since growing that array would invalidate the reference being visited.
    for (json& o : objects) {
        if (o["name"] == "Hoods") {
            o["components"].push_back({{"type", "HoodBanner"},
                                       {"banner", "@Banner"},
                                       {"title", "@Title"},
                                       {"detail", "@Detail"},
                                       {"firstRunHint", "@Hint"},
                                       {"hoods", "@Hoods"},
                                       {"shownFor", 2}});
            for (json& h : o["children"]) {
                const std::string name = h["name"];
                // Both names derive from the hood's own: hood "A" points at @AGang and @ACrew,
                // which must match the ids added just below.
                h["components"].push_back({{"type", "HoodColours"},
                                           {"gangColours", "@" + name + "Gang"},
                                           {"crewColours", "@" + name + "Crew"}});
                h["children"].push_back({{"id", name + "Gang"}, {"name", name + "Gang"}});
                h["children"].push_back({{"id", name + "Crew"}, {"name", name + "Crew"}, {"active", false}});
            }
        } else if (o["name"] == "HUD") {
            auto text = [](const char* name) {
                // nlohmann::json reads a brace list of string-keyed pairs as an object and other
                // lists as an array, so the extra braces here are what make `components` an array.
                return json{{"name", name},
                            {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}};
            };
            o["children"].push_back({{"name", "Banner"},
                                     {"components", {{{"type", "RectTransform"}}}},
                                     {"children", {text("Title"), text("Detail")}}});
            o["children"].push_back({{"name", "Hint"}, {"components", {{{"type", "RectTransform"}}}}});
        }
    }
    return doc;
}

class HoodNewsTest : public HoodTest {
protected:
    void startNews(const std::vector<HoodSpec>& hoods) {
        game.load(cityWithNews(hoods));
        game.frame();
    }
    bool shown(const std::string& name) { return game.object(name).activeInHierarchy(); }
    // Which of a hood's colours show: "gang" or "crew".
    std::string holder(const std::string& hood) {
        // If a capture switched one half but not the other, the two flags would agree, and the
        // result then matches neither expected name.
        const bool gang = game.object(hood + "Gang").activeSelf();
        const bool crew = game.object(hood + "Crew").activeSelf();
        return gang == crew ? "both or neither" : gang ? "gang" : "crew";
    }
    // The texts count only while the banner shows, so words left over from an earlier banner
    // cannot pass for a current one.
    std::string banner() { return shown("Banner") ? text("Title") + " / " + text("Detail") : "(hidden)"; }
};

TEST_F(HoodNewsTest, ColoursTurnToTheCrewOnCaptureAndStoredCapturesShowFromTheStart) {
    game.world.store.setInt("CatchedHoodB", 1);
    startNews({{"A"}, {"B"}});
    EXPECT_EQ(holder("A"), "gang");
    EXPECT_EQ(holder("B"), "crew") << "restored before the first frame";
    hood("A").FinishCatch();
    game.frame();
    EXPECT_EQ(holder("A"), "crew");
}

TEST_F(HoodNewsTest, BannersFollowAPlayerThroughACaptureAndTheHintGoesAtTheFirstStart) {
    startNews({{"A", 1, 5, 10}, {"Old Town"}});
    EXPECT_TRUE(shown("Hint"));
    EXPECT_EQ(banner(), "(hidden)");

    walkInto(1);
    game.frames(2);
    EXPECT_EQ(banner(), "OLD TOWN / Its gang is coming: hold the plaza to take it");
    EXPECT_FALSE(shown("Hint"));
    walkOut();
    game.frames(2);
    EXPECT_EQ(banner(), "OLD TOWN / You left the plaza: the capture is off");
    // 110 frames of 0.02 s make 2.2 s, just past the `shownFor` of 2.
    game.frames(110, 0.02f);
    EXPECT_EQ(banner(), "(hidden)") << "gone after its two seconds";

    walkInto(0);
    game.frames(2);
    // Ends the ten-second capture at once instead of waiting it out.
    hood("A").FinishCatch();
    game.frame();
    EXPECT_EQ(banner(), "A IS YOURS / +1 on every payout   1 of 2 hoods");
    walkOut();
    game.frames(2);
    walkInto(0);
    game.frames(2);
    EXPECT_EQ(banner(), "A / Your turf") << "walking into a hood already held";
}

TEST_F(HoodNewsTest, BannersSpeakThePlayersLanguageWithTheNumbersWhereItsGrammarPutsThem) {
    game.world.store.setString("Language", "tr");
    startNews({{"A", 1, 5, 10}, {"B"}});
    walkInto(0);
    game.frames(2);
    hood("A").FinishCatch();
    game.frame();
    // Turkish names the total before the share held, so "1 of 2 hoods" becomes "2 mahalleden 1":
    // the translated text has to place the numbers, not a fixed order.
    EXPECT_EQ(banner(), "A ARTIK SENİN / her ödemede +1   2 mahalleden 1");
}

TEST_F(HoodNewsTest, AReturningPlayerGetsNoHintAndNoBannerForRestoredHoods) {
    game.world.store.setInt("CatchedHoodA", 1);
    startNews({{"A"}, {"B"}});
    // One stored capture out of two hoods is enough to keep the hint away, and restoring it must
    // not be announced the way a fresh capture is.
    EXPECT_FALSE(shown("Hint"));
    EXPECT_EQ(banner(), "(hidden)");
}

} // namespace
} // namespace turf::test
