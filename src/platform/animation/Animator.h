#pragma once
// Plays an animation controller (AnimatorController.h) on its object: one state machine
// per layer, cross-fades, triggers, animation events and state behaviours, and a
// procedural pose written onto the descendants named like the controller's bones.
//
// States are named by hash: stringToHash("EnemyIdle") is the short-name hash,
// stringToHash("Base Layer.EnemyIdle") the full-path hash; either may be given wherever a
// state hash is asked for.
//
// Each step (advance, driven by the AnimationSystem once per frame) tries the layer's
// transitions, moves the playing states on, calls the entry points of the events that
// were passed, and poses the bones. Every event fires once per pass of its state (once
// per loop of a looping state), also while a cross-fade is leaving the state and however
// long the step is; a state left before an event's time does not fire it.
//
// A bone is written only when its sampled pose changes: one that holds still in a clip
// keeps whatever it was last given, also by code, until the clip moves it again.

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace turf {

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // The engine's state-name hash: CRC-32 (IEEE 802.3; reflected polynomial 0xEDB88320,
    // initial value and final xor 0xFFFFFFFF) of the bytes of `text`, read as a signed
    // 32-bit int. stringToHash("123456789") == int(0xCBF43926).
    static int stringToHash(std::string_view text);

    // Starts every layer in its default state and forgets triggers and pose bindings.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Moves `layer` to a state over `normalisedTransitionTime` times the length of the state
    // playing now (0 switches at once). Interrupting a cross-fade first completes it. An
    // unknown hash or layer logs a warning and changes nothing.
    void crossFade(int stateHash, float normalisedTransitionTime, int layer = 0);
    // Switches `layer` to a state at once, starting at `normalisedTime`.
    void play(int stateHash, int layer = 0, float normalisedTime = 0.0f);

    // A set trigger stays set until a transition that needs it is taken, or it is reset.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool hasState(int stateHash, int layer = 0) const;
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    // The state being faded in; all zero when the layer is not in a cross-fade.
    AnimatorStateInfo nextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;

    // This Animator's instance of a behaviour of a state; null when the state has none of type T.
    template <class T> T* getBehaviour(int stateHash, int layer = 0) const {
        for (StateBehaviour* b : behavioursOf(stateHash, layer)) {
            if (auto* t = dynamic_cast<T*>(b)) {
                return t;
            }
        }
        return nullptr;
    }

    // One step of `deltaTime` seconds.
    void advance(float deltaTime);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Playback {
        int state = -1;
        double time = 0;         // normalised, see AnimatorStateInfo
        double previousTime = 0; // before the last step
        bool fresh = true;       // not stepped since it started: an event right at its start time is due
        bool wasFresh = true;    // `fresh` before the last step
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool inTransition = false;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
    };
    struct Notification {
        std::uint64_t generation = 0;
        int layer = 0, state = 0, index = 0;
        bool enter = true;
        AnimatorStateInfo info;
    };
    struct DueEvent {
        std::string call, argument;
    };
    struct Bone {
        Ref<Transform> transform;
        Vec3 restPosition{0.0f};
        Quat restRotation{1, 0, 0, 0};
        // The sampled pose last written from one state alone (no cross-fade), while
        // `holdsApplied` says the bone still shows it: then the same pose is not written
        // again, which spares touching bones that hold still in a clip.
        BonePose applied;
        bool holdsApplied = false;
    };
    using BehaviourList = std::vector<std::unique_ptr<StateBehaviour>>;

    const AnimatorState& stateOf(int layer, const Playback& p) const;
    AnimatorStateInfo infoOf(int layer, const Playback& p) const;
    std::vector<StateBehaviour*> behavioursOf(int stateHash, int layer) const;
    int resolve(int stateHash, int layer, const char* what) const;
    void startState(int layer, int state, float duration, double startTime);
    void finishTransition(int layer);
    void notify(int layer, const Playback& p, bool enter);
    void dispatchNotifications();
    void tryTransitions(int layer);
    bool exitTimeReached(int layer, const Playback& p, float exitTime) const;
    void step(int layer, Playback& p, float seconds, std::vector<DueEvent>& due);
    void fire(const std::vector<DueEvent>& due);
    void bindBones();
    void applyPose();
    BonePose poseOf(int layer, const Playback& p, int bone) const;
    std::string who() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRun> layers_;
    std::vector<char> triggers_;
    std::vector<std::vector<BehaviourList>> behaviours_; // [layer][state]
    std::vector<std::vector<BehaviourList>> retired_;    // kept alive until the running dispatch ends
    std::deque<Notification> notifications_;
    std::uint64_t generation_ = 0; // bumped by setController; older notifications are dropped
    bool dispatching_ = false;
    std::vector<Bone> bones_;
    bool bonesBound_ = false;
    std::set<std::string> silentEvents_; // events without a receiver, warned about once
};

} // namespace turf
