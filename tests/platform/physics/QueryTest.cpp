/*
 * Checks what overlap and ray queries report, and when changes to the scene become visible to
 * them. Most tests load a scene, query around known coordinates and compare the names of the
 * objects hit, in order where several are expected. Changes to a transform or layer are followed
 * by step() before the next query, while changes to a collider's own shape are queried at once.
 * The last test leaves the fixture's scene behind and queries the physics world of a second one.
 */
#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace turf::test {
namespace {

using Names = std::vector<std::string>;

class Queries : public PhysicsFixture {};

TEST_F(Queries, OverlapsListCollidersInCreationOrderFilteredByLayer) {
    Scene& scene = load(R"({"objects": [
        {"name": "Far", "position": [50, 0, 0], "layer": 8, "components": [{"type": "SphereCollider"}]},
        {"name": "First", "position": [2, 0, 0], "layer": 8, "components": [{"type": "SphereCollider"}]},
        {"name": "Second", "position": [0, 0, 0], "layer": 9, "components": [{"type": "BoxCollider"}]},
        {"name": "Third", "position": [-1, 0, 0], "layer": 8, "components": [{"type": "CapsuleCollider"}]},
        {"name": "Off", "components": [{"type": "SphereCollider", "enabled": false}]},
        {"name": "Asleep", "active": false, "components": [{"type": "SphereCollider"}]}]})");
    // Built in code after loading, this object must be found without a step in between, and last
    // in the list because it was created last.
    GameObject& late = scene.createObject("Late");
    late.setLayer(9);
    late.addComponent<SphereCollider>();

    // Second sits at the very centre of the probe yet follows First, so the order is that of
    // creation and not of distance. Off and Asleep also lie at the origin and would show up here
    // if disabled colliders or inactive objects took part.
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 2)), (Names{"First", "Second", "Third", "Late"}));
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 2, LayerMask::of(8))), (Names{"First", "Third"}));
    // A mask may join several layers; layer 3 holds nothing here and must not disturb the result.
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 2, LayerMask{(1u << 9) | (1u << 3)})),
              (Names{"Second", "Late"}));
    // First is centred at x = 2, beyond the box's half extent of 1.6, so it counts because its
    // surface reaches in.
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, Vec3(1.6f), math::identity(), LayerMask::of(8))),
              (Names{"First", "Third"}));
    // An empty mask matches no layer, even with colliders well within the radius.
    EXPECT_TRUE(physics().overlapSphere({0, 0, 0}, 2, LayerMask{0}).empty());
    EXPECT_TRUE(physics().overlapSphere({20, 0, 0}, 2).empty());

    scene.destroy(object("Second"));
    scene.flushDestroyed();
    // No step runs after the flush, so the collider must leave the world together with its object.
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 2, LayerMask::of(9))), (Names{"Late"}));
}

// The sphere query skips Bullet's exact test for boxes wholly inside or out of reach, so
// "Corner" (a ball whose box reaches into the probe while the ball itself does not) and
// the order of the first hit are what could go wrong.
TEST_F(Queries, TheFirstOverlapIsTheFirstOfTheListAndOnlyWhatReallyTouches) {
    // Corner's centre is √(1.6² + 1.6²) = 2.263 from the origin, so the ball begins at 1.263. Its
    // bounding box begins at x = y = 0.6, only 0.849 away. Ahead begins at 2.5. The radii below
    // are chosen around these distances.
    load(R"({"objects": [
        {"name": "Corner", "position": [1.6, 1.6, 0], "layer": 9, "components": [{"type": "SphereCollider", "radius": 1}]},
        {"name": "Ahead", "position": [0, 0, 3], "components": [{"type": "SphereCollider", "radius": 0.5}]}]})");
    struct Case {
        float radius;
        LayerMask mask;
        Names touched;
    };
    // At radius 4 the exact test can be skipped for both, as the farthest box corners are 3.81 and
    // 3.57 away. The mask must still be applied then, which the last case checks by leaving out
    // Corner, the first in the list.
    const std::vector<Case> cases = {
        {1.0f, LayerMask::everything(), {}},         // Corner's box is in reach, the ball is not
        {1.3f, LayerMask::everything(), {"Corner"}}, // the ball is, its box is not inside
        {2.4f, LayerMask::everything(), {"Corner"}}, // Ahead's box is in reach, the ball is not
        {2.6f, LayerMask::everything(), {"Corner", "Ahead"}},
        {4.0f, LayerMask::everything(), {"Corner", "Ahead"}}, // both boxes wholly inside
        {4.0f, LayerMask::of(0), {"Ahead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, c.radius, c.mask)), c.touched);
        // Asked with the same arguments as the list, so the two queries must agree on the first
        // collider, or on there being none.
        Collider* first = physics().firstOverlapSphere({0, 0, 0}, c.radius, c.mask);
        EXPECT_EQ(first != nullptr ? first->gameObject().name() : "",
                  c.touched.empty() ? "" : c.touched.front());
    }
}

TEST_F(Queries, OrientedBoxContainsAPointOnlyWhenTurnedOntoIt) {
    load(R"({"objects": [
        {"name": "Point", "position": [1.2, 0, 1.2], "components": [{"type": "SphereCollider", "radius": 0.05}]}]})");
    // The point is 1.70 from the origin on the diagonal between +X and +Z. That is within the half
    // length of 2, but far outside the half thickness of 0.2 unless the long axis lies on that
    // diagonal.
    const Vec3 half{2.0f, 0.5f, 0.2f}; // a long, thin box along its local X
    const Quat onto = math::angleAxis(-45.0f, math::kUp);
    const Quat away = math::angleAxis(45.0f, math::kUp);
    // Guards the sign of the angle: if -45 degrees turned the other way, onto and away would swap
    // roles and the expectations below would be wrong.
    ASSERT_TRUE(math::approximatelyEqual(onto * math::kRight, glm::normalize(Vec3(1, 0, 1))));

    EXPECT_TRUE(physics().overlapBox({0, 0, 0}, half, math::identity()).empty());
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, half, onto)), (Names{"Point"}));
    EXPECT_TRUE(physics().overlapBox({0, 0, 0}, half, away).empty());
}

// A wall across +Z with its near face at z = 4.5, and a second one on layer 9 at z = 2.
constexpr const char* kWalls = R"({"objects": [
    {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [10, 10, 1]}]},
    {"name": "Glass", "position": [0, 0, 2], "layer": 9, "components": [{"type": "BoxCollider", "size": [10, 10, 0.2]}]}]})";

TEST_F(Queries, RayStopsAtTheNearestColliderWithinReach) {
    load(kWalls);
    const LayerMask walls = LayerMask::of(0);

    // The direction has length 2 on purpose. Distance and reach are in metres whatever that length
    // is; counted in direction lengths, the hit would be at 2.25. The mask lets the ray pass the
    // glass in front.
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 2}, 10, walls);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_TRUE(math::approximatelyEqual(hit->normal, {0, 0, -1}));

    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 4.4f, walls).has_value()) << "wall beyond reach";
    // With the default mask the glass counts too, and its near face at z = 1.9 comes before the
    // wall.
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 10)->collider->gameObject().name(), "Glass");
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, -1}, 10).has_value());
    // A direction of zero length, like a reach of zero on the next line, gives no hit rather than
    // an error.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}, 10).has_value());
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 0).has_value());
    // Starting inside the glass, the ray only meets the wall.
    EXPECT_EQ(physics().raycast({0, 0, 2}, {0, 0, 1}, 10)->collider->gameObject().name(), "Wall");
}

TEST_F(Queries, StaticColliderMovedByCodeIsFoundAtItsNewPlaceAfterTheNextStep) {
    load(kWalls);
    object("Wall").transform().setPosition({0, 0, 8});
    step();
    // The near face is now at 8 - 0.5 = 7.5. The mask keeps the glass from answering first.
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 20, LayerMask::of(0));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

TEST_F(Queries, CollidersAreFoundUnderTheLayerAndPlaceTheyHaveAfterTheNextStep) {
    load(R"({"settings": {"physics": {"gravity": [0, -10, 0]}}, "objects": [
        {"name": "Post", "layer": 3, "components": [{"type": "SphereCollider", "radius": 0.5}]},
        {"name": "Ball", "position": [10, 0, 0], "layer": 7,
         "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}]}]})");
    ASSERT_EQ(names(physics().overlapSphere({0, 0, 0}, 1, LayerMask::of(3))), (Names{"Post"}));
    // The layer changes after the collider has already been found under layer 3, so the world has
    // to refile it: found under 5 and no longer under 3.
    object("Post").setLayer(5);
    step(50); // a second: the ball falls five metres, the last step 0.2 m
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1, LayerMask::of(5))), (Names{"Post"}));
    EXPECT_TRUE(physics().overlapSphere({0, 0, 0}, 1, LayerMask::of(3)).empty());
    const float fallen = object("Ball").transform().position().y;
    // Ten m/s² over 50 steps makes 5.1 m. The probes below only mean something once the ball is
    // well clear of its starting place.
    ASSERT_LT(fallen, -4.0f);
    // Just inside its bottom, where it was not a step ago.
    EXPECT_EQ(names(physics().overlapSphere({10, fallen - 0.45f, 0}, 0.01f, LayerMask::of(7))),
              (Names{"Ball"}));
    EXPECT_TRUE(physics().overlapSphere({10, 0, 0}, 0.6f, LayerMask::of(7)).empty());
    EXPECT_TRUE(physics().raycast({10, 5, 0}, {0, -1, 0}, 20, LayerMask::of(7)).has_value());
}

TEST_F(Queries, CollidersFollowTheLossyScaleOfTheirParents) {
    load(R"({"objects": [
        {"name": "Parent", "scale": [1, 1, 3], "children": [
            {"name": "Box", "position": [0, 0, 2], "scale": [2, 1, 1],
             "components": [{"type": "BoxCollider", "center": [0, 0, 1]}]}]}]})");
    // World: centre at z = 3 · (2 + 1) = 9, depth 3, so faces at 7.5 and 10.5; width 2.
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit.has_value());
    // The collider's own centre offset is scaled as well. Left unscaled, the box would be centred
    // at 3 · 2 + 1 = 7 and be hit at 5.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    // The width of 2 puts the sides at x = -1 and 1, so a ray at 1.1 passes by and one at 0.9
    // hits.
    EXPECT_FALSE(physics().raycast({1.1f, 0, 0}, {0, 0, 1}, 20).has_value());
    EXPECT_TRUE(physics().raycast({0.9f, 0, 0}, {0, 0, 1}, 20).has_value());
}

TEST_F(Queries, QueriesSeeTriggersOnlyWhenTheWorldSaysSo) {
    for (bool hitTriggers : {true, false}) {
        nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
            {"name": "Zone", "position": [0, 0, 5], "components": [
                {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}]}]})");
        // The document has no settings yet; indexing a missing key creates the nested objects on
        // the way.
        doc["settings"]["physics"]["queriesHitTriggers"] = hitTriggers;
        world.load(doc);
        EXPECT_EQ(physics().overlapSphere({0, 0, 5}, 1).size(), hitTriggers ? 1u : 0u);
        EXPECT_EQ(physics().overlapBox({0, 0, 5}, Vec3(1), math::identity()).size(), hitTriggers ? 1u : 0u);
        EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 10).has_value(), hitTriggers);
    }
}

TEST_F(Queries, CollidersOfOneBodyAreFoundOneByOne) {
    load(R"({"objects": [
        {"name": "Body", "components": [{"type": "Rigidbody", "isKinematic": true},
                                        {"type": "SphereCollider", "radius": 0.5}],
         "children": [{"name": "Arm", "position": [3, 0, 0], "layer": 9,
                       "components": [{"type": "BoxCollider"}]}]}]})");
    // Body and Arm belong to one rigid body, but a hit names the collider touched. The layer
    // tested is that of the collider's own object, so the body's layer 0 does not find Arm.
    EXPECT_EQ(names(physics().overlapSphere({3, 0, 0}, 0.2f)), (Names{"Arm"}));
    EXPECT_TRUE(physics().overlapSphere({3, 0, 0}, 0.2f, LayerMask::of(0)).empty());
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 4)), (Names{"Body", "Arm"}));

    auto hit = physics().raycast({3, 0, -5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Arm");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // Arm has no Rigidbody of its own; its collider reports the one on its parent.
    EXPECT_EQ(hit->collider->attachedRigidbody(), object("Body").getComponent<Rigidbody>());

    // Moving the body moves both.
    object("Body").transform().setPosition({0, 0, 10});
    step();
    EXPECT_EQ(names(physics().overlapSphere({3, 0, 10}, 0.2f)), (Names{"Arm"}));
    EXPECT_TRUE(physics().overlapSphere({3, 0, 0}, 0.2f).empty());
}

TEST_F(Queries, CollidersChangedAtRunTimeAreRebuilt) {
    load(R"({"objects": [
        {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]},
        {"name": "Body", "position": [5, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true}],
         "children": [{"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.5}]}]}]})");
    // The wall must lie in the ray's path within 20 m, since the distance is read without checking
    // for a hit.
    auto distanceToWall = [&] {
        return physics().raycast({0, 0, 0}, {0, 0, 1}, 20, LayerMask::of(0))->distance;
    };
    ASSERT_NEAR(distanceToWall(), 4.5f, 1e-3f);

    object("Wall").getComponent<BoxCollider>()->setSize({1, 1, 3});
    // A depth of 3 puts the near face at 5 - 1.5 = 3.5, with no step needed after setSize. The
    // scale set next doubles the depth to 6, giving 2.0, and is queried after a step.
    EXPECT_NEAR(distanceToWall(), 3.5f, 1e-3f);
    object("Wall").transform().setLocalScale({1, 1, 2});
    step();
    EXPECT_NEAR(distanceToWall(), 2.0f, 1e-3f);

    auto* ball = object("Ball").getComponent<SphereCollider>();
    EXPECT_TRUE(physics().overlapSphere({5, 0, 1.5f}, 0.1f).empty());
    // The probe at z = 1.5 lies outside radius 0.5 and inside radius 2, so it tells the old shape
    // from the new one.
    ball->setRadius(2);
    EXPECT_EQ(names(physics().overlapSphere({5, 0, 1.5f}, 0.1f)), (Names{"Ball"}));
    // Becoming a trigger hides the ball only because the world is also told to leave triggers out
    // of queries.
    ball->setIsTrigger(true);
    physics().setQueriesHitTriggers(false);
    EXPECT_TRUE(physics().overlapSphere({5, 0, 1.5f}, 0.1f).empty());
}

TEST_F(Queries, ObjectsCarriedIntoTheNextSceneJoinItsWorld) {
    load(
        R"({"objects": [{"name": "Keeper", "position": [3, 0, 0], "components": [{"type": "SphereCollider"}]}]})");
    object("Keeper").setSurvivesSceneLoad(true);
    Scene next(world.runtime, "Next");
    auto& nextPhysics = next.addSystem<PhysicsWorld>();
    std::vector<GameObject*> carried;
    // Ownership passes from the old scene to the next. The raw pointer is taken before the move
    // empties the owner, and stays valid because the object itself does not move in memory.
    for (auto& survivor : world.scene->releaseSurvivors()) {
        carried.push_back(survivor.get());
        next.adopt(std::move(survivor));
    }
    // The old scene and its physics world go before the keeper joins the new one, so nothing it
    // uses afterwards may depend on them. The fixture's object() and physics() read world.scene
    // and cannot be used from here on.
    world.scene.reset();
    ASSERT_EQ(carried.size(), 1u);
    nextPhysics.adopt(*carried[0]);
    EXPECT_EQ(names(nextPhysics.overlapSphere({3, 0, 0}, 0.1f)), (Names{"Keeper"}));
}

} // namespace
} // namespace turf::test
