/*
 * Runs the state machines of an Animator and turns their playback times into callbacks, events and
 * bone poses. A switch, whether from crossFade, play or a transition, goes through startState,
 * which changes the layer and queues enter and exit notifications. advance then ties a frame
 * together: deliver what is queued, try transitions, step the times while collecting due events,
 * deliver again, fire the events, and pose the bones. Callbacks may call back into the Animator or
 * replace its controller, so they run outside the layer loop and work on copies.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/animation/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

namespace {

// Entry i is the checksum remainder of the single byte i, so stringToHash can take a whole byte
// per lookup instead of eight bit steps.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            // Reflected form: the low bit leaves first and, when set, folds in the polynomial.
            // Byte 128 becomes 1 after seven rounds, and the eighth turns it into 0xEDB88320.
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

// Behaviours that cross-fade on every entry could bounce between states forever; past
// this many calls in one go the rest waits for the next step.
constexpr int kMaxNotificationsPerDispatch = 64;
// A looping state of tiny length in a long step: passes beyond this are not replayed.
constexpr double kMaxLoopsPerStep = 1000;

// The start is excluded and the end included, so adjoining steps never count one point twice: with
// steps 0 to 0.5 and 0.5 to 1, a point at 0.5 belongs to the first. inclusiveStart adds the start
// itself, for a state not stepped before, or a point at 0 would be missed.
bool crossed(double x, double from, double to, bool inclusiveStart) {
    return (x > from || (inclusiveStart && x >= from)) && x <= to;
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::stringToHash(std::string_view text) {
    static constexpr auto table = makeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : text) {
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::onCreate() {
    // A scene without an AnimationSystem is accepted silently; the Animator then moves only if
    // something calls advance directly.
    if (auto* system = scene().system<AnimationSystem>()) {
        system->add(*this);
    }
}

void Animator::onEnable() {
    if (auto* system = scene().system<AnimationSystem>()) {
        system->setRunning(*this, true);
    }
}

void Animator::onDisable() {
    if (auto* system = scene().system<AnimationSystem>()) {
        system->setRunning(*this, false);
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    ++generation_;
    // A state behaviour may call setController from its own callback. Destroying the lists here
    // would delete the object whose method is still running, so they are parked and freed when the
    // dispatch ends, or just below if none is running.
    for (auto& layer : behaviours_) {
        retired_.push_back(std::move(layer));
    }
    behaviours_.clear();
    if (!dispatching_) {
        retired_.clear();
    }
    notifications_.clear();
    layers_.clear();
    triggers_.clear();
    // Only the binding is dropped. bones_ keeps its contents because bindBones takes the true rest
    // poses from it.
    bonesBound_ = false;
    controller_ = std::move(controller);
    // With no controller there are no layers either, so layerCount is 0 and the state queries
    // return empty results.
    if (!controller_) {
        return;
    }
    const auto& defs = controller_->layers();
    triggers_.assign(controller_->triggers().size(), 0);
    layers_.resize(defs.size());
    behaviours_.resize(defs.size());
    for (std::size_t l = 0; l < defs.size(); ++l) {
        layers_[l].current.state = defs[l].defaultState;
        behaviours_[l].resize(defs[l].states.size());
        for (std::size_t s = 0; s < defs[l].states.size(); ++s) {
            for (const auto& make : defs[l].states[s].behaviours) {
                // Each Animator makes its own instances, so behaviours can hold per-object state
                // although the controller is shared.
                behaviours_[l][s].push_back(make());
            }
        }
    }
    // Delivered with the first step or cross-fade, once the object's components exist.
    for (int l = 0; l < layerCount(); ++l) {
        notify(l, layers_[static_cast<std::size_t>(l)].current, true);
    }
}

// --- Queries -----------------------------------------------------------------

const AnimatorState& Animator::stateOf(int layer, const Playback& p) const {
    // Nothing is checked here: callers need a controller, a valid layer and a real state, not the
    // -1 of a default Playback.
    return controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
}

AnimatorStateInfo Animator::infoOf(int layer, const Playback& p) const {
    const AnimatorState& s = stateOf(layer, p);
    return {s.shortNameHash, s.fullPathHash, static_cast<float>(p.time), s.length, s.speed, s.loop};
}

bool Animator::hasState(int stateHash, int layer) const {
    return controller_ && controller_->findState(layer, stateHash) >= 0;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return {};
    }
    return infoOf(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    if (!isInTransition(layer)) {
        return {};
    }
    return infoOf(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

// The pointers are borrowed from behaviours_ and must not be kept across a setController call.
std::vector<StateBehaviour*> Animator::behavioursOf(int stateHash, int layer) const {
    std::vector<StateBehaviour*> out;
    const int state = controller_ ? controller_->findState(layer, stateHash) : -1;
    if (state >= 0) {
        for (const auto& b : behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)]) {
            out.push_back(b.get());
        }
    }
    return out;
}

std::string Animator::who() const {
    return "Animator on '" + gameObject().name() + "'";
}

// --- Triggers ----------------------------------------------------------------

void Animator::setTrigger(const std::string& name) {
    const int i = controller_ ? controller_->triggerIndex(name) : -1;
    if (i < 0) {
        log::warning(who() + ": no trigger named '" + name + "'");
        return;
    }
    // A flag, not a counter: setting it twice before a transition takes it still allows one
    // transition.
    triggers_[static_cast<std::size_t>(i)] = 1;
}

void Animator::resetTrigger(const std::string& name) {
    const int i = controller_ ? controller_->triggerIndex(name) : -1;
    if (i < 0) {
        log::warning(who() + ": no trigger named '" + name + "'");
        return;
    }
    triggers_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::isTriggerSet(const std::string& name) const {
    const int i = controller_ ? controller_->triggerIndex(name) : -1;
    return i >= 0 && triggers_[static_cast<std::size_t>(i)] != 0;
}

// --- Switching states --------------------------------------------------------

int Animator::resolve(int stateHash, int layer, const char* what) const {
    // The shared check for crossFade and play. A result of -1 has already been logged, so callers
    // just return, and startState may index without testing.
    if (!controller_) {
        log::warning(who() + ": " + what + " without a controller");
        return -1;
    }
    if (layer < 0 || layer >= layerCount()) {
        log::warning(who() + ": " + what + " on layer " + std::to_string(layer) + ", which does not exist");
        return -1;
    }
    const int state = controller_->findState(layer, stateHash);
    if (state < 0) {
        log::warning(who() + ": " + what + " to state hash " + std::to_string(stateHash) + ", which layer '" +
                     controller_->layers()[static_cast<std::size_t>(layer)].name + "' of " +
                     controller_->file() + " does not have");
    }
    return state;
}

void Animator::crossFade(int stateHash, float normalisedTransitionTime, int layer) {
    const int state = resolve(stateHash, layer, "cross-fade");
    if (state < 0) {
        return;
    }
    startState(layer, state, std::max(0.0f, normalisedTransitionTime), 0.0);
    // Callbacks run before crossFade returns, unless it was itself called from a state callback;
    // then they wait in the queue of the running dispatch.
    dispatchNotifications();
}

void Animator::play(int stateHash, int layer, float normalisedTime) {
    const int state = resolve(stateHash, layer, "play");
    if (state < 0) {
        return;
    }
    startState(layer, state, 0.0f, std::max(0.0f, normalisedTime));
    dispatchNotifications();
}

void Animator::startState(int layer, int state, float duration, double startTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.inTransition) {
        finishTransition(layer); // the state being faded in takes over at once
    }
    Playback incoming;
    incoming.state = state;
    incoming.time = incoming.previousTime = startTime;
    // Measured after any running fade was completed, so the length is that of the state that just
    // took over. A duration of 0.25 on a 2 second state gives 0.5 seconds.
    const float seconds = duration * stateOf(layer, run.current).length;
    // Written as a negation so that NaN, like zero, switches at once instead of starting a fade
    // that never ends.
    if (!(seconds > 0)) {
        // Queued before current is overwritten, because notify copies the state's info at the
        // moment of the call.
        notify(layer, run.current, false);
        run.current = incoming;
        notify(layer, run.current, true);
        return;
    }
    run.next = incoming;
    run.inTransition = true;
    run.fadeSeconds = seconds;
    run.fadeElapsed = 0;
    // In a cross-fade the new state is entered at the start, while the old one gets its exit in
    // finishTransition.
    notify(layer, run.next, true);
}

void Animator::finishTransition(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Needs a running transition: otherwise next holds state -1, which would become current.
    notify(layer, run.current, false);
    // Copies the whole playback, so the state carries on from the time it reached while fading in.
    run.current = run.next;
    run.next = {};
    run.inTransition = false;
}

void Animator::tryTransitions(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Transitions wait while a fade runs; triggers set meanwhile stay set for later.
    if (run.inTransition) {
        return;
    }
    // List order is priority: the first transition that fits is taken, at most one per layer and
    // step.
    for (const AnimatorTransition& t : controller_->layers()[static_cast<std::size_t>(layer)].transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != run.current.state) {
            continue;
        }
        if (t.trigger >= 0 && triggers_[static_cast<std::size_t>(t.trigger)] == 0) {
            continue;
        }
        if (t.exitTime && !exitTimeReached(layer, run.current, *t.exitTime)) {
            continue;
        }
        // Consumed only after all conditions hold, so a trigger survives waiting for an exit time.
        // Triggers are shared by the layers, so one used by layer 0 is gone when layer 1 is tried
        // in the same step.
        if (t.trigger >= 0) {
            triggers_[static_cast<std::size_t>(t.trigger)] = 0;
        }
        startState(layer, t.to, t.duration, 0.0);
        return;
    }
}

bool Animator::exitTimeReached(int layer, const Playback& p, float exitTime) const {
    if (!stateOf(layer, p).loop) {
        return p.time >= exitTime;
    }
    // A looping state moves on when its last step crossed exitTime + k for some k >= 0.
    double x = exitTime + std::max(0.0, std::ceil(p.previousTime - exitTime));
    // x is the first candidate not before previousTime. If it equals previousTime it belonged to
    // the earlier step, so the next loop is tried. With exitTime 0.5 and a step from 1.5 to 2.6, x
    // is 1.5, which does not count, and 2.5 does.
    if (!crossed(x, p.previousTime, p.time, p.wasFresh)) {
        x += 1;
    }
    return crossed(x, p.previousTime, p.time, p.wasFresh);
}

// --- Notifications -----------------------------------------------------------

void Animator::notify(int layer, const Playback& p, bool enter) {
    const auto& list = behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(p.state)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The info is a snapshot, so a callback delivered later still sees the state as it was at
        // the switch.
        notifications_.push_back({generation_, layer, p.state, static_cast<int>(i), enter, infoOf(layer, p)});
    }
}

void Animator::dispatchNotifications() {
    if (dispatching_) {
        return; // the running dispatch picks up what was queued
    }
    dispatching_ = true;
    int budget = kMaxNotificationsPerDispatch;
    while (!notifications_.empty() && budget > 0) {
        // Copied and removed before the call, since the callback may queue more entries or clear
        // the queue through setController.
        const Notification n = notifications_.front();
        notifications_.pop_front();
        if (n.generation != generation_) {
            continue;
        }
        --budget;
        StateBehaviour& b = *behaviours_[static_cast<std::size_t>(n.layer)][static_cast<std::size_t>(n.state)]
                                        [static_cast<std::size_t>(n.index)];
        if (n.enter) {
            b.onStateEnter(*this, n.info, n.layer);
        } else {
            b.onStateExit(*this, n.info, n.layer);
        }
    }
    dispatching_ = false;
    // No callback of this Animator is running now, so replaced behaviours can be destroyed.
    retired_.clear();
    if (!notifications_.empty()) {
        log::warning(who() + ": state behaviours keep switching states; the rest waits for the next step");
    }
}

// --- Stepping ----------------------------------------------------------------

void Animator::advance(float deltaTime) {
    // Delivers the first enter calls queued by setController and anything left over by the limit.
    // A callback may remove the controller, so that is tested afterwards.
    dispatchNotifications();
    if (!controller_) {
        return;
    }
    const float dt = std::max(0.0f, deltaTime);
    // Events are gathered over all layers and fired after the loop, so a receiver that calls play
    // or setController cannot change layers_ while it is being walked.
    std::vector<DueEvent> due;
    for (int l = 0; l < layerCount(); ++l) {
        // Runs before the step, so exit times are judged by the previous step and a state started
        // here already advances by this frame's time.
        tryTransitions(l);
        LayerRun& run = layers_[static_cast<std::size_t>(l)];
        if (run.inTransition) {
            // The state being left plays on only until the cross-fade ends.
            const float left = std::max(0.0f, run.fadeSeconds - run.fadeElapsed);
            // With a fade of 0.5 seconds, 0.4 elapsed and dt 0.3, the old state moves 0.1 and the
            // new one 0.3; then the fade finishes.
            step(l, run.current, std::min(dt, left), due);
            step(l, run.next, dt, due);
            run.fadeElapsed += dt;
            if (run.fadeElapsed >= run.fadeSeconds) {
                finishTransition(l);
            }
        } else {
            step(l, run.current, dt, due);
        }
    }
    // State callbacks for this step's switches come before its animation events, and both before
    // the pose, so a state change they make shows in the same frame.
    dispatchNotifications();
    fire(due);
    if (controller_) {
        applyPose();
    }
}

void Animator::step(int layer, Playback& p, float seconds, std::vector<DueEvent>& due) {
    const AnimatorState& s = stateOf(layer, p);
    const double from = p.time;
    // Time is counted in state lengths: 0.5 seconds at speed 2 in a 4 second state adds 0.25.
    const double to = from + static_cast<double>(seconds) * s.speed / s.length;
    if (!s.events.empty()) {
        // Each loop touched by the step is searched. From 0.75 to 2.25 the passes are 0, 1 and 2:
        // an event at 0.5 fires once, at 1.5, and one at 0 fires twice, at 1 and 2. A state that
        // does not loop has the single pass 0.
        const double firstPass = s.loop ? std::floor(from) : 0;
        const double lastPass = s.loop ? std::min(std::floor(to), firstPass + kMaxLoopsPerStep) : 0;
        for (double pass = firstPass; pass <= lastPass; pass += 1) {
            for (const AnimationEvent& e : s.events) {
                if (crossed(pass + e.time, from, to, p.fresh)) {
                    // The strings are copied because an earlier receiver may release the
                    // controller that owns them.
                    due.push_back({e.call, e.argument});
                }
            }
        }
    }
    p.previousTime = from;
    // Neither wrapped nor clamped: the whole part counts loops for events and exit times, and
    // poseOf reduces the value when sampling.
    p.time = to;
    // Kept for exitTimeReached, which looks at this step in the next frame and must know whether
    // its start counted.
    p.wasFresh = p.fresh;
    p.fresh = false;
}

void Animator::fire(const std::vector<DueEvent>& due) {
    if (due.empty()) {
        return;
    }
    const ComponentRegistry& registry = runtime().registry();
    for (const DueEvent& e : due) {
        // A zero result means nobody took the call. The name is then recorded, and the insert
        // succeeds only the first time, so a looping clip does not repeat the warning.
        if (registry.callEntry(gameObject(), e.call, e.argument) == 0 &&
            silentEvents_.insert(e.call).second) {
            log::warning(who() + ": animation event '" + e.call + "' has no receiver on the object");
        }
    }
}

// --- Posing ------------------------------------------------------------------

void Animator::bindBones() {
    const std::vector<Bone> previous = std::move(bones_);
    const auto& names = controller_->bones();
    bones_.assign(names.size(), {});
    std::unordered_map<std::string, std::size_t> wanted;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For a name listed twice, emplace keeps the first index; the later entry stays without a
        // transform.
        wanted.emplace(names[i], i);
    }
    // Depth first, in child order; the first descendant of a name is the bone.
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty() && !wanted.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (auto it = wanted.find(t->gameObject().name()); it != wanted.end()) {
            Bone& bone = bones_[it->second];
            bone.transform = t;
            bone.restPosition = t->localPosition();
            bone.restRotation = t->localRotation();
            // A bone posed under an earlier controller keeps its true rest pose.
            for (const Bone& old : previous) {
                // Otherwise the pose left by the old controller would be taken as rest, and
                // offsets would pile up with each change of controller.
                if (old.transform.get() == t) {
                    bone.restPosition = old.restPosition;
                    bone.restRotation = old.restRotation;
                }
            }
            wanted.erase(it);
        }
        // Pushed in reverse so that the first child is popped first and its whole subtree is
        // searched before the next sibling.
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    bonesBound_ = true;
}

BonePose Animator::poseOf(int layer, const Playback& p, int bone) const {
    const AnimatorState& s = stateOf(layer, p);
    const int track = s.trackOfBone[static_cast<std::size_t>(bone)];
    // The state does not animate this bone, so it gets a default pose, not the one from the state
    // before.
    if (track < 0) {
        return {};
    }
    // A loop samples the fraction, 2.25 giving 0.25; other states hold their last pose once past
    // 1.
    const double t = s.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
    return AnimatorController::sample(s.tracks[static_cast<std::size_t>(track)], static_cast<float>(t));
}

void Animator::applyPose() {
    if (!bonesBound_) {
        bindBones();
    }
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        // Share of the incoming state: 0.1 seconds into a 0.4 second fade gives 0.25.
        const float w = run.inTransition ? math::clamp01(run.fadeElapsed / run.fadeSeconds) : 0.0f;
        for (const int bone : controller_->layers()[static_cast<std::size_t>(l)].bones) {
            Bone& b = bones_[static_cast<std::size_t>(bone)];
            const BonePose a = poseOf(l, run.current, bone);
            // Needs an unchanged sample and no fade. During a fade the result also depends on the
            // incoming state and the weight, so an equal sample proves nothing.
            if (!run.inTransition && b.holdsApplied && a == b.applied) {
                continue;
            }
            Transform* t = b.transform.get();
            // Covers bones that bindBones did not find as well as transforms destroyed since.
            if (t == nullptr) {
                continue;
            }
            Quat rotation = math::euler(a.rotation);
            Vec3 offset = a.offset;
            if (run.inTransition) {
                const BonePose n = poseOf(l, run.next, bone);
                rotation = math::lerpClamped(rotation, math::euler(n.rotation), w);
                offset = glm::mix(offset, n.offset, w);
            }
            // Built from the stored rest pose, not the current one, so repeated writes do not
            // accumulate. The sampled rotation is on the right and so turns the bone within its
            // rest orientation.
            t->setLocalPose(b.restPosition + offset, b.restRotation * rotation);
            b.applied = a;
            // A blended pose is not remembered, which forces a write on the first step after the
            // fade and leaves the bone exactly on the new state's pose.
            b.holdsApplied = !run.inTransition;
        }
    }
}

} // namespace turf
