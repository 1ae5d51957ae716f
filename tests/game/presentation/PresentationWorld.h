#pragma once
// The headless game with the presentation components registered as well, until the
// game's module list carries them (then the game's own registration is used).

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameModules.h"
#include "game/presentation/PresentationModule.h"
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/FrameRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/tween/RegisterTween.h"
#include "platform/ui/UiModule.h"
#include "support/TestWorld.h"

namespace turf::test {

class PresentationWorld {
public:
    PresentationWorld()
        : audio(AudioOptions::silent()),
          world({registerPhysics, registerNavigation, registerAnimation, registerTween, registerRender,
                 registerInput, registerUi, [this](Registration& r) { registerAudio(r, audio); },
                 registerGame, registerPresentation}),
          input(world.runtime.screen()) {}

    Scene& load(nlohmann::json objects) {
        runner = FrameRunner();
        return world.load({{"name", "PresentationTest"}, {"objects", std::move(objects)}});
    }
    template <class T> T& component(const std::string& objectName) {
        return *world.scene->find(objectName)->getComponent<T>();
    }
    void frame(float dt = 0.02f) { runner.run(*world.scene, world.runtime, dt, {&input, &scripted, &audio}); }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            frame(dt);
        }
    }

    AudioSystem audio;
    TestWorld world;
    Input input;
    ScriptedInput scripted;
    FrameRunner runner;
};

} // namespace turf::test
