#pragma once
// A headless world for tests: an in-memory store and analytics, a registry with the
// modules a test asks for, and scenes built from JSON text or files.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/di/Registration.h"
#include "platform/di/SceneSetup.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/SceneParser.h"
#include "platform/scenefile/TemplateLibrary.h"
#include "platform/services/MemoryAnalytics.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/StoreView.h"

namespace turf::test {

class TestWorld {
public:
    using Module = std::function<void(Registration&)>;

    explicit TestWorld(std::initializer_list<Module> modules = {}, std::uint64_t seed = 1,
                       std::string assetRoot = TURF_TEST_ASSETS)
        : runtime(store, analytics, registry, seed), assets(assetRoot),
          templates(assetRoot + "/templates", registry, assets, runtime), setup(registry) {
        Registration r = registration();
        for (const auto& m : modules) {
            m(r);
        }
    }

    // What a module registers into; for modules a test adds after construction.
    Registration registration() { return {registry, setup, assets, buildScenes}; }

    SceneDef parse(const nlohmann::json& doc, const std::string& file = "test.json") {
        return SceneParser(registry, assets, templates).parse(doc, file);
    }
    Scene& load(const nlohmann::json& doc, const std::string& file = "test.json") {
        scene.reset();
        scene = setup.create(parse(doc, file), runtime);
        return *scene;
    }

    // One frame without physics, rendering or input: starts, frame steps, deferred
    // work, late steps and the deletion flush. Tests that need more use the engine.
    void frame(float dt = 1.0f / 60.0f) {
        runtime.time().beginFrame(dt);
        scene->runStarts();
        scene->update();
        scene->runDeferred(runtime.time().frameTime());
        scene->lateUpdate();
        scene->flushDestroyed();
    }

    MemoryStore saved;
    StoreView store{saved}; // what the game reads and writes
    MemoryAnalytics analytics;
    ComponentRegistry registry;
    Runtime runtime;
    AssetLibrary assets;
    TemplateLibrary templates;
    SceneSetup setup;
    std::vector<std::string> buildScenes;
    std::unique_ptr<Scene> scene;
};

} // namespace turf::test
