/*
 * Runs the same lookup checks over a table of scene systems. One test loads an empty scene with
 * the engine modules registered and expects both lookups to give the same object. The other loads
 * it without them and expects null from one and an exception from the other. A system joins both
 * tests by getting a row in the table.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineModules.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace turf::test {
namespace {

// Every scene system answers X::of (required: it throws naming the system when missing)
// and X::find (null when missing) the same way, and neither ever adds the system.
struct Lookup {
    // Must match the wording in the exception text, since the second test builds the expected
    // message from it.
    const char* system;
    // The systems have unrelated types, so both lookups are reduced to const void*, which is
    // enough to compare identity and null.
    std::function<const void*(const Scene&)> of;
    std::function<const void*(const Scene&)> find;
};

// of returns a reference, so a lambda takes its address; find already returns a pointer and fits
// as it is.
const Lookup kLookups[] = {
    {"physics world", [](const Scene& s) { return &PhysicsWorld::of(s); }, PhysicsWorld::find},
    {"navigation world", [](const Scene& s) { return &NavigationWorld::of(s); }, NavigationWorld::find},
    {"tween manager", [](const Scene& s) { return &TweenManager::of(s); }, TweenManager::find},
    {"UI system", [](const Scene& s) { return &UiSystem::of(s); }, UiSystem::find},
    {"render settings", [](const Scene& s) { return &RenderSettings::of(s); }, RenderSettings::find},
};

// The name matters: it appears in the expected error "scene 'Empty' has no ...".
const nlohmann::json kEmptyScene = {{"name", "Empty"}, {"objects", nlohmann::json::array()}};

TEST(SystemLookup, SceneSetUpAddsEverySystemAndOfAndFindAgree) {
    AudioSystem audio(AudioOptions::silent());
    // The lambda holds audio by reference, so audio is declared before the world and outlives it.
    TestWorld world{{[&audio](Registration& r) {
        registerEngineModules(r, audio);
    }}};
    const Scene& scene = world.load(kEmptyScene);
    for (const Lookup& l : kLookups) {
        SCOPED_TRACE(l.system);
        ASSERT_NE(l.find(scene), nullptr);
        EXPECT_EQ(l.of(scene), l.find(scene));
    }
}

TEST(SystemLookup, WithoutTheModuleOfThrowsNamingSceneAndSystemAndNothingIsAdded) {
    TestWorld bare;
    const Scene& scene = bare.load(kEmptyScene);
    for (const Lookup& l : kLookups) {
        SCOPED_TRACE(l.system);
        EXPECT_EQ(l.find(scene), nullptr);
        try {
            l.of(scene);
            // Reached only if of returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("scene 'Empty' has no ") + l.system);
        }
        // Looking again after the throw shows that the failed call did not create the system on
        // the way.
        EXPECT_EQ(l.find(scene), nullptr);
    }
}

} // namespace
} // namespace turf::test
