/*
 * Checks the animator through small controllers written as JSON: when events fire, how transitions
 * and triggers run, when state behaviours are told of entering and leaving, and how bones are
 * posed. Most tests build an AnimatedModel, step it by chosen frame lengths and compare recorded
 * calls or state hashes. Event times, exit times and cross-fade durations are fractions of a
 * state's length, not seconds, and the expected values depend on that. The behaviour tests share
 * one global list of notices, which their SetUp empties before each test.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "support/LogCapture.h"

namespace turf {
namespace {

using nlohmann::json;
using test::AnimatedModel;
using test::hashOf;

// Turns literals into strings, so a whole expected call order can be compared with the recorder's
// list in one check.
std::vector<std::string> seq(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

// --- Events ------------------------------------------------------------------

TEST(AnimatorEvents, FireOncePerLoopWhateverTheFrameLength) {
    // The events are listed out of time order on purpose: Start at 0 must still come before Hit at
    // 0.5.
    const json controller = json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Walk", "length": 1, "loop": true,
         "events": [{"time": 0.5, "call": "Hit"}, {"time": 0, "call": "Start"}]}]}]})");
    struct Case {
        float dt;
        int frames;
    };
    // 2.75 s each: frames landing exactly on event times, ordinary frames, one long frame.
    for (const Case c : {Case{0.25f, 11}, Case{1.0f / 60.0f, 165}, Case{2.75f, 1}}) {
        AnimatedModel m(controller);
        m.frames(c.frames, c.dt);
        EXPECT_EQ(m.recorder->calls, seq({"Start", "Hit", "Start", "Hit", "Start", "Hit"})) << "dt " << c.dt;
    }
}

TEST(AnimatorEvents, NonLoopingStateFiresEachEventOnceEvenInOneLongFrame) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Attack", "length": 0.8,
         "events": [{"time": 0.2, "call": "Start"}, {"time": 0.5, "call": "Hit"}, {"time": 1, "call": "End"},
                    {"time": 0.7, "call": "Step", "argument": "left"}]}]}]})"));
    // 5 s is more than six lengths of this 0.8 s state, yet each event fires once, ordered by
    // time: Step at 0.7 comes before End at 1 although it is listed last.
    m.frame(5.0f);
    EXPECT_EQ(m.recorder->calls, seq({"Start", "Hit", "Step:left", "End"}));
    m.frames(30, 0.1f);
    EXPECT_EQ(m.recorder->calls.size(), 4u);
    // The time keeps growing past 1 after a non-looping state has ended, so code that waits for
    // the end can test for 1 or more.
    EXPECT_GT(m.animator->currentStateInfo().normalisedTime, 1.0f);
}

TEST(AnimatorEvents, StateBeingLeftFiresOnlyWhatItPassesBeforeTheCrossFadeEnds) {
    // "From" is half-way through its first loop when the cross-fade starts; "To" fires
    // Start at the beginning of each of its passes.
    const json controller = json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "From", "length": 1, "loop": true,
         "events": [{"time": 0.6, "call": "Hit"}, {"time": 0.9, "call": "End"}]},
        {"name": "To", "length": 1, "loop": true, "events": [{"time": 0, "call": "Start"}]}]}]})");
    // The duration is a fraction of From's length, which is 1 s here, so it also reads as seconds.
    // The last three fields are the expected numbers of calls.
    struct Case {
        float duration;
        float dt;
        int frames;
        int hits, ends, starts;
    };
    // Each case runs 2.25 s in total, so To passes its beginning at 0, 1 and 2 s and fires three
    // Starts however the time is cut into frames.
    const Case cases[] = {
        {0.0f, 0.25f, 9, 0, 0, 3},          // switched at once: nothing of From fires
        {0.2f, 0.25f, 9, 1, 0, 3},          // leaves at 0.7: the hit, not the end
        {0.5f, 1.0f / 60.0f, 135, 1, 1, 3}, // leaves at 1.0: both
        {1.2f, 2.25f, 1, 2, 1, 3},          // leaves at 1.7 in one long frame: second hit too
    };
    for (const Case& c : cases) {
        AnimatedModel m(controller);
        // No default state is named, so the first one listed, From, is playing.
        m.frames(2, 0.25f); // From at 0.5
        m.recorder->calls.clear();
        m.animator->crossFade(hashOf("To"), c.duration);
        m.frames(c.frames, c.dt);
        EXPECT_EQ(m.recorder->count("Hit"), c.hits) << "duration " << c.duration;
        EXPECT_EQ(m.recorder->count("End"), c.ends) << "duration " << c.duration;
        EXPECT_EQ(m.recorder->count("Start"), c.starts) << "duration " << c.duration;
        EXPECT_EQ(m.current(), hashOf("To"));
        // Holds for the single long frame too: the fade must finish within it, not stay open until
        // the next one.
        EXPECT_FALSE(m.animator->isInTransition());
    }
}

TEST(AnimatorEvents, EventWithoutReceiverWarnsOnce) {
    test::LogCapture log;
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "call": "Nobody"}]}]}]})"));
    // The event time is passed three times, but the missing receiver is reported once.
    m.frames(3, 1.0f);
    const auto warnings = log.at(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nobody"), std::string::npos);
}

// --- Transitions -------------------------------------------------------------

// Fades of a quarter second; frames of 1/8 s keep every time exact.
const char* kFightController = R"({
    "parameters": [{"name": "IsAttack", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Attack", "length": 0.5, "events": [{"time": 0.5, "call": "Hit"}]},
        {"name": "Idle", "length": 1, "loop": true}],
      "transitions": [
        {"from": "Idle", "to": "Attack", "trigger": "IsAttack", "duration": 0.25},
        {"from": "Attack", "to": "Idle", "exitTime": 1, "duration": 0.5}]}]})";
// Both fades last two of these frames: Idle to Attack takes 0.25 of 1 s, and Attack to Idle takes
// 0.5 of 0.5 s. An eighth is exact in binary, so no rounding shifts a boundary to another frame.
constexpr float kFrame = 0.125f;

TEST(AnimatorTransitions, TriggerStartsAttackAndItsEndReturnsToIdle) {
    AnimatedModel m(json::parse(kFightController));
    m.frame(kFrame);
    EXPECT_EQ(m.current(), hashOf("Idle"));

    m.animator->setTrigger("IsAttack");
    m.frame(kFrame);
    EXPECT_TRUE(m.animator->isInTransition());
    EXPECT_EQ(m.animator->nextStateInfo().shortNameHash, hashOf("Attack"));
    EXPECT_FALSE(m.animator->isTriggerSet("IsAttack")) << "taking the transition uses the trigger up";

    // The frame that took the transition already used 0.125 s of the 0.25 s fade, so this one
    // completes it. Attack has been running since the fade began and is now 0.25 s in, at its Hit.
    m.frame(kFrame);
    EXPECT_FALSE(m.animator->isInTransition());
    EXPECT_EQ(m.current(), hashOf("Attack"));

    m.frames(3, kFrame); // Attack reaches its end, then starts fading back
    EXPECT_TRUE(m.animator->isInTransition());
    EXPECT_EQ(m.animator->nextStateInfo().shortNameHash, hashOf("Idle"));
    m.frame(kFrame);
    EXPECT_EQ(m.current(), hashOf("Idle"));
    EXPECT_FALSE(m.animator->isInTransition());
    // 1.25 s more in Idle: with the trigger used up no second attack may start, so Hit stays at
    // one.
    m.frames(10, kFrame);
    EXPECT_EQ(m.recorder->calls, seq({"Hit"}));
    EXPECT_EQ(m.current(), hashOf("Idle"));
}

TEST(AnimatorTransitions, TriggerWaitsUntilUsedOrReset) {
    AnimatedModel m(json::parse(kFightController));
    m.animator->setTrigger("IsAttack");
    m.animator->resetTrigger("IsAttack");
    // A trigger that was reset before any frame saw it must leave no trace.
    m.frames(5, kFrame);
    EXPECT_EQ(m.current(), hashOf("Idle"));
    EXPECT_FALSE(m.animator->isInTransition());

    // Set again during the attack, where no transition needs it: it waits for Idle.
    m.animator->setTrigger("IsAttack");
    // The first frame takes the transition and uses the trigger up, the second ends the fade, and
    // the third leaves Attack at 0.375 s.
    m.frames(3, kFrame);
    m.animator->setTrigger("IsAttack");
    // Attack reaches 0.5 s, then two frames of fade bring Idle back. The trigger set meanwhile is
    // not used by that fade and is taken by the next frame.
    m.frames(3, kFrame);
    EXPECT_EQ(m.current(), hashOf("Idle"));
    EXPECT_TRUE(m.animator->isTriggerSet("IsAttack"));
    m.frame(kFrame);
    EXPECT_FALSE(m.animator->isTriggerSet("IsAttack"));
    EXPECT_EQ(m.animator->nextStateInfo().shortNameHash, hashOf("Attack"));
    m.frames(8, kFrame);
    EXPECT_EQ(m.recorder->count("Hit"), 2);
}

TEST(AnimatorTransitions, CrossFadeWithZeroSwitchesAtOnceOtherwiseBlendsForAFractionOfTheLength) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 2, "loop": true},
        {"name": "C", "length": 1, "loop": true}]}]})"));
    m.frame(0.3f);
    // With a duration of 0 the switch is complete when the call returns, so the checks below need
    // no frame in between.
    m.animator->crossFade(hashOf("B"), 0);
    EXPECT_EQ(m.current(), hashOf("B"));
    EXPECT_FALSE(m.animator->isInTransition());
    EXPECT_FLOAT_EQ(m.animator->currentStateInfo().normalisedTime, 0.0f);
    EXPECT_FLOAT_EQ(m.animator->currentStateInfo().length, 2.0f);

    m.animator->crossFade(hashOf("Base Layer.C"), 0.25f); // a quarter of B's 2 s
    EXPECT_TRUE(m.animator->isInTransition());
    EXPECT_EQ(m.current(), hashOf("B"));
    EXPECT_EQ(m.animator->nextStateInfo().fullPathHash, hashOf("Base Layer.C"));
    // The fade lasts 0.25 x 2 s = 0.5 s, so this frame is half of it and the next one ends it.
    m.frame(0.25f);
    EXPECT_TRUE(m.animator->isInTransition());
    m.frame(0.25f);
    EXPECT_FALSE(m.animator->isInTransition());
    EXPECT_EQ(m.current(), hashOf("C"));
    // C has played since the fade began, not since it ended: 0.5 s of its 1 s.
    EXPECT_NEAR(m.animator->currentStateInfo().normalisedTime, 0.5f, 1e-5f);
}

TEST(AnimatorTransitions, UnknownStateOrLayerWarnsAndChangesNothing) {
    test::LogCapture log;
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1, "loop": true}]}]})"));
    m.frame(0.5f);
    m.animator->crossFade(hashOf("Nope"), 0.1f);
    // The state exists, but the controller has a single layer, so layer 3 is the error here.
    m.animator->crossFade(hashOf("B"), 0.1f, 3);
    m.animator->play(hashOf("Nope"));
    m.animator->setTrigger("Nope");
    // One warning for each of the four calls above. The checks after it make sure that a refused
    // call neither starts a fade nor rewinds the current state.
    EXPECT_EQ(log.at(log::Level::Warning).size(), 4u);
    EXPECT_EQ(m.current(), hashOf("A"));
    EXPECT_FALSE(m.animator->isInTransition());
    EXPECT_FLOAT_EQ(m.animator->currentStateInfo().normalisedTime, 0.5f);
}

// --- State behaviours --------------------------------------------------------

struct Notice {
    std::string tag;
    bool enter;
    int shortHash, fullHash, layer;
    // Compares all members, which lets a test check whole lists of notices, hashes and layer
    // included.
    bool operator==(const Notice&) const = default;
};
// Shared by the Journals of all models, so the order between different states can be seen. It
// outlives a test, which is why SetUp has to clear it.
std::vector<Notice>& notices() {
    static std::vector<Notice> n;
    return n;
}

// Writes each enter and exit to the shared list and also counts them per instance; the count is
// what tells two instances with the same tag apart.
struct Journal : public StateBehaviour {
    std::string tag;
    int calls = 0;
    void onStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override {
        ++calls;
        notices().push_back({tag, true, s.shortNameHash, s.fullPathHash, layer});
    }
    void onStateExit(Animator&, const AnimatorStateInfo& s, int layer) override {
        ++calls;
        notices().push_back({tag, false, s.shortNameHash, s.fullPathHash, layer});
    }
};

// Moves on to the first of `to` as soon as its state is entered.
struct Redirect : public StateBehaviour {
    std::vector<int> to;
    void onStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        // Calls back into the animator while it is still in the middle of entering a state. An
        // empty list makes at() throw.
        animator.crossFade(to.at(0), 0, layer);
    }
};

class AnimatorBehaviours : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before a test builds a model, since the controller
        // documents refer to them by name. The names given in "to" are stored as hashes, the form
        // crossFade takes.
        StateBehaviourRegistry::instance().add<Journal>("Journal").field("tag", &Journal::tag);
        StateBehaviourRegistry::instance().add<Redirect>("Redirect").stateHashes("to", &Redirect::to);
        notices().clear();
    }
};

TEST_F(AnimatorBehaviours, EnterAndExitCarryTheStateHashes) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "idle"}]},
        {"name": "Run", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "run"}]}]}]})"));
    const int idle = hashOf("Idle"), idleFull = hashOf("Base Layer.Idle");
    const int run = hashOf("Run"), runFull = hashOf("Base Layer.Run");

    EXPECT_TRUE(notices().empty()) << "the default state is entered with the first step";
    m.frame(0.1f);
    EXPECT_EQ(notices(), (std::vector<Notice>{{"idle", true, idle, idleFull, 0}}));

    // In a fade the new state's enter comes first and the old state's exit only when the fade is
    // over, so for a while both states are entered.
    m.animator->crossFade(run, 0.5f);
    EXPECT_EQ(notices().back(), (Notice{"run", true, run, runFull, 0})) << "entered when the fade starts";
    // 0.3 s of a 0.5 s fade: there is no exit yet, so the count stays at two. The next 0.3 s goes
    // past the end.
    m.frame(0.3f);
    EXPECT_EQ(notices().size(), 2u);
    m.frame(0.3f);
    EXPECT_EQ(notices().back(), (Notice{"idle", false, idle, idleFull, 0})) << "left when the fade ends";

    // Without a fade the order is the other way round: Run is left before Idle is entered, and
    // both notices are there when the call returns.
    m.animator->crossFade(idle, 0);
    EXPECT_EQ(notices(), (std::vector<Notice>{{"idle", true, idle, idleFull, 0},
                                              {"run", true, run, runFull, 0},
                                              {"idle", false, idle, idleFull, 0},
                                              {"run", false, run, runFull, 0},
                                              {"idle", true, idle, idleFull, 0}}));
}

TEST_F(AnimatorBehaviours, EachAnimatorHasItsOwnInstancePerState) {
    // Both states carry the same type and the same tag, so nothing but separate instances can tell
    // them apart.
    const json controller = json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "x"}]},
        {"name": "Run", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "x"}]}]}]})");
    AnimatedModel a(controller), b(controller);
    auto* idleA = a.animator->getBehaviour<Journal>(hashOf("Idle"));
    auto* idleB = b.animator->getBehaviour<Journal>(hashOf("Idle"));
    ASSERT_NE(idleA, nullptr);
    ASSERT_NE(idleB, nullptr);
    EXPECT_NE(idleA, idleB);
    EXPECT_NE(idleA, a.animator->getBehaviour<Journal>(hashOf("Run")));
    EXPECT_EQ(idleA->tag, "x");
    // Steps the first model alone. Its Idle instance gets the enter call, and the count of zero on
    // the other shows that nothing is shared between animators.
    a.frame(0.1f);
    EXPECT_EQ(idleA->calls, 1);
    EXPECT_EQ(idleB->calls, 0);
}

TEST_F(AnimatorBehaviours, BehaviourMayCrossFadeFromItsEnterCall) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "A", "length": 1, "loop": true},
        {"name": "B", "length": 1, "loop": true,
         "behaviours": [{"type": "Journal", "tag": "b"}, {"type": "Redirect", "to": ["C"]}]},
        {"name": "C", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "c"}]}]}]})"));
    m.frame(0.1f);
    // The whole chain runs inside this call: B is entered, its Redirect asks for C, B is left and
    // C is entered. B still gets its exit, so enters and exits stay paired.
    m.animator->play(hashOf("B"));
    EXPECT_EQ(m.current(), hashOf("C"));
    ASSERT_EQ(notices().size(), 3u);
    EXPECT_EQ(notices()[0].tag + (notices()[0].enter ? "+" : "-"), "b+");
    EXPECT_EQ(notices()[1].tag + (notices()[1].enter ? "+" : "-"), "b-");
    EXPECT_EQ(notices()[2].tag + (notices()[2].enter ? "+" : "-"), "c+");
}

TEST_F(AnimatorBehaviours, BehavioursBouncingForeverDoNotHangTheGame) {
    test::LogCapture log;
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "A", "length": 1, "loop": true},
        {"name": "B", "length": 1, "loop": true, "behaviours": [{"type": "Redirect", "to": ["C"]}]},
        {"name": "C", "length": 1, "loop": true, "behaviours": [{"type": "Redirect", "to": ["B"]}]}]}]})"));
    // B and C send each other on without end. Reaching the checks below at all is half of the
    // test; the warning shows that the animator gave up on the chain.
    m.animator->play(hashOf("B"));
    m.frame(0.1f);
    EXPECT_FALSE(log.at(log::Level::Warning).empty());
    m.animator->setController(nullptr); // drops what is still queued
    // Has no check of its own: a frame without a controller must simply run.
    m.frame(0.1f);
}

// --- Posing ------------------------------------------------------------------

TEST(AnimatorPose, HalfwayBetweenKeysOnTopOfTheRestPoseAndBlendedInACrossFade) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Raise", "length": 2,
         "pose": {"ArmL": [{"time": 0}, {"time": 1, "rotation": [0, 0, 90], "offset": [0, 1, 0]}]}},
        {"name": "Rest", "length": 2, "loop": true}]}]})"));
    Transform& arm = m.bone("ArmL");
    // Must match the arm's rotation in the default rig. Keys are applied on top of it, so expected
    // rotations are rest multiplied by the key's rotation, in that order.
    const Quat rest = math::euler({0, 30, 0});

    m.frame(1.0f); // half of Raise
    // The first key gives neither rotation nor offset and so stands for the rest pose. Half-way to
    // the second key that makes 45 of 90 degrees and an offset of 0.5, added to the rest position
    // at x = 1.
    EXPECT_TRUE(math::approximatelyEqual(arm.localPosition(), {1, 0.5f, 0}));
    EXPECT_LT(test::angleBetween(arm.localRotation(), rest * math::euler({0, 0, 45})), 0.01f);

    m.animator->crossFade(hashOf("Rest"), 0.5f); // 1 s
    m.frame(0.5f);                               // Raise at 0.75, half-way out
    // Raise has moved on to 0.75, worth an offset of 0.75 and 67.5 degrees. Rest poses nothing, so
    // the arm blends half-way to its rest pose: 0.375 and 33.75 degrees.
    EXPECT_TRUE(math::approximatelyEqual(arm.localPosition(), {1, 0.375f, 0}));
    EXPECT_LT(test::angleBetween(arm.localRotation(), rest * math::euler({0, 0, 33.75f})), 0.01f);

    m.frame(0.6f);
    // A state without a pose for a bone brings it back to rest; the arm must not keep the last
    // value Raise gave it.
    EXPECT_TRUE(math::approximatelyEqual(arm.localPosition(), {1, 0, 0}));
    EXPECT_LT(test::angleBetween(arm.localRotation(), rest), 0.01f);
    EXPECT_TRUE(math::approximatelyEqual(m.bone("Hips").localPosition(), {0, 0, 0})) << "not a posed bone";
}

// Bones that hold still are not written again, so each switch between still poses is
// where a bone could keep a stale one.
TEST(AnimatorPose, StillPosesFollowEverySwitchBetweenThem) {
    AnimatedModel m(json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Low", "length": 1, "loop": true, "pose": {"ArmL": [{"time": 0, "rotation": [0, 0, 20]}]}},
        {"name": "High", "length": 1, "loop": true, "pose": {"ArmL": [{"time": 0, "rotation": [0, 0, 80]}]}}]}]})"));
    Transform& arm = m.bone("ArmL");
    const Quat rest = math::euler({0, 30, 0});
    // Gives the error against the expected angle, not the angle itself, so a value near zero means
    // the arm is there.
    const auto armAt = [&](float degrees) {
        return test::angleBetween(arm.localRotation(), rest * math::euler({0, 0, degrees}));
    };

    m.frames(3, 0.1f);
    EXPECT_LT(armAt(20), 0.01f);
    m.animator->crossFade(hashOf("High"), 0.5f);
    m.frame(0.25f);
    // Half of the 0.5 s fade lies between 20 and 80 degrees, at 50.
    EXPECT_LT(armAt(50), 0.01f) << "half-way through the cross-fade";
    m.frames(3, 0.25f);
    EXPECT_LT(armAt(80), 0.01f) << "after the cross-fade";
    m.animator->play(hashOf("Low"));
    m.frame(0.1f);
    EXPECT_LT(armAt(20), 0.01f) << "switched at once";
    // Sets the same controller again and then turns the arm by hand. As a bone that holds still is
    // not rewritten, the arm gets back to 20 degrees only if setting the controller makes the
    // animator forget what it last wrote.
    m.animator->setController(m.animator->controller());
    arm.setLocalRotation(math::identity());
    m.frame(0.1f);
    EXPECT_LT(armAt(20), 0.01f) << "posed again after the controller was set";
}

TEST(AnimatorPose, LoopingStateWrapsAndNonLoopingHoldsItsLastKey) {
    // The %s takes the loop flag as bare true or false, which keeps it a JSON boolean and not a
    // string.
    const char* doc = R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "S", "length": 1, "loop": %s,
         "pose": {"Hips": [{"time": 0, "offset": [0, 0, 0]}, {"time": 1, "offset": [0, 2, 0]}]}}]}]})";
    for (const bool loop : {true, false}) {
        char text[512];
        std::snprintf(text, sizeof text, doc, loop ? "true" : "false");
        AnimatedModel m(json::parse(text));
        m.frames(5, 0.25f); // 1.25 passes
        // After 1.25 passes the looping state is a quarter into its second pass, 0.25 x 2 = 0.5,
        // while the other holds its last key at 2. Hips rests at zero, so its height is the offset
        // alone.
        EXPECT_NEAR(m.bone("Hips").localPosition().y, loop ? 0.5f : 2.0f, 1e-5f) << "loop " << loop;
    }
}

} // namespace
} // namespace turf
