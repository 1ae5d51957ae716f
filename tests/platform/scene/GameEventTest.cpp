/*
 * Checks the order in which a GameEvent calls its listeners, when changes made during a raise take
 * effect, and how member listeners are removed or end with their owner. Listeners append to a
 * vector in the test, so both the values and the sequence of calls are compared.
 */
#include "platform/scene/GameEvent.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace turf {
namespace {

// The tag fills the hundreds of the logged number, so 205 means that the listener tagged 2
// received 5. log must be set before the first raise, as OnValue writes through it.
struct Listener : public Behaviour {
    std::vector<int>* log = nullptr;
    int tag = 0;
    void OnValue(int v) { log->push_back(tag * 100 + v); }
};

TEST(GameEvent, RaisingWithNoListenersDoesNothingAndListenersRunInOrder) {
    GameEvent<int> e;
    e.raise(1);
    std::vector<int> seen;
    e.add([&](int v) { seen.push_back(v); });
    e.add([&](int v) { seen.push_back(v * 10); });
    e.raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(GameEvent, RemovalDuringARaiseStopsTheRemovedListenerAndAdditionsWaitForTheNextRaise) {
    GameEvent<> e;
    std::vector<std::string> seen;
    // Declared ahead of the first listener because that lambda captures it by reference; the real
    // id is stored when the second add returns, before the raise.
    GameEvent<>::ListenerId second = 0;
    e.add([&] {
        seen.push_back("first");
        e.remove(second);
        e.add([&] { seen.push_back("added"); });
    });
    second = e.add([&] { seen.push_back("second"); });
    e.raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    seen.clear();
    // The first listener adds another one here, which again has to wait, so "added" appears once.
    e.raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(GameEvent, MemberListenersAreRemovedByOwnerAndMethod) {
    GameEvent<int> e;
    test::TestWorld world;
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
    std::vector<int> seen;
    auto& a = scene.createObject("a").addComponent<Listener>();
    auto& b = scene.createObject("b").addComponent<Listener>();
    a.log = b.log = &seen;
    a.tag = 1;
    b.tag = 2;
    e.add(&a, &Listener::OnValue);
    e.add(&b, &Listener::OnValue);
    e.raise(5);
    EXPECT_TRUE(e.remove(&a, &Listener::OnValue));
    EXPECT_FALSE(e.remove(&a, &Listener::OnValue));
    e.raise(6);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 206}));
}

TEST(GameEvent, AClassLevelEventNeverCallsIntoAnUnloadedScene) {
    // Static, so it outlives the world in the inner block and can be raised after the listener's
    // scene is gone.
    static GameEvent<int> classLevel;
    std::vector<int> seen;
    {
        test::TestWorld world;
        Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
        auto& l = scene.createObject("l").addComponent<Listener>();
        l.log = &seen;
        classLevel.add(&l, &Listener::OnValue); // never removed
    }
    classLevel.raise(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(classLevel.hasListeners());
}

} // namespace
} // namespace turf
