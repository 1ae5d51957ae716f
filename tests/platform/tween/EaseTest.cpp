/*
 * Checks the easing curves as plain functions, then as named values in scene files. Every enum
 * value is taken through its name and back, sampled at its ends and quarters and compared with the
 * others, and some curves are held to computed midpoints. A small component with an Ease and a
 * LoopType field then shows that scene loading accepts the names and reports unknown ones with
 * file, object and field.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scenefile/SceneLoadError.h"
#include "platform/tween/LoopType.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// Casting a running index works only while the enumerators count up from 0 without gaps and
// InOutBounce is the last. One added after it would not be tested.
std::vector<Ease> allEases() {
    std::vector<Ease> out;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        out.push_back(static_cast<Ease>(i));
    }
    return out;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndBendsItsOwnWay) {
    std::set<std::vector<float>> shapes;
    for (Ease e : allEases()) {
        const std::string name(toString(e));
        EXPECT_EQ(parseEase(name), e) << name;
        EXPECT_EQ(easeProgress(e, 0.0f), 0.0f) << name;
        EXPECT_EQ(easeProgress(e, 1.0f), 1.0f) << name;
        // Progress outside 0 to 1 is clamped to the ends.
        EXPECT_EQ(easeProgress(e, -0.5f), 0.0f) << name;
        EXPECT_EQ(easeProgress(e, 1.5f), 1.0f) << name;
        // "In" curves start slow and "Out" curves start fast; "InOut" ones also end slow.
        const float early = easeProgress(e, 0.25f);
        const float late = easeProgress(e, 0.75f);
        // "InOut" has to be tested before "In", because those names start with "In" as well.
        if (name.starts_with("InOut")) {
            EXPECT_LT(early, 0.25f) << name;
            EXPECT_GT(late, 0.75f) << name;
        } else if (name.starts_with("In")) {
            EXPECT_LT(early, 0.25f) << name;
        } else if (name.starts_with("Out")) {
            EXPECT_GT(early, 0.25f) << name;
        } else {
            EXPECT_FLOAT_EQ(early, 0.25f) << name;
        }
        // Four samples serve as a curve's fingerprint. The set drops equal ones, so two identical
        // curves leave it smaller than the list of eases.
        shapes.insert(
            {easeProgress(e, 0.2f), easeProgress(e, 0.4f), easeProgress(e, 0.6f), easeProgress(e, 0.8f)});
    }
    EXPECT_EQ(shapes.size(), allEases().size()) << "two names map onto the same curve";
}

TEST(Ease, FamiliesHaveTheirKnownMidpoints) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // At half time the power curves give 0.5 to their power: 0.25, 0.125, 0.0625, 0.03125. OutQuad
    // mirrors InQuad, 1 - 0.25 = 0.75. InExpo is 2^(10 * (0.5 - 1)) = 2^-5, which happens to equal
    // InQuint here.
    const Case cases[] = {
        {Ease::InSine, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f},
        {Ease::InQuart, 0.0625f},
        {Ease::InQuint, 0.03125f},
        {Ease::InExpo, 0.03125f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
        {Ease::InOutBack, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(easeProgress(c.ease, 0.5f), c.atHalf, 1e-5f) << toString(c.ease);
    }
}

// The defaults differ from the names in the scene below, so a field that was not loaded would be
// noticed.
struct Pulse : public Behaviour {
    Ease appearEase = Ease::Linear;
    LoopType loopType = LoopType::Restart;
};

void registerPulse(Registration& r) {
    r.registry.add<Pulse>("Pulse")
        .field("appearEase", &Pulse::appearEase)
        .field("loopType", &Pulse::loopType);
}

TEST(EaseAndLoopTypeFields, SceneFilesNameThem) {
    test::TestWorld world{{registerPulse}};
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [{"name": "Arrow",
        "components": [{"type": "Pulse", "appearEase": "OutQuad", "loopType": "Yoyo"}]}]})"));
    const auto* pulse = scene.find("Arrow")->getComponent<Pulse>();
    EXPECT_EQ(pulse->appearEase, Ease::OutQuad);
    EXPECT_EQ(pulse->loopType, LoopType::Yoyo);
}

TEST(EaseAndLoopTypeFields, AnUnknownNameIsALoadErrorListingTheValidOnes) {
    struct Case {
        const char* component;
        const char* field;
        const char* mustMention;
    };
    // The same misspelling appears twice to check two parts of the message: the rejected text and
    // the list of valid names. A number in place of a name gets that list as well.
    const Case cases[] = {
        {R"({"type": "Pulse", "appearEase": "OutQaud"})", "Pulse.appearEase", "OutQaud"},
        {R"({"type": "Pulse", "appearEase": "OutQaud"})", "Pulse.appearEase", "Linear, InSine, OutSine"},
        {R"({"type": "Pulse", "appearEase": 3})", "Pulse.appearEase", "InOutBounce"},
        {R"({"type": "Pulse", "loopType": "PingPong"})", "Pulse.loopType", "Restart, Yoyo, Incremental"},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so a failed load leaves nothing behind for the next one.
        test::TestWorld world{{registerPulse}};
        const std::string doc =
            std::string(R"({"objects": [{"name": "Arrow", "components": [)") + c.component + "]}]}";
        try {
            world.load(nlohmann::json::parse(doc), "arrow.json");
            ADD_FAILURE() << "no error for " << c.component;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "arrow.json");
            EXPECT_EQ(e.object(), "Arrow");
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.mustMention), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace turf
