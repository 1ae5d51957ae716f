/*
 * Builds a one-object scene for animation tests and records which entry points the animation
 * events call. The model is loaded from a JSON document made in code, and its controller comes
 * either from an inline document after the load or from an asset path within the scene. A test
 * then steps frames, which run the world first and the animation system second, and reads the
 * animator, the recorder's calls or a bone's transform.
 */
#pragma once
// A headless object "Model" with an Animator, a recorder of the entry points animation
// events call, and a small rig (Hips > ArmL), stepped like the frame function does.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "support/TestWorld.h"

namespace turf::test {

// Lets a string literal be a template argument, as in record<"Hit">. N includes the terminating
// zero, so the text can be read as a C string.
template <std::size_t N> struct EntryName {
    char text[N];
    constexpr EntryName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

struct EventRecorder : public Component {
    std::vector<std::string> calls;
    // Each name makes its own member function without parameters, which is how one template can
    // stand behind many entry points and still record which one was called.
    template <EntryName E> void record() { calls.emplace_back(E.text); }
    // Keeps the argument in the record: an event calling Step with "left" is stored as
    // "Step:left".
    void step(const std::string& argument) { calls.push_back("Step:" + argument); }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// An event reaches the recorder through the names registered here, so a test that uses a new
// "call" name needs an entry for it.
inline void registerEventRecorder(Registration& r) {
    r.registry.add<EventRecorder>("EventRecorder")
        .entry("Start", &EventRecorder::record<"Start">)
        .entry("Hit", &EventRecorder::record<"Hit">)
        .entry("End", &EventRecorder::record<"End">)
        .entry("Step", &EventRecorder::step)
        .entry("OnEnemyAttackStart", &EventRecorder::record<"OnEnemyAttackStart">)
        .entry("OnEnemyAttack", &EventRecorder::record<"OnEnemyAttack">)
        .entry("OnEnemyAttackEnded", &EventRecorder::record<"OnEnemyAttackEnded">)
        .entry("OnDeath", &EventRecorder::record<"OnDeath">)
        .entry("OnAttackStart", &EventRecorder::record<"OnAttackStart">)
        .entry("OnAttack", &EventRecorder::record<"OnAttack">)
        .entry("OnAttackEnded", &EventRecorder::record<"OnAttackEnded">)
        .entry("PlaySound", &EventRecorder::record<"PlaySound">);
}

inline int hashOf(const char* name) {
    return Animator::stringToHash(name);
}

class AnimatedModel {
public:
    // `controller` is either a controller document or null for a scene-file path in `assetPath`.
    explicit AnimatedModel(const nlohmann::json& controller, nlohmann::json rig = nullptr,
                           const std::string& assetPath = {})
        : world({registerAnimation, registerEventRecorder}) {
        if (rig.is_null()) {
            // The arm's rest pose is deliberately not neutral, at 1 on x and turned 30 degrees
            // about y, and the pose tests repeat these values in what they expect.
            rig = nlohmann::json::parse(R"([{"name": "Hips", "children": [
                {"name": "ArmL", "position": [1, 0, 0], "rotation": [0, 30, 0]}]}])");
        }
        nlohmann::json animatorDef = {{"type", "Animator"}};
        if (!assetPath.empty()) {
            animatorDef["controller"] = assetPath;
        }
        // The brace depth matters to the JSON library: lists of pairs that begin with a string
        // become objects, and the extra level after "objects" makes an array holding one object.
        nlohmann::json doc = {{"objects",
                               {{{"name", "Model"},
                                 {"components", {animatorDef, {{"type", "EventRecorder"}}}},
                                 {"children", rig}}}}};
        Scene& scene = world.load(doc);
        model = scene.find("Model");
        animator = model->getComponent<Animator>();
        recorder = model->getComponent<EventRecorder>();
        if (!controller.is_null()) {
            // Runs after the load, so an inline controller replaces one loaded through assetPath
            // if both are given.
            animator->setController(AnimatorController::parse(controller, "inline.json"));
        }
    }

    // One frame: the behaviours' steps, then animation.
    void frame(float dt) {
        world.frame(dt);
        world.scene->system<AnimationSystem>()->update(dt);
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }
    // Searches the model and everything below it with a stack, so depth is no limit. An unknown
    // name throws, which fails the test at once rather than handing back null.
    Transform& bone(const char* name) const {
        std::vector<Transform*> stack{&model->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject().name() == name) {
                return *t;
            }
            stack.insert(stack.end(), t->children().begin(), t->children().end());
        }
        throw std::runtime_error(std::string("no bone ") + name);
    }
    // During a cross-fade this is still the state being left; the one coming in is read from
    // nextStateInfo.
    int current() const { return animator->currentStateInfo().shortNameHash; }

    TestWorld world;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

// Angle in degrees between two rotations.
inline float angleBetween(const Quat& a, const Quat& b) {
    // The absolute value treats a quaternion and its negative as one rotation, and the cap at 1
    // keeps rounding from making acos return NaN. Rotations 90 degrees apart have a dot product of
    // 0.707, whose acos is 45 degrees, doubled to 90.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return 2.0f * std::acos(d) * math::kRad2Deg;
}

} // namespace turf::test
