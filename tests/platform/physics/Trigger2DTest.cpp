/*
 * Covers 2D triggers on two levels: scenes stepped through the physics, where TriggerLog
 * components record messages as strings, and direct calls to detail::overlaps() with hand-built
 * shapes. In the scene tests an object is turned or switched first and the logs are read after the
 * next step(). Logs accumulate, so each expectation lists the whole history.
 */
#include "PhysicsFixture.h"
#include "platform/physics/detail/Overlap2D.h"

namespace turf::test {
namespace {

using Heard = std::vector<std::string>;

class Triggers2D : public PhysicsFixture {};

TEST_F(Triggers2D, SectorTurningThroughAPointerEntersAndLeaves) {
    // A wheel with one long sector along its local X, and a pointer above the wheel.
    load(R"({"objects": [
        {"name": "Pointer", "position": [0, 3, 0], "components": [
            {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.2}, {"type": "TriggerLog"}]},
        {"name": "Wheel", "children": [
            {"name": "2", "components": [
                {"type": "BoxCollider2D", "isTrigger": true, "offset": [2, 0], "size": [2, 0.5]},
                {"type": "TriggerLog"}]}]}]})");
    Transform& wheel = object("Wheel").transform();
    // The sector spans x 1 to 3 and the pointer is at y 3, so they start apart. Turned by 90° the
    // sector spans y 1 to 3 and passes the pointer's lower edge at 2.8.
    step();
    EXPECT_TRUE(heard("Pointer").empty());

    wheel.setEulerAngles({0, 0, 90}); // the sector now points up, through the pointer
    step();
    EXPECT_EQ(heard("Pointer"), (Heard{"enter2D 2"}));
    EXPECT_EQ(heard("2"), (Heard{"enter2D Pointer"}));

    wheel.setEulerAngles({0, 0, 180});
    step();
    EXPECT_EQ(heard("Pointer"), (Heard{"enter2D 2", "exit2D 2"}));
}

TEST_F(Triggers2D, SolidPairsAndPairsOnOneObjectStaySilentAndDisablingDropsOut) {
    load(R"({"objects": [
        {"name": "A", "components": [{"type": "CircleCollider2D"}, {"type": "BoxCollider2D", "isTrigger": true},
                                     {"type": "TriggerLog"}]},
        {"name": "B", "position": [0.5, 0, 0], "components": [{"type": "CircleCollider2D"}, {"type": "TriggerLog"}]}]})");
    // Neither object has a body: in 2D a trigger on one side is enough. A's own circle and box
    // share a centre, yet A's log may not mention A.
    step();
    // A's box trigger overlaps B's circle; A's circle and B's circle are both solid.
    EXPECT_EQ(heard("A"), (Heard{"enter2D B"}));
    EXPECT_EQ(heard("B"), (Heard{"enter2D A"}));

    // Going inactive ends the pair without an exit, so coming back counts as a new entry and the
    // log shows two enters in a row.
    object("B").setActive(false);
    step();
    object("B").setActive(true);
    step();
    EXPECT_EQ(heard("A"), (Heard{"enter2D B", "enter2D B"}));
}

TEST(Overlap2D, ShapesOverlapOnlyWhereTheyShareArea) {
    using Kind = ColliderShape2D::Kind;
    auto circle = [](Vec2 c, float r) {
        return ColliderShape2D{Kind::Circle, c, {1, 0}, {0, 0}, r};
    };
    auto box = [](Vec2 c, float degrees, Vec2 half) {
        const float a = degrees * math::kDeg2Rad;
        return ColliderShape2D{Kind::Box, c, {std::cos(a), std::sin(a)}, half, 0};
    };
    struct Case {
        ColliderShape2D a, b;
        bool overlap;
    };
    // Beyond the corner, the circle's centre is 0.6 × √2 ≈ 0.85 from (1, 1), more than its radius
    // of 0.5. Turned by 45°, the corner reaches x 1.41, past the circle's left edge at 1.1. In the
    // last case that box ends where |x| + |y| = 1.41, while the other's nearest corner (1, 1) sums
    // to 2.
    const Case cases[] = {
        {circle({0, 0}, 1), circle({2, 0}, 1), true}, // touching
        {circle({0, 0}, 1), circle({2.01f, 0}, 1), false},
        {box({0, 0}, 0, {1, 1}), circle({1.6f, 1.6f}, 0.5f), false}, // beyond the corner
        {box({0, 0}, 45, {1, 1}), circle({1.6f, 0}, 0.5f), true},    // the turned corner reaches it
        {box({0, 0}, 0, {2, 0.1f}), box({0, 1.5f}, 0, {0.1f, 1}), false},
        {box({0, 0}, 0, {2, 0.1f}), box({0, 1.5f}, 30, {0.1f, 2}), true},
        {box({0, 0}, 45, {1, 1}), box({1.5f, 1.5f}, 0, {0.5f, 0.5f}),
         false}, // only the boxes' bounds overlap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::overlaps(c.a, c.b), c.overlap) << c.a.center.x << "," << c.b.center.x;
        // The answer may not depend on argument order, which matters for the mixed box and circle
        // pairs.
        EXPECT_EQ(detail::overlaps(c.b, c.a), c.overlap);
    }
}

} // namespace
} // namespace turf::test
