#pragma once
// Shared pieces of the physics tests: a headless world with the physics module, a
// component that writes down the trigger reports it hears, and one physics step driven
// the way the frame function drives it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace turf::test {

// Writes "enter Other" / "exit Other" for every report, with the other collider's object.
class TriggerLog : public Behaviour {
public:
    std::vector<std::string> heard;
    void onTriggerEnter(Collider& other) override { heard.push_back("enter " + other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.gameObject().name()); }
    void onTriggerEnter2D(Collider2D& other) override {
        heard.push_back("enter2D " + other.gameObject().name());
    }
    void onTriggerExit2D(Collider2D& other) override {
        heard.push_back("exit2D " + other.gameObject().name());
    }
};

inline void registerTestComponents(Registration& r) {
    r.registry.add<TriggerLog>("TriggerLog");
}

class PhysicsFixture : public ::testing::Test {
protected:
    Scene& load(const char* doc) { return world.load(nlohmann::json::parse(doc)); }
    PhysicsWorld& physics() { return *world.scene->system<PhysicsWorld>(); }
    GameObject& object(const char* name) {
        GameObject* o = world.scene->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    std::vector<std::string>& heard(const char* name) {
        auto* log = object(name).getComponent<TriggerLog>();
        EXPECT_NE(log, nullptr) << name;
        return log->heard;
    }
    // One fixed step as the frame function runs it: behaviours, physics, triggers.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.runtime.time().setInFixedStep(true);
            world.scene->fixedUpdate();
            physics().step();
            physics().dispatchTriggers();
            world.runtime.time().setInFixedStep(false);
        }
    }
    std::vector<std::string> names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (const Collider* c : colliders) {
            out.push_back(c->gameObject().name());
        }
        return out;
    }

    TestWorld world{{registerPhysics, registerTestComponents}};
};

} // namespace turf::test
