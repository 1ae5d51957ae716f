/*
 * Loads scene documents and checks either the objects that come out or the SceneLoadError that
 * refuses them. registerTunable ties the members of Tunable to JSON field names, and the tests
 * feed in documents from memory, from a test data folder and from a generated temporary file.
 * Errors are compared by file, object and field, and for files on disk also by a phrase of the
 * message, so rewording a message can break a test. Every case gets its own TestWorld, so a
 * refused load cannot affect the next one.
 */
#include <cstdio>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>

#include "platform/scenefile/Prefab.h"
#include "platform/scenefile/SceneLoadError.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

struct Note {
    std::string text;
};

// Covers the kinds of field a scene can set: numbers, a vector, a layer mask, a list of
// references, a single typed reference, a prefab and a shared asset.
struct Tunable : public Behaviour {
    int count = 0;
    float speed = 0;
    Vec3 offset{0.0f};
    LayerMask mask;
    std::vector<Ref<Transform>> points;
    Ref<Tunable> other;
    Prefab<GameObject> spawn;
    std::shared_ptr<const Note> note;
};

// The names given here are the JSON keys, and they come back in errors behind the type name, as in
// Tunable.count.
void registerTunable(Registration& r) {
    r.registry.add<Tunable>("Tunable")
        .field("count", &Tunable::count)
        .field("speed", &Tunable::speed)
        .field("offset", &Tunable::offset)
        .field("mask", &Tunable::mask)
        .field("points", &Tunable::points)
        .field("other", &Tunable::other)
        .field("spawn", &Tunable::spawn)
        .field("note", &Tunable::note);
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
    // p2 is switched off in the document, and the reference to it must resolve all the same.
    EXPECT_EQ(t->points[1]->parent(), &hub->transform());
    // "@Hub" names an object, but the field is a Ref<Tunable>, so it resolves to the Tunable on
    // that object, here the very component that holds the field.
    EXPECT_EQ(t->other.get(), t);
    EXPECT_EQ(hub->layer(), 8);
    EXPECT_TRUE(math::approximatelyEqual(hub->transform().forward(), Vec3(1, 0, 0)));
    EXPECT_FALSE(t->points[1]->gameObject().activeSelf());
}

// A document and the place its error must name. A fault in a component's field is reported with
// the type in front, such as Tunable.count; a fault in a key of the object itself is the bare key,
// such as layer.
struct BadCase {
    const char* doc;
    const char* object;
    const char* field;
};

TEST(SceneFile, LoadErrorsNameFileObjectAndField) {
    // "@Ghost" names no object, while "@Y" names one that has no Tunable; both are reported
    // against X, which holds the reference, not against the target.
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

struct BadFile {
    const char* name;
    const char* object;
    const char* field;
    const char* mentions;
};

TEST(SceneFile, BadFilesAreRefusedNamingFileObjectAndField) {
    // Empty strings expect the error to name no object or field. name_is_a_number.json has a field
    // but no object, since the faulty value is the name itself. Three depth limits apply
    // separately: 32 levels in a field's value, 64 of children and 256 for the whole document.
    const BadFile cases[] = {
        {"number_overflow.json", "", "", "line 3: at objects[1].position[1]: the number 1e999 is too large"},
        {"name_is_a_number.json", "", "name", "expected a string"},
        {"layer_out_of_range.json", "Hub", "layer", "0-31"},
        {"integer_out_of_range.json", "Hub", "Tunable.count", "-2147483648 to 2147483647"},
        {"float_out_of_range.json", "Hub", "Tunable.speed", "too large"},
        {"mask_out_of_range.json", "Hub", "Tunable.mask", "32 bits"},
        {"deep_field_value.json", "Hub", "Tunable.offset", "deeper than 32 levels"},
        {"deep_children.json", "Level64", "children", "deeper than 64 levels"},
        {"deep_document.json", "", "", "deeper than 256 levels"},
        {"missing_template.json", "Spawner", "Tunable.spawn", "templates/NoSuchTemplate.json: cannot open"},
        {"template_outside_assets.json", "Spawner", "Tunable.spawn", "climbs out"},
        {"asset_outside_assets.json", "Radio", "Tunable.note", "climbs out"},
        {"asset_absolute_path.json", "Radio", "Tunable.note", "absolute path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld world{{registerTunable}};
        // Counts loader calls, which shows that a path leaving the assets folder is refused before
        // the loader is asked to open it.
        int notesOpened = 0;
        world.assets.setLoader<Note>([&notesOpened](const std::string& path) {
            ++notesOpened;
            std::ifstream in(path);
            return std::make_shared<Note>(Note{std::string(std::istreambuf_iterator<char>(in), {})});
        });
        const std::string path = std::string(TURF_SCENE_TEST_DATA) + "/" + c.name;
        try {
            SceneParser(world.registry, world.assets, world.templates).parseFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.object(), c.object) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            // Turns a wrong exception type into a failure with its message and lets the remaining
            // cases run.
            ADD_FAILURE() << "not a scene load error: " << e.what();
        }
        EXPECT_EQ(notesOpened, 0) << "a refused asset name was opened";
    }
}

TEST(SceneFile, NestingFarBeyondTheLimitsIsRefusedWithoutExhaustingTheStack) {
    std::string children = R"({"objects": [)";
    // Each round opens an object and its children array, two JSON levels, so the text goes about
    // 40,000 levels deep.
    for (int i = 0; i < 20'000; ++i) {
        children += R"({"name": "a", "children": [)";
    }
    for (int i = 0; i < 20'000; ++i) {
        children += "]}";
    }
    children += "]}";
    const int valueLevels = 1'000'000;
    const std::string value =
        R"({"settings": {"x": )" + std::string(valueLevels, '[') + std::string(valueLevels, ']') + "}}";
    const std::string path = ::testing::TempDir() + "/deep_scene.json";
    // as_const makes both pointers const std::string*; without it the braced list would have no
    // single element type.
    for (const std::string* text : {&std::as_const(children), &value}) {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the parser opens it.
        std::ofstream(path) << *text;
        test::TestWorld world;
        try {
            SceneParser(world.registry, world.assets, world.templates).parseFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_NE(std::string(e.what()).find("deeper than 256 levels"), std::string::npos) << e.what();
        }
    }
    std::remove(path.c_str());
}

} // namespace
} // namespace turf
