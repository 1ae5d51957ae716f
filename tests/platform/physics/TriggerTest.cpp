/*
 * Tests 3D trigger messages by stepping small scenes and comparing the strings that TriggerLog
 * components collect. Tests move, disable or destroy an object, step, and then read the logs. The
 * cases add up to one rule: a pair reports when one of its colliders is a trigger, a Rigidbody is
 * involved, and the two do not belong to the same body. Logs keep their order and grow, so each
 * comparison covers everything heard since the scene was loaded.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace turf::test {
namespace {

using Heard = std::vector<std::string>;

class Triggers : public PhysicsFixture {};

// A zone with two logs, the second one switched off, and a kinematic mover far away.
constexpr const char* kZoneAndMover = R"({"objects": [
    {"name": "Zone", "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]},
        {"type": "TriggerLog"}, {"type": "TriggerLog", "enabled": false}]},
    {"name": "Mover", "position": [10, 0, 0], "components": [
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "Rigidbody", "isKinematic": true},
        {"type": "TriggerLog"}]}]})";

TEST_F(Triggers, KinematicBodyEnteringAndLeavingAStaticTriggerReachesBothObjects) {
    load(kZoneAndMover);
    GameObject& mover = object("Mover");
    // Disabled components are returned too, in scene order, so index 1 is the log that is switched
    // off.
    const auto zoneLogs = object("Zone").getComponents<TriggerLog>();
    step();
    EXPECT_TRUE(heard("Zone").empty());

    // The zone reaches from −2 to 2 on each axis, so a sphere of radius 0.5 at x 1 lies wholly
    // inside it.
    mover.transform().setPosition({1, 0, 0});
    step();
    EXPECT_EQ(heard("Zone"), (Heard{"enter Mover"}));
    EXPECT_EQ(heard("Mover"), (Heard{"enter Zone"}));
    // A switched-off component still hears its object's triggers.
    EXPECT_EQ(zoneLogs[1]->heard, (Heard{"enter Mover"}));

    // A jump from one inside position to another may not read as an exit and a new entry.
    mover.transform().setPosition({-1, 0, 0.5f});
    step(3);
    EXPECT_EQ(heard("Zone").size(), 1u) << "staying inside reports nothing more";

    mover.transform().setPosition({10, 0, 0});
    step();
    EXPECT_EQ(heard("Zone"), (Heard{"enter Mover", "exit Mover"}));
    EXPECT_EQ(heard("Mover"), (Heard{"enter Zone", "exit Zone"}));
}

TEST_F(Triggers, DynamicBodyFallingThroughATriggerEntersAndLeaves) {
    load(R"({"objects": [
        {"name": "Zone", "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]}, {"type": "TriggerLog"}]},
        {"name": "Ball", "position": [0, 2, 0], "components": [
            {"type": "SphereCollider", "radius": 0.25}, {"type": "Rigidbody"}]}]})");
    // A step is 0.02 s, so 60 steps are 1.2 s, about 7 m of free fall under earth gravity. The
    // ball has left the zone once its centre is below −0.75, 2.75 m down, which also shows that
    // the trigger does not hold it up.
    step(60);
    EXPECT_EQ(heard("Zone"), (Heard{"enter Ball", "exit Ball"}));
}

struct PairCase {
    const char* name;
    // Pasted between the brackets of the scene's object list, so it must be comma-separated
    // entries without a trailing comma.
    const char* objects; // two objects overlapping at the origin
    // Holds for both sides: true expects exactly one entry in each log, false expects both logs to
    // be empty.
    bool reports;
};

TEST_F(Triggers, OnlyPairsWithATriggerAndARigidBodyReport) {
    // The first two cases lack a Rigidbody and the third lacks a trigger. The last has both, but B
    // is a child without a Rigidbody of its own, so its collider belongs to A's body, and a body
    // does not report on itself.
    const PairCase cases[] = {
        {"two static colliders", R"(
            {"name": "A", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "BoxCollider"}, {"type": "TriggerLog"}]})",
         false},
        {"two static triggers", R"(
            {"name": "A", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerLog"}]})",
         false},
        {"no trigger", R"(
            {"name": "A", "components": [{"type": "BoxCollider"}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true},
                                         {"type": "TriggerLog"}]})",
         false},
        {"kinematic trigger over a static solid", R"(
            {"name": "A", "components": [{"type": "BoxCollider"}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "SphereCollider", "isTrigger": true},
                                         {"type": "Rigidbody", "isKinematic": true}, {"type": "TriggerLog"}]})",
         true},
        {"dynamic solid in a static trigger", R"(
            {"name": "A", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "CapsuleCollider"}, {"type": "Rigidbody", "useGravity": false},
                                         {"type": "TriggerLog"}]})",
         true},
        {"trigger and solid of one body", R"(
            {"name": "A", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true},
                                         {"type": "TriggerLog"}],
             "children": [{"name": "B", "components": [{"type": "SphereCollider", "isTrigger": true},
                                                       {"type": "TriggerLog"}]}]})",
         false},
    };
    for (const PairCase& c : cases) {
        // Loading builds the objects anew, so the names A and B can be reused and their logs start
        // empty.
        load((std::string(R"({"objects": [)") + c.objects + "]}").c_str());
        // The shapes overlap from the start, so a reporting pair has to show its entry on the very
        // first step, without any movement.
        step();
        const Heard expectedA = c.reports ? Heard{"enter B"} : Heard{};
        const Heard expectedB = c.reports ? Heard{"enter A"} : Heard{};
        EXPECT_EQ(heard("A"), expectedA) << c.name;
        EXPECT_EQ(heard("B"), expectedB) << c.name;
    }
}

TEST_F(Triggers, StaticTriggerMovedOntoStaticColliderStaysSilent) {
    load(R"({"objects": [
        {"name": "Zone", "position": [20, 0, 0], "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "TriggerLog"}]},
        {"name": "Wall", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "TriggerLog"}]}]})");
    // Neither object has a Rigidbody, so moving the trigger through its transform brings no
    // message. The query below probes (1.5, 1.5, 0), which is inside the zone's half size of 2 but
    // outside the wall's half size of 1, so only Zone can answer.
    object("Zone").transform().setPosition({0, 0, 0});
    step(2);
    EXPECT_TRUE(heard("Zone").empty());
    EXPECT_TRUE(heard("Wall").empty());
    // It did move: queries find it on the wall.
    EXPECT_EQ(names(physics().overlapSphere({1.5f, 1.5f, 0}, 0.1f)), (Heard{"Zone"}));
}

TEST_F(Triggers, ColliderLeavingByBeingSwitchedOffDropsOutWithoutAnExit) {
    struct DropCase {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. The scene
        // is passed along since destroying goes through it.
        void (*drop)(GameObject& mover, Scene& scene);
    };
    const DropCase cases[] = {
        {"collider disabled",
         [](GameObject& m, Scene&) {
             // Asking for the base class Collider finds the mover's SphereCollider.
             m.getComponent<Collider>()->setEnabled(false);
         }},
        {"object deactivated",
         [](GameObject& m, Scene&) {
             m.setActive(false);
         }},
        {"object destroyed",
         [](GameObject& m, Scene& s) {
             s.destroy(m);
         }},
    };
    for (const DropCase& c : cases) {
        Scene& scene = load(kZoneAndMover);
        GameObject& mover = object("Mover");
        mover.transform().setPosition({0, 0, 0});
        step();
        // Stops here if the entry is missing, since the absence of an exit would then prove
        // nothing.
        ASSERT_EQ(heard("Zone"), (Heard{"enter Mover"})) << c.name;

        // Destroying takes two stages, destroy() and then flushDestroyed(). A step follows each of
        // them, so that an exit sent at either stage would show up in the zone's log.
        c.drop(mover, scene);
        step();
        scene.flushDestroyed();
        step();
        EXPECT_EQ(heard("Zone"), (Heard{"enter Mover"})) << c.name;
    }
}

TEST_F(Triggers, ColliderSwitchedBackOnInsideEntersAgain) {
    load(kZoneAndMover);
    GameObject& mover = object("Mover");
    mover.transform().setPosition({0, 0, 0});
    step();
    // Unlike a mover that stays inside, one that was inactive for a step has lost its pair,
    // silently. Its return therefore reads as a fresh entry, giving two enters with no exit
    // between them.
    mover.setActive(false);
    step();
    mover.setActive(true);
    step();
    EXPECT_EQ(heard("Zone"), (Heard{"enter Mover", "enter Mover"}));
}

// Deactivates its own object on the first entry, as a pickup does.
class Pickup : public Behaviour {
public:
    // Stays readable after the object is deactivated, which lets the test tell one entry from
    // repeated ones.
    int entries = 0;
    void onTriggerEnter(Collider&) override {
        ++entries;
        // Runs while the physics is still handing out reports, so a collider disappears in the
        // middle of that round.
        gameObject().setActive(false);
    }
};

TEST_F(Triggers, HandlersMayDeactivateTheirObjectDuringTheReports) {
    // Has to come before load(), which creates components from their "type" names.
    world.registry.add<Pickup>("Pickup");
    load(R"({"objects": [
        {"name": "Pickup", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "Pickup"}]},
        {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"}]},
        {"name": "Mover", "position": [10, 0, 0], "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}, {"type": "TriggerLog"}]}]})");
    // Pickup and Zone both sit at the origin, so this one move starts two pairs in the same step.
    // Zone's messages must still arrive although Pickup's handler switches its object off during
    // that step. The two triggers have no body and ignore each other.
    object("Mover").transform().setPosition({0, 0, 0});
    step();
    // Only Zone is left to send an exit, as the pickup is inactive by now.
    object("Mover").transform().setPosition({10, 0, 0});
    step();

    EXPECT_EQ(object("Pickup").getComponent<Pickup>()->entries, 1);
    EXPECT_FALSE(object("Pickup").activeSelf());
    // The pickup went away while it was being reported: the mover never heard of it.
    EXPECT_EQ(heard("Mover"), (Heard{"enter Zone", "exit Zone"}));
    EXPECT_EQ(heard("Zone"), (Heard{"enter Mover", "exit Mover"}));
}

TEST_F(Triggers, TriggerOnAChildOfABodyMovesWithIt) {
    load(R"({"objects": [
        {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "TriggerLog"}]},
        {"name": "Player", "components": [{"type": "Rigidbody", "useGravity": false}],
         "children": [{"name": "Reach", "position": [0, 0, 1], "components": [
             {"type": "SphereCollider", "isTrigger": true, "radius": 0.5}, {"type": "TriggerLog"}]}]}]})");
    // Reach has no Rigidbody, so it moves only because its parent's body carries it. With gravity
    // off the player keeps its height and its 10 m/s, which is 0.2 m a step.
    object("Player").getComponent<Rigidbody>()->setVelocity({0, 0, 10});
    step(10); // 2 m: the reach sphere spans z 2.5..3.5, short of the wall's 4.5
    EXPECT_TRUE(heard("Reach").empty());
    // After 4 m in all, the sphere spans z 4.5 to 5.5, level with the wall. Its front edge started
    // at 1.5 and met the wall's face at 4.5 after 3 m, about 15 steps in, so the entry falls
    // within this second batch.
    step(10);
    EXPECT_EQ(heard("Reach"), (Heard{"enter Wall"}));
    EXPECT_EQ(heard("Wall"), (Heard{"enter Reach"}));
}

} // namespace
} // namespace turf::test
