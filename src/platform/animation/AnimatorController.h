#pragma once
// An animation controller: layered state machines read from a JSON file, shared (read
// only) by every Animator that uses it.
//
//   { "parameters": [ { "name": "IsAttack", "type": "trigger" } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [
//         { "name": "Idle", "length": 2.0, "loop": true, "speed": 1.0,
//           "events": [ { "time": 0.5, "call": "PlaySound", "argument": "left" } ],
//           "behaviours": [ { "type": "SomeBehaviour", "someField": 1 } ],
//           "pose": { "ArmL": [ { "time": 0, "rotation": [0, 0, -5], "offset": [0, 0, 0] },
//                               { "time": 1, "rotation": [0, 0, -8] } ] } } ],
//       "transitions": [
//         { "from": "Any", "to": "Attack", "trigger": "IsAttack", "duration": 0.1 },
//         { "from": "Attack", "to": "Idle", "exitTime": 1.0, "duration": 0.1 } ] } ] }
//
// - Parameters are triggers. Layers need a name and at least one state; the default state
//   is the first one unless "defaultState" names another. "Any" is not a state name.
// - A state needs a name and a length in seconds; "loop" defaults to false, "speed" to 1.
// - Times of events, pose keys and exit times are normalised: 0 is the start of a pass of
//   the state, 1 its end. An event calls the named entry point (with the optional string
//   argument) on the components of the Animator's object.
// - A pose is a list of keys per bone, in rising time: a local rotation in Euler degrees
//   and an offset, both relative to the bone's rest pose (missing ones are zero). Values
//   between keys are interpolated linearly as written; before the first and after the last
//   key the nearest key holds. A bone a state does not list stays at rest in that state.
// - A transition needs "from" (a state or "Any"), "to", and a trigger, an exit time or
//   both. At an exit time a non-looping state moves on once its time has reached it, a
//   looping one when a pass crosses it. "duration" is a fraction of the length of the
//   state being left (0, the default, switches at once). "Any" transitions are tried first.
// - Unknown fields, wrong values and broken names are ControllerLoadErrors naming the
//   file and the entry.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/MathUtil.h"

namespace turf {

class StateBehaviour;
using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

struct AnimationEvent {
    float time = 0; // normalised
    std::string call;
    std::string argument;
};

struct PoseKey {
    float time = 0;      // normalised
    Vec3 rotation{0.0f}; // Euler degrees, on top of the rest rotation
    Vec3 offset{0.0f};   // added to the rest position
};

struct BoneTrack {
    int bone = -1; // index into AnimatorController::bones()
    std::vector<PoseKey> keys;
};

struct BonePose {
    Vec3 rotation{0.0f};
    Vec3 offset{0.0f};

    bool operator==(const BonePose&) const = default;
};

struct AnimatorState {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events; // in rising time
    std::vector<StateBehaviourFactory> behaviours;
    std::vector<BoneTrack> tracks;
    std::vector<int> trackOfBone; // per controller bone: index into tracks, -1 when at rest
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState; // state index, or kAnyState
    int to = 0;
    int trigger = -1; // parameter index, -1 when none
    std::optional<float> exitTime;
    float duration = 0; // fraction of the length of the state being left
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // "Any" ones first, then in file order
    std::vector<int> bones;                      // the bones some state of this layer poses
};

class AnimatorController {
public:
    // Reads a controller file; throws ControllerLoadError.
    static std::shared_ptr<AnimatorController> loadFile(const std::string& path);
    // `file` only names the source in errors.
    static std::shared_ptr<AnimatorController> parse(const nlohmann::json& document, const std::string& file);

    const std::string& file() const { return file_; }
    const std::vector<std::string>& triggers() const { return triggers_; }
    int triggerIndex(std::string_view name) const; // -1 when there is none of that name
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<std::string>& bones() const { return bones_; }
    // The state of `layer` with this short-name or full-path hash; -1 when there is none.
    int findState(int layer, int hash) const;

    // The pose of one track at a pose time in 0..1.
    static BonePose sample(const BoneTrack& track, float time);

private:
    std::string file_;
    std::vector<std::string> triggers_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> bones_;
    friend class ControllerParser;
};

} // namespace turf
