/*
 * Checks what a hit on a character shows and plays: a grey flash on the listed renderers, a sound
 * and a particle effect. Each case builds a fresh scene, hits the body through Health and reads
 * the material colours, the audio source and the particle system. Sound and effect are read
 * straight after the hit, while the flash needs a frame before its level can be seen. The frame
 * times are fixed, so the expected levels can be worked out by hand.
 */
#include "game/combat/DamageEffects.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/Health.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// The two skins start with different colours, so a reset that gave both the same colour would be
// noticed.
constexpr Color kSharedColor{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color kSkin2Color{0.9f, 0.5f, 0.2f, 1.0f};

// A character with two body renderers and a spark effect; `effects` overrides fields of
// its DamageEffects. "Other" is no part of the character.
nlohmann::json characterScene(const nlohmann::json& effects, bool withSource = true) {
    nlohmann::json fx = {{"type", "DamageEffects"},
                         {"hitClips", {"sounds/click.wav"}},
                         {"hitParticles", {"@Spark"}},
                         {"skinMeshRenderer", {"@Skin1", "@Skin2"}},
                         {"blinkIntensity", 0.8}};
    // Replaces whole fields and does not merge lists: {"hitParticles", {nullptr}} leaves one empty
    // entry, not the spark plus an empty one.
    fx.update(effects);
    nlohmann::json comps = nlohmann::json::array();
    if (withSource) {
        comps.push_back({{"type", "AudioSource"}, {"playOnAwake", false}});
    }
    comps.push_back({{"type", "Health"}, {"startHealth", 10}});
    comps.push_back(fx);
    return {{"objects",
             {{{"name", "Body"},
               {"components", comps},
               {"children",
                {{{"name", "Skin1"}, {"components", {{{"type", "MeshRenderer"}}}}},
                 {{"name", "Skin2"},
                  {"components",
                   {{{"type", "MeshRenderer"},
                     {"color", {kSkin2Color.r, kSkin2Color.g, kSkin2Color.b, kSkin2Color.a}}}}}},
                 {{"name", "Spark"},
                  {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"loop", false}}}}}}}},
              {{"name", "Other"}, {"components", {{{"type", "MeshRenderer"}}}}}}}};
}

// Holds one world that build() loads anew, so a test can run through several cases without a flash
// or a lost hit point carrying over.
class DamageEffectsTest : public ::testing::Test {
protected:
    void build(const nlohmann::json& effects = nlohmann::json::object(), bool withSource = true) {
        game.load(characterScene(effects, withSource));
        // Skin1 and Other share one material before the first frame, as bodies built from
        // one material file do: only Skin1 may flash.
        auto shared = std::make_shared<Material>(kSharedColor);
        renderer("Skin1").setSharedMaterial(shared);
        renderer("Other").setSharedMaterial(shared);
        game.frame();
    }
    MeshRenderer& renderer(const std::string& name) { return game.component<MeshRenderer>(name); }
    Health& health() { return game.component<Health>("Body"); }
    ParticleSystem& spark() { return game.component<ParticleSystem>("Spark"); }
    AudioSource* source() { return game.object("Body").getComponent<AudioSource>(); }
    // A body without an audio source counts as silent, so the cases without one need no special
    // check.
    bool sounds() { return source() != nullptr && source()->isPlaying(); }

    // Compares the colours exactly: the initial values must come back, not something close to
    // them. Other is included because it must not change at any time.
    void expectDefaults(const std::string& when) {
        EXPECT_EQ(renderer("Skin1").sharedMaterial()->color(), kSharedColor) << when;
        EXPECT_EQ(renderer("Skin2").sharedMaterial()->color(), kSkin2Color) << when;
        EXPECT_EQ(renderer("Other").sharedMaterial()->color(), kSharedColor) << when;
    }
    // The flash writes one grey level into all four channels, alpha included. The tolerance covers
    // the float arithmetic of the fade.
    void expectLevel(float level, const std::string& when) {
        for (const char* name : {"Skin1", "Skin2"}) {
            const Color c = renderer(name).sharedMaterial()->color();
            EXPECT_NEAR(c.r, level, 1e-4f) << name << ", " << when;
            EXPECT_NEAR(c.g, level, 1e-4f) << name << ", " << when;
            EXPECT_NEAR(c.b, level, 1e-4f) << name << ", " << when;
            EXPECT_NEAR(c.a, level, 1e-4f) << name << ", " << when;
        }
        EXPECT_EQ(renderer("Other").sharedMaterial()->color(), kSharedColor)
            << "a renderer sharing the material but not listed keeps its colour, " << when;
    }

    GameWorld game;
};

// A frame after an optional hit, and the grey level it must show (kDefaults: every
// renderer back to its own initial colour).
constexpr float kDefaults = -1;
// One row of a timeline: the hit, if there is one, lands before the frame of dt seconds, and level
// is what the renderers show after it. The value -1 can mark the defaults because the levels of a
// flash here run from 0.8 down to 0.
struct Step {
    bool hit;
    float dt;
    float level;
};
struct Timeline {
    const char* name;
    std::vector<Step> steps;
};

// The level is 0.8 x (1 - t / 0.1), with t the time since the last hit, counting the frame just
// run. After 0.025 s that gives 0.6, after 0.05 s 0.4 and after 0.08 s 0.16. At 0.12 s the formula
// would be negative, so the level stops at 0 for that frame and the colours return on the next.
TEST_F(DamageEffectsTest, TheFlashFadesLinearlyRestartsOnAHitAndEndsAtLevelZeroBeforeTheColoursReturn) {
    // blinkIntensity 0.8 over the default blinkDuration of 0.1 s.
    const std::vector<Timeline> timelines = {
        {"no hit", {{false, 0.02f, kDefaults}, {false, 0.02f, kDefaults}}},
        {"a second hit 0.05 s later restarts at full intensity",
         {{true, 0.025f, 0.6f},
          {false, 0.025f, 0.4f},
          {true, 0.025f, 0.6f},
          {false, 0.025f, 0.4f},
          {false, 0.025f, 0.2f}}},
        {"the crossing frame shows level 0, the next one the defaults",
         {{true, 0.04f, 0.48f},
          {false, 0.04f, 0.16f},
          {false, 0.04f, 0.0f},
          {false, 0.04f, kDefaults},
          {false, 0.04f, kDefaults}}},
        {"one long frame jumps straight to level 0", {{true, 0.3f, 0.0f}, {false, 0.02f, kDefaults}}},
    };
    for (const Timeline& t : timelines) {
        SCOPED_TRACE(t.name);
        build();
        for (std::size_t i = 0; i < t.steps.size(); ++i) {
            const Step& s = t.steps[i];
            if (s.hit) {
                // A timeline has at most two hits of 1 against a health of 10, so the body stays
                // alive and death plays no part here.
                health().TakeDamage(1);
            }
            game.frame(s.dt);
            const std::string when = "step " + std::to_string(i);
            if (s.level == kDefaults) {
                expectDefaults(when);
            } else {
                expectLevel(s.level, when);
            }
        }
    }
}

// Each case takes away one part and expects the others to go on working: a missing sound or effect
// must not stop the flash, which is checked in all of them.
TEST_F(DamageEffectsTest, EveryHitFlashesAndPlaysWhatItHasAlsoOnTheDead) {
    struct Case {
        const char* name;
        nlohmann::json effects;
        bool withSource;
        bool sound;
        bool effect;
    };
    const std::vector<Case> cases = {
        {"everything", nlohmann::json::object(), true, true, true},
        {"the picked effect entry is empty", {{"hitParticles", {nullptr}}}, true, true, false},
        {"no effects", {{"hitParticles", nlohmann::json::array()}}, true, true, false},
        {"no sounds", {{"hitClips", nlohmann::json::array()}}, true, false, true},
        {"no audio source", nlohmann::json::object(), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.effects, c.withSource);
        // The first blow takes the health from 10 to 0 and the second to -10. Both must give the
        // full reaction, so the effects may not depend on the body being alive.
        for (const char* blow : {"the killing blow", "a blow on the dead"}) {
            health().TakeDamage(10);
            ASSERT_TRUE(health().IsDead());
            EXPECT_EQ(sounds(), c.sound) << blow;
            EXPECT_EQ(spark().isPlaying(), c.effect) << blow;
            game.frame(0.025f);
            expectLevel(0.6f, blow);
            // Let the flash, the sound and the effect die out before the next blow.
            game.frames(10);
            expectDefaults(blow);
            // Stopped by hand, because a sound still playing from the first blow would make the
            // check after the second one pass without a new start.
            if (AudioSource* s = source()) {
                s->stop();
            }
            spark().stop(true);
        }
    }
}

// There are two ways to stop listening, the component's own switch and the body's active state.
// Both must drop the hit for good rather than put it off.
TEST_F(DamageEffectsTest, ASwitchedOffComponentOrDeactivatedBodyStopsListening) {
    struct Case {
        const char* name;
        void (*switchOff)(GameWorld&, bool off);
    };
    const std::vector<Case> cases = {
        {"component switched off",
         [](GameWorld& g, bool off) {
             g.component<DamageEffects>("Body").setEnabled(!off);
         }},
        {"body deactivated",
         [](GameWorld& g, bool off) {
             g.object("Body").setActive(!off);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.switchOff(game, true);
        health().TakeDamage(1);
        // No frame is needed before these checks, since a hit that is heard starts sound and
        // effect within TakeDamage.
        EXPECT_FALSE(sounds());
        EXPECT_FALSE(spark().isPlaying());
        c.switchOff(game, false);
        // If the missed hit had been kept, this frame would show a flash at level 0.64 instead of
        // the initial colours.
        game.frame(0.02f);
        expectDefaults("after switching back on");
    }
}

} // namespace
} // namespace turf::test
