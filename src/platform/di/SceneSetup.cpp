/*
 * Creates a scene, adds its container and systems, and then builds its objects, with bindings and
 * injection done in a callback from the builder. populate() relies on the container that create()
 * adds.
 */
#include "platform/di/SceneSetup.h"

#include "platform/di/DiContainer.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/SceneBuilder.h"

namespace turf {

std::unique_ptr<Scene> SceneSetup::create(const SceneDef& def, Runtime& runtime) const {
    auto scene = std::make_unique<Scene>(runtime, def.name);
    scene->setSource(def.file);
    // Added before the factories run, so that they can already find it in the scene.
    auto& container = scene->addSystem<DiContainer>(*scene, *registry_);
    for (const auto& factory : factories_) {
        factory(*scene, def);
    }
    scene->setInjector([&container](Component& c) { container.inject(c); });
    populate(*scene, def);
    return scene;
}

void SceneSetup::populate(Scene& scene, const SceneDef& def) const {
    DiContainer& container = *scene.system<DiContainer>();
    SceneBuilder::build(def, scene, [&container](const std::vector<Component*>& created) {
        // Two passes, so that every installer has bound its instances before any reference is
        // filled. A component listed ahead of its installer still gets its binding.
        for (Component* c : created) {
            if (auto* installer = dynamic_cast<Installer*>(c)) {
                installer->container_ = &container;
                installer->InstallBindings();
            }
        }
        for (Component* c : created) {
            container.inject(*c);
        }
    });
    for (const auto& after : afterBuild_) {
        after(scene);
    }
}

} // namespace turf
