#pragma once
// Builds a scene from its definition in the order the game relies on: objects and
// fields; the installers' bindings; injection of every marked reference; every
// creation step; then the systems' after-build step (the navigation mesh). The
// before-first-frame steps run with the first frame.

#include <functional>
#include <memory>
#include <vector>

#include "platform/scenefile/SceneDef.h"

namespace turf {

class Scene;
class Runtime;
class ComponentRegistry;

class SceneSetup {
public:
    // Adds a system to every new scene, before its objects are built.
    using SystemFactory = std::function<void(Scene&, const SceneDef&)>;
    // Runs once the creation steps are done (for example the navigation mesh build).
    using AfterBuild = std::function<void(Scene&)>;

    explicit SceneSetup(const ComponentRegistry& registry) : registry_(&registry) {}
    void addSystemFactory(SystemFactory f) { factories_.push_back(std::move(f)); }
    void addAfterBuild(AfterBuild f) { afterBuild_.push_back(std::move(f)); }

    // Throws SceneLoadError on bad data.
    std::unique_ptr<Scene> create(const SceneDef& def, Runtime& runtime) const;
    // Builds the objects of `def` into an existing scene (adopting survivors first).
    void populate(Scene& scene, const SceneDef& def) const;

private:
    const ComponentRegistry* registry_;
    std::vector<SystemFactory> factories_;
    std::vector<AfterBuild> afterBuild_;
};

} // namespace turf
