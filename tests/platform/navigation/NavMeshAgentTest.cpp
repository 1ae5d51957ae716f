/*
 * Checks how agents plan, walk, stop, turn and avoid each other on a navigation mesh, and how the
 * crowd that holds them hands out places. Most tests load a scene from JSON, build a mesh from a
 * triangle soup, send an agent somewhere and step time until it stands. A step runs the scene's
 * frame and then the navigation update, and both are needed for an agent to get anywhere. The
 * later tests leave the load helper aside to control when the mesh is built, how many agents there
 * are, or which of two worlds is stepped.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "TriangleSoup.h"
#include "platform/base/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationWorld.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// Thirty steps make one second, so step(90) is three seconds of walking.
constexpr float kDt = 1.0f / 30.0f;

// Agents in a scene built from JSON, walking on a mesh built from a triangle soup.
class NavAgents : public ::testing::Test {
protected:
    // The mesh is built after the objects are loaded, so agents from the JSON exist before there
    // is anything to stand on. Each call looks nav up again, because the navigation world belongs
    // to the scene just loaded. References to agents of an earlier scene should not be used after
    // it.
    Scene& load(const char* objects, const test::TriangleSoup& soup = test::groundWithWall(),
                nlohmann::json settings = nlohmann::json::object()) {
        nlohmann::json doc = {{"objects", nlohmann::json::parse(objects)}, {"settings", std::move(settings)}};
        Scene& scene = world.load(doc);
        nav = &NavigationWorld::of(scene);
        nav->build(soup.vertices, soup.triangles);
        return scene;
    }
    // The name must belong to an object of the current scene that has a NavMeshAgent, since
    // neither lookup is checked for null.
    NavMeshAgent& agent(const char* name) const {
        return *world.scene->find(name)->getComponent<NavMeshAgent>();
    }
    // The scene's frame comes first, so that changes waiting for it, such as a destroyed object,
    // are done before the crowd moves. nav must be set by then, through load or by the test
    // itself.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.frame(kDt);
            nav->update(kDt);
        }
    }
    // Steps until the agent stands (or the time runs out); returns the seconds taken.
    float walk(NavMeshAgent& a, float maxSeconds = 30.0f) {
        // At least one step is taken, because an agent that was just sent off has not moved yet.
        // Zero velocity alone would not prove arrival either, so the remaining distance must also
        // be within the stopping distance plus 0.1 m.
        float t = 0;
        do {
            step();
            t += kDt;
        } while ((a.velocity() != Vec3(0.0f) || a.remainingDistance() > a.stoppingDistance + 0.1f) &&
                 t < maxSeconds);
        return t;
    }
    // Drops the height, so that a small offset between the mesh and the ground does not count as
    // distance from a target.
    static Vec3 flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }

    // registerNavigation is what lets a scene in this world use the NavMeshAgent type.
    test::TestWorld world{{registerNavigation}};
    // Null until load or a test sets it; step uses it without a check.
    NavigationWorld* nav = nullptr;
};

// At an acceleration of 10 the walker needs 4 / 10 = 0.4 s to reach its full speed of 4 m/s. No
// rotation is given, so it starts out facing +z.
const char* kOneAgent = R"([{"name": "Walker", "position": [0, 0, -5],
    "components": [{"type": "NavMeshAgent", "speed": 4, "acceleration": 10, "angularSpeed": 360}]}])";

TEST_F(NavAgents, WalksAroundAWallToATargetBehindIt) {
    load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    ASSERT_TRUE(a.isOnNavMesh());
    const Vec3 target{0, 0, 5};
    ASSERT_TRUE(a.setDestination(target));
    EXPECT_TRUE(a.hasPath());
    // The wall reaches 10 m to either side, so a way round its end is at least 2 * sqrt(10² + 5²),
    // about 22.4 m. A path under 20 m would have to cut through it.
    EXPECT_GT(a.remainingDistance(), 20.0f); // the straight line is 10 m
    EXPECT_GT(nav->findPath({0, 0, -5}, target).length(), 20.0f);
    float t = 0;
    while (t < 20.0f && glm::distance(flat(a.transform().position()), target) > 0.1f) {
        step();
        t += kDt;
        const Vec3 p = a.transform().position();
        // Checked in every step, since a walker that went through the wall would reach the target
        // as well.
        ASSERT_FALSE(std::abs(p.x) < 10.0f && std::abs(p.z) < 0.5f) << "walked through the wall at " << p.x;
    }
    EXPECT_LT(glm::distance(flat(a.transform().position()), target), 0.1f);
    // About 23 m at 4 m/s takes roughly 6 s, so 12 s leaves room for corners but not for
    // wandering.
    EXPECT_LT(t, 12.0f);
    // The loop ends 0.1 m from the target, where the agent may still be slowing down.
    step(5);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
}

TEST_F(NavAgents, ATargetOffTheMeshLeadsToTheNearestReachablePoint) {
    test::TriangleSoup soup = test::groundWithWall();
    soup.box({20, 1, -20}, {6, 2, 6}); // a block whose walkable top no ramp reaches
    // Expected points lie on the ground, 0.5 m clear of what blocks the way. The block, for one,
    // is 6 m deep around z = -20, so its near side is at -17 and the closest standing point at
    // -16.5.
    const struct {
        const char* what;
        Vec3 target;
        Vec3 expected;
        float tolerance;
    } cases[] = {
        {"beyond the ground's edge", {0, 0, 40}, {0, 0, 29.5f}, 0.3f},
        {"high above the ground", {6, 12, 6}, {6, 0, 6}, 0.2f},
        {"inside the wall", {4, 1.5f, 0.1f}, {4, 0, 1.0f}, 0.3f},
        {"on an unreachable block", {20, 2, -18}, {20, 0, -16.5f}, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(kOneAgent, soup);
        NavMeshAgent& a = agent("Walker");
        ASSERT_TRUE(a.setDestination(c.target));
        walk(a);
        // destination() gives the reachable point that was chosen, not the target that was sent,
        // so both the choice and the arrival can be checked.
        EXPECT_LT(glm::distance(a.destination(), c.expected), c.tolerance);
        EXPECT_LT(glm::distance(a.transform().position(), a.destination()), 0.1f);
        EXPECT_EQ(a.velocity(), Vec3(0.0f));
    }
}

TEST_F(NavAgents, StopsAtItsStoppingDistance) {
    for (float stopping : {0.0f, 1.5f, 4.0f}) {
        SCOPED_TRACE(stopping);
        load(kOneAgent);
        NavMeshAgent& a = agent("Walker");
        a.stoppingDistance = stopping;
        const Vec3 target{-6, 0, -20}; // straight ahead, 15.6 m
        a.setDestination(target);
        walk(a);
        const float left = glm::distance(flat(a.transform().position()), target);
        // For a stopping distance of 1.5 m the agent has to end between 1.2 and 1.6 m from the
        // target. For 0 only the upper limit matters, as a distance is never negative.
        EXPECT_LE(left, stopping + 0.1f);
        EXPECT_GE(left, stopping - 0.3f) << "overshot its stop";
        EXPECT_EQ(a.velocity(), Vec3(0.0f));
        // Arriving does not clear the path; the agent keeps it while it stands.
        EXPECT_TRUE(a.hasPath());
        // Re-sending a target that is already within reach does not set it moving.
        a.setDestination(target + Vec3(0.05f, 0, 0));
        step(3);
        EXPECT_EQ(a.velocity(), Vec3(0.0f));
    }
}

TEST_F(NavAgents, VelocityIsZeroExactlyWhileStandingAndNotWhileMoving) {
    load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    step(3);
    // Compared exactly, here and below: a standing agent reports a true zero, so callers can test
    // for it without a tolerance.
    EXPECT_EQ(a.velocity(), Vec3(0.0f)); // no destination yet
    a.setDestination({12, 0, -5});
    step(10);
    EXPECT_GT(glm::length(a.velocity()), 1.0f);
    EXPECT_LE(glm::length(a.velocity()), a.speed + 1e-3f);

    a.isStopped = true;
    // One step lets the stop take effect before the position is noted; after that it must not
    // change at all.
    step();
    const Vec3 heldAt = a.transform().position();
    step(10);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    EXPECT_EQ(a.transform().position(), heldAt);
    // The path outlives the stop, which is why clearing isStopped is enough to set the agent
    // walking again without a new destination.
    EXPECT_TRUE(a.hasPath());
    a.isStopped = false;
    step(10);
    EXPECT_GT(glm::length(a.velocity()), 1.0f);

    walk(a);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    EXPECT_NEAR(a.transform().position().x, 12.0f, 0.1f);
}

TEST_F(NavAgents, TurnsTowardItsHeadingAtItsAngularSpeed) {
    load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    a.angularSpeed = 90.0f;
    a.setDestination({0, 0, -25}); // behind it: it faces +z
    step();
    // One step at 90 degrees per second allows a turn of 3 degrees. The next check asks for more
    // than 1, so the turn must also have begun.
    EXPECT_LE(math::unsignedAngle(a.transform().forward(), math::kForward), 90.0f * kDt + 0.01f);
    EXPECT_GT(math::unsignedAngle(a.transform().forward(), math::kForward), 1.0f);
    // Half a turn needs two seconds at this rate, so the third is slack.
    step(90); // three seconds: enough to turn round
    EXPECT_LT(math::unsignedAngle(a.transform().forward(), -math::kForward), 2.0f);
    // Turning must not tip the agent over: its up axis stays vertical.
    EXPECT_NEAR(a.transform().up().y, 1.0f, 1e-4f);
}

TEST_F(NavAgents, ASwitchedOffAgentNeitherMovesNorSteers) {
    Scene& scene = load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    a.setDestination({15, 0, -5});
    step(10);
    const Vec3 p = a.transform().position();
    const Quat r = a.transform().rotation();
    a.setEnabled(false);
    // Refused, and also not remembered: the agent still stands after it is switched on again
    // below. This differs from a destination sent before the mesh exists, which is kept.
    EXPECT_FALSE(a.setDestination({-15, 0, -5}));
    step(30);
    EXPECT_EQ(a.transform().position(), p);
    EXPECT_EQ(a.transform().rotation(), r);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    EXPECT_FALSE(a.hasPath());
    EXPECT_FALSE(a.isOnNavMesh());

    // Switched on again it stands until it is sent somewhere.
    a.setEnabled(true);
    step(10);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    EXPECT_TRUE(a.setDestination({15, 0, -5}));
    step(10);
    EXPECT_GT(glm::length(a.velocity()), 1.0f);

    // The same for an agent whose object is switched off.
    scene.find("Walker")->setActive(false);
    const Vec3 q = a.transform().position();
    step(10);
    EXPECT_EQ(a.transform().position(), q);
    // An agent on an inactive object gives up its place in the crowd and is no longer counted.
    EXPECT_EQ(nav->agentCount(), 0u);
}

TEST_F(NavAgents, AnOldHandleReadsEmptyOnceItsAgentIsGoneAndTheOthersWalkOn) {
    Scene& scene = load(R"([
        {"name": "First", "position": [-5, 0, -10], "components": [{"type": "NavMeshAgent"}]},
        {"name": "Second", "position": [5, 0, -10], "components": [{"type": "NavMeshAgent"}]}])");
    // The position is set before the component is added, because addComponent places the agent on
    // the mesh at once, wherever its object is.
    const auto spawn = [&](const char* name, const Vec3& at) -> NavMeshAgent& {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<NavMeshAgent>();
    };

    // Destroyed: its handle reads empty, also once a newer agent has joined the crowd.
    const NavAgentHandle second = agent("Second").agentHandle();
    EXPECT_EQ(nav->agentAt(second), &agent("Second"));
    scene.destroy(*scene.find("Second"));
    // destroy only takes effect in the next frame, so the handle is not expected to read empty
    // before this step.
    step();
    NavMeshAgent& third = spawn("Third", {5, 0, -15});
    // The newcomer may take over the freed place, but it must not get an equal handle, or the old
    // one would lead to the wrong agent.
    EXPECT_NE(third.agentHandle(), second);
    EXPECT_EQ(nav->agentAt(second), nullptr);
    EXPECT_EQ(nav->agentAt(third.agentHandle()), &third);

    // Switched off, then destroyed after another agent has joined: that agent keeps
    // its route.
    NavMeshAgent& first = agent("First");
    const NavAgentHandle old = first.agentHandle();
    // Switching off already frees the place, which Fourth can then take. Destroying First
    // afterwards must not free it a second time, or Fourth would lose its route.
    first.setEnabled(false);
    NavMeshAgent& fourth = spawn("Fourth", {-5, 0, -15});
    fourth.setDestination({-5, 0, -25});
    scene.destroy(*scene.find("First"));
    step(); // the destruction runs here
    EXPECT_EQ(nav->agentAt(old), nullptr);
    EXPECT_EQ(nav->agentAt(fourth.agentHandle()), &fourth);
    walk(fourth);
    EXPECT_NEAR(fourth.transform().position().z, -25.0f, 0.1f);
    // Third and Fourth are left; First and Second no longer count.
    EXPECT_EQ(nav->agentCount(), 2u);
}

TEST_F(NavAgents, ChasesATargetThatKeepsMoving) {
    load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    a.stoppingDistance = 1.5f;
    // The target walks along the far side of the wall at 2 m/s for 12 s, then waits;
    // the agent re-sends it every frame, as a chasing enemy does.
    Vec3 target{-12, 0, 8};
    for (int i = 0; i < 450; ++i) {
        // At 2 m/s the 24 m from -12 to 12 take 360 of the 450 frames, which leaves three seconds
        // for the agent to close in and stop.
        target.x = std::min(target.x + 2.0f * kDt, 12.0f);
        a.setDestination(target);
        step();
    }
    // Together with the next check this puts the agent within 1.2 to 1.6 m, around its stopping
    // distance of 1.5. Sending the target again each frame must neither hold it back nor push it
    // closer.
    EXPECT_LE(glm::distance(flat(a.transform().position()), target), 1.6f);
    EXPECT_GT(glm::distance(flat(a.transform().position()), target), 1.2f);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    EXPECT_NEAR(a.destination().x, 12.0f, 1e-3f);
}

TEST_F(NavAgents, WarpsAndFollowsItsObjectWhenCodeMovesIt) {
    load(kOneAgent);
    NavMeshAgent& a = agent("Walker");
    a.setDestination({0, 0, 5});
    step(5);
    // Teleported by other code to the far side of the wall: it plans again from there.
    a.transform().setPosition({3, 0, 10});
    step();
    // From (3, 10) to (0, 5) is sqrt(9 + 25), about 5.8 m. A longer remainder would mean that the
    // route round the wall was still in use.
    EXPECT_LT(a.remainingDistance(), 6.5f);
    walk(a);
    EXPECT_LT(glm::distance(flat(a.transform().position()), Vec3(0, 0, 5)), 0.1f);

    ASSERT_TRUE(a.warp({-8, 0.5f, 20}));
    // A warp drops the old path, so the agent stays where it was put instead of walking back to
    // its last target.
    EXPECT_FALSE(a.hasPath());
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.15f);
    step(5);
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    // A point far off the mesh is refused with false.
    EXPECT_FALSE(a.warp({200, 0, 200}));
}

// Also as a dense crowd (from one agent on), which steers with coarser sampling.
TEST_F(NavAgents, AgentsPassEachOtherWithoutOverlapping) {
    // The first round keeps the default threshold; with 1 even these two agents count as a dense
    // crowd.
    for (const int denseFrom : {NavigationSettings{}.denseCrowdFrom, 1}) {
        SCOPED_TRACE(denseFrom);
        load(R"([
            {"name": "A", "position": [-8, 0, -10], "components": [{"type": "NavMeshAgent"}]},
            {"name": "B", "position": [8, 0, -10], "components": [{"type": "NavMeshAgent"}]}])",
             test::groundWithWall(), {{"navigation", {{"denseCrowdFrom", denseFrom}}}});
        NavMeshAgent& a = agent("A");
        NavMeshAgent& b = agent("B");
        // Both walk the same line towards each other, so each has to give way to get past.
        a.setDestination({8, 0, -10});
        b.setDestination({-8, 0, -10});
        float closest = 100.0f;
        for (int i = 0; i < 240; ++i) {
            step();
            // Taken in every step, as the closest moment comes midway and the final positions
            // would not show it.
            closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
        }
        EXPECT_GT(closest, 0.8f); // two radii of 0.5, give or take the crowd's slack
        EXPECT_LT(glm::distance(flat(a.transform().position()), Vec3(8, 0, -10)), 0.3f);
        EXPECT_LT(glm::distance(flat(b.transform().position()), Vec3(-8, 0, -10)), 0.3f);
    }
}

TEST_F(NavAgents, ADestinationSentBeforeTheMeshExistsIsFollowedOnceItIsBuilt) {
    // Loaded directly and not through load, which would build the mesh straight away.
    Scene& scene = world.load(nlohmann::json::parse(std::string(R"({"objects": )") + kOneAgent + "}"));
    nav = &NavigationWorld::of(scene);
    NavMeshAgent& a = agent("Walker");
    // False because there is no mesh to plan on yet, but the target is kept and followed once
    // build has run.
    EXPECT_FALSE(a.setDestination({6, 0, -5}));
    step(3);
    EXPECT_EQ(a.transform().position(), Vec3(0, 0, -5));
    const test::TriangleSoup soup = test::ground();
    nav->build(soup.vertices, soup.triangles);
    walk(a);
    EXPECT_NEAR(a.transform().position().x, 6.0f, 0.1f);
}

TEST_F(NavAgents, SceneSettingsConfigureTheWorldAndAreChecked) {
    Scene& scene = world.load(nlohmann::json::parse(
        R"({"settings": {"navigation": {"agentRadius": 0.25, "cellSize": 0.1}}, "objects": []})"));
    EXPECT_FLOAT_EQ(NavigationWorld::of(scene).settings().agentRadius, 0.25f);
    // Without solid geometry no mesh is built, and the settings can still be read.
    EXPECT_EQ(NavigationWorld::of(scene).mesh(), nullptr); // nothing solid in the scene
    // Unknown keys must stop the load, so that a misspelt setting is not silently ignored. The
    // error names the file passed to load and the full dotted path of the key.
    try {
        world.load(nlohmann::json::parse(R"({"settings": {"navigation": {"radius": 1}}, "objects": []})"),
                   "town.json");
        ADD_FAILURE() << "an unknown setting was accepted";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.file(), "town.json");
        EXPECT_EQ(e.field(), "settings.navigation.radius");
    }
}

TEST_F(NavAgents, TheCrowdHoldsAsManyAgentsAsTheSceneAsksFor) {
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
    nav = &NavigationWorld::of(scene);
    const test::TriangleSoup soup = test::ground();
    nav->build(soup.vertices, soup.triangles);
    int placed = 0;
    for (int i = 0; i < 400; ++i) { // well past what a small fixed crowd would hold
        GameObject& o = scene.createObject("Agent" + std::to_string(i));
        // Twenty agents to a row, 1.5 m apart from -15 to 13.5 both ways. That is more than two
        // radii, so no agent starts inside another.
        o.transform().setPosition(
            {static_cast<float>(i % 20) * 1.5f - 15.0f, 0, static_cast<float>(i / 20) * 1.5f - 15.0f});
        // Asked right after adding, with no step in between: an agent gets its place as soon as it
        // is created.
        placed += o.addComponent<NavMeshAgent>().isOnNavMesh() ? 1 : 0;
    }
    EXPECT_EQ(placed, 400);
}

TEST_F(NavAgents, AgentsWalkOnUnchangedWhenTheCrowdMakesRoomForMore) {
    // Two crowds of 64 walkers, a full first allotment of places; in one of them a 65th
    // agent joins half-way, far from the others, so that crowd is rebuilt bigger.
    const auto walkers = [](test::TestWorld& w) {
        Scene& scene = w.load(nlohmann::json::parse(R"({"objects": []})"));
        const test::TriangleSoup soup = test::ground();
        NavigationWorld::of(scene).build(soup.vertices, soup.triangles);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 64; ++i) {
            GameObject& o = scene.createObject("Walker" + std::to_string(i));
            // Eight rows of eight, 3 m apart. Walker 9, for example, starts at (-9, -17).
            const Vec3 start{static_cast<float>(i % 8) * 3.0f - 12.0f, 0,
                             static_cast<float>(i / 8) * 3.0f - 20.0f};
            o.transform().setPosition(start);
            agents.push_back(&o.addComponent<NavMeshAgent>());
            // i % 3 shifts the goals sideways by 0, 1 or 2 m, so neighbours do not all walk in
            // parallel.
            agents.back()->setDestination(start + Vec3(i % 3, 0, 10));
        }
        return agents;
    };
    // Does what step does, but for whichever world it is given, as two are run side by side here.
    const auto run = [](test::TestWorld& w, int frames) {
        for (int i = 0; i < frames; ++i) {
            w.frame(kDt);
            NavigationWorld::of(*w.scene).update(kDt);
        }
    };
    test::TestWorld grown{{registerNavigation}};
    const std::vector<NavMeshAgent*> alone = walkers(world);
    const std::vector<NavMeshAgent*> crowded = walkers(grown);
    // Both crowds walk for 20 frames first, so that the new agent arrives while paths and
    // velocities are in use.
    run(world, 20);
    run(grown, 20);
    const NavAgentHandle firstHandle = crowded[0]->agentHandle();
    GameObject& late = grown.scene->createObject("Late");
    late.transform().setPosition({25, 0, -25});
    ASSERT_TRUE(late.addComponent<NavMeshAgent>().isOnNavMesh());
    // Growing the crowd must not invalidate handles that were given out before it.
    EXPECT_EQ(NavigationWorld::of(*grown.scene).agentAt(firstHandle), crowded[0]) << "handles stay good";

    for (int frame = 0; frame < 40; ++frame) {
        run(world, 1);
        run(grown, 1);
        // Compared in every frame, because a walker that lost its speed or path for a moment could
        // still end up at the same spot.
        for (std::size_t i = 0; i < alone.size(); ++i) {
            ASSERT_LT(glm::distance(alone[i]->transform().position(), crowded[i]->transform().position()),
                      1e-4f)
                << "walker " << i << ", frame " << frame << " after the crowd grew";
            ASSERT_LT(glm::distance(alone[i]->velocity(), crowded[i]->velocity()), 1e-4f) << "walker " << i;
        }
    }
    // Two crowds that both stood still would also match, so this makes sure that there was
    // movement to compare.
    EXPECT_GT(glm::length(crowded[0]->velocity()), 0.0f) << "still walking when compared";
}

TEST_F(NavAgents, ACrowdTooSmallIsALoadErrorOrOneWarningForLateComers) {
    const auto scene = [](int agents) {
        nlohmann::json doc = {{"settings", {{"navigation", {{"maxAgents", 2}}}}},
                              {"objects", nlohmann::json::array()}};
        for (int i = 0; i < agents; ++i) {
            // In these nested braces a list of name and value pairs becomes a JSON object and
            // other lists become arrays, so components is an array with one object in it.
            doc["objects"].push_back({{"name", "A" + std::to_string(i)},
                                      {"position", {i * 2, 0, 0}},
                                      {"components", {{{"type", "NavMeshAgent"}}}}});
        }
        return doc;
    };
    // Agents that the scene itself lists must all fit, so the third one makes the load fail and
    // the error points at the setting to raise.
    try {
        world.load(scene(3), "packed.json");
        ADD_FAILURE() << "three agents were let into a crowd of two";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.file(), "packed.json");
        EXPECT_EQ(e.field(), "settings.navigation.maxAgents");
    }

    // Two agents fill the crowd exactly; both created below come too late for a place.
    Scene& loaded = world.load(scene(2));
    nav = &NavigationWorld::of(loaded);
    const test::TriangleSoup soup = test::ground();
    nav->build(soup.vertices, soup.triangles);
    // Capturing starts after the load and the build, so only messages about the late agents are
    // counted.
    test::LogCapture log;
    std::vector<NavMeshAgent*> late;
    for (int i = 0; i < 2; ++i) {
        GameObject& o = loaded.createObject("Late" + std::to_string(i));
        o.transform().setPosition({static_cast<float>(i) * 2, 0, 4});
        late.push_back(&o.addComponent<NavMeshAgent>());
    }
    step(3);
    const auto warnings = log.at(log::Level::Warning);
    EXPECT_FALSE(late[0]->isOnNavMesh());
    EXPECT_FALSE(late[1]->isOnNavMesh());
    ASSERT_EQ(warnings.size(), 1u) << "one line, not one per agent or frame";
    EXPECT_NE(warnings[0].find("settings.navigation.maxAgents"), std::string::npos);
    // Switching A0 off frees one place, which the next step hands to the agent that has waited
    // longest. The other one goes on waiting.
    agent("A0").setEnabled(false);
    step();
    EXPECT_TRUE(late[0]->isOnNavMesh()) << "the first waiting agent takes the freed place";
    EXPECT_FALSE(late[1]->isOnNavMesh());
}

} // namespace
} // namespace turf
