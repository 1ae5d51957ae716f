/*
 * Loads scenes whose settings.render section varies and checks the RenderSettings attached to the
 * scene, or the SceneLoadError raised for a faulty section. The kind of fog can be left out of the
 * file, in which case it follows from which fog values are given.
 */
#include "platform/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {
namespace {

// Wraps the given JSON text as the render section of an otherwise empty scene. The second argument
// is the file name that errors report, which the fault test relies on.
Scene& loadWithSettings(test::RenderTestWorld& world, const char* render) {
    return world.load(nlohmann::json::parse(std::string(R"({"settings": {"render": )") + render + "}}"),
                      "Play.json");
}

TEST(RenderSettings, ReadFromTheSceneFile) {
    test::RenderTestWorld world;
    Scene& scene = loadWithSettings(world, R"({"ambientColor": [0.2, 0.3, 0.4], "clearColor": "#102030",
        "fogColor": [0.5, 0.5, 0.6], "fogStart": 20, "fogEnd": 120})");
    const RenderSettings& s = RenderSettings::of(scene);
    EXPECT_EQ(s.ambientColor, (Color{0.2f, 0.3f, 0.4f, 1}));
    // Green is the middle byte of #102030, hex 20, which is 32.
    EXPECT_NEAR(s.clearColor.g, 32.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s.fog, RenderSettings::Fog::Linear) << "start and end imply linear fog";
    EXPECT_FLOAT_EQ(s.fogEnd, 120);

    test::RenderTestWorld dense;
    EXPECT_EQ(RenderSettings::of(loadWithSettings(dense, R"({"fogDensity": 0.02})")).fog,
              RenderSettings::Fog::Exponential);
    // A scene with no settings section at all still has RenderSettings, with fog off.
    test::RenderTestWorld plain;
    Scene& bare = plain.load(nlohmann::json::parse(R"({"objects": []})"));
    EXPECT_EQ(RenderSettings::of(bare).fog, RenderSettings::Fog::None);
}

TEST(RenderSettings, FaultsNameTheFileAndTheSetting) {
    // Pairs a faulty section with the path to be reported. An unknown key is named as written, a
    // reversed fog range is blamed on fogEnd, and a section that is no object is reported as a
    // whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fogStrat": 10})", "settings.render.fogStrat"},
        {R"({"ambientColor": "blue"})", "settings.render.ambientColor"},
        {R"({"fogEnd": "far"})", "settings.render.fogEnd"},
        {R"({"fogEnd": 1e39})", "settings.render.fogEnd"},
        {R"({"ambientColor": [1e39, 0, 0]})", "settings.render.ambientColor"},
        {R"({"fog": "thick"})", "settings.render.fog"},
        {R"({"fog": "linear", "fogStart": 100, "fogEnd": 50})", "settings.render.fogEnd"},
        {R"([1, 2])", "settings.render"},
    };
    for (const auto& [render, field] : cases) {
        test::RenderTestWorld world;
        try {
            loadWithSettings(world, render);
            ADD_FAILURE() << "accepted " << render;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "Play.json");
            EXPECT_EQ(e.field(), field) << render;
        }
    }
}

} // namespace
} // namespace turf
