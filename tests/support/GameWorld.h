#pragma once
// A headless game for tests: every engine module and every game component registered,
// scenes built from JSON, and frames run by the same frame function as the game.

#include <fstream>
#include <memory>

#include "app/GameModules.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineModules.h"
#include "platform/engine/FrameRunner.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "support/TestWorld.h"

namespace turf::test {

class GameWorld {
public:
    explicit GameWorld(std::uint64_t seed = 1)
        : audio(AudioOptions::silent()),
          world({[this](Registration& r) { registerEngineModules(r, audio); }, registerGame}, seed),
          input(world.runtime.screen()) {}

    Scene& load(const nlohmann::json& doc, const std::string& file = "test.json") {
        runner = FrameRunner();
        return world.load(doc, file);
    }
    Scene& loadFile(const std::string& path) {
        return load(nlohmann::json::parse(std::ifstream(path)), path);
    }
    Scene& scene() { return *world.scene; }
    GameObject& object(const std::string& name) { return *world.scene->find(name); }
    template <class T> T& component(const std::string& objectName) {
        return *world.scene->find(objectName)->getComponent<T>();
    }

    void frame(float dt = 0.02f) { runner.run(*world.scene, world.runtime, dt, {&input, &scripted, &audio}); }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            frame(dt);
        }
    }
    // Runs frames until `done` holds or `seconds` of game time have passed; true when it held.
    template <class Pred> bool runUntil(Pred done, float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds; t += dt) {
            if (done()) {
                return true;
            }
            frame(dt);
        }
        return done();
    }

    AudioSystem audio;
    TestWorld world;
    Input input;
    ScriptedInput scripted;
    FrameRunner runner;
};

} // namespace turf::test
