/*
 * Connects navigation to scene loading in two steps. While a scene is set up, a factory gives it a
 * NavigationWorld with settings parsed from its definition; after the scene is built, the agents
 * are counted against the crowd limit and the mesh is built. Agents that attach before that have
 * no crowd yet and get their places when the mesh is installed.
 */
#include "platform/navigation/Navigation.h"

#include "platform/di/SceneSetup.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {

namespace {
// Agents that are switched on when the scene loads must all fit in the crowd; more
// spawned later wait for a free place (with one warning).
void checkTheCrowdFits(const Scene& scene, const NavigationWorld& world) {
    const int limit = world.settings().maxAgents;
    // Exactly the limit is accepted: with maxAgents at 1024, 1024 agents load and 1025 throw.
    if (world.agentCount() > static_cast<std::size_t>(limit)) {
        throw SceneLoadError(scene.source(), "", "settings.navigation.maxAgents",
                             "the scene has " + std::to_string(world.agentCount()) +
                                 " navigation agents but the crowd holds " + std::to_string(limit));
    }
}
} // namespace

void registerNavigation(Registration& r) {
    // The strings are the keys scene files use, so renaming one breaks scenes that set it.
    r.registry.add<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped);
    r.setup.addSystemFactory([](Scene& scene, const SceneDef& def) {
        scene.addSystem<NavigationWorld>(scene,
                                         NavigationSettings::fromSceneSettings(def.settings, def.file));
    });
    r.setup.addAfterBuild([](Scene& scene) {
        if (NavigationWorld* world = NavigationWorld::find(scene)) {
            // Checked before the build, so a scene with too many agents fails without first paying
            // for a mesh.
            checkTheCrowdFits(scene, *world);
            world->build();
        }
    });
}

} // namespace turf
