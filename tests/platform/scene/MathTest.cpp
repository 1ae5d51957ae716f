/*
 * Pins down the conventions of the math helpers: axis directions and rotation order for Euler
 * angles, clamped interpolation, the equality threshold, unsigned angles in degrees and the
 * rounding of halves. Rotations are compared by what they do to a vector, since different
 * quaternions or angle triples can stand for the same turn.
 */
#include <gtest/gtest.h>

#include "platform/math/MathUtil.h"

namespace turf {
namespace {

bool near(const Vec3& a, const Vec3& b) {
    return glm::length(a - b) < 1e-4f;
}

TEST(Math, EulerSensesFollowTheWorldConventions) {
    // Positive yaw turns the forward axis clockwise seen from above: toward +X.
    EXPECT_TRUE(near(math::euler({0, 90, 0}) * math::kForward, {1, 0, 0}));
    // Positive pitch tilts the view down.
    EXPECT_TRUE(near(math::euler({30, 0, 0}) * math::kForward, {0, -0.5f, 0.8660254f}));
    // Z, then X, then Y: roll is applied in the body's own frame before pitch and yaw.
    const Quat q = math::euler({20, 40, 60});
    // The rightmost factor acts on the vector first, so this is roll 60, then pitch 20, then yaw
    // 40; euler takes the same angles as (pitch, yaw, roll).
    const Quat manual = math::angleAxis(40, math::kUp) * math::angleAxis(20, math::kRight) *
                        math::angleAxis(60, math::kForward);
    EXPECT_TRUE(near(q * Vec3(1, 2, 3), manual * Vec3(1, 2, 3)));
}

TEST(Math, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(0, 270, 0), Vec3(80, 0, 0)}) {
        const Vec3 back = math::eulerAngles(math::euler(e));
        EXPECT_TRUE(near(math::euler(back) * Vec3(1, 2, 3), math::euler(e) * Vec3(1, 2, 3)))
            << e.x << "," << e.y;
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
}

TEST(Math, LookRotationPointsForwardAlongTheGivenDirection) {
    const Vec3 dir = glm::normalize(Vec3(1, 0, 1));
    EXPECT_TRUE(near(math::lookRotation(dir) * math::kForward, dir));
    EXPECT_TRUE(near(math::lookRotation(dir) * math::kUp, math::kUp));
    // A zero vector has no direction, and the result must then leave the forward axis where it
    // was.
    EXPECT_TRUE(near(math::lookRotation(Vec3(0)) * math::kForward, math::kForward));
}

TEST(Math, LerpClampedStopsAtTheEnds) {
    const Quat a = math::identity();
    const Quat b = math::euler({0, 90, 0});
    EXPECT_TRUE(near(math::lerpClamped(a, b, 2.0f) * math::kForward, b * math::kForward));
    EXPECT_TRUE(near(math::lerpClamped(a, b, -1.0f) * math::kForward, math::kForward));
}

TEST(Math, VectorEqualityUsesTheSquaredLengthThreshold) {
    // The squared lengths are 8.1e-11 and about 1e-10, so the limit has to separate these two.
    EXPECT_TRUE(math::approximatelyEqual(Vec3(0), Vec3(0.000009f, 0, 0)));
    EXPECT_FALSE(math::approximatelyEqual(Vec3(0), Vec3(0.00001f, 0, 0)));
}

TEST(Math, UnsignedAngle) {
    EXPECT_FLOAT_EQ(math::unsignedAngle({1, 0, 0}, {0, 0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(math::unsignedAngle({0, 0, 0}, {0, 0, 1}), 0.0f);
    EXPECT_NEAR(math::unsignedAngle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
}

TEST(Math, RoundingHalvesGoToTheEvenNeighbour) {
    // 62.5 goes down to 62 and 37.5 up to 38, each to its even neighbour; 2.4 and 2.6 are not
    // halves and go to the nearest integer.
    const std::pair<float, int> cases[] = {{62.5f, 62}, {37.5f, 38}, {12.5f, 12}, {13.5f, 14},
                                           {-0.5f, 0},  {-1.5f, -2}, {2.4f, 2},   {2.6f, 3}};
    for (auto [v, expected] : cases) {
        EXPECT_EQ(math::roundHalfEven(v), expected) << v;
    }
}

} // namespace
} // namespace turf
