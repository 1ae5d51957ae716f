#include <gtest/gtest.h>

#include "platform/scenefile/SceneLoadError.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

struct Tunable : public Behaviour {
    int count = 0;
    float speed = 0;
    Vec3 offset{0.0f};
    std::vector<Ref<Transform>> points;
    Ref<Tunable> other;
};

void registerTunable(Registration& r) {
    r.registry.add<Tunable>("Tunable")
        .field("count", &Tunable::count)
        .field("speed", &Tunable::speed)
        .field("offset", &Tunable::offset)
        .field("points", &Tunable::points)
        .field("other", &Tunable::other);
}

TEST(SceneFile, FieldsTransformsAndReferencesAreApplied) {
    test::TestWorld world{{registerTunable}};
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "Hub", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": 8, "tag": "Player",
         "components": [{"type": "Tunable", "count": 4, "speed": 2.5, "offset": [0, 1, 0],
                         "points": ["@p1", "@p2"], "other": "@Hub"}],
         "children": [{"id": "p1", "name": "Point"}, {"id": "p2", "name": "Point", "active": false}]}]})"));
    GameObject* hub = scene.find("Hub");
    auto* t = hub->getComponent<Tunable>();
    EXPECT_EQ(t->count, 4);
    EXPECT_FLOAT_EQ(t->speed, 2.5f);
    ASSERT_EQ(t->points.size(), 2u);
    EXPECT_EQ(t->points[1]->parent(), &hub->transform());
    EXPECT_EQ(t->other.get(), t);
    EXPECT_EQ(hub->layer(), 8);
    EXPECT_TRUE(math::approximatelyEqual(hub->transform().forward(), Vec3(1, 0, 0)));
    EXPECT_FALSE(t->points[1]->gameObject().activeSelf());
}

struct BadCase {
    const char* doc;
    const char* object;
    const char* field;
};

TEST(SceneFile, LoadErrorsNameFileObjectAndField) {
    const BadCase cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "X", "type"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Tunable", "cuont": 1}]}]})", "X",
         "Tunable.cuont"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Tunable", "count": "four"}]}]})", "X",
         "Tunable.count"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Tunable", "other": "@Ghost"}]}]})", "X",
         "Tunable.other"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Tunable", "other": "@Y"}]}, {"name": "Y"}]})",
         "X", "Tunable.other"},
        {R"({"objects": [{"name": "X", "layer": 40}]})", "X", "layer"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "X", "colour"},
    };
    for (const auto& c : cases) {
        test::TestWorld world{{registerTunable}};
        try {
            world.load(nlohmann::json::parse(c.doc), "bad.json");
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.object(), c.object) << c.doc;
            EXPECT_EQ(e.field(), c.field) << c.doc;
        }
    }
}

} // namespace
} // namespace turf
