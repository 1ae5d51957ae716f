/*
 * Connects animation to the platform in three places: a loader that makes an AnimatorController
 * from a path, the Animator component, and a factory that gives a scene its AnimationSystem.
 */
#include "platform/animation/AnimationModule.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/di/Registration.h"
#include "platform/di/SceneSetup.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerAnimation(Registration& r) {
    r.assets.setLoader<AnimatorController>(
        [](const std::string& path) { return AnimatorController::loadFile(path); });
    // A property with a setter, not a plain field, because setController must rebuild layers,
    // triggers and behaviours along with the pointer.
    r.registry.add<Animator>("Animator")
        .property<std::shared_ptr<const AnimatorController>>(
            "controller",
            [](Animator& a, const std::shared_ptr<const AnimatorController>& c) { a.setController(c); });
    r.setup.addSystemFactory([](Scene& scene, const SceneDef&) { scene.addSystem<AnimationSystem>(); });
}

} // namespace turf
