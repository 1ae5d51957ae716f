/*
 * Checks how physics data is read from scene files and what happens when it is wrong or when a
 * scene has no physics. Good values must arrive in the PhysicsWorld and the components, and bad
 * ones must stop the load with a SceneLoadError that names the file and the field. The last test
 * builds a scene by hand without a PhysicsWorld and shows that a collider there belongs to no
 * world.
 */
#include "PhysicsFixture.h"
#include "platform/base/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf::test {
namespace {

class PhysicsSceneFiles : public PhysicsFixture {};

TEST_F(PhysicsSceneFiles, SettingsAndFieldsComeFromTheSceneFile) {
    load(R"({"settings": {"physics": {"gravity": [0, -2, 0], "queriesHitTriggers": false}},
             "objects": [{"name": "Body", "components": [
                 {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 2, "center": [0, 0.9, 0]},
                 {"type": "Rigidbody", "mass": 70, "drag": 0.5, "freezeRotation": true, "isKinematic": true}]}]})");
    EXPECT_TRUE(math::approximatelyEqual(physics().gravity(), {0, -2, 0}));
    EXPECT_FALSE(physics().queriesHitTriggers());
    const auto& capsule = *object("Body").getComponent<CapsuleCollider>();
    EXPECT_EQ(capsule.direction(), 2);
    EXPECT_FLOAT_EQ(capsule.height(), 1.8f);
    EXPECT_TRUE(math::approximatelyEqual(capsule.center(), {0, 0.9f, 0}));
    const auto& body = *object("Body").getComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.mass(), 70.0f);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_TRUE(body.freezeRotation());
}

// Each document holds one mistake, so the reported field can only come from that. World settings
// are named by their path from the top of the file, component fields by component type and field
// name.
TEST_F(PhysicsSceneFiles, BadValuesAreLoadErrorsNamingFileAndField) {
    struct Bad {
        const char* doc;
        const char* field;
    };
    // Unknown keys count as errors, which catches misspellings. Some values are refused for their
    // range: -1e39 is a valid JSON number but too large for a float, and layer 32 is past the last
    // layer, 31. A friction curve with missing keys is reported as a whole, one with a wrong value
    // by the inner key.
    const Bad cases[] = {
        {R"({"settings": {"physics": {"gravityy": [0, -9, 0]}}, "objects": []})",
         "settings.physics.gravityy"},
        {R"({"settings": {"physics": {"gravity": [0, -9]}}, "objects": []})", "settings.physics.gravity"},
        {R"({"settings": {"physics": {"gravity": [0, -1e39, 0]}}, "objects": []})",
         "settings.physics.gravity"},
        {R"({"settings": {"physics": {"queriesHitTriggers": 1}}, "objects": []})",
         "settings.physics.queriesHitTriggers"},
        {R"({"settings": {"physics": []}, "objects": []})", "settings.physics"},
        {R"({"settings": {"physics": {"ignoredLayerPairs": [[7, 32]]}}, "objects": []})",
         "settings.physics.ignoredLayerPairs"},
        {R"({"settings": {"physics": {"ignoredLayerPairs": [7, 8]}}, "objects": []})",
         "settings.physics.ignoredLayerPairs"},
        {R"({"objects": [{"name": "X", "components": [{"type": "CapsuleCollider", "direction": 3}]}]})",
         "CapsuleCollider.direction"},
        {R"({"objects": [{"name": "X", "components": [{"type": "SphereCollider", "radius": -1}]}]})",
         "SphereCollider.radius"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Rigidbody", "mass": 0}]}]})",
         "Rigidbody.mass"},
        {R"({"objects": [{"name": "X", "components": [{"type": "BoxCollider", "sise": [1, 1, 1]}]}]})",
         "BoxCollider.sise"},
        {R"({"objects": [{"name": "X", "components": [{"type": "WheelCollider",
             "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5}}]}]})",
         "WheelCollider.sidewaysFriction"},
        {R"({"objects": [{"name": "X", "components": [{"type": "WheelCollider", "forwardFriction":
             {"extremumSlip": 0.2, "extremumValue": "1", "asymptoteSlip": 0.5, "asymptoteValue": 1, "stiffness": 1}}]}]})",
         "WheelCollider.forwardFriction.extremumValue"},
    };
    for (const Bad& c : cases) {
        try {
            // The text is parsed here and the file name is passed only for the error to repeat.
            // Malformed JSON would throw a different exception, which the handler below does not
            // catch.
            world.load(nlohmann::json::parse(c.doc), "bad.json");
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "bad.json") << c.doc;
            EXPECT_EQ(e.field(), c.field) << c.doc;
        }
    }
}

TEST(PhysicsWorldLookup, ComponentsOfASceneWithoutPhysicsStayOutOfAnyWorld) {
    TestWorld bare{{registerPhysics}};
    Scene scene(bare.runtime, "Bare");
    GameObject& o = scene.createObject("Lonely");
    // Muted for this one call and switched back on at once, so that later messages are not lost.
    log::setMuted(true);
    auto& capsule = o.addComponent<CapsuleCollider>();
    log::setMuted(false);
    EXPECT_FALSE(capsule.isInWorld());
    // The two lookups differ when there is no world: find() returns null for callers that can do
    // without one, of() throws for those that need it.
    EXPECT_EQ(PhysicsWorld::find(scene), nullptr);
    EXPECT_THROW(PhysicsWorld::of(capsule), std::logic_error);
}

} // namespace
} // namespace turf::test
