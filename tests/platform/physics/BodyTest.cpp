/*
 * Runs rigid bodies through small JSON scenes and checks where they end up. A test loads a scene,
 * may change a body or its transform, advances with step(), then reads the result from the
 * Transform, the Rigidbody or an overlap query. Steps are 0.02 s long, so 50 of them make a second
 * and the expected numbers follow from that. Changes made between steps take part in the
 * simulation only when the next step runs.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace turf::test {
namespace {

class Bodies : public PhysicsFixture {
protected:
    // The object must carry a Rigidbody, because the component pointer is dereferenced without a
    // check.
    Rigidbody& body(const char* name) { return *object(name).getComponent<Rigidbody>(); }
};

constexpr const char* kBall = R"({"objects": [
    {"name": "Ball", "position": [0, 10, 0], "components": [
        {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "mass": 2}]}]})";

TEST_F(Bodies, DynamicBodyFallsUnderGravityAndWritesItsPoseBack) {
    load(kBall);
    step(50); // one second
    // The tolerance below tells the integration order apart: moving before adding gravity would
    // sum 50 · 49 / 2 steps, a fall of 4.81 m that leaves the ball at 5.19.
    const Vec3 p = object("Ball").transform().position();
    // Semi-implicit Euler over 50 steps: 9.81 · 0.02² · (50 · 51 / 2) = 5.0 m.
    EXPECT_NEAR(p.y, 5.0f, 0.05f);
    EXPECT_NEAR(body("Ball").velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
}

TEST_F(Bodies, SetVelocityMovesTheBodyAndWithoutGravityItKeepsGoing) {
    load(kBall);
    Rigidbody& ball = body("Ball");
    // Gravity has to go before the first step: a single step of it would lower the ball by 9.81 ·
    // 0.02² = 0.0039 m, more than the 1e-3 allowed for y.
    ball.setUseGravity(false);
    ball.setVelocity({2, 0, -1});
    step(50);
    const Vec3 p = object("Ball").transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f, 1e-3f);
    EXPECT_NEAR(p.z, -1.0f, 1e-3f);
    EXPECT_TRUE(math::approximatelyEqual(ball.velocity(), {2, 0, -1}));
}

// The velocity comes from the scene file, so it is given before any step has run. Ten steps of
// 0.02 s at 5 m/s make 1 m along z; a velocity dropped on joining would leave the ball at 0.
TEST_F(Bodies, VelocitySetBeforeTheBodyJoinsTheWorldIsKept) {
    load(R"({"objects": [{"name": "Ball", "components": [
        {"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false, "velocity": [0, 0, 5]}]}]})");
    step(10);
    EXPECT_NEAR(object("Ball").transform().position().z, 1.0f, 1e-3f);
}

TEST_F(Bodies, DragDividesVelocityByOnePlusDragTimesStepEachStep) {
    load(kBall);
    Rigidbody& ball = body("Ball");
    ball.setUseGravity(false);
    ball.setDrag(5);
    ball.setVelocity({3, 0, 0});
    // The exact formula matters here: multiplying by 1 - 5 · 0.02 = 0.9 each step would end at
    // 1.046, and a true exponential at 1.104, both outside the tolerance.
    step(10);
    // Ten steps of 0.02 s: 3 m/s divided by 1.1 ten times.
    EXPECT_NEAR(ball.velocity().x, 1.1566f, 1e-3f);
}

TEST_F(Bodies, BodyComesToRestOnAStaticFloor) {
    load(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Crate", "position": [0, 3, 0], "rotation": [0, 30, 0], "components": [
            {"type": "BoxCollider"}, {"type": "Rigidbody", "freezeRotation": true}]}]})");
    // The crate's underside starts 2.5 m above the floor's top at y = 0 and lands after about 0.7
    // s. The rest of the three seconds lets it settle, with its centre half its height up, at 0.5.
    step(150);
    const Transform& crate = object("Crate").transform();
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body("Crate").velocity().y, 0.0f, 0.05f);
    EXPECT_NEAR(crate.eulerAngles().y, 30.0f, 0.01f);
}

TEST_F(Bodies, TransformChangedByCodeTeleportsTheBodyAndKeepsItsVelocity) {
    load(kBall);
    Rigidbody& ball = body("Ball");
    ball.setUseGravity(false);
    ball.setVelocity({1, 0, 0});
    step(5);
    // Five steps have carried the ball to x = 0.1. Setting the position replaces that, so one more
    // step at 1 m/s must give 0.02, not 0.12, and not 0 as it would if the teleport cleared the
    // velocity.
    object("Ball").transform().setPosition({0, -1000, 0});
    step();
    const Vec3 p = object("Ball").transform().position();
    EXPECT_NEAR(p.x, 0.02f, 1e-4f);
    EXPECT_NEAR(p.y, -1000.0f, 1e-3f);
    // The transform alone could be right while the physics world still held the old pose, so the
    // queries check both places.
    EXPECT_TRUE(physics().overlapSphere({0, 10, 0}, 2).empty());
    EXPECT_EQ(physics().overlapSphere({0, -1000, 0}, 1).size(), 1u);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicOnesAside) {
    load(R"({"objects": [
        {"name": "Pusher", "position": [-2, 0, 0], "components": [
            {"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]},
        {"name": "Ball", "position": [0, 0, 0], "components": [
            {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "useGravity": false}]}]})");
    // The pusher advances 0.04 m a step, or 2 m/s, and its position is set before the step that
    // should carry the body there. It meets the ball halfway, with its centre at x = -1.
    for (int i = 1; i <= 50; ++i) {
        object("Pusher").transform().setPosition({-2.0f + 0.04f * static_cast<float>(i), 0, 0});
        step();
    }
    EXPECT_NEAR(object("Pusher").transform().position().x, 0.0f, 1e-5f) << "nothing moves a kinematic body";
    // With the pusher at 0 its face is at 0.5, so a ball of radius 0.5 just touching it sits at
    // 1.0. The limit of 0.9 leaves room for slight overlap.
    EXPECT_GT(object("Ball").transform().position().x, 0.9f);
}

TEST_F(Bodies, CenterOfMassDefaultsToTheCollidersAndCanBeSet) {
    load(R"({"objects": [
        {"name": "Player", "position": [5, 0, 0], "rotation": [0, 90, 0], "components": [
            {"type": "CapsuleCollider", "center": [0, 1, 0]},
            {"type": "Rigidbody", "useGravity": false, "angularDrag": 0}]},
        {"name": "Car", "position": [0, 0, 0], "components": [
            {"type": "BoxCollider", "size": [2, 1, 4]}, {"type": "Rigidbody", "centerOfMass": [0, -0.5, 0.2]}]}]})");
    step();
    EXPECT_TRUE(math::approximatelyEqual(body("Player").centerOfMass(), {0, 1, 0}));
    EXPECT_TRUE(math::approximatelyEqual(body("Player").worldCenterOfMass(), {5, 1, 0}));
    EXPECT_TRUE(math::approximatelyEqual(body("Car").centerOfMass(), {0, -0.5f, 0.2f}));

    // Turning the body about an off-centre mass centre still writes the pivot back correctly.
    Rigidbody& player = body("Player");
    // The pivot lies 1 m below the mass centre, so half a turn takes it from y = 0 to y = 2.
    // Angular drag is 0 in the scene because any slowing would cut the turn short.
    player.setAngularVelocity({0, 0, 3.14159265f});
    step(50); // half a turn about Z through (5, 1, 0)
    EXPECT_NEAR(object("Player").transform().position().x, 5.0f, 0.02f);
    EXPECT_NEAR(object("Player").transform().position().y, 2.0f, 0.02f);
}

TEST_F(Bodies, SwitchingTheBodyOffLeavesItsCollidersStatic) {
    load(kBall);
    Rigidbody& ball = body("Ball");
    step(5);
    const Vec3 before = object("Ball").transform().position();
    // Only the Rigidbody is switched off. The collider stays in the world without a body, so it is
    // still found but no longer falls.
    ball.setEnabled(false);
    step(20);
    EXPECT_EQ(object("Ball").transform().position(), before);
    EXPECT_EQ(physics().overlapSphere(before, 0.1f).size(), 1u);
    EXPECT_EQ(physics().overlapSphere(before, 0.1f)[0]->attachedRigidbody(), nullptr);

    ball.setEnabled(true);
    step(5);
    EXPECT_LT(object("Ball").transform().position().y, before.y);
}

TEST_F(Bodies, LayersTheSceneSetApartPassThroughEachOtherButStillShowInQueries) {
    struct Case {
        const char* name;
        int wallLayer;
        const char* rule;
        bool passes;
    };
    for (const Case& c :
         {Case{"the ruled pair", 7, "[[7, 8]]", true},
          Case{"the ruled pair written the other way round", 7, "[[8, 7]]", true},
          Case{"a layer outside the rule", 3, "[[7, 8]]", false}, Case{"no rule", 7, "[]", false}}) {
        SCOPED_TRACE(c.name);
        const std::string doc =
            R"({"settings": {"physics": {"ignoredLayerPairs": )" + std::string(c.rule) +
            R"(}}, "objects": [
            {"name": "Wall", "layer": )" +
            std::to_string(c.wallLayer) +
            R"(, "position": [2, 0, 0], "components": [{"type": "BoxCollider", "size": [0.5, 3, 3]}]},
            {"name": "Walker", "layer": 8, "components": [
                {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
                {"type": "Rigidbody", "useGravity": false, "freezeRotation": true}]}]})";
        load(doc.c_str());
        for (int i = 0; i < 100; ++i) {
            // Set anew before each step because contact with the wall takes the speed away.
            // Unhindered, 100 steps at 2 m/s reach x = 4; a blocked walker of radius 0.4 stops
            // near 1.35, in front of the face at 1.75.
            body("Walker").setVelocity({2, 0, 0});
            step();
        }
        const float x = object("Walker").transform().position().x;
        EXPECT_EQ(x > 3.0f, c.passes) << "walker at x " << x;
        // The rule concerns collisions alone, so the wall must be found in every case, including
        // those where the walker went through it.
        EXPECT_EQ(physics().overlapSphere({2, 0, 0}, 0.1f, LayerMask::of(c.wallLayer)).size(), 1u);
    }
}

} // namespace
} // namespace turf::test
