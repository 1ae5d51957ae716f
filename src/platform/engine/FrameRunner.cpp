#include "platform/engine/FrameRunner.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace turf {

void FrameRunner::run(Scene& scene, Runtime& runtime, float rawFrameTime, const Services& services) {
    Time& time = runtime.time();
    time.beginFrame(rawFrameTime);
    const float dt = time.frameTime();

    // 1. Input: scripted events due now join the window's, then the UI reacts. A script
    // goes on through a pause, as a player does.
    if (services.input != nullptr) {
        if (services.scripted != nullptr) {
            services.scripted->pump(time.realTime(), *services.input);
        }
        services.input->beginFrame();
        if (UiSystem* ui = UiSystem::find(scene)) {
            ui->processInput(*services.input);
        }
    }

    // 2. Before-first-frame steps of everything created since the last frame.
    scene.runStarts();

    // 3. Fixed physics steps.
    accumulator_ += dt;
    PhysicsWorld* physics = PhysicsWorld::find(scene);
    while (accumulator_ >= Time::kFixedStep - 1e-6) {
        time.setInFixedStep(true);
        scene.fixedUpdate();
        if (physics != nullptr) {
            physics->step();
            physics->dispatchTriggers();
        }
        time.setInFixedStep(false);
        accumulator_ -= Time::kFixedStep;
        ++fixedSteps_;
    }

    // 4. Frame steps, then animation and navigation agents.
    scene.update();
    if (AnimationSystem* animation = scene.system<AnimationSystem>()) {
        animation->update(dt);
    }
    if (NavigationWorld* navigation = NavigationWorld::find(scene)) {
        navigation->update(dt);
    }

    // 5. Deferred work: timed sequences and named calls, then tweens.
    scene.runDeferred(dt);
    if (TweenManager* tweens = TweenManager::find(scene)) {
        tweens->update(dt);
    }

    // 6. Late steps (camera rigs), then sound.
    scene.lateUpdate();
    if (services.audio != nullptr) {
        services.audio->update(dt);
    }

    // 7. Deletion flush.
    scene.flushDestroyed();
}

} // namespace turf
