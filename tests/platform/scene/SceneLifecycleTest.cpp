/*
 * Checks when a scene calls its components' handlers, and what references, deferred calls,
 * injected fields and world positions hold at each point. Most tests let Probe components write a
 * line per handler into one shared journal, run frames or switch objects, and compare the journal
 * with an exact list, so both the order and the absence of calls count. The SceneLifecycle fixture
 * and the one derived from it load scenes from JSON, while RunningComponents starts from an empty
 * scene and builds objects in code. The journal outlives each test, so fixtures clear it in SetUp,
 * and tests clear it again before the part they measure.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/di/DiContainer.h"
#include "platform/scenefile/ComponentRef.h"
#include "platform/scenefile/SceneLoadError.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// The static lives for the whole process, unlike the fixtures' worlds, which are new for each
// test.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Behaviour {
public:
    std::string label;
    Ref<Probe> peer;
    // The peer is noted at creation, so the line tells whether the reference was already filled in
    // when onCreate ran.
    void onCreate() override { journal().push_back("create " + label + (peer ? " sees peer" : "")); }
    void onStart() override { journal().push_back("start " + label); }
    void onUpdate() override { journal().push_back("update " + label); }
    void onEnable() override { journal().push_back("enable " + label); }
    void onDisable() override { journal().push_back("disable " + label); }
    void onDestroy() override { journal().push_back("destroy " + label); }
    void onApplicationPause(bool paused) override {
        journal().push_back((paused ? "pause " : "resume ") + label);
    }
    void onApplicationQuit() override { journal().push_back("quit " + label); }
};

// Keeps its object's first child and discards the others when created, as a character
// keeps one of its bodies.
class KeepFirstChild : public Behaviour {
public:
    void onCreate() override {
        const auto& children = transform().children();
        // Starting at 1 keeps child 0; an object with one child or none discards nothing.
        for (std::size_t i = 1; i < children.size(); ++i) {
            scene().discard(children[i]->gameObject());
        }
    }
};

// Overrides no handler, so it never writes to the journal. Tests use it as a silent neighbour of a
// Probe, as a target for injection and as the owner of deferred calls.
class Counter : public Behaviour {
public:
    int fired = 0;
};

// The field names are the JSON keys the scenes use. Components added only from code, such as
// KeepFirstChild, work without being registered.
void registerProbe(Registration& r) {
    r.registry.add<Probe>("Probe").field("label", &Probe::label).field("peer", &Probe::peer);
    r.registry.add<Counter>("Counter");
}

// A refers to B, which comes later in the list, so the reference can only be filled once B's
// components exist.
nlohmann::json twoProbes() {
    return nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a", "peer": "@B"}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
}

class SceneLifecycle : public ::testing::Test {
protected:
    // Lines left by an earlier test would otherwise stand in front of this test's own.
    void SetUp() override { journal().clear(); }
    test::TestWorld world{{registerProbe}};
};

TEST_F(SceneLifecycle, EveryCreationStepRunsBeforeAnyStartAndStartsBeforeTheFirstFrame) {
    world.load(twoProbes());
    world.frame();
    // Creation and enabling go component by component, so a is enabled before b is created.
    // Starting is a separate round over all of them, and the updates follow it.
    const std::vector<std::string> expected = {"create a sees peer", "enable a", "create b",
                                               "enable b",           "start a",  "start b",
                                               "update a",           "update b"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(SceneLifecycle, ObjectsCreatedAtRunTimeAreCreatedAtOnceAndStartedBeforeTheirFirstFrame) {
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
    world.frame();
    GameObject& o = scene.createObject("late");
    auto& p = o.addComponent<Probe>();
    // addComponent runs create and enable before it returns, while the label is still empty, hence
    // the bare trailing spaces. Start waits for the next frame and so sees the label set below.
    EXPECT_EQ(journal(), (std::vector<std::string>{"create ", "enable "}));
    p.label = "late";
    world.frame();
    EXPECT_EQ(journal().back(), "update late");
    EXPECT_EQ(journal()[journal().size() - 2], "start late");
}

TEST_F(SceneLifecycle, RefsReadEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    Scene& scene = world.load(twoProbes());
    world.frame();
    Ref<Probe> b = scene.find("B")->getComponent<Probe>();
    Ref<GameObject> bObject = scene.find("B");
    scene.destroy(*scene.find("B"));
    EXPECT_TRUE(b) << "destruction waits for the end of the frame";
    world.frame();
    EXPECT_FALSE(b);
    EXPECT_FALSE(bObject);
    EXPECT_TRUE(b.isDangling());
    // The peer was filled in by the loader, and it empties just like the references taken by hand
    // above.
    EXPECT_FALSE(scene.find("A")->getComponent<Probe>()->peer);
}

TEST_F(SceneLifecycle, PartsDiscardedByTheirOwnCreationGoBeforeItEndsAndOthersAtTheEndOfTheFrame) {
    Scene& scene = world.load(twoProbes());
    world.frame();
    journal().clear();
    // Inside a batch the creation handlers wait for endCreationBatch. Root's KeepFirstChild is
    // added before there are any children, so without the batch its onCreate would find nothing to
    // discard.
    scene.beginCreationBatch();
    GameObject& root = scene.createObject("Root");
    root.addComponent<KeepFirstChild>();
    GameObject& kept = scene.createObject("Kept", &root.transform());
    kept.addComponent<Probe>().label = "kept";
    Ref<GameObject> spare = &scene.createObject("Spare", &root.transform());
    Ref<Probe> spareProbe = &spare->addComponent<Probe>();
    // Labels can be set after addComponent here and still show in the create lines, because
    // creation has not run yet.
    spareProbe->label = "spare";
    scene.createObject("SpareChild", &spare->transform()).addComponent<Probe>().label = "spare child";
    scene.endCreationBatch();

    // No frame has run since the discard: Spare, its probe and its child went while
    // endCreationBatch was still working, before their own creation handlers were due.
    EXPECT_FALSE(spare);
    EXPECT_FALSE(spareProbe);
    EXPECT_EQ(scene.find("SpareChild"), nullptr);
    EXPECT_EQ(root.transform().childCount(), 1u);
    EXPECT_EQ(journal(), (std::vector<std::string>{"create kept", "enable kept"})) << "never created";
    EXPECT_EQ(scene.findObjectsOfType<Probe>(true).size(), 3u) << "a, b and kept stay listed";

    // Outside its creation an object stays readable until the end of the frame, and so
    // does an older one discarded while a later batch is created.
    Ref<GameObject> a = scene.find("A");
    scene.discard(kept);
    scene.beginCreationBatch();
    scene.createObject("Later").addComponent<KeepFirstChild>();
    // A was created long before this batch, so an open batch does not hasten its end. What matters
    // is whether the discarded object itself is still being created.
    scene.discard(*a);
    scene.endCreationBatch();
    EXPECT_TRUE(a);
    EXPECT_NE(scene.find("Kept"), nullptr);
    world.frame();
    EXPECT_FALSE(a);
    EXPECT_EQ(scene.find("Kept"), nullptr);
    // Only b is left: a and kept went at the end of that frame.
    EXPECT_EQ(scene.findObjectsOfType<Probe>(true).size(), 1u);
    EXPECT_NE(scene.find("Later"), nullptr);
}

TEST_F(SceneLifecycle, DeactivatingAParentDisablesItsChildrenAndStopsTheirFrames) {
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "Root", "children": [{"name": "Kid", "components": [{"type": "Probe", "label": "kid"}]}]}]})"));
    world.frame();
    journal().clear();
    scene.find("Root")->setActive(false);
    world.frame();
    // The frame adds no update line, so the handler for the switch is the only trace.
    EXPECT_EQ(journal(), (std::vector<std::string>{"disable kid"}));
    scene.find("Root")->setActive(true);
    // Enable is called inside setActive, with no frame needed.
    EXPECT_EQ(journal().back(), "enable kid");
}

TEST_F(SceneLifecycle, PauseAndQuitReachEveryRunningListenerAndNoOther) {
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}, {"type": "Counter"}]},
        {"name": "B", "components": [{"type": "Counter"}, {"type": "Probe", "label": "b"}]},
        {"name": "C", "components": [{"type": "Probe", "label": "c"}]}]})"));
    world.frame();
    // Switching C off writes a disable line, which is why the journal is cleared after this and
    // not before.
    scene.find("C")->setActive(false);
    journal().clear();
    scene.broadcastApplicationPause(true);
    scene.broadcastApplicationPause(false);
    scene.broadcastApplicationQuit();
    // Each broadcast goes through all running listeners in scene order before the next one begins.
    // The Counter stands after the Probe on A and before it on B, and disturbs neither.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"pause a", "pause b", "resume a", "resume b", "quit a", "quit b"}));
}

TEST_F(SceneLifecycle, UnloadingASceneDestroysEverythingAndEmptiesHandles) {
    Scene& scene = world.load(twoProbes());
    world.frame();
    Ref<Probe> a = scene.find("A")->getComponent<Probe>();
    journal().clear();
    // This ends the scene's life, so the scene reference above must not be used from here on.
    world.scene.reset();
    EXPECT_FALSE(a);
    // Only destroy lines are counted, so other lines written during the teardown do not matter.
    EXPECT_EQ(
        std::count_if(journal().begin(), journal().end(), [](auto& s) { return s.starts_with("destroy"); }),
        2);
}

TEST_F(SceneLifecycle, DeferredCallsRunOnGameTimeAndEndWithTheirComponent) {
    Scene& scene = world.load(
        nlohmann::json::parse(R"({"objects": [{"name": "C", "components": [{"type": "Counter"}]}]})"));
    world.frame();
    auto* counter = scene.find("C")->getComponent<Counter>();
    // The delayed call adds 100 and the repeating one adds 1, so a single number tells how often
    // each has run. Both hold a plain pointer to the counter, which relies on the calls ending
    // with their component.
    counter->after(0.5f, [counter] { counter->fired += 100; });
    counter->invokeRepeating("tick", 0.0f, 0.1f, [counter] { counter->fired += 1; });
    for (int i = 0; i < 30; ++i) { // 0.3 s at 100 fps
        world.frame(0.01f);
    }
    // Three ticks, and no 100 yet, as only 0.3 s of the 0.5 s have passed.
    EXPECT_EQ(counter->fired, 3);
    counter->cancelInvoke("tick");
    EXPECT_FALSE(counter->isInvoking("tick"));
    for (int i = 0; i < 30; ++i) {
        world.frame(0.01f);
    }
    // By 0.6 s the delayed call has run once: 3 + 100. Cancelling "tick" by name stopped the
    // repeats and left the other call alone.
    EXPECT_EQ(counter->fired, 103);
    counter->after(0.1f, [] { FAIL() << "ran after its component was destroyed"; });
    // The object goes at the end of the next frame, 0.01 s on, well before the call is due at 0.1
    // s. The loop then runs to 0.3 s, past that moment.
    scene.destroy(counter->gameObject());
    for (int i = 0; i < 30; ++i) {
        world.frame(0.01f);
    }
}

TEST_F(SceneLifecycle, InstallersBindBeforeInjectionAndInjectionBeforeCreation) {
    struct Needs : public Behaviour {
        Ref<Counter> counter;
        DiContainer* container = nullptr;
        bool sawBoth = false;
        // Recorded during onCreate, since a check after loading could not tell whether injection
        // came before or after creation.
        void onCreate() override { sawBoth = counter && container != nullptr; }
    };
    struct Binder : public Behaviour, public Installer {
        Ref<Counter> counter;
        void InstallBindings() override { Container().bindInstance<Counter>(counter.get()); }
    };
    // Types must be registered before the load that names them. The test binds only the Counter;
    // the container pointer arrives without a binding made here.
    world.registry.add<Needs>("Needs").inject(&Needs::counter).inject(&Needs::container);
    world.registry.add<Binder>("Binder").field("counter", &Binder::counter);
    // The consumer is listed first, the installer second and the bound component last, so a loader
    // working through one object at a time would fail. Binding, injection and creation have to be
    // separate rounds over the whole scene.
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "N", "components": [{"type": "Needs"}]},
        {"name": "I", "components": [{"type": "Binder", "counter": "@C"}]},
        {"name": "C", "components": [{"type": "Counter"}]}]})"));
    EXPECT_TRUE(scene.find("N")->getComponent<Needs>()->sawBoth);
}

// An installer can bind a component whose class it cannot see: the scene names it by its
// registered type, and it is bound as that type.
class TypeBlindBinder : public Behaviour, public Installer {
public:
    ComponentRef bound;
    // For a null reference this passes a null pointer on, and nothing is bound.
    void InstallBindings() override { Container().bindInstanceOfOwnType(bound.get()); }
};

struct NeedsCounter : public Behaviour {
    // Stays empty when no Counter is bound; a missing binding is not a load error for this field.
    Ref<Counter> counter;
};

class TypeBlindInstaller : public SceneLifecycle {
protected:
    void SetUp() override {
        // The base SetUp clears the journal, and hiding it without this call would lose that.
        SceneLifecycle::SetUp();
        world.registry.add<NeedsCounter>("NeedsCounter").inject(&NeedsCounter::counter);
        world.registry.add<TypeBlindBinder>("TypeBlindBinder").field("bound", &TypeBlindBinder::bound);
    }
    // Takes a JSON value rather than a string so that a test can also pass null. C carries two
    // components, so its name alone does not say which one is meant.
    Scene& load(const nlohmann::json& bound) {
        nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
            {"name": "N", "components": [{"type": "NeedsCounter"}]},
            {"name": "C", "components": [{"type": "Probe"}, {"type": "Counter"}]}]})");
        // The extra braces around the component make "components" an array with one object in it,
        // not the object itself.
        doc["objects"].push_back(
            {{"name", "I"}, {"components", {{{"type", "TypeBlindBinder"}, {"bound", bound}}}}});
        return world.load(doc, "blind.json");
    }
};

TEST_F(TypeBlindInstaller, BindsTheNamedComponentAsItsOwnTypeAndNothingForNull) {
    Scene& scene = load("@C#Counter");
    EXPECT_EQ(scene.find("N")->getComponent<NeedsCounter>()->counter.get(),
              scene.find("C")->getComponent<Counter>());
    EXPECT_FALSE(load(nullptr).find("N")->getComponent<NeedsCounter>()->counter);
}

TEST_F(TypeBlindInstaller, AReferenceWithoutAUsableTypeIsALoadErrorNamingTheField) {
    // In order: no type given, a type that is not registered, a registered type that C does not
    // carry, and an object that does not exist.
    for (const char* bound : {"@C", "@C#Nope", "@C#NeedsCounter", "@Ghost#Counter"}) {
        SCOPED_TRACE(bound);
        try {
            load(bound);
            // ADD_FAILURE does not leave the function, so the remaining references are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "blind.json");
            // The error points at the object and field that hold the reference, not at the target
            // it names.
            EXPECT_EQ(e.object(), "I");
            EXPECT_EQ(e.field(), "TypeBlindBinder.bound");
        }
    }
}

// Runs its action once, in its next frame step.
class Switcher : public Behaviour {
public:
    std::function<void()> action;
    void onUpdate() override {
        // The action is moved out before it runs. It therefore cannot run again in the next frame,
        // and it may set a new action without destroying the one being executed.
        if (auto a = std::exchange(action, nullptr)) {
            a();
        }
    }
};

class RunningComponents : public ::testing::Test {
protected:
    void SetUp() override {
        world.load(nlohmann::json::parse(R"({"objects": []})"));
        journal().clear();
    }
    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        return world.scene->createObject(name, parent != nullptr ? &parent->transform() : nullptr);
    }
    // The label is set after addComponent has already run create and enable, so those two lines
    // carry an empty label. Tests clear the journal before they compare.
    Probe& probe(GameObject& o, const std::string& label) {
        auto& p = o.addComponent<Probe>();
        p.label = label;
        return p;
    }
    // Returns a copy of the lines from this one frame; whatever was written before the call is
    // dropped.
    std::vector<std::string> frame() {
        journal().clear();
        world.frame();
        return journal();
    }
    // No fields are registered here, so a scene in JSON cannot set a label; it has to be set in
    // code.
    test::TestWorld world{{[](Registration& r) {
        r.registry.add<Probe>("Probe");
    }}};
};

TEST_F(RunningComponents, ADeepHierarchyFollowsTogglesAndMovesAtDepth) {
    constexpr int kDepth = 5000;
    std::vector<GameObject*> chain{&make("level0")};
    for (int i = 1; i < kDepth; ++i) {
        chain.push_back(&make("level" + std::to_string(i), chain.back()));
    }
    // mid is level 2500 and leaf is level 4999, the last one.
    GameObject& mid = *chain[kDepth / 2];
    GameObject& leaf = *chain.back();
    probe(mid, "mid");
    probe(leaf, "leaf");
    GameObject& hidden = make("hidden");
    hidden.setActive(false);
    // Uses up the start calls, so the steps below expect none; switching a component off and on
    // does not start it again.
    world.frame();

    struct Step {
        const char* what;
        std::function<void()> act;
        bool leafActive;
        std::vector<std::string> seen; // handlers called, then the next frame's steps
    };
    // Each step begins from the state the one before it left. The leaf's own switch is kept apart
    // from its ancestors': turned off while hidden it triggers no handler, and turning level 10 on
    // again then brings back mid alone. Moving an object under a switched-off parent disables it
    // just as a switch would, and parents are told before their children.
    const std::vector<Step> steps = {
        {"switch off a level near the root",
         [&] { chain[10]->setActive(false); },
         false,
         {"disable mid", "disable leaf"}},
        {"switch off the leaf while it is hidden", [&] { leaf.setActive(false); }, false, {}},
        {"switch the level on again",
         [&] { chain[10]->setActive(true); },
         false,
         {"enable mid", "update mid"}},
        {"switch the leaf on",
         [&] { leaf.setActive(true); },
         true,
         {"enable leaf", "update mid", "update leaf"}},
        {"move the leaf under a switched-off root",
         [&] { leaf.transform().setParent(&hidden.transform()); },
         false,
         {"disable leaf", "update mid"}},
        {"move it back to the bottom",
         [&] { leaf.transform().setParent(&chain[kDepth - 2]->transform()); },
         true,
         {"enable leaf", "update mid", "update leaf"}},
        {"move the middle with all below it under the hidden root",
         [&] { mid.transform().setParent(&hidden.transform()); },
         false,
         {"disable mid", "disable leaf"}},
        {"switch the hidden root on",
         [&] { hidden.setActive(true); },
         true,
         {"enable mid", "enable leaf", "update mid", "update leaf"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        journal().clear();
        step.act();
        // Checked before the frame, so the new state must be in place as soon as the switch or
        // move returns.
        EXPECT_EQ(leaf.activeInHierarchy(), step.leafActive);
        world.frame();
        EXPECT_EQ(journal(), step.seen);
    }
}

TEST_F(RunningComponents, SwitchingDuringAPassCountsForWhatComesLaterInIt) {
    auto& first = make("first").addComponent<Switcher>();
    probe(make("b"), "b");
    Probe& c = probe(make("c"), "c");
    auto& last = make("last").addComponent<Switcher>();
    world.frame();
    // Done after c has started, so the frame below shows an enable but no start. frame() clears
    // the disable line this writes.
    c.setEnabled(false);
    Probe& b = *world.scene->find("b")->getComponent<Probe>();
    first.action = [&] {
        b.setEnabled(false); // later in the pass: skipped at once
        c.setEnabled(true);  // later in the pass: runs in it
    };
    last.action = [&] {
        b.setEnabled(true);
    }; // earlier in the pass: waits for the next
    // The pass goes first, b, c, last. b is off before its turn and c is on before its turn, while
    // b comes back only after its turn has passed.
    EXPECT_EQ(frame(), (std::vector<std::string>{"disable b", "enable c", "update c", "enable b"}));
    // Both actions are spent, and b is back in its old place before c although it was enabled
    // later.
    EXPECT_EQ(frame(), (std::vector<std::string>{"update b", "update c"}));
}

TEST_F(RunningComponents, ComponentsSwitchedOnTogetherStartInCreationOrder) {
    GameObject& root = make("root");
    root.setActive(false);
    GameObject& first = make("first", &root);
    GameObject& second = make("second", &root);
    // The component on the second child is made first, so hierarchy order and creation order
    // disagree and the lines below can tell them apart.
    probe(second, "made first");
    probe(first, "made second");
    journal().clear();
    world.frame();
    EXPECT_TRUE(journal().empty()) << "switched-off components never start";
    journal().clear();
    root.setActive(true);
    // Enabling walks the hierarchy, so the first child comes first; starts and updates below
    // follow creation order instead.
    EXPECT_EQ(journal(), (std::vector<std::string>{"enable made second", "enable made first"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"start made first", "start made second", "update made first",
                                                 "update made second"}));
}

// A source that others read in the same frame: it runs before them in every step.
class EarlyProbe : public Behaviour {
public:
    // A lower value runs earlier; a component without this constant comes after -10.
    static constexpr int kRunOrder = -10;
    void onUpdate() override { journal().push_back("update early"); }
    void onFixedUpdate() override { journal().push_back("fixed early"); }
    void onLateUpdate() override { journal().push_back("late early"); }
};

// Declares no run order, so it is the ordinary component that EarlyProbe is compared with.
class LateProbe : public Behaviour {
public:
    void onFixedUpdate() override { journal().push_back("fixed plain"); }
    void onLateUpdate() override { journal().push_back("late plain"); }
};

TEST_F(RunningComponents, ARunOrderGoesBeforeCreationOrderInEveryStep) {
    probe(make("plain"), "plain");
    make("plain").addComponent<LateProbe>();
    // Made last, so creation order alone would put it behind the others.
    GameObject& early = make("early");
    early.addComponent<EarlyProbe>();
    world.frame();
    const auto physicsAndFrame = [&] {
        journal().clear();
        // Fixed steps are driven by hand. The expected list holds each fixed line once, so the
        // frame after it must not add more.
        world.scene->fixedUpdate();
        world.frame();
        return journal();
    };
    const std::vector<std::string> order = {"fixed early",  "fixed plain", "update early",
                                            "update plain", "late early",  "late plain"};
    EXPECT_EQ(physicsAndFrame(), order);
    // Leaving and rejoining the lists must not put it at the end.
    early.setActive(false);
    early.setActive(true);
    EXPECT_EQ(physicsAndFrame(), order) << "switched off and on, it keeps its place";
}

TEST_F(RunningComponents, ASurvivorKeepsItsFrameStepsInTheNextScene) {
    GameObject& keeper = make("keeper");
    probe(keeper, "keeper");
    keeper.setSurvivesSceneLoad(true);
    world.frame();
    // The survivors are taken out before the load replaces the scene, and this vector owns them
    // until the new scene adopts them.
    auto survivors = world.scene->releaseSurvivors();
    world.load(
        nlohmann::json::parse(R"({"objects": [{"name": "local", "components": [{"type": "Probe"}]}]})"));
    for (auto& s : survivors) {
        world.scene->adopt(std::move(s));
    }
    world.scene->find("local")->getComponent<Probe>()->label = "local";
    // The keeper is not started a second time. It was adopted after the load, so it updates behind
    // local although it was created earlier.
    EXPECT_EQ(frame(), (std::vector<std::string>{"start local", "update local", "update keeper"}));
}

// World poses are kept between moves; each step reads the leaf after a change above it.
TEST(TransformHierarchy, WorldPosesFollowMovesAndReparentsAbove) {
    test::TestWorld world;
    world.load(nlohmann::json::parse(R"({"objects": []})"));
    Transform& root = world.scene->createObject("root").transform();
    Transform& mid = world.scene->createObject("mid", &root).transform();
    Transform& leaf = world.scene->createObject("leaf", &mid).transform();
    mid.setLocalPosition({0, 0, 1});
    // Gives the leaf the world position (0, 0, 1) + (1, 0, 0) = (1, 0, 1).
    leaf.setLocalPosition({1, 0, 0});

    struct Step {
        const char* what;
        std::function<void()> act;
        Vec3 leafAt;
    };
    // The steps build on each other. Scaling the root by 2 gives 10 + 2 * 1 = 12 for x and 2 * 1 =
    // 2 for z.
    const std::vector<Step> steps = {
        {"as built", [] {}, {1, 0, 1}},
        {"move the root",
         [&] {
             root.setPosition({10, 0, 0});
         },
         {11, 0, 1}},
        {"scale the root", [&] { root.setLocalScale(Vec3(2)); }, {12, 0, 2}},
        {"read the middle only, then turn it",
         [&] {
             (void)mid.position();
             // The half turn flips the leaf's offset from x = 1 to x = -1, so x becomes 10 + 2 *
             // -1 = 8. The read before it refreshes mid but not the leaf, so the turn must reach
             // the leaf even then.
             mid.setLocalEulerAngles({0, 180, 0});
         },
         {8, 0, 2}},
        {"hang the leaf on the root", [&] { leaf.setParent(&root); }, {8, 0, 2}},
        {"move its old parent",
         [&] {
             // The leaf kept its world position when it changed parent, and mid no longer has any
             // say in it.
             mid.setLocalPosition({5, 5, 5});
         },
         {8, 0, 2}},
        {"move its new parent",
         [&] {
             // Under the root the leaf's local position is (-1, 0, 1), so with the root at the
             // origin and scale 2 it lands on (-2, 0, 2).
             root.setPosition({0, 0, 0});
         },
         {-2, 0, 2}},
        {"make it a root", [&] { leaf.setParent(nullptr); }, {-2, 0, 2}},
        {"move the old root",
         [&] {
             root.setPosition({3, 0, 0});
         },
         {-2, 0, 2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // This read also brings the leaf's kept pose up to date, so each step starts from a fresh
        // one that its change has to invalidate.
        const Vec3 at = leaf.position();
        EXPECT_NEAR(at.x, step.leafAt.x, 1e-4f);
        EXPECT_NEAR(at.y, step.leafAt.y, 1e-4f);
        EXPECT_NEAR(at.z, step.leafAt.z, 1e-4f);
    }
}

} // namespace
} // namespace turf
