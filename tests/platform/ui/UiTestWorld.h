#pragma once
// A headless scene with the UI and input modules, driven frame by frame the way the
// engine's input step does it: scripted events due → Input → UiSystem → frame steps.

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace turf::test {

// Counts the scene-wired calls it receives, with their arguments.
struct CallLog : public Behaviour {
    std::vector<std::string> calls;
    void Count(const std::string& arg) { calls.push_back(arg); }
};

inline void registerCallLog(Registration& r) {
    r.registry.add<CallLog>("CallLog").entry("Count", &CallLog::Count);
}

class UiTestWorld {
public:
    explicit UiTestWorld(int width = 1920, int height = 1080) {
        world.runtime.screen().setSize(width, height);
    }

    Scene& load(const std::string& json) { return world.load(nlohmann::json::parse(json)); }
    GameObject& object(const std::string& name) { return *world.scene->find(name); }
    template <class T> T& get(const std::string& name) { return *object(name).getComponent<T>(); }

    void frame(float dt = 1.0f / 60.0f) {
        Time& time = world.runtime.time();
        time.beginFrame(dt);
        script.pump(time.time(), input);
        input.beginFrame();
        UiSystem::of(*world.scene).processInput(input);
        world.scene->runStarts();
        world.scene->update();
        world.scene->runDeferred(time.frameTime());
        world.scene->lateUpdate();
        world.scene->flushDestroyed();
    }
    // Runs frames until every scripted event has been applied, and one more.
    void play() {
        for (int i = 0; i < 600 && (!script.empty() || input.pendingCount() > 0); ++i) {
            frame();
        }
        frame();
    }
    double now() { return world.runtime.time().time(); }

    TestWorld world{{registerUi, registerCallLog}};
    Input input{world.runtime.screen()};
    ScriptedInput script;
};

} // namespace turf::test
