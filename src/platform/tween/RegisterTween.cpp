/*
 * Adds a system factory that gives a scene a TweenManager unless it already has one, so
 * registering twice still yields one.
 */
#include "platform/tween/RegisterTween.h"

#include "platform/di/SceneSetup.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace turf {

void registerTween(Registration& r) {
    r.setup.addSystemFactory([](Scene& scene, const SceneDef&) {
        if (scene.system<TweenManager>() == nullptr) {
            scene.addSystem<TweenManager>();
        }
    });
}

} // namespace turf
