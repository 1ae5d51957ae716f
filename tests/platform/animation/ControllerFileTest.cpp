/*
 * Checks how animator controllers are read from JSON: name hashes, loading through a scene's asset
 * path, errors that name the faulty entry, behaviour fields and transition order. The
 * AnimatorSceneFile tests build a TestWorld on the test data directory, so controller faults reach
 * them as SceneLoadError. The ControllerFile tests go a level lower: a helper assembles small
 * documents, which are either handed to AnimatorController::parse or played in an AnimatedModel.
 * Their fixture registers Tuned in the shared StateBehaviourRegistry first, because documents that
 * name the type "Tuned" depend on that entry.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/ControllerLoadError.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {
namespace {

using nlohmann::json;
using test::hashOf;

TEST(AnimatorHash, IsCrc32OfTheShortNameAndOfTheFullPath) {
    // The CRC-32 check value for the digits 1 to 9. It has the top bit set, so as an int the hash
    // is negative; code that compares hashes must not assume they are positive.
    EXPECT_EQ(Animator::stringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::stringToHash(""), 0);
    EXPECT_EQ(Animator::stringToHash("EnemyIdle"), static_cast<int>(0x7319D820u));
    EXPECT_EQ(Animator::stringToHash("Base Layer.EnemyIdle"), static_cast<int>(0x8E911BCBu));

    // With no defaultState given, the model is in its only state. The full path is the layer name,
    // a dot and the state name, so the two hashes of one state differ.
    test::AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "EnemyIdle", "length": 1, "loop": true}]}]})"));
    const AnimatorStateInfo info = m.animator->currentStateInfo();
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("EnemyIdle"));
    EXPECT_EQ(info.fullPathHash, Animator::stringToHash("Base Layer.EnemyIdle"));
    EXPECT_NE(info.shortNameHash, info.fullPathHash);
    EXPECT_TRUE(info.loop);
}

TEST(AnimatorSceneFile, ControllerComesFromTheAssetsAndTheSystemStepsLiveAnimatorsOnly) {
    // The last argument is the asset root, against which "animation/Stepper.json" in the scene is
    // resolved.
    test::TestWorld world({registerAnimation}, 1, TURF_ANIMATION_TEST_DATA);
    Scene& scene = world.load(json::parse(R"({"objects": [
        {"name": "On", "components": [{"type": "Animator", "controller": "animation/Stepper.json"}]},
        {"name": "Off", "components": [{"type": "Animator", "controller": "animation/Stepper.json",
                                        "enabled": false}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "Animator", "controller": "animation/Stepper.json"}]},
        {"name": "Bare", "components": [{"type": "Animator"}]}]})"));
    auto* on = scene.find("On")->getComponent<Animator>();
    auto* off = scene.find("Off")->getComponent<Animator>();
    auto* hidden = scene.find("Hidden")->getComponent<Animator>();
    ASSERT_NE(on->controller(), nullptr);
    EXPECT_EQ(on->controller(), off->controller()) << "one shared asset";
    EXPECT_EQ(scene.find("Bare")->getComponent<Animator>()->controller(), nullptr);

    auto* system = scene.system<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    // All four count, including the disabled one, the one on an inactive object and the one
    // without a controller. Being counted and being stepped are separate things.
    EXPECT_EQ(system->animatorCount(), 4u);
    // The scene frame alone does not move the animators: if it did, the update after it would
    // bring "On" to 0.5 instead of 0.25.
    world.frame(0.25f);
    system->update(0.25f);
    EXPECT_FLOAT_EQ(on->currentStateInfo().normalisedTime, 0.25f);
    EXPECT_FLOAT_EQ(off->currentStateInfo().normalisedTime, 0.0f);
    EXPECT_FLOAT_EQ(hidden->currentStateInfo().normalisedTime, 0.0f);

    // The roles are swapped with no scene frame in between, so the switches must be seen by the
    // very next update. "On" keeps its 0.25 while the other two go from 0 to 0.25.
    off->setEnabled(true);
    hidden->gameObject().setActive(true);
    on->setEnabled(false);
    system->update(0.25f);
    EXPECT_FLOAT_EQ(on->currentStateInfo().normalisedTime, 0.25f);
    EXPECT_FLOAT_EQ(off->currentStateInfo().normalisedTime, 0.25f);
    EXPECT_FLOAT_EQ(hidden->currentStateInfo().normalisedTime, 0.25f);
    // Switched on again so that the animator destroyed next is one the system was stepping.
    on->setEnabled(true);

    scene.destroy(*scene.find("On"));
    // The count is read only after another frame and update, which must cope with the destroyed
    // animator. Four less one leaves three.
    world.frame(0.25f);
    system->update(0.25f);
    EXPECT_EQ(system->animatorCount(), 3u);
}

TEST(AnimatorSceneFile, BadControllerIsALoadErrorNamingSceneControllerAndEntry) {
    struct Case {
        const char* path;
        const char* file;
        // Text that must occur somewhere in what(), next to the controller's file name.
        const char* mentions;
    };
    // A missing file, a JSON text fault and a controller fault all have to arrive as the same
    // exception type. The paths differ in form: "Base Layer.Idle.length" uses names, while the
    // overflow case expects a text line and array indices.
    for (const Case c :
         {Case{"animation/Broken.json", "Broken.json", "Base Layer.Idle.length"},
          Case{"animation/Missing.json", "Missing.json", "cannot open"},
          Case{"animation/Overflow.json", "Overflow.json", "line 2: at layers[0].states[0].length"},
          Case{"animation/Deep.json", "Deep.json", "deeper than 256 levels"}}) {
        test::TestWorld world({registerAnimation}, 1, TURF_ANIMATION_TEST_DATA);
        // nlohmann turns a brace list of pairs that start with a string into an object, and other
        // lists into arrays. The extra pair of braces around each object is therefore what makes
        // "objects" and "components" one-element arrays.
        const json doc = {
            {"objects",
             {{{"name", "Model"}, {"components", {{{"type", "Animator"}, {"controller", c.path}}}}}}}};
        try {
            world.load(doc, "scene.json");
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const SceneLoadError& e) {
            // file() is the label given to load, not the controller's file, which is found only in
            // the message text.
            EXPECT_EQ(e.file(), "scene.json");
            EXPECT_EQ(e.object(), "Model");
            EXPECT_EQ(e.field(), "Animator.controller");
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
}

// Has one member for each kind of value the registry binds in these tests. The initialisers
// matter: a field left out of the file keeps them.
struct Tuned : public StateBehaviour {
    int count = 0;
    float weight = 0.1f;
    bool flag = false;
    std::string label;
    std::vector<float> steps;
    std::vector<int> states;
};

class ControllerFile : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so in one run "Tuned" is added repeatedly and add must
        // accept a name it already holds. The states member is bound with stateHashes, which lets
        // the file give state names where the member holds ints.
        StateBehaviourRegistry::instance()
            .add<Tuned>("Tuned")
            .field("count", &Tuned::count)
            .field("weight", &Tuned::weight)
            .field("flag", &Tuned::flag)
            .field("label", &Tuned::label)
            .field("steps", &Tuned::steps)
            .stateHashes("states", &Tuned::states);
    }

    // A one-layer controller whose Idle state gets `idleExtra` and whose layer gets `layerExtra`.
    static json controller(const json& idleExtra, const json& layerExtra = json::object()) {
        json idle = {{"name", "Idle"}, {"length", 1}, {"loop", true}};
        // An argument written as {} becomes a null json, not an empty object, and update throws on
        // null. The check lets callers write {} for "nothing extra".
        if (idleExtra.is_object()) {
            // Keys given by the caller replace the defaults, so {"length", 0} overrides the 1, and
            // {"name", "Walk"} makes the state collide with the second one.
            idle.update(idleExtra);
        }
        json layer = {{"name", "Base Layer"}, {"states", {idle, {{"name", "Walk"}, {"length", 0.5}}}}};
        if (layerExtra.is_object()) {
            layer.update(layerExtra);
        }
        // "Go" is the only parameter, so a transition that names any other trigger is a fault.
        return {{"parameters", {{{"name", "Go"}, {"type", "trigger"}}}}, {"layers", {layer}}};
    }
};

TEST_F(ControllerFile, BehaviourFieldsAreReadFromTheFile) {
    json tuned = json::parse(R"({"type": "Tuned", "count": 3, "weight": 0.5, "flag": true, "label": "x",
                                 "steps": [1, 2.5]})");
    // Set apart from the literal because the middle entry is a computed hash. Names and hashes may
    // be mixed in one list.
    tuned["states"] = {"Walk", hashOf("Base Layer.Walk"), "Idle"};
    // json::array makes the one-element list explicit; a bare {tuned} could be taken for tuned
    // itself.
    test::AnimatedModel m(controller({{"behaviours", json::array({tuned})}}));
    const auto* t = m.animator->getBehaviour<Tuned>(hashOf("Idle"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count, 3);
    EXPECT_FLOAT_EQ(t->weight, 0.5f);
    EXPECT_TRUE(t->flag);
    EXPECT_EQ(t->label, "x");
    EXPECT_EQ(t->steps, (std::vector<float>{1, 2.5f}));
    // A name becomes its short hash, a number is kept as it is, and the order is that of the file.
    EXPECT_EQ(t->states, (std::vector<int>{hashOf("Walk"), hashOf("Base Layer.Walk"), hashOf("Idle")}));
    EXPECT_EQ(m.animator->getBehaviour<Tuned>(hashOf("Walk")), nullptr);

    test::AnimatedModel defaults(controller(json::parse(R"({"behaviours": [{"type": "Tuned"}]})")));
    EXPECT_FLOAT_EQ(defaults.animator->getBehaviour<Tuned>(hashOf("Idle"))->weight, 0.1f);
}

TEST_F(ControllerFile, FaultsNameTheEntry) {
    struct Case {
        json doc;
        // The path expected from entry(): names for layers, states and bones, indices for entries
        // such as events, keys, transitions and behaviours.
        const char* entry;
    };
    // Most documents have a single fault, so the reported entry is unambiguous. The numeric cases
    // sit just past a limit: 2147483648 is one more than the largest int, and 1e39 fits a double
    // but not a float. Two pose keys both at 0.5 blame the second, so key times must rise
    // strictly. A transition with neither trigger nor exitTime is blamed as a whole, as no single
    // field is wrong.
    const Case cases[] = {
        {json::parse(R"({"layers": []})"), "layers"},
        {json::parse(R"({"layers": [{"name": "Base Layer", "states": []}]})"), "Base Layer.states"},
        {json::parse(R"({"layerz": []})"), "layerz"},
        {json::parse(R"({"parameters": [{"name": "Speed", "type": "float"}], "layers": []})"),
         "parameters[0].type"},
        {controller({{"length", 0}}), "Base Layer.Idle.length"},
        {controller({{"loop", "yes"}}), "Base Layer.Idle.loop"},
        {controller({{"sped", 1}}), "Base Layer.Idle.sped"},
        {controller({{"name", "Walk"}}), "Base Layer.Walk"},
        {controller({{"name", "Any"}}), "Base Layer.Any"},
        {controller(json::parse(R"({"events": [{"time": 1.5, "call": "Hit"}]})")),
         "Base Layer.Idle.events[0].time"},
        {controller(json::parse(R"({"events": [{"time": 0.5}]})")), "Base Layer.Idle.events[0].call"},
        {controller(json::parse(R"({"pose": {"ArmL": [{"time": 0.5}, {"time": 0.5}]}})")),
         "Base Layer.Idle.pose.ArmL[1].time"},
        {controller(json::parse(R"({"pose": {"ArmL": [{"time": 0, "rotation": [0, 1]}]}})")),
         "Base Layer.Idle.pose.ArmL[0].rotation"},
        {controller({}, {{"defaultState", "Run"}}), "Base Layer.defaultState"},
        {controller({}, json::parse(R"({"transitions": [{"from": "Idle", "to": "Run", "trigger": "Go"}]})")),
         "Base Layer.transitions[0].to"},
        {controller({}, json::parse(R"({"transitions": [{"from": "Idle", "to": "Walk"}]})")),
         "Base Layer.transitions[0]"},
        {controller({},
                    json::parse(R"({"transitions": [{"from": "Any", "to": "Walk", "trigger": "Stop"}]})")),
         "Base Layer.transitions[0].trigger"},
        {controller({}, json::parse(R"({"transitions": [{"from": "Idle", "to": "Walk", "exitTime": 1,
                                                         "duration": -1}]})")),
         "Base Layer.transitions[0].duration"},
        {controller(json::parse(R"({"behaviours": [{"type": "Missing"}]})")),
         "Base Layer.Idle.behaviours[0].type"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "cuont": 1}]})")),
         "Base Layer.Idle.behaviours[0].cuont"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "count": 1.5}]})")),
         "Base Layer.Idle.behaviours[0].count"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "count": 2147483648}]})")),
         "Base Layer.Idle.behaviours[0].count"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "weight": 1e39}]})")),
         "Base Layer.Idle.behaviours[0].weight"},
        {controller({{"speed", 1e39}}), "Base Layer.Idle.speed"},
        {controller(json::parse(R"({"pose": {"ArmL": [{"time": 0, "rotation": [0, 1e39, 0]}]}})")),
         "Base Layer.Idle.pose.ArmL[0].rotation"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "states": ["Walk", "Run"]}]})")),
         "Base Layer.Idle.behaviours[0].states[1]"},
        {controller(json::parse(R"({"behaviours": [{"type": "Tuned", "states": [12345]}]})")),
         "Base Layer.Idle.behaviours[0].states[0]"},
    };
    for (const Case& c : cases) {
        try {
            // The document is already in memory; "bad.json" is only the label that file() must
            // give back.
            AnimatorController::parse(c.doc, "bad.json");
            ADD_FAILURE() << "no error for " << c.doc.dump();
        } catch (const ControllerLoadError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.entry(), c.entry) << e.what();
        }
    }
}

TEST_F(ControllerFile, TransitionsFromAnyAreTriedFirst) {
    auto c = AnimatorController::parse(
        controller({}, json::parse(R"({"transitions": [{"from": "Idle", "to": "Walk", "trigger": "Go"},
                                                        {"from": "Any", "to": "Idle", "trigger": "Go"}]})")),
        "t.json");
    // The file lists the Idle transition first, but parse moves the one from Any ahead of it. So
    // t[0] is the Any transition, and t[1] leads to state index 1, which is Walk (Idle is 0).
    const auto& t = c->layers()[0].transitions;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].from, AnimatorTransition::kAnyState);
    EXPECT_EQ(t[1].to, 1);
}

} // namespace
} // namespace turf
