#include "platform/navigation/Navigation.h"

#include "platform/di/SceneSetup.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerNavigation(Registration& r) {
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
            world->build();
        }
    });
}

} // namespace turf
