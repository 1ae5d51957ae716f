// The shipped controllers: the state names, triggers and event entry points the game's
// components rely on, and poses that tell the states apart.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "AnimationFixture.h"

namespace turf {
namespace {

using nlohmann::json;
using test::AnimatedModel;
using test::hashOf;

// Parsed once, on first call, and shared by every model. Its eleven bone names must stay in step
// with kBones.
const json& humanoidRig() {
    static const json rig = json::parse(R"([{"name": "Hips", "position": [0, 1, 0], "children": [
        {"name": "Spine", "position": [0, 0.2, 0], "children": [
            {"name": "Head", "position": [0, 0.5, 0]},
            {"name": "ArmL", "position": [-0.25, 0.45, 0], "children": [{"name": "ForearmL", "position": [0, -0.3, 0]}]},
            {"name": "ArmR", "position": [0.25, 0.45, 0], "children": [{"name": "ForearmR", "position": [0, -0.3, 0]}]}]},
        {"name": "LegL", "position": [-0.12, 0, 0], "children": [{"name": "ShinL", "position": [0, -0.45, 0]}]},
        {"name": "LegR", "position": [0.12, 0, 0], "children": [{"name": "ShinR", "position": [0, -0.45, 0]}]}]}])");
    return rig;
}
// Being a set, it compares without regard to the order in which a controller lists its bones, and
// its sorted order also fixes each bone's index in the poses gathered below.
const std::set<std::string> kBones = {"Hips",     "Spine", "Head", "ArmL",  "ArmR", "ForearmL",
                                      "ForearmR", "LegL",  "LegR", "ShinL", "ShinR"};

AnimatedModel enemy() {
    // No controller document is passed; the shipped file is named instead.
    return AnimatedModel(nullptr, humanoidRig(), "animation/Enemy.json");
}
AnimatedModel player() {
    return AnimatedModel(nullptr, humanoidRig(), "animation/Player.json");
}

// Gives a vector that compares directly with the recorder's calls, so order, repeats and extras
// all count.
std::vector<std::string> seq(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

TEST(EnemyController, AttackCallsStartHitAndEndOnceAndDeathCallsOnDeathNearItsEnd) {
    AnimatedModel m = enemy();
    EXPECT_EQ(m.current(), hashOf("EnemyIdle"));
    for (const char* s : {"EnemyIdle", "EnemyRunning"}) {
        EXPECT_TRUE(m.animator->hasState(hashOf(s))) << s;
    }

    m.animator->crossFade(hashOf("EnemyAttack"), 0.1f);
    // 75 frames are 1.25 s, enough for all three calls; a second round within that time would fail
    // the comparison.
    m.frames(75, 1.0f / 60.0f);
    EXPECT_EQ(m.recorder->calls, seq({"OnEnemyAttackStart", "OnEnemyAttack", "OnEnemyAttackEnded"}));

    // Emptied so that the next comparison sees only what the death state calls.
    m.recorder->calls.clear();
    m.animator->crossFade(hashOf("EnemyDeath"), 0.1f);
    // Stays negative if OnDeath is never called, which then fails the lower bound.
    float firedAt = -1;
    // The loop goes on for the full 4 s after the call is seen, so a repeated OnDeath would show
    // up in the list.
    for (int i = 0; i < 240; ++i) {
        m.frame(1.0f / 60.0f);
        if (firedAt < 0 && m.recorder->count("OnDeath") == 1) {
            firedAt = m.animator->currentStateInfo().normalisedTime;
        }
    }
    EXPECT_EQ(m.recorder->calls, seq({"OnDeath"}));
    EXPECT_FALSE(m.animator->currentStateInfo().loop);
    EXPECT_GE(firedAt, 0.75f);
    EXPECT_LE(firedAt, 1.0f);
}

TEST(PlayerController, EachAttackTriggerPlaysItsAttackOnceAndReturnsToIdle) {
    struct Case {
        const char* trigger;
        const char* state;
    };
    for (const Case c : {Case{"IsAttack", "Attack"}, Case{"IsMeleeAttack", "MeleeAttack"}}) {
        AnimatedModel m = player();
        m.animator->crossFade(hashOf("Idle"), 0); // what the player's animator does first
        m.frame(1.0f / 60.0f);
        m.animator->setTrigger(c.trigger);
        // One frame is enough to take up the trigger; the attack is then still the next state, as
        // the blend into it is under way.
        m.frame(1.0f / 60.0f);
        EXPECT_EQ(m.animator->nextStateInfo().shortNameHash, hashOf(c.state)) << c.trigger;
        // 1.5 s covers the attack and the blend back to Idle. A trigger that was not used up would
        // start the attack again and add calls.
        m.frames(90, 1.0f / 60.0f);
        EXPECT_EQ(m.recorder->calls, seq({"OnAttackStart", "OnAttack", "OnAttackEnded"})) << c.trigger;
        EXPECT_EQ(m.current(), hashOf("Idle")) << c.trigger;
        EXPECT_FALSE(m.animator->isInTransition()) << c.trigger;
    }
}

TEST(PlayerController, WalkStepsTwicePerPassAndDeathHolds) {
    AnimatedModel m = player();
    m.animator->crossFade(hashOf("Walk"), 0);
    m.frames(114, 1.0f / 60.0f); // 1.9 passes
    // Two steps in the first pass and two before 0.9 of the second make four.
    EXPECT_EQ(m.recorder->count("PlaySound"), 4);
    EXPECT_TRUE(m.animator->currentStateInfo().loop);
    m.animator->crossFade(hashOf("Death"), 0);
    // Read without a frame in between: a cross-fade of zero length changes the current state at
    // once.
    EXPECT_FALSE(m.animator->currentStateInfo().loop);
}

TEST(ExampleControllers, PoseTheWholeRigAndEveryStateLooksDifferent) {
    struct Case {
        // A factory rather than a model, so each case starts from a fresh one.
        AnimatedModel (*make)();
        std::vector<const char*> states;
    };
    const Case cases[] = {
        {enemy, {"EnemyIdle", "EnemyRunning", "EnemyAttack", "EnemyDeath"}},
        {player, {"Idle", "Walk", "Death", "Attack", "MeleeAttack"}},
    };
    for (const Case& c : cases) {
        AnimatedModel m = c.make();
        const auto& bones = m.animator->controller()->bones();
        EXPECT_EQ(std::set<std::string>(bones.begin(), bones.end()), kBones)
            << m.animator->controller()->file();

        // The pose half-way through each state.
        std::map<std::string, std::vector<Quat>> poses;
        for (const char* s : c.states) {
            m.animator->play(hashOf(s), 0, 0.45f);
            // A zero-length frame applies the pose to the bones without moving the state on.
            m.frame(0);
            for (const std::string& b : kBones) {
                poses[s].push_back(m.bone(b.c_str()).localRotation());
            }
        }
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            // Starting at i + 1 compares each pair once: 6 pairs for the enemy's four states, 10
            // for the player's five.
            for (std::size_t j = i + 1; j < c.states.size(); ++j) {
                // One clearly different bone is enough to tell two states apart, so the largest
                // angle counts, not the average. Index b means the same bone in both lists, as
                // both were filled in kBones order.
                float widest = 0;
                for (std::size_t b = 0; b < kBones.size(); ++b) {
                    widest =
                        std::max(widest, test::angleBetween(poses[c.states[i]][b], poses[c.states[j]][b]));
                }
                EXPECT_GT(widest, 15.0f) << c.states[i] << " vs " << c.states[j];
            }
        }
    }
}

} // namespace
} // namespace turf
